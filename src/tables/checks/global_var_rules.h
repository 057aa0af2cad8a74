#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tables/checks/value_rules.h"
#include "tables/enums.h"

namespace legions {

/// What a tunable constant of g_global_var must hold where no reader could make sense of anything else: a count that
/// is divided by, that becomes records or turns of a loop, or that a narrower type holds; a time, a span of the day or
/// days of the week that its text is read as.
struct GlobalVarRule {
    enum class Form : std::uint8_t {
        /// val_int within least..most.
        Count,
        /// val_float within least..most.
        Number,
        /// val_string of spans of the day, "10:00-12:00|13:00-23:00", at most `most` of them.
        SpansOfDay,
        /// val_string of days of the week, "3|6".
        WeekDays,
        /// val_int names a row of the table by its first key.
        Names,
        /// The same, where the table has rows: one that may be empty, as a mall without goods.
        NamesIfAny,
        /// val_string names a sound of the art under the folder in `table`, or none when empty.
        Sound,
        /// val_string names a text of loc_text, or a sprite of the art; or none when empty.
        Text,
        Sprite,
    };

    E_g_global_var variable;
    Form form;
    std::int64_t least = 0;
    std::int64_t most = 0;
    /// With Names and NamesIfAny: the table; with Sound, the folder of the art.
    std::string_view table = {};

    /// The column of the row that the rule reads.
    std::string_view column() const;
    /// The problem of a rule of any form but Names, Sound, Text and Sprite, whose rows, texts and art the checker of
    /// the rows knows.
    ValueProblem problemOf(std::int32_t valInt, float valFloat, const std::string& valString) const;
};

std::span<const GlobalVarRule> globalVarRules();

}  // namespace legions
