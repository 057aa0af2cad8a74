#include "protocol/codec/well_formed_text.h"

#include <utf8.h>

#include "base/text/unicode.h"

namespace legions::codec {

std::string wellFormedText(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end()) ? std::string(text) : toUtf8(toUtf32(text));
}

}  // namespace legions::codec
