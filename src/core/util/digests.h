#pragma once

#include <memory>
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

}  // namespace legions
