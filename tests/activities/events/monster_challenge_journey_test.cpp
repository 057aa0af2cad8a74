// The monster challenge by taps against the local server: the page's model turns under a drag and "go" walks to the
// huntmaster; a battle of the selection window is fought through the formation, costs its tokens and pays a win;
// without tokens it is told and never entered.
#include "activities/events/monster_challenge/activity_battle_state.h"
#include "battle/runtime/battle_mgr.h"
#include "heroes/model/hero_state.h"
#include "localserver/world/goods.h"
#include "localserver/world/player.h"
#include "player/functions/func_util.h"
#include "player/items/items.h"
#include "support/game/activity_journey.h"
#include "support/game/as_newly_opened.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "support/game/short_battles.h"
#include "tables/rows.h"
#include "town/room/room.h"
#include "ui/previews/creature_previews.h"

namespace legions {
namespace {

using Check = ActivityBattleIndex::E_CanBattleStart;
constexpr uint16_t kToken = 160;

class MonsterChallengeJourney : public ActivityJourney<> {
protected:
    void SetUp() override {
        startManager();
        runAlone(E_g_activity_type::battle);
    }

    uint32_t tokens() { return player().feature<Items>().count(kToken); }

    void openTheSelection() {
        logIn();
        FuncUtil::OpenWindowByFunctionType(E_g_function::monster_challenge);
        waitFor("UI_Monster_Select");
        settle();
    }

    /// Into the formation of the first battle, where `spoil` makes the start wrong before it is tapped.
    void startSpoiled(const std::function<void()>& spoil) {
        openTheSelection();
        tap("battle_1/Challenge");
        formationSteps::waitForFormation(*this);
        spoil();
        formationSteps::startBattle(*this);
    }

    void expectToldAndLeft(const std::string& told) {
        waitForText(told);
        waitUntil([] { return !Battle_Embattle::inst() && bool(Room::inst()); }, "the town");
        EXPECT_FALSE(UIDlgMgr::isWaiting());
        EXPECT_EQ(server.requestCount(cs_request_type::activity_battle_start), 0);
    }
};

TEST_F(MonsterChallengeJourney, TheModelTurnsUnderADragAndGoWalksToTheHuntmaster) {
    logInAtTheEvents();
    waitUntil([] { return bool(MonsterModelRenderTexture::inst().currentMonsterTransform); }, "the monster");
    EXPECT_TRUE(showsText("The Bandit King"));
    EXPECT_TRUE(showsText("He rules the hills")) << "the row's own words, not a key of a text";
    const Quat before = MonsterModelRenderTexture::inst().currentMonsterTransform->localRotation();
    drag("MonsterModel", {12, 0});
    EXPECT_NE(MonsterModelRenderTexture::inst().currentMonsterTransform->localRotation(), before);

    tap("GoButton");
    settle();
    EXPECT_FALSE(isShown("UI_Activity"));
    ASSERT_TRUE(Room::inst());
    EXPECT_TRUE(Room::inst()->isNpcExist(50)) << "the huntmaster stands in town";
    waitFor("OperateBtnDesc");
    EXPECT_EQ(textOf("OperateBtnDesc"), "Monster Hunt") << "the huntmaster offers the hunt by its name";
}

TEST_F(MonsterChallengeJourney, ABattleOfTheSelectionIsPaidForFoughtAndPaysItsWin) {
    shortenBattles<cs_request_type::activity_battle_start>(server, true);
    openTheSelection();
    EXPECT_TRUE(showsText("The Outlaws' Camp"));
    EXPECT_TRUE(showsText("The Bandit King's Hall"));
    EXPECT_EQ(textOf("battle_1/m_resNum"), "X 1");
    const uint32_t before = tokens();
    tap("battle_1/Challenge");
    formationSteps::waitForFormation(*this);
    formationSteps::startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    EXPECT_EQ(tokens(), before - 1);
    tap("m_Auto");
    awaitTheResult(*this, field);
    EXPECT_EQ(server.requestCount(cs_request_type::activity_battle_result), 1);
    tap("m_CotinueBtn");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
    expectAsNewlyOpened(*this, "UI_Monster_Select");
}

// Its tab is lit while a token of the first battle's price is held, and goes out when the last is spent.
TEST_F(MonsterChallengeJourney, ItsTabIsLitWhileATokenOfTheFirstBattleIsHeld) {
    logInAtTheEvents();
    ASSERT_GE(tokens(), 1u);
    waitFor("tab_battle/Redot");
    localserver::spend(server.player(), {localserver::Goods::item(kToken, tokens())});
    settle();
    waitUntil([this] { return !isShown("tab_battle/Redot"); }, "the dot out");
    EXPECT_EQ(tokens(), 0u);
}

TEST_F(MonsterChallengeJourney, WithoutTokensTheBattleIsToldAndNotEntered) {
    std::erase_if(server.player().state.items, [](const cs_item& item) { return item.id == kToken; });
    openTheSelection();
    ASSERT_EQ(player().feature<ActivityBattleState>().battle(1)->CanBattleStart(nullptr), Check::NotEnoughItem);
    tap("battle_1/Challenge");
    waitForText("Not enough Hunting Token.");
    EXPECT_FALSE(BattleMgr::inst());
    EXPECT_EQ(server.requestCount(cs_request_type::activity_battle_start), 0);
}

TEST_F(MonsterChallengeJourney, ARunEndedWhileTheSelectionIsOpenIsToldAtTheRow) {
    openTheSelection();
    localserver::closeActivity(server.world(), E_g_activity_type::battle);
    settle();
    tap("battle_1/Challenge");
    waitForText("Time has run out for this.");
    EXPECT_FALSE(BattleMgr::inst());
}

// Found at the formation's start, a run that has ended or a line-up that cannot fight is told in a floating message,
// and the battle scene is left for the town rather than given back.
TEST_F(MonsterChallengeJourney, ARunEndedByTheFormationsStartLeavesTheBattleScene) {
    startSpoiled([this] {
        localserver::closeActivity(server.world(), E_g_activity_type::battle);
        settle();
    });
    expectToldAndLeft("The monster hunt has ended; the battle is called off.");
}

TEST_F(MonsterChallengeJourney, ALineUpThatCannotFightLeavesTheBattleScene) {
    startSpoiled([] {
        for (HeroPtr& hero : Battle_Embattle::inst()->info().localHeros())
            if (hero) hero = std::make_shared<HeroState>(HeroState::NpcLook{.heroId = hero->hero_id()});
    });
    expectToldAndLeft("This line-up cannot fight; the battle is called off.");
}

TEST_F(MonsterChallengeJourney, OutsideTheRunTheSelectionDoesNotOpen) {
    localserver::closeActivity(server.world(), E_g_activity_type::battle);
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::monster_challenge);
    waitForText("The monster hunt is not on now.");
    EXPECT_FALSE(isShown("UI_Monster_Select"));
}

}  // namespace
}  // namespace legions
