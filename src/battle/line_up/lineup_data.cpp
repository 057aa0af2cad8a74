/*
 * Turns one of three sources into the same list of heroes: the saved attacking line-up, another
 * player's hero records, or the entries of a contestant. The window can then draw any of them
 * alike and asks Type only where they differ.
 */
#include "battle/line_up/lineup_data.h"

#include "battle/formation/arrays/battle_arrays.h"
#include "heroes/model/hero_state.h"
#include "protocol/records.h"

namespace legions {

LineupData::LineupData() : BattleArray(BattleArrays::current().lineUp(cs_ba_type::offensive)) {}

LineupData::LineupData(const std::vector<cs_hero_full_info>& heroes) : Type(LineupType::Other) {
    for (const cs_hero_full_info& info : heroes) BattleArray.push_back(std::make_shared<HeroState>(info, &heroes));
}

LineupData::LineupData(cs_rich_man_pk_player player, cs_rich_man_pk_ba ba, bool isPrepare)
    : Type(LineupType::RichManPK),
      RichManPkPlayer(std::move(player)),
      RichManPkBa(std::move(ba)),
      IsPrepare(isPrepare) {
    for (const cs_rich_man_pk_hero& entry : RichManPkBa.heros) {
        cs_hero record;
        record.id = entry.id;
        record.level = entry.level;
        record.stage = entry.stage;
        BattleArray.push_back(std::make_shared<HeroState>(nullptr, record));
        // The entry brings its power ready-made, so it is kept beside the hero, and the window
        // reads it instead of power().
        BattleArray.back()->RichManPKPower = entry.power;
    }
}

}  // namespace legions
