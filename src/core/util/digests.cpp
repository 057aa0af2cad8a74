/*
 * Wraps OpenSSL's digest and Base64 block functions in standard strings. A digest is started by
 * the constructor, fed by any number of add calls and closed by finish, all on one context that
 * the object owns.
 */
#include "core/util/digests.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

#include "base/failure.h"

namespace legions {

Md5::Md5() : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    // The context is already owned here, so it is freed even when this throws.
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1) fail("MD5 is not available");
}

void Md5::add(std::string_view bytes) {
    EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
}

std::string Md5::finish() {
    std::array<unsigned char, 16> digest{};
    EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);
    // Each byte is padded to two digits, which keeps the text at 32 characters even for bytes
    // below 16.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string toBase64(std::string_view bytes) {
    // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    constexpr std::size_t quantum = 4;
    if (text.size() % quantum != 0) return std::nullopt;
    std::string bytes(text.size() / quantum * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // The block decoder counts the padding as zero bytes.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "QQ==" decodes to a length of 3; less 2 for the padding, one byte is left.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace legions
