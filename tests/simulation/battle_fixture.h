#pragma once

#include <gmock/gmock.h>

#include "simulation/field/battle_player.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/legion/battle_legion.h"
#include "support/base/expected_error.h"
#include "support/base/folders.h"
#include "tables/enums.h"

namespace legions {

inline FP::Number fp(double value) {
    return FP::Number::fromFloat(static_cast<float>(value));
}

inline FP::Vector2 at(double x, double y) {
    return {fp(x), fp(y)};
}

namespace FP {
inline void PrintTo(Number number, std::ostream* out) {
    *out << number.ToString();
}
}  // namespace FP

/// A hand-made battle over the sample tables and scripts. Fill `record`, then `start`.
class BattleFixture : public testing::Test {
public:
    static constexpr bool off = true;
    static constexpr bool def = false;

    BattleFixture();

    /// 1000 health and no defence; once a second it strikes for 100. It walks 8 a second and has a radius of 1.
    static cs_battle_legion_info plainLegion(E_g_profession prof);
    /// Ids go to the offensive side first, by row and then by lane.
    cs_battle_legion_info& add(bool isOff, int line, int row = 0, E_g_profession prof = E_g_profession::infantry);
    /// The same, for a legion that stays in its place and never reaches anybody.
    cs_battle_legion_info& addIdle(bool isOff, int line, int row = 0);
    /// Gives the legion full fury and an active skill; `source` is the body of its initialiser, which has `legion`.
    void giveSkill(cs_battle_legion_info& legion, E_g_hero_skill_select_target_type rule,
                   const std::string& source = "");

    /// Stands in front of the sample script of that path, if there is one.
    void writeScript(const std::string& path, std::string source);

    /// Sets a live battle up, and passes its opening.
    void start();
    void frames(int count);
    /// Runs script code in the battle. A failed `assert` logs an error, which fails the test.
    void lua(const std::string& source);
    void kill(int guid);
    BattleLegion& legion(int guid) const;

    cs_battle_field_info record;
    std::unique_ptr<BattleField> field = std::make_unique<BattleField>();

private:
    TemporaryFolder scripts_;
    int skillCount_ = 0;
    int pieceCount_ = 0;
};

}  // namespace legions
