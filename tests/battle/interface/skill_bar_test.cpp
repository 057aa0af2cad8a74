/*
 * Taps the skill cells of a running battle and checks aiming, casting, sealing, automation and
 * replays. A silent dialogue engine takes the place of the real one where the camera matters,
 * recording whether the overview is on. Casts are counted from the player's input log, the
 * commands a replay is made of, so a tap that only aims must leave that log alone.
 */
#include "battle/interface/hud/battle_hud_mgr.h"
#include "battle/interface/skills/legions_skill_bar.h"
#include "battle_interface_fixture.h"
#include "engine/ui/layout/ui_rect.h"
#include "simulation/headless/headless_battle.h"

namespace legions {
namespace {

/// A dialogue engine that never has a show to play.
struct OverviewOnly final : IBattleDialogue {
    bool isExec() const override { return false; }
    void createDialog(const std::string&, const std::string&, const std::string&) override {}
    void addDialogAction(const std::string&, DlgAction) override {}
    void startDialog(const std::string&) override {}
    void dlg_exec_action(DlgAction) override {}
    void setParameters(BattleLegion&, const std::vector<BattleLegion*>&) override {}
    void setActiveSkillEndFunc(std::function<void()>) override {}
    void strategyView() override { isOverview = true; }
    void normalView() override { isOverview = false; }

    bool isOverview = false;
};

class SkillBar : public BattleInterface {
public:
    // Call it once the battle exists, as it replaces a listener of the current field. The
    // listeners keep the object alive, so the reference holds no longer than they do.
    const OverviewOnly& watchTheCamera() {
        const auto dialogue = std::make_shared<OverviewOnly>();
        field->listeners().dlgMgr = dialogue;
        return *dialogue;
    }
    std::size_t casts() const { return field->getLocalPlayer(true).inputLogs().logs.size(); }
    void fightToTheEnd() {
        // A whole battle takes far longer than the waits of the other tests, so the limit is
        // raised to 30 * 400 = 12000 first.
        patience = 30 * 400;
        waitUntil([&] { return field->isDecided(); }, "the end of the battle");
    }
};

TEST_F(SkillBar, AimsSwitchesCancelsAndCasts) {
    begin();
    const OverviewOnly& camera = watchTheCamera();
    tap(barOf(hero(archer)).legionSkillCell()->m_HeroIcon->node());
    EXPECT_FALSE(field->isPause()) << "its fury is not full";

    Node& volley = readySkill(*this, hero(archer));
    Node& thunder = readySkill(*this, hero(alchemist));
    tap(volley);
    const auto pausedAt = field->frameId();
    // Taken while aiming has just begun. Aiming and switching skills must move neither the frame
    // nor the position in the pool, or looking at a skill would change the battle.
    const auto poolAt = field->rnPool().position();
    EXPECT_TRUE(camera.isOverview);
    EXPECT_TRUE(barOf(*hero(archer).attackTarget()).m_SelectTarget->activeSelf());
    // The vector built from a single number has it in both parts, so the area is 80 by 80.
    EXPECT_EQ(UiRect::of(*Node::findAnywhere("skill_area_round(Clone)")).size(), Vec2(80));
    tap("m_DescTips");
    waitForText("around the target");

    // Tapping another skill switches the aim at once: the marks of the first go away and the
    // battle stays paused.
    tap(thunder);
    wait(1);
    EXPECT_EQ(std::ssize(findAll("m_SelectTarget")),
              std::ranges::count_if(field->getLocalPlayer(false).aliveLegions(), &BattleLegion::isMelee))
        << "all whom it might strike";
    EXPECT_EQ(findAll("m_IndicatingArrow").size(), 1u);
    EXPECT_FALSE(Node::findAnywhere("skill_area_round(Clone)") || isShown("tips_SkillDesc"));
    EXPECT_EQ(field->frameId(), pausedAt);
    EXPECT_EQ(field->rnPool().position(), poolAt);

    // A tap on open ground cancels, which resumes the battle and gives the camera back without
    // logging a cast.
    tapAt(openGround);
    step();
    EXPECT_FALSE(field->isPause() || camera.isOverview || isShown("m_SelectTarget"));
    EXPECT_EQ(casts(), 0u);

    tap(thunder);
    // The first tap aims and the second on the same skill casts. The log entry comes only once the
    // battle runs again, hence the wait.
    tap(thunder);
    waitUntil([&] { return casts() == 1; });
    step(2);
    EXPECT_FALSE(hero(alchemist).furyIsMax());
    EXPECT_FALSE(camera.isOverview) << "a skill without a show gives the camera back too";
}

TEST_F(SkillBar, ASealedSkillIsRefusedGivesTheCameraBackAndCountsDown) {
    begin();
    const OverviewOnly& camera = watchTheCamera();
    Node& thunder = readySkill(*this, hero(alchemist));
    tap(thunder);
    // Sealed after the aim was taken, so the second tap is refused at the moment of casting and
    // not at the start.
    hero(alchemist).setActiveSkillClosedTimer(FP::Number::fromInt(3));
    EXPECT_EQ(textOf("m_CloseObj"), "3.00s");
    tap(thunder);
    wait(0.5f);
    // The refusal costs no fury, yet it has to end the aim completely, pause and overview
    // included.
    EXPECT_TRUE(hero(alchemist).furyIsMax());
    EXPECT_FALSE(camera.isOverview || field->isPause() || barOf(hero(alchemist)).legionSkillCell()->isCanCast());

    waitUntilGone("m_CloseObj");
    wait(0.3f);
    EXPECT_TRUE(barOf(hero(alchemist)).legionSkillCell()->isCanCast());
}

TEST_F(SkillBar, ARealTimeBattleCastsAtTheFirstTap) {
    logIn();
    enterAs(E_g_battle_type::pvp);
    const OverviewOnly& camera = watchTheCamera();
    // One tap casts, with no aim and no pause.
    tap(readySkill(*this, hero(alchemist)));
    EXPECT_FALSE(camera.isOverview || field->isPause() || isShown("SpeedBtn"));
    waitUntil([&] { return casts() == 1; });
}

TEST_F(SkillBar, AnAutomaticBattleReplaysToTheSameEnd) {
    logIn();
    field = &enterBattle(*this);
    // Made before the opening is over, so that it follows the battle from its first frame. The
    // battle is entered here by hand for that reason.
    const BattleDigest digest(*field);
    waitForPanels(*this, *field);
    tap("m_Auto");
    // The faster speed changes only how quickly the frames go by, so the replay, run without a
    // screen, must still reach the same digest.
    tap("SpeedBtn");
    fightToTheEnd();
    EXPECT_GT(casts(), 0u);
    const auto living = std::ranges::count_if(field->legions(), [](const BattleLegion* one) { return one->hud(); });
    // Only legions that still have a hud may be on the manager's list; the others must have been
    // taken off it.
    EXPECT_EQ(std::ssize(part<BattleHUDMgr>().herosHUD()), living);

    const cs_battle_replay_info replay = field->recordReplay();
    EXPECT_EQ(runReplay(replay).digest, digest.value());
}

TEST_F(SkillBar, AReplayTakesNoCommands) {
    begin();
    const cs_battle_replay_info replay = field->recordReplay();
    leave();
    field = &enterReplay(*this, replay);
    const auto cell = barOf(hero(alchemist)).legionSkillCell();
    // Waits until the skill could be cast, so that the ignored tap is due to the replay and not to
    // missing fury.
    waitUntil([&] { return cell->isCanCast(); });
    tap(cell->m_HeroIcon->node());
    EXPECT_FALSE(field->isPause() || isShown("m_Auto"));
}

TEST_F(SkillBar, AutomationIsRememberedAndNotOfferedInAStudy) {
    begin();
    tap("m_Auto");
    leave();
    enterAs(E_g_battle_type::study);
    // The study battle runs without automation although it was switched on before, and must not
    // store that: the next ordinary battle has it on again.
    EXPECT_FALSE(isShown("m_Auto") || part<BattlePanel_Bottom>().legionSkill->isAutomation());
    leave();
    enter(sampleBattleRecord());
    EXPECT_TRUE(part<BattlePanel_Bottom>().legionSkill->isAutomation());
}

}  // namespace
}  // namespace legions
