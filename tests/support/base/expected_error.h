#pragma once

#include <string>
#include <string_view>

namespace legions {

/// An error in the log fails the running test. While one of these lives, errors containing its text are allowed, and
/// at least one must come.
class ExpectedError {
public:
    explicit ExpectedError(std::string text);
    ~ExpectedError();
    ExpectedError(const ExpectedError&) = delete;
    ExpectedError& operator=(const ExpectedError&) = delete;

    int count() const;

    /// Whether somebody expects this logged error.
    static bool claim(std::string_view error);

private:
    std::string text_;
    int count_ = 0;
};

}  // namespace legions
