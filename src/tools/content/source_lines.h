#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace legions {

/// A line of a content file that is neither blank nor a comment.
struct SourceLine {
    /// "file:line"
    std::string place;
    std::string text;
};

/// Comments are the lines that begin with '#'. Throws when the file cannot be read.
std::vector<SourceLine> readSourceLines(const std::filesystem::path& file);

/// Gathers the mistakes in the content, so that one run reports them all.
class ContentErrors {
public:
    /// Runs `action` and notes what it throws under `place`; false if it threw.
    template <class Action>
    bool attempt(const std::string& place, Action action) {
        try {
            action();
            return true;
        } catch (const std::exception& error) {
            report_ += place + ": error: " + error.what() + "\n";
            return false;
        }
    }

    void throwIfAny() const {
        if (!report_.empty()) throw std::runtime_error(report_.substr(0, report_.size() - 1));
    }

private:
    std::string report_;
};

}  // namespace legions
