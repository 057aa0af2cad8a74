#include "tables/checks/global_var_rules.h"

namespace legions {
namespace {

using Var = E_g_global_var;
using enum GlobalVarRule::Form;

/// A count that is divided by or taken a remainder of.
constexpr GlobalVarRule divisor(Var variable, std::int64_t most) {
    return {variable, Count, 1, most};
}

/// A count that becomes records, turns of a loop or an allocation: as many as the game needs, and no more.
constexpr GlobalVarRule count(Var variable, std::int64_t most) {
    return {variable, Count, 0, most};
}

// clang-format off
constexpr GlobalVarRule rules[] = {
    // Pages: the lots are paged by it, and a hero's passive skills are shown a page of it at a time, of the twelve
    // slots that a hero has, in a byte.
    divisor(Var::auction_max_goods_cnt_of_page, 100),
    divisor(Var::Skill_Slot_Each_Page, 12),
    // The goods of a shop, each a record of the player's snapshot.
    count(Var::mystic_shop_goods_cnt, 100),
    count(Var::jueZhan_shop_item_count, 100),
};
// clang-format on

}  // namespace

std::string_view GlobalVarRule::column() const {
    switch (form) {
        case Count: return "val_int";
        case Number: return "val_float";
        case SpansOfDay:
        case WeekDays: return "val_string";
    }
    return {};
}

ValueProblem GlobalVarRule::problemOf(std::int32_t valInt, float valFloat, const std::string& valString) const {
    switch (form) {
        case Count: return problemOfRange(valInt, least, most);
        case Number: return problemOfRange(valFloat, least, most);
        case SpansOfDay: return problemOfSpansOfDay(valString);
        case WeekDays: return problemOfWeekDays(valString);
    }
    return std::nullopt;
}

std::span<const GlobalVarRule> globalVarRules() {
    return rules;
}

}  // namespace legions
