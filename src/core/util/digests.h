#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace legions {

/// An MD5 digest fed in pieces.
class Md5 {
public:
    Md5();

    void add(std::string_view bytes);
    /// 32 lower-case hexadecimal digits. Nothing may be added afterwards.
    std::string finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

std::string toBase64(std::string_view bytes);
/// The bytes of standard Base64 text, with its padding; none for text that is not Base64.
std::optional<std::string> fromBase64(std::string_view text);

}  // namespace legions
