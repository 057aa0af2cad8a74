/*
 * Checks base64 round trips and the refusal of malformed text.
 */
#include <gmock/gmock.h>

#include "core/util/digests.h"

namespace legions {
namespace {

TEST(Base64, DecodesWhatItEncodesAndRefusesWhatIsNotBase64) {
    // Lengths 0 to 4 cover each padding; the last string needs its explicit length because it
    // begins with a zero byte.
    for (const std::string& bytes :
         {std::string(), std::string("a"), std::string("ab"), std::string("abc"), std::string("\0\xff\x10\x80", 4)}) {
        EXPECT_EQ(fromBase64(toBase64(bytes)), bytes) << toBase64(bytes);
    }
    EXPECT_EQ(fromBase64("aGVsbG8="), "hello");
    for (const char* broken : {"aGVsbG8", "a$==", "aGVs!G8="}) EXPECT_EQ(fromBase64(broken), std::nullopt) << broken;
}

}  // namespace
}  // namespace legions
