#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace legions {

/// One `value` or `field=value` of a line of rows.
struct Word {
    enum class Form {
        Bare,
        /// "..."
        Quoted,
        /// t"...": a text for the player, to be filed under a key of its own.
        Text,
    };

    /// Empty for a value that belongs to a column.
    std::string field;
    Form form = Form::Bare;
    std::string value;
};

/// Splits at white space outside quotes and parentheses, up to a '#' that begins a word. Throws for an open quote.
std::vector<Word> readWords(std::string_view line);

}  // namespace legions
