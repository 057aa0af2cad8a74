#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text/enum_names.h"
#include "core/text/string_util.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "flow/game_flow.h"
#include "flow/world_messages.h"
#include "localserver/features/player/guide_line.h"
#include "localserver/features/player/progress.h"
#include "player/functions/func_util.h"
#include "player/functions/ui_func_button.h"
#include "player/guide_line/guide_line.h"
#include "player/player_targets.h"
#include "player/rewards/reward_hooks.h"
#include "player/state/player_state.h"
#include "player/talk/talk_data.h"
#include "simulation/field/battle_field.h"
#include "support/engine/text_check.h"
#include "support/game/every_top_button.h"
#include "support/game/gallery.h"
#include "support/game/journey.h"
#include "support/game/world_boss_days.h"
#include "tables/rows.h"
#include "town/main_screen/task_tips.h"
#include "town/main_screen/top_buttons.h"
#include "town/main_screen/ui_func_btn_group.h"
#include "town/main_screen/ui_town_buttons.h"
#include "town/marquee/world_message_text.h"
#include "town/room/room.h"
#include "town/town_hooks.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/hints/hint_mgr.h"
#include "ui/hints/hint_system.h"

namespace legions {
namespace {

bool todayActivityShown() {
    const Ref<Node> popup = UIDlgMgr::TodayActivity();
    return popup && popup->activeSelf();
}

class MainScreen : public Journey {
protected:
    /// Moves a function that needs no other feature into the right-hand group, before the screen is made.
    void seatSettingsOnTheRight(uint8_t unlockLevel) {
        startManager();
        const uint8_t id = idOf(E_g_function::system_set);
        g_function_display_k.put(
            {.id = id, .group = idOf(E_g_function_button_group::town_right), .icon = "icon_settings"});
        g_function_unlock_k.put({.id = id, .unlock_player_level = unlockLevel});
        g_function_up_right_fold_k.put({.id = id, .fold = 1});
    }
};

TEST_F(MainScreen, EveryFunctionButtonOpensSomething) {
    logIn();
    std::vector<std::string> names;
    for (const Ref<UI_FuncButton>& button : UI_TownButtons::Inst()->node().findAllDown<UI_FuncButton>())
        names.push_back(button->node().name());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        tap("UI_Buttons/" + name);
        // Today's activities show as a popup of the dialogs rather than a window.
        waitUntil([] { return UIWindowMgr::inst()->getTopWindow() || !Room::inst() || todayActivityShown(); });
        settle();
        pressBack();
        settle();
        ASSERT_TRUE(canTap("UI_Buttons/" + name));
    }
}

// One name fitted smaller than the rest of its row would read as less important.
TEST_F(MainScreen, TheNamesOfEachGroupOfButtonsShareOneSize) {
    const auto expectOneSize = [this](const char* group) {
        std::set<float> sizes;
        std::vector<std::string> names;
        for (const Ref<Label>& label : waitFor(group).findAllDown<Label>()) {
            if (label->node().name() != "Name") continue;
            sizes.insert(label->layout().fontSize);
            names.push_back(label->text());
        }
        EXPECT_GE(names.size(), 4u) << group;
        EXPECT_EQ(sizes.size(), 1u) << group << ": " << testing::PrintToString(names);
    };
    logIn();
    settle();
    for (const char* group : {"GroupTop", "GroupRight", "GroupBottom"}) expectOneSize(group);
    goToTheWorldMap();
    settle();
    expectOneSize("BottomBtnGroup");
}

// The top row is shrunk to fit: a button opened and closed again must keep the size of the others, whatever its
// window shows, a countdown or a list of tabs.
TEST_F(MainScreen, AButtonOpenedAndClosedKeepsTheSizeOfItsRow) {
    logIn();
    settle();
    const auto sizes = [this] {
        std::map<std::string, Vec2> shown;
        for (const Ref<Label>& label : waitFor("GroupTop").findAllDown<Label>()) {
            if (label->node().name() == "Name" && label->node().activeInTree())
                shown[label->text()] = UiRect::of(label->node()).worldBounds().size();
        }
        return shown;
    };
    const auto before = sizes();
    for (E_g_function function :
         {E_g_function::medicbox, E_g_function::activity_bonus, E_g_function::activity_routine}) {
        SCOPED_TRACE(enumName(function));
        tap(forceGuide::getName_MainButton_Button(function));
        waitUntil([] { return static_cast<bool>(UIWindowMgr::inst()->getTopWindow()); }, "its window");
        settle();
        closeWindow();
        settle();
    }
    EXPECT_EQ(sizes(), before);
}

// A function switched off has no button and its red dot is never checked: the sample tables switch off only what
// is not built, and a function that opens something is built.
TEST_F(MainScreen, NoFunctionThatOpensSomethingIsSwitchedOff) {
    startManager();
    std::vector<std::string> switchedOff;
    for (const g_function& row : g_function_k) {
        const E_g_function function{row.id};
        if (row.disable != 0 && FunctionRoute::exists(function)) switchedOff.push_back(enumName(function));
    }
    EXPECT_EQ(switchedOff, std::vector<std::string>{});
}

TEST_F(MainScreen, ANewFunctionFliesIntoItsSeatWhichCanBeFoldedAway) {
    seatSettingsOnTheRight(99);
    logIn();
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::system_set)));

    bool arrived = false;
    const Ref<Node> item = Node::create("item");
    RewardHooks::flyToFuncButton(E_g_function::system_set, *item, 0.6f, 0.4f, [&] { arrived = true; });
    waitUntil([&] { return arrived; });
    EXPECT_FALSE(item);
    EXPECT_TRUE(canTap(forceGuide::getName_MainButton_Button(E_g_function::system_set)));

    tap("GroupRight/fold");
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::system_set)));
    tap("GroupRight/fold");
    EXPECT_TRUE(canTap(forceGuide::getName_MainButton_Button(E_g_function::system_set)));
}

// Without an announcement nothing flies the button in, so the group places it as it would on a new screen.
TEST_F(MainScreen, AFunctionOpenedWithoutAnnouncementTakesItsSeatAtOnce) {
    seatSettingsOnTheRight(4);
    server.player().state.player_info.level = 3;
    server.player().state.player_exp = 0;
    logIn();
    const std::string settings = forceGuide::getName_MainButton_Button(E_g_function::system_set);
    EXPECT_FALSE(isShown(settings));
    localserver::gainExp(server.player(), g_player_level_k.at(3).need_exp);
    waitUntil([&] { return canTap(settings); }, "the settings' button");
    EXPECT_FALSE(isShown("UI_FlyRwd"));
}

// The guide line leads to the practice battles at its study task, before the level that opens them: they open with
// that task, announced there, and the level brings no second announcement of what the player has used.
TEST_F(MainScreen, TacticsOpenWithTheirTaskAndAreAnnouncedOnlyThen) {
    startManager();
    // The guides that follow the announcement have journeys of their own.
    g_function_unlock study = g_function_unlock_k.at(E_g_function::study);
    study.forceguide_step_whenUnlocked = 0;
    g_function_unlock_k.put(study);
    for (g_guide task : std::vector(g_guide_k.begin(), g_guide_k.end())) {
        task.forceguide_step_afterstart = task.forceguide_step_afterfinish = 0;
        g_guide_k.put(task);
    }
    auto& state = server.player().state;
    state.guide.current_index = {1, 3};
    state.player_info.level = 3;
    state.player_exp = 0;
    logIn();
    const std::string tactics = forceGuide::getName_MainButton_Button(E_g_function::study);
    EXPECT_FALSE(isShown(tactics));
    localserver::completeGuide(server.player());
    settle();
    UIWindowMgr::inst()->townScene()->playEvents();
    waitFor("UI_FlyRwd");
    EXPECT_TRUE(showsText("Tactics"));
    tapAt({5, 5});
    waitUntil([&] { return canTap(tactics); }, "the tactics' button");
    EXPECT_EQ(player().feature<GuideLine>().curGuideState()->type(), E_g_guide_type::study);
    localserver::gainExp(server.player(), g_player_level_k.at(3).need_exp);
    wait(3);
    EXPECT_EQ(player().level(), 4);
    EXPECT_FALSE(isShown("UI_FlyRwd"));
}

TEST_F(MainScreen, TopButtonsAndTaskTipsFollowTheirConditions) {
    bool open = true;
    int taps = 0;
    const auto isOpen = [&](const PlayerState&) { return open; };
    const TaskTip tip(1, E_g_function::back_pack, isOpen, [&] { ++taps; });
    logIn();
    addTopButton({.icon = "icon_gift",
                  .CheckShow = isOpen,
                  .name = [](const PlayerState&) { return "ui_town_nextReward"; },
                  .caption = [](const PlayerState&) { return "00:59"; },
                  .OnClick = [&] { ++taps; },
                  .isOneOff = true});
    tapText("00:59");
    tap("modeTip_back_pack");
    EXPECT_EQ(taps, 2);

    // The answer changes outside the player's state, so whoever changes it says so.
    open = false;
    refreshTopButtons();
    step(10);
    EXPECT_FALSE(isShown("modeTip_back_pack"));
    open = true;
    refreshTopButtons();
    step(10);
    EXPECT_TRUE(isShown("modeTip_back_pack"));
    EXPECT_FALSE(showsText("00:59"));
}

TEST_F(MainScreen, TheTaskAreaLeadsToTheWorldBossWhileItFightsAndToTheDuelsInTheirHours) {
    holdTheWorldBossOn(*this);
    g_global_var_k.put({.id = idOf(E_g_global_var::pvp_open_time), .val_string = "13:00-19:00"});
    server.moveTo("world boss", "open 1");
    logIn();
    settle();
    EXPECT_FALSE(isShown("modeTip_pvp")) << "the lists open at one";
    tap("modeTip_worldBoss");
    waitFor("UI_WorldBoss");
    pressBack();

    server.moveTo("world boss", "close 1");
    reconnect();
    settle();
    EXPECT_FALSE(isShown("modeTip_worldBoss")) << "the fight is over";
    tap("modeTip_pvp");
    waitFor("UI_RealTimeFight");
}

TEST_F(MainScreen, TheNextRewardIsTheFirstWayThatIsLocked) {
    seatSettingsOnTheRight(99);
    g_strong_way_k.clear();
    g_strong_way_k.put({.id = 3, .type = 2, .value = 99});
    g_strong_way_k.put({.id = 1, .type = 1, .value = idOf(E_g_function::back_pack)});
    g_strong_way_k.put({.id = 2, .type = 1, .value = idOf(E_g_function::system_set)});
    logIn();
    EXPECT_EQ(textOf("m_NextRwdFunctionTip"), "Coming next Settings");
}

TEST_F(MainScreen, PiecesForAMountLightTheHeadsDot) {
    startManager();
    g_function_k.put({.id = idOf(E_g_function::mount)});
    server.player().state.mounts.clear();
    logIn();
    const g_mount& mount = g_mount_k.front();
    localserver::grant(server.player(), {localserver::Goods::item(mount.piece_item_id, mount.piece_item_cnt)});
    wait(3);
    EXPECT_TRUE(HintMgr::Instance()->GetHintSystem(E_g_function::mount)->IsHint);
    EXPECT_TRUE(isShown("playerHint/HintIcon"));
}

TEST_F(MainScreen, AMissingCardIsOffered) {
    bool held = false;
    const auto month = TownHooks::isMonthCard.fill([&] { return held; });
    logIn();
    EXPECT_TRUE(isShown("MonthCard_Close"));
    held = true;
    TownHooks::eventCardUpdate.raise();
    EXPECT_FALSE(isShown("MonthCard_Close"));
    EXPECT_TRUE(isShown("AllTimeCard_Close"));
}

TEST_F(MainScreen, WorldMessagesScrollOneAfterAnother) {
    logIn();
    WorldMessages::toMarquee({.content = "Delayed"}, 2);
    server.player().push<cs_s_push_type::new_world_msg>({.content = "Prompt [C]"});
    waitForText("Prompt [C]");
    EXPECT_FALSE(showsText("Delayed"));
    waitForText("Delayed");
    waitUntilGone("obj_message");
}

TEST_F(MainScreen, TheOpeningOfMatchesIsAnnouncedOnce) {
    startManager();
    g_function_k.put({.id = idOf(E_g_function::pvp)});
    // Hours whose second window begins five seconds after the login.
    g_global_var_k.put({.id = idOf(E_g_global_var::pvp_open_time), .val_string = "10:00-14:00|18:00-23:00"});
    server.world().setTime(TestServer::kStartTime + 6 * 3600 - 5);
    logIn();
    waitForText("The lists are open");
    wait(14);
    EXPECT_FALSE(isShown("obj_message"));
}

// A span that begins where another ends, or at midnight after one up to 24:00, goes on with it: the duels do not
// open there again.
TEST_F(MainScreen, TheOpeningOfMatchesIsNotAnnouncedWhereTheirHoursGoOn) {
    startManager();
    g_function_k.put({.id = idOf(E_g_function::pvp)});
    for (const char* hours : {"10:00-18:00|18:00-23:00", "0:00-2:00|22:00-24:00"}) {
        SCOPED_TRACE(hours);
        g_global_var_k.put({.id = idOf(E_g_global_var::pvp_open_time), .val_string = hours});
        const uint32_t edge = hours[0] == '1' ? TestServer::kStartTime + 6 * 3600 : TestServer::kStartTime + 12 * 3600;
        server.world().setTime(edge - 5);
        logIn();
        for (int second = 0; second < 10; ++second) {
            wait(1);
            ASSERT_FALSE(showsText("The lists are open")) << "at " << second << " s";
        }
    }
}

// The times of the notices are looked at between messages: one that comes while a message scrolls is passed over.
TEST_F(MainScreen, TheOpeningOfMatchesIsPassedOverWhileAMessageScrolls) {
    startManager();
    g_function_k.put({.id = idOf(E_g_function::pvp)});
    g_global_var_k.put({.id = idOf(E_g_global_var::pvp_open_time), .val_string = "10:00-14:00|18:00-23:00"});
    server.world().setTime(TestServer::kStartTime + 6 * 3600 - 4);
    logIn();
    server.player().push<cs_s_push_type::new_world_msg>({.content = "A message that scrolls past six o'clock"});
    waitForText("A message that scrolls past six o'clock");
    for (int half = 0; half < 40; ++half) {
        wait(0.5f);
        ASSERT_FALSE(showsText("The lists are open")) << "at " << half / 2.0f << " s";
    }
    EXPECT_FALSE(isShown("obj_message"));
}

// A level that opens the mall announces it in a popup of its own, as the rewards and the new level are: the marquee
// waits unseen behind it, and runs on once it has gone.
TEST_F(MainScreen, TheMarqueeWaitsBehindTheAnnouncementOfAnOpenedFunction) {
    cs_player_state& state = server.player().state;
    state.player_info.level = 1;
    state.player_info.vip = 0;
    state.player_exp = 0;
    logIn();
    localserver::gainExp(server.player(), 20);
    // The town announces what opened once it is in sight again.
    tap(forceGuide::getName_MainButton_Button(E_g_function::activity_routine));
    waitUntil([] { return static_cast<bool>(UIWindowMgr::inst()->getTopWindow()); }, "a window");
    closeWindow();
    waitForText("Now Open");
    server.player().push<cs_s_push_type::new_world_msg>({.content = "Liu won a mount in the Luck Round"});
    for (int second = 0; second < 10; ++second) {
        wait(1);
        ASSERT_FALSE(isShown("obj_message")) << "over the popup at " << second << " s";
    }
    for (int flights = 0; flights < 3 && isShown("UI_FlyRwd"); ++flights) {
        tapAt({500, 300});
        wait(1.5f);
    }
    waitForText("Liu won a mount in the Luck Round");
}

TEST_F(MainScreen, TheDecisiveWarsDoubleScoreIsAnnouncedThreeMinutesAheadOnlyWhileTheWarIsOpen) {
    bool open = false;
    const auto war = TownHooks::isDecisiveWarOpen.fill([&] { return open; });
    // Five seconds before 19:57, three minutes before the double score of 20:00.
    const uint32_t before = TestServer::kStartTime + 7 * 3600 + 57 * 60 - 5;
    server.world().setTime(before);
    logIn();
    wait(10);
    EXPECT_FALSE(showsText("In three minutes")) << "the war is closed";

    open = true;
    server.world().setTime(before);
    reconnect();
    waitForText("In three minutes the Decisive War will give double points.");
    waitUntilGone("obj_message");
    wait(5);
    EXPECT_FALSE(isShown("obj_message")) << "once";
}

TEST_F(MainScreen, TextsAreFilledIn) {
    server.player().state.player_info.name = "{player_name}";
    server.player().state.player_info.role_id = 3;
    logIn();
    EXPECT_EQ(UI_Talk::DoContentSpecialKey("g_talk.1002.1.content"),
              "The gates are barred and the watch is set, my lady.");
    EXPECT_TRUE(UI_Talk::DoContentSpecialKey("g_talk.1101.1.content").starts_with("{player_name}! Rebels"));
    EXPECT_EQ(GenerateMsgContent({.content = "a[N]b[C][img=fire]", .need_parse = false}), "a[N]b[C][img=fire]")
        << "a final text keeps its markers";
    EXPECT_EQ(GenerateMsgContent({.content = "ui_worldMsg_worldBoss_lucky", .need_parse = true}),
              StringUtil::ToLocal("ui_worldMsg_worldBoss_lucky"));
    const cs_world_msg lucky{.content = "ui_worldMsg_worldBoss_lucky",
                             .need_parse = true,
                             .values = {{"A", false}, {"player_address_1_male", true}}};
    EXPECT_EQ(GenerateMsgContent(lucky), "Fortune has smiled on A、my lord in the fight with the world boss!");
    const cs_world_msg tagged{
        .content = "ui_worldMsg_worldBoss_lucky", .need_parse = true, .values = {{"<color=red>[B]</color>", false}}};
    EXPECT_EQ(stripMarkup(GenerateMsgContent(tagged)),
              "Fortune has smiled on <color=red>[B]</color> in the fight with the world boss!")
        << "a player's name is text, not tags";
    const cs_world_msg won{.type = cs_worldMsg_type::lucky_round,
                           .content = "ui_luckround_msg",
                           .need_parse = true,
                           .values = {{"<b>Liu</b> [C]", false}, {"<color=#1fc209>Gold</color>X3", false}}};
    EXPECT_EQ(stripMarkup(GenerateMsgContent(won)), "<b>Liu</b> [C] won GoldX3 in the Luck Round!")
        << "the reward keeps its colour, the name stays text";
}

bool overlap(const Rect& a, const Rect& b) {
    constexpr float kTouching = 0.5f;
    return a.x + kTouching < b.xMax() && b.x + kTouching < a.xMax() && a.y + kTouching < b.yMax() &&
           b.y + kTouching < a.yMax();
}

bool inside(const Rect& inner, const Rect& outer) {
    constexpr float kRounding = 0.5f;
    return inner.x >= outer.x - kRounding && inner.y >= outer.y - kRounding &&
           inner.xMax() <= outer.xMax() + kRounding && inner.yMax() <= outer.yMax() + kRounding;
}

TEST_F(MainScreen, TheTaskAreaShrinksItsRowsToStayClearOfTheButtonsBelowIt) {
    bool more = false;
    const auto open = [](const PlayerState&) { return true; };
    const auto opening = [&](const PlayerState&) { return more; };
    const TaskTip tips[] = {{1, E_g_function::back_pack, open},
                            {2, E_g_function::mall, open},
                            {3, E_g_function::system_set, opening},
                            {4, E_g_function::auction, opening}};
    logIn();
    settle();
    // Two more modes open while the screen stands, and the rows that stood already shrink; and so after a new login.
    more = true;
    settle();
    reconnect();
    settle();
    const Rect area = UiRect::of(waitFor("UI_TaskArea")).worldBounds();
    for (const char* below : {"SocialTip", "mailButton"})
        EXPECT_FALSE(overlap(area, UiRect::of(waitFor(below)).worldBounds())) << below;
    for (const char* tip :
         {"modeTip_back_pack", "modeTip_mall", "modeTip_system_set", "modeTip_auction", "modeTip_pvp"}) {
        ASSERT_TRUE(isShown(tip)) << tip;
        EXPECT_TRUE(inside(UiRect::of(waitFor(tip)).worldBounds(), area)) << tip;
    }
}

struct ShownButton {
    std::string path;
    Rect bounds;
};

std::vector<ShownButton> shownButtons(const Node& under) {
    std::vector<ShownButton> shown;
    for (const Ref<UI_FuncButton>& button : under.findAllDown<UI_FuncButton>())
        shown.push_back({button->node().path(), UiRect::of(*button).worldBounds()});
    return shown;
}

/// The main screen at its most crowded: the veteran, with every top button shown at once.
class CrowdedMainScreen : public Journey, public testing::WithParamInterface<Gallery::ScreenSize> {
protected:
    void SetUp() override {
        Screen::setSize(GetParam().width, GetParam().height);
        // Two heroes' gifts on sale, whose buttons come one an offer rather than as kinds.
        localserver::Player& held = server.player();
        held.state.hero_rmb_gift_list = {{15004, 0, held.timer(3 * 86400)}, {15005, 0, held.timer(3 * 86400)}};
    }

    EveryTopButtonShown everyTopButton_;
};

TEST_P(CrowdedMainScreen, EveryButtonStaysOnTheScreenClearOfThePanelsAndOfTheOthers) {
    logIn();
    settle();
    const auto leading = std::ranges::count_if(topButtonKinds(), [](const auto& entry) {
        return entry.second.OnClick || FunctionRoute::exists(entry.second.function);
    });
    EXPECT_GE(shownButtons(waitFor("GroupTop")).size(), static_cast<size_t>(leading) + 2) << "and the two gifts";

    const Rect screen{0, 0, Screen::size().x, Screen::size().y};
    const Rect panels[] = {UiRect::of(waitFor("UI_PlayerInfo")).worldBounds(),
                           UiRect::of(waitFor("ResourcesState")).worldBounds()};
    const auto buttons = shownButtons(UI_TownButtons::Inst()->node());
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i].path);
        EXPECT_TRUE(inside(buttons[i].bounds, screen));
        for (const Rect& panel : panels) EXPECT_FALSE(overlap(buttons[i].bounds, panel));
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(overlap(buttons[i].bounds, buttons[j].bounds)) << buttons[j].path;
    }
}

// The longest names reach the ends of their box, which must lie clear of the rounded ends of the pill behind them.
TEST_P(CrowdedMainScreen, EveryCaptionKeepsClearOfTheRoundedEndsOfItsPill) {
    logIn();
    settle();
    int captions = 0;
    for (const Ref<UI_FuncButton>& button : UI_TownButtons::Inst()->node().findAllDown<UI_FuncButton>()) {
        const Ref<Node> name = button->node().findChild("Name");
        const Ref<Node> backdrop = button->node().findChild("Backdrop");
        if (!name || !backdrop || !backdrop->activeInTree()) continue;
        const std::optional<Rect> ink = inkOf(name->get<Label>());
        if (!ink) continue;
        ++captions;
        const Rect pill = UiRect::of(*backdrop).worldBounds();
        // The rim curves in at the ends: a letter drawn within a twelfth of the height of an end lies on it.
        EXPECT_GE(std::min(ink->x - pill.x, pill.xMax() - ink->xMax()), pill.height / 12) << name->path();
    }
    EXPECT_GT(captions, 20);
}

/// The bar fills from the right: a seat stands left of the next one in its row, or in a lower row.
TEST_P(CrowdedMainScreen, TheTopBarKeepsTheOrderOfItsSeatsFromTheRight) {
    logIn();
    settle();
    std::vector<Rect> seats;
    for (Node* seat : waitFor("GroupTop/BtnContainer").children()) {
        if (seat->activeSelf()) seats.push_back(UiRect::of(*seat).worldBounds());
    }
    ASSERT_GT(seats.size(), 2u);
    for (size_t i = 0; i + 1 < seats.size(); ++i) {
        const bool sameRow = std::abs(seats[i].center().y - seats[i + 1].center().y) < 1;
        EXPECT_TRUE(sameRow ? seats[i].xMax() <= seats[i + 1].x + 0.5f : seats[i].yMax() <= seats[i + 1].y + 0.5f)
            << "seat " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachSize, CrowdedMainScreen,
                         testing::Values(Gallery::kDesign, Gallery::kWide, Gallery::kLarge), [](const auto& info) {
                             return std::string(info.param.name).empty() ? "design" : info.param.name;
                         });

}  // namespace
}  // namespace legions
