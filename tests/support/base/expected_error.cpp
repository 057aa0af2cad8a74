/*
 * Keeps a list of the ExpectedError objects now alive; claim holds a logged error against their
 * texts, and an object that has matched nothing by its end fails the test.
 */
#include "support/base/expected_error.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace legions {
namespace {

// Guards the list and also the count_ of each entry.
std::mutex lock;
std::vector<ExpectedError*> expected;

}  // namespace

ExpectedError::ExpectedError(std::string text) : text_(std::move(text)) {
    const std::scoped_lock guard(lock);
    expected.push_back(this);
}

ExpectedError::~ExpectedError() {
    const std::scoped_lock guard(lock);
    std::erase(expected, this);
    if (count_ == 0) ADD_FAILURE() << "no error was logged that contains: " << text_;
}

int ExpectedError::count() const {
    const std::scoped_lock guard(lock);
    return count_;
}

bool ExpectedError::claim(std::string_view error) {
    const std::scoped_lock guard(lock);
    bool claimed = false;
    // No stop at the first match: one error counts for every entry whose text it contains.
    for (ExpectedError* entry : expected) {
        if (error.find(entry->text_) == error.npos) continue;
        ++entry->count_;
        claimed = true;
    }
    return claimed;
}

}  // namespace legions
