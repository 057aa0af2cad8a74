/*
 * Journeys of a player with grown heroes through the education window of a worn weapon, made by
 * taps and checked on the model, on the screen and in the local server's request count. toWeapon()
 * walks from the main screen to the window and returns the live piece, so logIn() has to come
 * before it. What a test wants of the player's record at the start, such as a VIP level or a bag
 * of gems, is written into the server's player before logIn().
 */
#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "growth/growth_targets.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "localserver/features/player/progress.h"
#include "player/functions/func_util.h"
#include "player/items/items.h"
#include "player/player_targets.h"
#include "support/game/journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

constexpr uint16_t kRoughGem = 121;

/// The veteran, who reaches a worn weapon from the main screen by taps.
class GearEducationJourney : public Journey {
protected:
    /// The first hero of the line-up who wears a weapon.
    static HeroPtr armedHero() {
        // Goes by line-up order. An empty weapon slot holds a null pointer, which is what the test
        // of the slot relies on, and the result is null when no hero there has a weapon.
        for (const HeroPtr& hero : BattleArrays::current().OnLegionHeros()) {
            if (hero->equipStates().at(E_g_hero_equip_type::weapon)) return hero;
        }
        return nullptr;
    }

    /// The line-up, the hero, and its weapon's education window at the intensify tab.
    EquipPtr toWeapon() {
        // armedHero() may give null; the throw ends the test with a reason before hero_id() is
        // called on it.
        const HeroPtr hero = armedHero();
        if (!hero) throw std::runtime_error("no hero of the line-up wears a weapon");
        tap(forceGuide::getName_MainButton_Button(E_g_function::battle_array));
        tap(forceGuide::getName_Lineup_Hero(hero->hero_id()));
        tap(forceGuide::getName_HeroInfo_heroEquipment("weapon") + "/EquipLoader");
        waitFor("UI_HeroEquipEducate/ButtonOnce");
        return hero->equipStates().at(E_g_hero_equip_type::weapon);
    }
};

TEST_F(GearEducationJourney, AWeaponGrowsOnEachTabOfItsWindow) {
    logIn();
    const EquipPtr weapon = toWeapon();
    // A copy of the number, since the piece itself changes as the server answers. From level 12,
    // say, ButtonOnce must give 13 and the one-tap button something above 13.
    const uint8_t level = weapon->level();
    tap("ButtonOnce");
    settle();
    EXPECT_EQ(weapon->level(), level + 1);
    tap(forceGuide::getName_HeroEquipmentLevelup_LevelupBtn());
    settle();
    EXPECT_GT(weapon->level(), level + 1) << "one tap raises as far as the money reaches";

    tap(forceGuide::getName_FuncToggle(E_g_function::hero_equip_inlay));
    const std::string gem = forceGuide::getName_HeroEquipEducate_Inlay_Gam(1);
    waitFor(gem);
    tap(gem);
    settle();
    // The piece had no inlay value before, and one gem of the first cell adds 10.
    EXPECT_EQ(weapon->inlayValue(), 10u);
    hold(gem, 1.0f);
    settle();
    // The count runs over the whole test: one request for the tap and one for all the gems of the
    // hold, not one for each gem.
    EXPECT_EQ(server.requestCount(cs_request_type::hero_equip_inlay), 2) << "one tap, one hold";

    tap(forceGuide::getName_FuncToggle(E_g_function::hero_equip_star_up));
    tap("Items/ItemCell(Clone)/AddEquip");
    // The cell is found by the id of the worn weapon, because a star is paid for with a copy of
    // the same piece.
    tap(forceGuide::getName_HeroEquipWearCell(weapon->id()) + "/ItemCell");
    tap(forceGuide::getName_HeroEquipWear_BtnOK());
    settle();
    tap("StarUpBtn");
    waitFor("UI_StrongFeedback");
    EXPECT_EQ(weapon->starValue(), 1);
    waitFor(forceGuide::getName_Loot_OKBtn());
    tap(forceGuide::getName_Loot_OKBtn());
    // The popup must be gone before the next tap, which is meant for a tab of the window beneath
    // it.
    waitUntilGone("UI_StrongFeedback");

    tap(forceGuide::getName_FuncToggle(E_g_function::hero_equip_cultivate));
    tap("CountOption");
    tapText("5 rolls");
    tap("ButtonCultivate");
    waitFor("AttrRoll/ButtonOK");
    tap("AttrRoll/ButtonOK");
    settle();
    EXPECT_EQ(weapon->MultiResults().size(), 5u);
    // Rebirth asks for a confirmation first; once it is given, the cultivation just gained is gone
    // from the piece.
    tap("ButtonRebirth");
    tap("ButtonYes");
    waitFor("UI_Loot");
    EXPECT_FALSE(weapon->HasCultivate());
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(GearEducationJourney, APieceOfASuitTellsItInItsDetailsAndAgainWithTheMembers) {
    logIn();
    const EquipPtr weapon = toWeapon();
    // Ends the test here if the weapon belongs to no suit, since neither panel would then have a
    // reason to show.
    ASSERT_TRUE(weapon->SuitInfos().has_value());
    settle();
    EXPECT_TRUE(isShown("EquipDetails/SuitPanel")) << "among the properties";
    EXPECT_TRUE(isShown("EquipInfo/EquipContainer")) << "in the block of its own, with the members";
}

TEST_F(GearEducationJourney, MoreRollsAtOnceOpenWithTheVipLevel) {
    // Level and experience are both cleared before the log-in, so the window first opens for a
    // player with no VIP standing.
    server.player().state.player_info.vip = 0;
    server.player().state.vip_exp = 0;
    logIn();
    toWeapon();
    tap(forceGuide::getName_FuncToggle(E_g_function::hero_equip_cultivate));
    tap("CountOption");
    settle();
    EXPECT_TRUE(showsText("5 rolls"));
    EXPECT_FALSE(showsText("10 rolls"));
    // Closes the open list, so that the next tap on CountOption opens it afresh, after the
    // experience has come. 300 is enough for the choice of 10 rolls but not for that of 50.
    tap("CountOption/popup/ScreenBlock");
    localserver::gainVipExp(server.player(), 300);
    settle();
    tap("CountOption");
    waitForText("10 rolls");
    EXPECT_FALSE(showsText("50 rolls"));
}

TEST_F(GearEducationJourney, AGemsUseOpensTheInlayTabOfAPieceItCanRaise) {
    // Replaces the whole bag, so the "Use" that is tapped below can belong to no other item.
    server.player().state.items = {{kRoughGem, 3}};
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::back_pack);
    settle();
    tapText("Use");
    waitFor("UI_HeroEquipEducate");
    waitFor(forceGuide::getName_HeroEquipEducate_Inlay_Gam(1));
    EXPECT_TRUE(isShown(forceGuide::getName_HeroEquipEducate_AutoInlay()));
}

}  // namespace
}  // namespace legions
