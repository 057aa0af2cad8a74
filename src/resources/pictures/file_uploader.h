#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/http/http_transfer.h"

/// Multipart forms.
namespace legions::FileUploader {

struct FileParameter {
    std::string File;
    std::string FileName{};     ///< The parameter's key when empty.
    std::string ContentType{};  ///< Plain bytes when empty.
};

using Parameters = std::vector<std::pair<std::string, std::variant<std::string, FileParameter>>>;

std::string GetMultipartFormData(const Parameters& parameters, std::string_view boundary);

/// The request that posts the form, with a boundary of its own.
HttpRequest formRequest(std::string url, const Parameters& parameters);

}  // namespace legions::FileUploader
