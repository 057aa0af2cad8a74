/*
 * Sets up the battle tables, a temporary data folder and a fixed random seed, then makes an editor
 * node without any scene around it. Tests set its fields and call its methods directly.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/math/random.h"
#include "base/system/files.h"
#include "battle_editor/battle_ed.h"
#include "core/config/client_settings.h"
#include "simulation/headless/headless_battle.h"
#include "support/base/expected_error.h"
#include "support/base/folders.h"
#include "support/engine/engine_fixture.h"

namespace legions {

/// An editor object over the sample tables, with a data folder of its own.
class EditorFixture : public EngineFixture {
public:
    EditorFixture() {
        loadBattleResources(packedContentFolder() / "resources");
        ClientSettings::current().dataFolder = data.path();
        // A fixed seed repeats the same draws in each test. Tables, folder and seed are in place
        // before the editor is made.
        Random::shared() = Random(7);
        editor = make(R"(<Node with="BattleED"/>)").find<BattleED>();
    }

    ~EditorFixture() override { ClientSettings::current() = {}; }

    static BattleEDHero hero(int id, std::uint8_t level = 20) { return {.id = id, .level = level}; }

    static std::vector<int> templateIds(const cs_battle_player_info& side) {
        std::vector<int> ids;
        for (const cs_battle_legion_info& legion : side.legions) ids.push_back(static_cast<int>(legion.template_id));
        return ids;
    }

    TemporaryFolder data;
    Ref<BattleED> editor;
};

}  // namespace legions
