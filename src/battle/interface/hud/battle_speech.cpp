#include "battle/interface/hud/battle_speech.h"

#include <vector>

#include "base/math/random.h"
#include "core/text/string_util.h"
#include "tables/rows/hero.h"

namespace legions {
namespace {

const std::string& lineOf(const g_hero& hero, BattleSpeech occasion) {
    switch (occasion) {
        case BattleSpeech::kill: return hero.battle_kill_bubble;
        case BattleSpeech::killed: return hero.battle_killed_bubble;
        case BattleSpeech::activeSkill: return hero.battle_active_skill_bubble;
        case BattleSpeech::prepareSkill: break;
    }
    return hero.battle_prepare_skill_bubble;
}

/// Its own generator: the battle's pool of numbers decides the battle alone, and what the heroes say moves no other
/// draw of the display.
Random& speechDraws() {
    static Random random(0x5bee7c4);
    return random;
}

std::string drawnFromPool(BattleSpeech occasion) {
    std::vector<const g_hero_battle_buble*> lines;
    for (const g_hero_battle_buble& row : g_hero_battle_buble_k) {
        if (row.id == static_cast<uint8_t>(occasion)) lines.push_back(&row);
    }
    if (lines.empty()) return {};
    return StringUtil::ToLocal(lines[speechDraws().range(0, static_cast<int>(lines.size()))]->desc);
}

}  // namespace

std::string battleSpeech(const g_hero& hero, BattleSpeech occasion) {
    const std::string& line = lineOf(hero, occasion);
    if (line.empty()) return {};
    return line == "random" ? drawnFromPool(occasion) : StringUtil::ToLocal(line);
}

}  // namespace legions
