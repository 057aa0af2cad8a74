#pragma once

// The rule of the looped ladders, of top-ups and of spending alike: a run goes through groups of tiers one after the
// other; once every tier of the group is claimed the next begins with what was counted beyond the group's top, and
// after the last group the first comes round again.
#include <algorithm>
#include <vector>

#include "localserver/features/activities/activities.h"
#include "localserver/features/tier_activities/runs.h"
#include "protocol/messages/activity_totals.h"
#include "protocol/messages/snapshot.h"

namespace legions::localserver::tiers {

/// One looped ladder, of the kind that says where it keeps what, as this:
///
///     struct LoopedPay {
///         using Record = cs_activity_loop_accumulate_pay;              // the player's amounts and group
///         using Row = g_activity_loop_accumulate_pay_award;            // a tier of a group of a set
///         static constexpr auto type = E_g_activity_type::cycle_pay;   // the run
///         static constexpr auto record = &cs_player_state::activity_loop_accumulate_pay;
///         static constexpr auto claims = &cs_player_state::activity_loop_accumulate_pay_reward;
///         static constexpr auto total = &Record::pay_number;           // all that the run has counted
///         static constexpr auto update = ..., newGroup = ..., claimed = ...;   // the pushes
///         static constexpr auto notReached = cs_error::activity_loop_accumulate_pay_enough;
///         static const auto& rows() { return g_activity_loop_accumulate_pay_award_k; }
///     };
template <class Kind>
class LoopedLadder {
public:
    using Record = typename Kind::Record;
    using Row = typename Kind::Row;

    /// Counts the amount toward the run on, if one is.
    static void count(Player& player, uint32_t amount) {
        const cs_activity* run = runOf(player.world(), Kind::type);
        if (!run || amount == 0) return;
        Record& held = record(player, *run);
        held.*Kind::total += amount;
        held.residue_number += amount;
        player.push<Kind::update>(held);
    }

    static cs_rewards claim(Player& player, const cs_get_loop_accumulate_activity_reward& tier) {
        const cs_activity& run = runOn(player);
        const Record& held = record(player, run);
        const auto rows = groupOf(run, held.group_id);
        // The group and the index come in 8 bits.
        const auto row = std::ranges::find_if(rows, [&](const Row* row) {
            return static_cast<uint8_t>(row->group_id) == tier.group_id &&
                   static_cast<uint8_t>(row->index) == tier.index;
        });
        require(row != rows.end());
        std::vector<Goods> goods;
        take(player, held, **row, goods);
        moveOnWhenDone(player, run);
        return grant(player, goods);
    }

    static cs_rewards claimAll(Player& player) {
        const cs_activity& run = runOn(player);
        const Record& held = record(player, run);
        std::vector<Goods> goods;
        bool any = false;
        for (const Row* row : groupOf(run, held.group_id)) {
            if (isClaimed(player, row->id) || held.residue_number < row->need_value) continue;
            take(player, held, *row, goods);
            any = true;
        }
        require(any, Kind::notReached);
        moveOnWhenDone(player, run);
        return grant(player, goods);
    }

private:
    static auto& claims(Player& player) { return player.state.*Kind::claims; }

    static const cs_activity& runOn(Player& player) {
        const cs_activity* run = runOf(player.world(), Kind::type);
        require(run != nullptr, cs_error::activity_already_end);
        return *run;
    }

    /// The record of the run on, begun afresh at the first group when it is of an earlier one.
    static Record& record(Player& player, const cs_activity& run) {
        Record& held = player.state.*Kind::record;
        if (!inRun(run, held.ts)) {
            held = {};
            held.ts = stampIn(player, run);
            held.end_timer = run.end_timer;
            held.group_id = 1;
            claims(player).clear();
        }
        return held;
    }

    static std::vector<const Row*> groupOf(const cs_activity& run, uint32_t group) {
        std::vector<const Row*> rows;
        for (const Row& row : Kind::rows())
            if (row.group_id == group && row.set_id == run.set_id) rows.push_back(&row);
        return rows;
    }

    static bool isClaimed(Player& player, uint32_t id) {
        return std::ranges::any_of(claims(player),
                                   [id](const auto& reward) { return reward.id == id && reward.is_get; });
    }

    /// Marks the tier claimed and adds its rewards to those to give.
    static void take(Player& player, const Record& held, const Row& row, std::vector<Goods>& goods) {
        require(!isClaimed(player, row.id), cs_error::activity_already_get);
        require(held.residue_number >= row.need_value, Kind::notReached);
        const cs_loop_accumulate_activity_reward reward{held.ts, row.id, true};
        claims(player).push_back(reward);
        player.push<Kind::claimed>(reward);
        const std::vector<Goods> tier = rewardSet(row.rewards_id);
        goods.insert(goods.end(), tier.begin(), tier.end());
    }

    /// Once every tier of the group is claimed: the next group, with what was counted beyond the group's top. The
    /// update that names it goes before the new group's push, from which the client builds the group it names.
    static void moveOnWhenDone(Player& player, const cs_activity& run) {
        Record& held = record(player, run);
        const auto rows = groupOf(run, held.group_id);
        if (rows.empty() || !std::ranges::all_of(rows, [&](const Row* row) { return isClaimed(player, row->id); }))
            return;
        uint32_t top = 0;
        for (const Row* row : rows) top = std::max(top, row->need_value);
        held.residue_number -= std::min(held.residue_number, top);
        ++held.number;
        held.group_id = groupOf(run, held.group_id + 1).empty() ? 1 : held.group_id + 1;
        claims(player).clear();
        player.push<Kind::update>(held);
        player.push<Kind::newGroup>({});
    }
};

}  // namespace legions::localserver::tiers
