// The skill tower's windows, by taps against the local server.
#include "heroes/skills/skill_tower.h"

#include "core/config/setting_util.h"
#include "core/text/string_util.h"
#include "engine/ui/controls/slider.h"
#include "growth/tower/tower_windows_data.h"
#include "heroes/card_hooks.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_util.h"
#include "heroes/skills/hero_passive_skills.h"
#include "player/functions/func_util.h"
#include "player/player_targets.h"
#include "support/game/hero_journey.h"
#include "support/game/locked_function.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using tower_windows::IEType;

// The seeded tower knows 3003 at level 2 and no other skill. 13052 holds 3003, 13048 holds 3004; both are blue.
constexpr uint32_t kLearned = 3003, kOther = 3004, kMonster = 3021;
// 3011 is another grade of the kind of 3001: both have its template.
constexpr uint32_t kLowerGrade = 3001, kHigherGrade = 3011;
constexpr uint16_t kHolderOfLearned = 13052, kHolderOfOther = 13048, kGold = 15001;
// A green hero has two passive slots a page.
constexpr uint16_t kGreen = 12055;

// Cells are named after their place in the grid, so a skill is found through its table row. A
// skill without a row gives an empty name, so pass only skills that the tower's table holds.
std::string cellOf(uint32_t skillId) {
    for (const g_skill_tower& row : g_skill_tower_k) {
        if (row.skill_id == skillId) return fmt::format("Skill_CEll-{}-{}", row.x, row.y);
    }
    return {};
}

class SkillTowerJourney : public HeroJourney {
public:
    // Static, so that lambdas without a capture can reach the tower, and fetched from the player
    // at each call instead of being kept.
    static SkillTower& tower() { return player().feature<SkillTower>(); }

    bool marked(uint32_t skillId, const std::string& mark) { return isShown(cellOf(skillId) + "/" + mark); }

    // Changes the level on the server's side and pushes the record, so that the client hears of it
    // as it would in play; deliver() comes last so that the push has arrived before a test looks
    // at the windows. The account must already list the skill, at whatever level, as the found
    // record is used directly.
    void setTowerLevel(uint32_t skillId, uint8_t level) {
        cs_skill_tower& record =
            *std::ranges::find(account().state.skill_tower.list, skillId, &cs_skill_tower::skill_id);
        record.level = level;
        account().push<cs_s_push_type::skill_skill_tower_update>(record);
        deliver();
    }

    // Opens the transfer window directly, without going through the grid; the mode decides whether
    // the tower learns the skill, passes it on or raises it.
    void openTransfer(IEType mode, uint32_t skillId) {
        tower_windows::TransferData data;
        data._iEType = mode;
        data.towerSkillID = skillId;
        open("UI_Skill_Tower_Import_Export", data);
    }

    // The picker's cards are found by the hero's kind, not by his guid, so a test should offer
    // just one hero of that kind. Waiting until the picker is gone keeps the next tap from landing
    // on it.
    void chooseHero(const std::string& pane, const HeroPtr& hero) {
        tap(pane);
        waitFor("UI_HeroSelect");
        tap(forceGuide::getName_HeroSelect_Hero(hero->hero_id()));
        waitUntilGone("UI_HeroSelect");
    }
};

TEST_F(SkillTowerJourney, TheGridGrowsARingAFrameAndCountsWhatIsLearned) {
    UIWindowMgr::open("UI_Skill_Tower");
    waitUntil([&] { return !findAll(cellOf(3008)).empty(); }, "the centre cell");
    std::vector<size_t> counts;
    // Each count is taken before its step, so the first is of the frame in which the centre cell
    // was found. It must be 7, the centre and six around it, and the fifth, four steps later, must
    // be the full table.
    for (int frame = 0; frame < 5; ++frame) {
        size_t cells = 0;
        for (const g_skill_tower& row : g_skill_tower_k) cells += findAll(cellOf(row.skill_id)).size();
        counts.push_back(cells);
        step();
    }
    EXPECT_EQ(counts.front(), 7u) << "the centre and its first ring";
    EXPECT_EQ(counts.back(), g_skill_tower_k.size());
    settle();
    EXPECT_EQ(textOf("CollectNum"), fmt::format("1/{}", g_skill_tower_k.size()));

    setTowerLevel(kOther, 1);
    EXPECT_EQ(textOf("CollectNum"), fmt::format("2/{}", g_skill_tower_k.size()));

    // The slider's value sets the grid's scale: 1 shows it at full size and 0 at its smallest,
    // 0.507.
    auto& slider = waitFor("Slider").get<Slider>();
    slider.setValue(1);
    EXPECT_FLOAT_EQ(waitFor("Grid").localScale().x, 1.0f);
    slider.setValue(0);
    EXPECT_FLOAT_EQ(waitFor("Grid").localScale().x, 0.507f);
}

TEST_F(SkillTowerJourney, MarksWhatTheHeroesCouldTeachOrRaise) {
    const HeroPtr teacher = giveHero(kHolderOfOther);
    const HeroPtr kept = giveHero(kHolderOfLearned);
    change(kept->hero_guid(), [](cs_hero& record) { record.is_protect = 1; });
    // Only the last position of the last page holds this one.
    const HeroPtr late = giveHero(kGold);
    change(late->hero_guid(), [](cs_hero& record) {
        // The first slot is cleared so that its skill marks no cell. 3005 goes to index 11, the
        // last of twelve positions on three pages of four, where a search that stopped after the
        // first page would miss it.
        record.passively_skill_l[0] = {};
        record.passively_skill_l[11] = {3005, 1};
    });
    open("UI_Skill_Tower");
    EXPECT_TRUE(marked(kOther, "plusObj"));
    EXPECT_FALSE(marked(kLearned, "redDot")) << "a protected hero raises nothing";
    EXPECT_FALSE(marked(kLearned, "plusObj")) << "a learned skill is raised, not learned";
    EXPECT_TRUE(marked(3005, "plusObj")) << "the last slot counts too";
    EXPECT_FALSE(marked(kMonster, "plusObj"));

    change(kept->hero_guid(), [](cs_hero& record) { record.is_protect = 0; });
    // The tower is at level 2 already, so between the two checks of redDot only the hero's
    // protection has changed.
    setTowerLevel(kLearned, 2);
    EXPECT_TRUE(marked(kLearned, "redDot"));
}

using NewTowerPlayer = Journey;

TEST_F(NewTowerPlayer, LocksSkillsBelowTheirLevel) {
    // One level below the 30 that the message names, and set before logIn() so that the client
    // starts with it.
    server.player().state.player_info.level = 29;
    logIn();
    open("UI_Skill_Tower");
    EXPECT_TRUE(isShown(cellOf(kOther) + "/lockObj"));
    EXPECT_FALSE(isShown(cellOf(kOther) + "/plusObj"));
    tap(cellOf(kOther));
    waitForText("level 30");
}

TEST_F(SkillTowerJourney, APlusCellLearnsTheSkillFromAHeroForDust) {
    const HeroPtr teacher = giveHero(kHolderOfOther);
    open("UI_Skill_Tower");
    tap(cellOf(kOther));
    waitFor("UI_Skill_Tower_Import_Export");
    EXPECT_EQ(findAll("skillName").size(), 4u) << "three empty places and the tower's cell";
    EXPECT_FALSE(isShown("brokenLine") || isShown("straightLine"));
    chooseHero("sourcePne", teacher);
    EXPECT_TRUE(isShown("straightLine")) << "the skill stands in the first slot";
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    waitForText(StringUtil::ToLocal("ui_skill_tower_import_success"));
    EXPECT_TRUE(tower().SkillIsTaught(kOther));
    // Learning costs the teacher himself as well as the dust, so he must have left the roster.
    EXPECT_FALSE(roster().find(teacher->hero_guid()));
    waitUntilGone("UI_Skill_Tower_Import_Export");  // a success closes it once its outcome has played
    EXPECT_FALSE(marked(kOther, "plusObj"));
    EXPECT_EQ(textOf("CollectNum"), fmt::format("2/{}", g_skill_tower_k.size()));
}

TEST_F(SkillTowerJourney, ARefusedAnswerLowersTheWaitingScreenAndKeepsTheHero) {
    const HeroPtr teacher = giveHero(kHolderOfOther);
    openTransfer(IEType::Import, kOther);
    chooseHero("sourcePne", teacher);
    // Set up before the tap, so that it meets the request which the button sends. On a refusal the
    // client has to end the waiting by itself and leave both the skill and the choice of hero as
    // they were.
    server.refuseNext(cs_request_type::request_skill_tower_import, cs_error::COMMON_TIPS_invalid_request);
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(showsText(StringUtil::ToLocal("ui_skill_tower_error_msg_OK")));
    EXPECT_FALSE(tower().SkillIsTaught(kOther));
    EXPECT_TRUE(isShown("sourceReplaceBtn")) << "the hero is still chosen";
}

TEST_F(SkillTowerJourney, AnAnswerLostWithTheConnectionLowersTheWaitingScreen) {
    const HeroPtr teacher = giveHero(kHolderOfOther);
    openTransfer(IEType::Import, kOther);
    chooseHero("sourcePne", teacher);
    // The tap is handed over as a function, to be run while the answer is set to be lost. Without
    // an answer the client may assume nothing: the skill stays unlearned and the teacher stays in
    // the roster.
    loseTheAnswer(cs_request_type::request_skill_tower_import,
                  [&] { tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust")); });
    EXPECT_FALSE(tower().SkillIsTaught(kOther));
    EXPECT_TRUE(roster().find(teacher->hero_guid()));
}

TEST_F(SkillTowerJourney, TheDustIsCheckedAgainstTheModesOwnPrice) {
    setTowerLevel(kLearned, 1);
    const HeroPtr target = giveHero(kGold, 50, 6);
    // Passing on at level 1 costs 10, learning 20.
    setResource(E_g_res_type::blue_dust, 15);
    openTransfer(IEType::Export, kLearned);
    chooseHero("targetPne", target);
    // 15 dust pays for 10 but not for 20, so a check against the price of learning would open the
    // resolve window here.
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    waitForText(StringUtil::ToLocal("ui_skill_tower_export_success"));
    EXPECT_FALSE(isShown("UI_Skill_Tower_Resolve"));
    waitUntilGone("UI_Skill_Tower_Import_Export");

    // 5 is below the 10 as well, so the same tap now has to lead to the window that breaks heroes
    // into dust.
    setResource(E_g_res_type::blue_dust, 5);
    const HeroPtr other = giveHero(14001, 50, 6);
    openTransfer(IEType::Export, kLearned);
    chooseHero("targetPne", other);
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    waitFor("UI_Skill_Tower_Resolve");
    EXPECT_TRUE(showsText(StringUtil::ToLocal("ui_skill_tower_error_msg_NotEnoughRes")));
}

TEST_F(SkillTowerJourney, ARaisedSkillIsDescribedAtItsNewGradeBackOnItsPopup) {
    setTowerLevel(kLearned, 1);
    const HeroPtr teacher = giveHero(kHolderOfLearned);
    open("UI_Skill_Tower");
    tap(cellOf(kLearned));
    // The popup is still there when the transfer window closes, so its first text is kept to prove
    // that it is written anew and not merely left standing.
    const std::string before = textOf("SkillDesc");
    tap("skillTowerLevelUpBtn");
    chooseHero("sourcePne", teacher);
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    waitUntilGone("UI_Skill_Tower_Import_Export");
    const g_hero_skill& skill = g_hero_skill_k.at(kLearned);
    EXPECT_EQ(textOf("SkillDesc"), HeroUtil::GetSkillDesc(0, skill, HeroUtil::GetSkillState(skill, 2), false));
    EXPECT_NE(textOf("SkillDesc"), before);
}

// One row of the table below: the hero's stage, which opens or locks his second slot, the
// guarantee the tower has gathered, in percent, and the text that the window must show.
struct RaiseChance {
    uint8_t stage;
    uint8_t guarantee;
    const char* shown;
};

// The tower raises its skill of grade 2 at 65% and 20% more: the hero's slot of the skill halves that while it is
// locked, and a chance that the guarantee would carry past 100% reads as a sure one. The second slot opens at stage 2.
TEST_F(SkillTowerJourney, TheChanceOfARaiseIsHalvedOnALockedSlotAndShownSurePastAHundred) {
    // 65 + 20 is 85, and half of it, on the locked slot, is 42.5. With a guarantee of 20 the open
    // slot would reach 105 and shows 100%; the locked one would reach 62.5, short of 100, so its
    // text stays at 42.5%.
    const RaiseChance cases[] = {
        {2, 0, "85%"},
        {0, 0, "42.5%"},
        {2, 20, "100%"},
        {0, 20, "42.5%"},
    };
    // The one hero of his kind, whom the picker shows by his kind.
    const HeroPtr teacher = giveHero(kHolderOfLearned);
    for (const RaiseChance& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << int(c.stage) << ", guarantee " << int(c.guarantee));
        cs_skill_tower& record =
            *std::ranges::find(account().state.skill_tower.list, kLearned, &cs_skill_tower::skill_id);
        record.guarantee_value = c.guarantee;
        account().push<cs_s_push_type::skill_skill_tower_update>(record);
        deliver();
        change(teacher->hero_guid(), [&](cs_hero& hero) {
            hero.stage = c.stage;
            // The slots are emptied so that the skill stands only at index 1, the second slot of
            // the first page. A copy in another slot could be the one chosen, and the stage would
            // then decide nothing.
            for (cs_hero_passively_skill& slot : hero.passively_skill_l) slot = {};
            hero.passively_skill_l.at(1) = {kLearned, 1};
        });
        openTransfer(IEType::LevelUp, kLearned);
        chooseHero("sourcePne", teacher);
        EXPECT_EQ(textOf("advanceDes"), StringUtil::ToLocal("ui_skill_tower_advance_des_1") + " " + c.shown);
        closeWindow();
        waitUntilGone("UI_Skill_Tower_Import_Export");
    }
}

TEST_F(SkillTowerJourney, ASkillAtItsTopGradeIsNotRaisedWithEitherButton) {
    // Probes upward from grade 1 until the next one has no row: with grades 1 to 5 the lookup of 6
    // fails and top stays 5. The test thus follows the table.
    uint8_t top = 1;
    while (HeroState::heroSkillLevelStat(kLearned, top + 1)) ++top;
    setTowerLevel(kLearned, top);
    const HeroPtr teacher = giveHero(kHolderOfLearned);
    openTransfer(IEType::LevelUp, kLearned);
    chooseHero("sourcePne", teacher);
    // The grade is checked whichever way the player pays: neither button may end in the resolve
    // window or send a request.
    for (const char* button : {"ui_skill_tower_btn_dust", "ui_skill_tower_btn_diamond"}) {
        tapText(StringUtil::ToLocal(button));
        waitForText(StringUtil::ToLocal("ui_skill_tower_error_msg_CanNotLevelup"));
        EXPECT_FALSE(isShown("UI_Skill_Tower_Resolve")) << button;
        settle();
    }
    EXPECT_TRUE(server.requests<cs_request_type::request_skill_tower_levelup>().empty());
    EXPECT_TRUE(roster().find(teacher->hero_guid()));
}

TEST_F(SkillTowerJourney, NoSlotIsSentAsNoSlotOnEveryPageAndWithEitherButton) {
    const HeroPtr target = giveHero(kGold, 50, 6);
    // Every slot holds the skill already, so none is chosen on any page.
    change(target->hero_guid(), [](cs_hero& record) {
        for (cs_hero_passively_skill& slot : record.passively_skill_l) slot = {kLearned, 1};
    });
    openTransfer(IEType::Export, kLearned);
    chooseHero("targetPne", target);
    // Three pages with two buttons make six refusals. A page without a usable slot must be refused
    // each time and not fall back on the slot of another page.
    for (const char* page : {"Page I", "Page II", "Page III"}) {
        tapText(page);
        for (const char* button : {"ui_skill_tower_btn_dust", "ui_skill_tower_btn_diamond"}) {
            tapText(StringUtil::ToLocal(button));
            waitForText(StringUtil::ToLocal("ui_skill_tower_error_msg_slot0"));
            settle();
        }
    }
    EXPECT_TRUE(server.requests<cs_request_type::request_skill_tower_export>().empty());
}

// Each refused by the tower's own check, in its words, before anything is sent.
TEST_F(SkillTowerJourney, LearningPassingOnAndRaisingRefuseWhatTheirChecksForbidUnsent) {
    using Import = TowerHeroSkill::Import;
    using Export = TowerHeroSkill::Export;
    using Levelup = TowerHeroSkill::Levelup;
    const HeroPtr teacher = giveHero(kHolderOfOther);
    const HeroPtr holder = giveHero(kHolderOfLearned);
    const HeroPtr guarded = giveHero(kHolderOfOther);
    change(guarded->hero_guid(), [](cs_hero& record) { record.is_protect = 1; });
    // The result of findIf is used at once, so the table must hold at least one hero of type exp.
    const HeroPtr card =
        giveHero(g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::exp; })->id);
    const HeroPtr beastly = giveHero(kGold, 50, 6);
    change(beastly->hero_guid(), [](cs_hero& record) { record.passively_skill_l.at(0) = {kMonster, 1}; });
    // displaySlot takes the page from 0 and the place on it from 1, and gives the position that
    // requests carry.
    const uint8_t first = HeroPassiveSkills::displaySlot(0, 1), second = HeroPassiveSkills::displaySlot(0, 2);
    constexpr uint64_t kNoHero = 987654321;
    const auto skill = [](uint32_t id) { return tower().SkillDic().at(id); };
    // Three outcomes are kept apart: a refusal gives its key, a success an empty string, and an
    // ask that is never answered an empty optional, so neither of the last two can match an
    // expected key. settle() leaves time for a late answer, which has to come before key goes out
    // of scope.
    const auto refusalOf = [this](const std::function<void(VerdictWith<cs_bool>)>& ask) {
        std::optional<std::string> key;
        ask([&](const Verdict& verdict, const cs_bool&) { key = verdict.done() ? "" : refusalKey(verdict.refusal()); });
        settle();
        return key;
    };
    struct Case {
        const char* what;
        std::function<void(VerdictWith<cs_bool>)> ask;
        SkillError expected;
    };
    // The key is the prefix and the name of the error: IsProtect becomes
    // ui_skill_tower_error_msg_IsProtect.
    const auto expectRefused = [&](std::initializer_list<Case> table) {
        for (const Case& c : table)
            EXPECT_EQ(refusalOf(c.ask), "ui_skill_tower_error_msg_" + std::string(enumName(c.expected))) << c.what;
    };
    // Some asks break more than one rule, so the order of the checks matters as well: guarded is
    // of the kind that holds 3004, not 3003, yet raising 3003 with him must report his protection.
    expectRefused({
        {"learning what the tower knows",
         [&](auto done) { skill(kLearned)->RequestImport(Import::dust, holder->hero_guid(), first, 0, done); },
         SkillError::skillAlreadyLock},
        {"learning from a protected hero",
         [&](auto done) { skill(kOther)->RequestImport(Import::dust, guarded->hero_guid(), first, 0, done); },
         SkillError::IsProtect},
        {"learning a beast's skill from a hero",
         [&](auto done) { skill(kMonster)->RequestImport(Import::dust, teacher->hero_guid(), first, 0, done); },
         SkillError::CanNotSelectMonsterCard},
        {"passing on to a card that is no hero",
         [&](auto done) { skill(kLearned)->RequestExport(Export::dust, card->hero_guid(), first, 0, done); },
         SkillError::NotNormal},
        {"raising with a protected hero",
         [&](auto done) { skill(kLearned)->RequestLevelUp(Levelup::dust, guarded->hero_guid(), first, done); },
         SkillError::IsProtect},
        {"learning from a hero he does not hold",
         [&](auto done) { skill(kOther)->RequestImport(Import::dust, kNoHero, first, 0, done); },
         SkillError::NotHaveHero},
        {"passing on to a hero he does not hold",
         [&](auto done) { skill(kLearned)->RequestExport(Export::dust, kNoHero, first, 0, done); },
         SkillError::NotHaveHero},
        {"raising with a hero he does not hold",
         [&](auto done) { skill(kLearned)->RequestLevelUp(Levelup::dust, kNoHero, first, done); },
         SkillError::NotHaveHero},
    });
    // The teacher's second slot exists but is locked by his stage, while a green hero has no third
    // slot at all; the two cases must be told apart by their errors.
    const HeroPtr green = giveHero(kGreen, 30, 4);
    const uint8_t third = HeroPassiveSkills::displaySlot(0, 3);
    expectRefused({
        {"passing on into a slot that his stage keeps locked",
         [&](auto done) { skill(kLearned)->RequestExport(Export::dust, teacher->hero_guid(), second, 0, done); },
         SkillError::SlotIsLock},
        {"passing on into a slot that his rarity lacks",
         [&](auto done) { skill(kLearned)->RequestExport(Export::dust, green->hero_guid(), third, 0, done); },
         SkillError::NotHaveSlot},
    });
    // A skill has to be known before it can be passed on, so the tower gets it here, after the
    // case that asks to learn it.
    setTowerLevel(kMonster, 1);
    expectRefused({
        {"passing a beast's skill on beside its own kind",
         [&](auto done) { skill(kMonster)->RequestExport(Export::dust, beastly->hero_guid(), second, 0, done); },
         SkillError::CanNotSelectMonsterCard},
    });
    // Comes last: with the function locked, the earlier asks could be refused as NotOpen before
    // their own rule is reached. reconnect() brings the lock to the client.
    lockFunction(E_g_function::skill_tower);
    reconnect();
    expectRefused({
        {"raising a blue skill while the tower's blue floor is locked",
         [&](auto done) { skill(kLearned)->RequestLevelUp(Levelup::dust, holder->hero_guid(), first, done); },
         SkillError::NotOpen},
    });
    // These cover the whole test, so three empty lists show that none of the cases above was sent.
    EXPECT_TRUE(server.requests<cs_request_type::request_skill_tower_import>().empty());
    EXPECT_TRUE(server.requests<cs_request_type::request_skill_tower_export>().empty());
    EXPECT_TRUE(server.requests<cs_request_type::request_skill_tower_levelup>().empty());
}

TEST_F(SkillTowerJourney, ASkillPassedOnOnTheSecondPageGoesToThatPagesSlot) {
    setTowerLevel(kLearned, 1);
    const HeroPtr target = giveHero(kGold, 50, 6);
    openTransfer(IEType::Export, kLearned);
    chooseHero("targetPne", target);
    tapText("Page II");
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    waitForText(StringUtil::ToLocal("ui_skill_tower_export_success"));
    const auto sent = server.requests<cs_request_type::request_skill_tower_export>();
    ASSERT_EQ(sent.size(), 1u);
    // Page index 1, first place: the request must carry the position counted over all pages, not
    // the place on the page shown, which would be 1.
    const uint8_t position = HeroPassiveSkills::displaySlot(1, 1);
    EXPECT_EQ(sent[0].hero_skill_slot, position);
    EXPECT_EQ(target->getHeroPassivelySkill(position).skill_id, kLearned);
    EXPECT_NE(target->getHeroPassivelySkill(1).skill_id, kLearned) << "the first page is left as it was";
}

TEST_F(SkillTowerJourney, StonesAreKeptWithinTheirMostAndGoWithTheirPrefix) {
    setTowerLevel(kMonster, 1);
    const HeroPtr target = giveHero(kGold, 50, 6);
    giveItem(
        static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_monster_xuanwu_stone_item_id)), 9);
    std::vector<int> sent;
    // The answer is taken over to record the stones of each order and to report a failed attempt,
    // which leaves the window open for a second order.
    server.serve<cs_request_type::request_skill_tower_export>(
        [&](localserver::Player&, const cs_skill_tower_export& order) {
            sent.push_back(order.use_stone_number);
            return cs_bool{false};
        });
    uint16_t most = 0;
    // Heard beside the stone picker, which the passive skills' windows fill.
    const auto stones = tower_windows::openStones.fill(
        [&](uint8_t, uint16_t limit, uint16_t, const std::function<void(uint32_t, float)>&) { most = limit; });
    openTransfer(IEType::Export, kMonster);
    chooseHero("targetPne", target);
    tap("addStoneBtn");
    type("Input", "999");
    tap("Btn");
    waitUntilGone("UI_HeroPassivelyStone");
    EXPECT_TRUE(isShown("advancePercentPrex"));
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    waitForText(StringUtil::ToLocal("ui_skill_tower_export_fail"));
    EXPECT_FALSE(isShown("advancePercentPrex"));
    settle();
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    waitForText(StringUtil::ToLocal("ui_skill_tower_export_fail"));
    ASSERT_GT(most, 0);
    // With a limit of 5 the first order carries 5, with one of 20 the nine that are owned. After
    // the failure the prefix is gone and the choice with it, so the second order carries 0.
    EXPECT_EQ(sent, (std::vector<int>{std::min<int>(most, 9), 0})) << "clamped, then gone with the prefix";
}

TEST_F(SkillTowerJourney, TheStonesChosenForAPassingOnAreSpentWithIt) {
    setTowerLevel(kMonster, 1);
    const HeroPtr target = giveHero(kGold, 50, 6);
    // Held by reference, so that count() below reads the item after the spending: 9 less 2 is 7.
    const ItemState& stones = giveItem(
        static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_monster_xuanwu_stone_item_id)), 9);
    openTransfer(IEType::Export, kMonster);
    chooseHero("targetPne", target);
    tap("addStoneBtn");
    type("Input", "2");
    tap("Btn");
    waitUntilGone("UI_HeroPassivelyStone");
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    waitFor("Cards/EctCard");
    EXPECT_EQ(stones.count(), 7u);
}

TEST_F(SkillTowerJourney, TheResolveWindowBreaksHeroesIntoDust) {
    const HeroPtr purple = giveHero(14001);
    const HeroPtr other = giveHero(14002);
    const HeroPtr green = giveHero(12055);
    tower_windows::ResolveOption option;
    // selectHS names a hero who is already chosen and so must not be offered for breaking up.
    option.selectHS = other;
    open("UI_Skill_Tower_Resolve", option);
    const uint32_t dust = player().getResourceValue(E_g_res_type::purple_dust);
    tap("Resolve");
    EXPECT_FALSE(isShown("UI_GeneralRecycleRewardsPreviewer")) << "nothing chosen";
    // The automatic choice goes by these switches. With all three on, what keeps the green hero
    // out is the window's own offer and not a setting.
    SettingUtil::SetBool(SettingUtil::HeroRecycle_AutoChocie + std::string("purple"), true);
    SettingUtil::SetBool(SettingUtil::HeroRecycle_AutoChocie + std::string("normal"), true);
    SettingUtil::SetBool(SettingUtil::HeroRecycle_AutoChocie + std::string("green"), true);
    tapText(StringUtil::ToLocal("ui_generalRecycle_autoChoice"));
    EXPECT_EQ(textOf("SelectedNumText"), "1") << "neither the chosen hero nor a green one is offered";
    tap("Resolve");
    waitFor("UI_GeneralRecycleRewardsPreviewer");
    tap("OK");
    waitForText(StringUtil::ToLocal("ui_warning_hero_explode_precious_purple"));
    tapText("Yes");
    waitFor(forceGuide::getName_Loot_OKBtn());
    EXPECT_EQ(player().getResourceValue(E_g_res_type::purple_dust), dust + g_hero_k.at(14001).get_dust_num);
    EXPECT_FALSE(roster().find(purple->hero_guid()));
    EXPECT_TRUE(roster().find(other->hero_guid()));
    EXPECT_TRUE(roster().find(green->hero_guid()));
}

TEST_F(SkillTowerJourney, ALearnedCellLeadsToRaisingAndPassingItOn) {
    open("UI_Skill_Tower");
    tap(cellOf(kLearned));
    waitFor("UI_HeroPassivelySkill_SkillTower_Desc");
    EXPECT_TRUE(showsText("(" + StringUtil::ToLocal("ui_skillgrade_2") + ")"));
    tap("skillTowerLevelUpBtn");
    waitForText(StringUtil::ToLocal("ui_functionName_skill_tower_levelup"));
    closeWindow();
    tap("skillTowerExportBtn");
    waitForText(StringUtil::ToLocal("ui_functionName_skill_tower_export"));
    // Two closings: one for the transfer window, one for the popup beneath it. The popup is opened
    // again below, so that its buttons are judged at the new level.
    closeWindow();
    closeWindow();

    uint8_t top = 1;
    while (HeroState::heroSkillLevelStat(kLearned, top + 1)) ++top;
    setTowerLevel(kLearned, top);
    tap(cellOf(kLearned));
    waitFor("UI_HeroPassivelySkill_SkillTower_Desc");
    EXPECT_FALSE(isShown("skillTowerLevelUpBtn")) << "a skill at its top grade is not raised";
}

TEST_F(SkillTowerJourney, ABeastsCellShowsItsFormulaWhoseSkillsLeadToTheirCells) {
    open("UI_Skill_Tower");
    tap(cellOf(kMonster));
    waitForText(StringUtil::ToLocal("ui_skill_tower_monster_formula_dontmeet"));
    waitFor("UI_HeroPassivelySkill_SkillTower_Desc");
    EXPECT_FALSE(isShown("BtnCanvas"));
    // In a formula's row skill_id4 is the beast's skill and the three before it are what it asks
    // for. The row is used directly, so kMonster must have one.
    const g_skill_tower_unlock& formula =
        *g_skill_tower_unlock_k.findIf([](const g_skill_tower_unlock& row) { return row.skill_id4 == kMonster; });
    std::vector<Node*> icons;
    // findAll can also give icons that are not active. They are left out before counting, or index
    // 1 might not be the formula's second skill.
    for (Node* icon : findAll("_skillItem")) {
        if (icon->activeInTree()) icons.push_back(icon);
    }
    ASSERT_EQ(icons.size(), 4u) << "three skills, and the beast's";
    // The icon's parent is the cell that takes the tap. Index 1 belongs to skill_id2, which the
    // tower does not know, so the learning window opens.
    tap(*icons[1]->parent());
    waitFor("UI_Skill_Tower_Import_Export");
    waitUntilGone("UI_HeroPassivelySkill_SkillTower_Desc");
    EXPECT_FALSE(tower().SkillIsTaught(formula.skill_id2)) << "a skill not learned opens the learning";
}

TEST_F(SkillTowerJourney, ABeastsSkillIsRaisedWithTheCardOfItsOwnBeastOrTheCommonOne) {
    setTowerLevel(kMonster, 1);
    const HeroPtr tortoise = giveHero(tower_windows::monsterCardId(HeroState::heroSkillStat(kMonster).skill_classify));
    // 3022 is the skill of a different beast; its card is given only to be held back from the
    // picker.
    const HeroPtr bird = giveHero(tower_windows::monsterCardId(HeroState::heroSkillStat(3022).skill_classify));
    const HeroPtr common =
        giveHero(static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_common_card_id)));
    ASSERT_NE(tortoise->hero_id(), bird->hero_id()) << "each beast has a card of its own";
    openTransfer(IEType::LevelUp, kMonster);
    tap("sourcePne");
    waitFor("UI_HeroSelect");
    EXPECT_FALSE(isShown("EmptyTips")) << "the beasts' cards are cards to choose";
    EXPECT_TRUE(isShown(forceGuide::getName_HeroSelect_Hero(common->hero_id())));
    EXPECT_FALSE(isShown(forceGuide::getName_HeroSelect_Hero(bird->hero_id()))) << "another beast's card";
    tap(forceGuide::getName_HeroSelect_Hero(tortoise->hero_id()));
    waitUntilGone("UI_HeroSelect");
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    waitForText(StringUtil::ToLocal("ui_skill_tower_levelup_success"));
    EXPECT_EQ(tower().SkillDic().at(kMonster)->Level(), 2);
    EXPECT_FALSE(roster().find(tortoise->hero_guid()));
}

TEST_F(SkillTowerJourney, PassedOnBesideAnotherGradeOfItsKindOnlyThatSlotTakesIt) {
    setTowerLevel(kHigherGrade, 1);
    const HeroPtr target = giveHero(kGold, 50, 6);
    // The lower grade stands at index 0, which requests call position 1: the record's list counts
    // from zero, positions from one.
    change(target->hero_guid(), [](cs_hero& record) { record.passively_skill_l.at(0) = {kLowerGrade, 1}; });
    open("UI_Skill_Tower");
    tap(cellOf(kHigherGrade));
    tap("skillTowerExportBtn");
    chooseHero("targetPne", target);
    // Another open slot of the page cannot take it, and says why.
    tap("m_skillCell(Clone)#1");
    waitFor("UI_SkillTowerMonsterTips");
    tapText("OK");
    waitUntilGone("UI_SkillTowerMonsterTips");
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    waitForText(StringUtil::ToLocal("ui_skill_tower_export_success"));
    // The refused tap must have left the choice alone: the one order goes to the first slot,
    // though the second was tapped last.
    const auto sent = server.requests<cs_request_type::request_skill_tower_export>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].hero_skill_slot, 1) << "the slot of the other grade";
}

// The overlay's first card receives the skill, the second gives it. 3011 has a skill card of its own that stands for
// the tower; 3004 has none, so the tower shows no card of its own.
TEST_F(SkillTowerJourney, TheOutcomeShowsTheCardThatReceivesTheSkillBesideTheOneThatGivesIt) {
    setTowerLevel(kHigherGrade, 1);
    const HeroPtr target = giveHero(kGold, 50, 6);
    openTransfer(IEType::Export, kHigherGrade);
    chooseHero("targetPne", target);
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    waitFor("Cards/EctCard");
    EXPECT_EQ(textOf("Cards/Main/HeroName"), target->name());
    // Can give no hero, as for a skill without a card, so it is asserted before its name is read.
    const HeroPtr skillCard = tower_windows::towerAsHero(kHigherGrade);
    ASSERT_TRUE(skillCard);
    EXPECT_EQ(textOf("Cards/EctCard/HeroName"), skillCard->name());
    EXPECT_TRUE(isShown("Cards/Arrow"));
    waitUntilGone("UI_Skill_Tower_Import_Export");  // a success closes it once its outcome has played

    // Now the tower receives, and as it has no card for 3004 the receiving side stays empty; the
    // giving card keeps its place as EctCard.
    const HeroPtr teacher = giveHero(kHolderOfOther);
    openTransfer(IEType::Import, kOther);
    chooseHero("sourcePne", teacher);
    tapText(StringUtil::ToLocal("ui_skill_tower_btn_dust"));
    waitFor("Cards/EctCard");
    EXPECT_FALSE(isShown("Cards/Main"));
    EXPECT_FALSE(isShown("Cards/Arrow")) << "an arrow from the teacher to no card";
    EXPECT_EQ(textOf("Cards/EctCard/HeroName"), teacher->name());
}

TEST_F(SkillTowerJourney, TheRouteAndTheMonsterTipsOpen) {
    FuncUtil::OpenWindowByFunctionType(E_g_function::skill_tower);
    waitFor("UI_Skill_Tower");
    // Called through the hook, so the test also fails if nothing has been set to answer it.
    CardHooks::openSkillTowerMonsterTips();
    waitFor("UI_SkillTowerMonsterTips");
    tapText("OK");
    waitUntilGone("UI_SkillTowerMonsterTips");
}

/// The tower has a button of its own among the town's, from the level that opens it.
class SkillTowerButton : public Journey {};

TEST_F(SkillTowerButton, TheTownOpensTheTowerFromItsLevelOn) {
    const std::string button = forceGuide::getName_MainButton_Button(E_g_function::skill_tower);
    const uint8_t level = FuncUtil::GetUnlockPlayerLevel(E_g_function::skill_tower);
    // One below whatever level FuncUtil gives, so the test follows a change of that level.
    server.player().state.player_info.level = level - 1;
    logIn();
    EXPECT_FALSE(isShown(button)) << "below its level";

    // The running client keeps its old level until reconnect(); settle() then gives the town time
    // to show its buttons.
    server.player().state.player_info.level = level;
    reconnect();
    settle();
    tap(button);
    waitFor("UI_Skill_Tower");
}

}  // namespace
}  // namespace legions
