#pragma once

#include <filesystem>
#include <fstream>

#include "base/failure.h"

namespace legions {

/// The file that a download is written to. Every failure throws, so that a full disk is no success.
class FileSink {
public:
    void open(const std::filesystem::path& path, bool append) {
        path_ = path;
        file_.open(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
        check();
    }

    void write(std::string_view bytes) {
        file_.write(bytes.data(), std::ssize(bytes));
        check();
    }

    void close() {
        if (file_.is_open()) file_.close();
        check();
    }

private:
    void check() const {
        if (!file_) fail("cannot write {}", path_.string());
    }

    std::filesystem::path path_;
    std::ofstream file_;
};

}  // namespace legions
