/*
 * Turns a record of an exploration into one line of text. recordText separates records without an
 * event, which tell of a treatment, from the rest, and eventText then picks the wording by the
 * event's type and the result. The small helpers above it build the hero names and append the
 * rewards. Nothing is stored or changed, so a record can be put into words as often as needed.
 */
#include "modes/explore/explore_messages.h"

#include <algorithm>

#include "base/text/strings.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "modes/explore/explore_state.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Result = E_g_explore_result_type;
using Type = E_g_explore_event_type;

constexpr const char* kNameSeparator = "\xe3\x80\x81";

// Joins the full names in the order given, leaving out empty places and repeats: 5, 0, 8, 5 gives
// the names of 5 and 8. A list without heroes gives an empty string.
std::string namesOf(const std::vector<uint16_t>& heroes) {
    std::vector<std::string> names;
    std::vector<uint16_t> seen;
    for (const uint16_t hero : heroes) {
        if (hero == 0 || std::ranges::find(seen, hero) != seen.end()) continue;
        seen.push_back(hero);
        names.push_back(StringUtil::GetHeroFullName(hero));
    }
    return join(names, kNameSeparator);
}

// Collects the heroes an event of the hero type asks for from its six strategy values, where zero
// means no demand.
std::vector<uint16_t> requiredHeroes(const g_explore_event& event) {
    std::vector<uint16_t> heroes;
    for (const uint32_t value : {event.strategy_value0, event.strategy_value1, event.strategy_value2,
                                 event.strategy_value3, event.strategy_value4, event.strategy_value5}) {
        if (value != 0) heroes.push_back(static_cast<uint16_t>(value));
    }
    return heroes;
}

bool won(Result result) {
    return result == Result::victory || result == Result::big_victory;
}

// An id of zero means no rewards, and the text then comes back unchanged, without a trailing
// space.
std::string withRewards(std::string text, uint32_t rewardsId) {
    if (rewardsId == 0) return text;
    return text + " " + StringUtil::ToLocal("ui_hangup_info_msg_rewards", RwdUtil::GetNamesWithRwdID(rewardsId));
}

// A big victory shares the text of a plain one and differs in the rewards it lists.
std::string winText(const g_explore_event& event, Result result, const std::string& heroes) {
    const bool big = result == Result::big_victory;
    return withRewards(StringUtil::ToLocal(event.win_des, heroes),
                       big ? event.win_most_rewards_id : event.win_rewards_id);
}

std::string eventText(const QueueRecord& record, const g_explore_event& event) {
    const std::string used = namesOf(record.use_heroL);
    const Result result = record.result;
    switch (Type(event.type)) {
        case Type::bad:
            // A great mishap has its own text; a mishap avoided, however well, is told as avoided.
            if (won(result)) return StringUtil::ToLocal(event.win_des, used);
            return StringUtil::ToLocal(result == Result::big_failure ? event.most_fail_des : event.fail_des, used,
                                       record.hp_zj);
        // Here the size of the win matters, so winText chooses the rewards; the battle and lucky
        // cases below name the same rewards for both kinds of victory.
        case Type::good:
            if (won(result)) return winText(event, result, used);
            return StringUtil::ToLocal(event.fail_des, used);
        // The battle texts take no hero names: a loss is given the health figure and a win its
        // rewards.
        case Type::battle:
            if (!won(result)) return StringUtil::ToLocal(event.fail_des, record.hp_zj);
            return withRewards(StringUtil::ToLocal(event.win_des), event.win_rewards_id);
        // The record's result is not read here. The outcome follows from whether the party held
        // each required hero: if 12 and 15 are required and just 12 went along, the failure text
        // names both. With no required heroes the check holds and the success text is used.
        case Type::hero: {
            const std::vector<uint16_t> required = requiredHeroes(event);
            const bool present = std::ranges::all_of(required, [&](uint16_t hero) {
                return std::ranges::find(record.use_heroL, hero) != record.use_heroL.end();
            });
            const std::string names = namesOf(required);
            if (present) return withRewards(StringUtil::ToLocal(event.win_des, names), event.win_rewards_id);
            return StringUtil::ToLocal(event.fail_des, names);
        }
        case Type::lucky:
            if (won(result)) return withRewards(StringUtil::ToLocal(event.win_des, used), event.win_rewards_id);
            return StringUtil::ToLocal(event.fail_des, used, record.hp_zj);
    }
    // Reached for a type that none of the cases names; the record then has an empty text.
    return {};
}

}  // namespace

std::string recordText(const QueueRecord& record) {
    // even_ is null when the record came with an event id of zero.
    if (!record.even_) return StringUtil::ToLocal("ui_hangup_info_treatment", record.hp_zj);
    return eventText(record, *record.even_);
}

}  // namespace legions
