#pragma once

#include <utility>

namespace legions::lua {

/// Gives a variable a value until the scope ends, by an error or a yield too.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable_(variable), saved_(std::exchange(variable, value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = saved_; }

private:
    T& variable_;
    T saved_;
};

}  // namespace legions::lua
