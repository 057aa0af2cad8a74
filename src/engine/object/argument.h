/*
 * Carries one loosely typed value from a caller to a method's declared parameter. The constructor
 * of Argument sorts the value at compile time into a number, a text, a record or a std::any, and
 * Parameter<T> reads it back as a T. Ask accepts before from, since several of the from versions
 * dereference or cast with no test of their own. blank makes the argument for a parameter that was
 * given none.
 */
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/text/enum_names.h"

namespace legions {

/// The base of records that are passed by name and matched by their run-time type, such as a window's open record.
struct Payload {
    virtual ~Payload() = default;
};

/// One argument of a call by name.
class Argument {
public:
    template <class T>
        requires(!std::same_as<T, Argument>)
    Argument(T value) {
        // Booleans, characters and enums are stored as whole numbers, so true becomes 1.
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            setWhole(static_cast<int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            setReal(value);
        } else if constexpr (std::is_convertible_v<T, std::shared_ptr<Payload>>) {
            // nullptr comes here too, ahead of the text test, and leaves every store empty, so
            // that isNull() holds.
            payload_ = std::move(value);
        } else if constexpr (std::derived_from<T, Payload>) {
            payload_ = std::make_shared<T>(std::move(value));
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            setText(value);
        } else {
            other_ = std::move(value);
        }
    }

    /// An argument as written in a template: a number, "true", "false", or else a text.
    static Argument parse(std::string_view text);

    bool isNumber() const { return isNumber_; }
    bool isText() const { return isText_; }
    bool isNull() const { return !isNumber_ && !isText_ && !payload_ && !other_.has_value(); }

    /// A fraction rounds to the nearest, halves to even.
    int64_t whole() const { return whole_; }
    double real() const { return real_; }
    const std::string& text() const { return text_; }
    const std::shared_ptr<Payload>& payload() const { return payload_; }
    const std::any& other() const { return other_; }

private:
    void setWhole(int64_t value);
    void setReal(double value);
    void setText(std::string_view text);

    bool isNumber_ = false;
    bool isText_ = false;
    int64_t whole_ = 0;
    double real_ = 0;
    std::string text_;
    std::shared_ptr<Payload> payload_;
    std::any other_;
};

/// How an argument becomes a parameter of type T. `blank` stands in for one that was not given.
template <class T>
struct Parameter {
    // any_cast matches the exact stored type and gives null otherwise, so a derived class held in
    // the std::any does not pass for its base.
    static bool accepts(const Argument& argument) { return std::any_cast<T>(&argument.other()); }
    static T from(const Argument& argument) { return std::any_cast<T>(argument.other()); }
    static Argument blank(bool) { return T{}; }
};

template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct Parameter<T> {
    static bool accepts(const Argument& argument) {
        if constexpr (NamedEnum<T>) {
            // A named enum can be given by the name of a value as well as by number; a text that
            // names none is left to the number test.
            if (parseEnum<T>(argument.text())) return true;
        }
        return argument.isNumber();
    }
    static T from(const Argument& argument) {
        if constexpr (NamedEnum<T>) {
            // The dereference relies on accepts having found the name.
            if (!argument.isNumber()) return *parseEnum<T>(argument.text());
        }
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(argument.real());
        } else {
            return static_cast<T>(argument.whole());
        }
    }
    static Argument blank(bool) { return 0; }
};

template <class T>
    requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Parameter<T> {
    static bool accepts(const Argument& argument) { return argument.isText(); }
    // Refers into the argument, which must outlive the use of the text, also when the parameter is
    // a string_view.
    static const std::string& from(const Argument& argument) { return argument.text(); }
    static Argument blank(bool) { return ""; }
};

template <std::derived_from<Payload> T>
struct Parameter<T> {
    // The cast of an absent record gives null, so a parameter taken by reference refuses a null
    // argument.
    static bool accepts(const Argument& argument) { return dynamic_cast<T*>(argument.payload().get()); }
    static T& from(const Argument& argument) { return dynamic_cast<T&>(*argument.payload()); }
    static Argument blank(bool) { return std::make_shared<T>(); }
};

template <std::derived_from<Payload> T>
struct Parameter<std::shared_ptr<T>> {
    // Null is a valid value for a pointer parameter, but a record of an unrelated type casts to
    // null and is refused.
    static bool accepts(const Argument& argument) { return argument.isNull() || from(argument); }
    static std::shared_ptr<T> from(const Argument& argument) {
        return std::dynamic_pointer_cast<T>(argument.payload());
    }
    // The constness is dropped because a pointer to a const record would not convert to the
    // shared_ptr<Payload> that Argument stores.
    static Argument blank(bool fresh) { return fresh ? std::make_shared<std::remove_const_t<T>>() : nullptr; }
};

}  // namespace legions
