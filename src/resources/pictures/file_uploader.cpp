/*
 * Builds the body of a multipart form and wraps it in a POST request whose header names the same
 * boundary.
 */
#include "resources/pictures/file_uploader.h"

#include <fmt/format.h>

#include "base/math/random.h"

namespace legions::FileUploader {

std::string GetMultipartFormData(const Parameters& parameters, std::string_view boundary) {
    std::string body;
    for (const auto& [key, value] : parameters) {
        // The line break before a boundary belongs to the delimiter, so the first part goes
        // without. With boundary X, the single parameter a=1 gives "--X", its disposition line, an
        // empty line, "1" and the closing "--X--".
        body += fmt::format("{}--{}\r\nContent-Disposition: form-data; name=\"{}\"", body.empty() ? "" : "\r\n",
                            boundary, key);
        if (const auto* file = std::get_if<FileParameter>(&value)) {
            body += fmt::format("; filename=\"{}\"\r\nContent-Type: {}\r\n\r\n{}",
                                file->FileName.empty() ? key : file->FileName,
                                file->ContentType.empty() ? "application/octet-stream" : file->ContentType, file->File);
        } else {
            body += "\r\n\r\n" + std::get<std::string>(value);
        }
    }
    return body + fmt::format("\r\n--{}--\r\n", boundary);
}

HttpRequest formRequest(std::string url, const Parameters& parameters) {
    // Ten dashes and 32 random hex digits make it very unlikely that a file's bytes contain the
    // boundary.
    const std::string boundary =
        fmt::format("----------{:016x}{:016x}", Random::shared().next(), Random::shared().next());
    return {.url = std::move(url),
            .method = "POST",
            .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
            .body = GetMultipartFormData(parameters, boundary)};
}

}  // namespace legions::FileUploader
