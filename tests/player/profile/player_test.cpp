/*
 * Plays the player's own screens in a running game against a test server: head block, profile,
 * energy, renaming, portrait and settings. A test sets up the server's account and then logs in,
 * so that the client starts from those values; a later change reaches it through a push, a server
 * helper or a new connection. What the windows show is then compared with the server's state, its
 * request counts and its HTTP calls. The client's state and the server's account are separate
 * objects, so writing to the one does not change the other.
 */
#include "base/system/files.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "guide/forced/step_info.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_wearing.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/player/progress.h"
#include "platform/sdk/desktop_platform.h"
#include "player/energy/energy_state.h"
#include "player/identity/player_info.h"
#include "player/items/items.h"
#include "player/player_targets.h"
#include "player/state/daily_counters.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/previews/character_previews.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using testing::HasSubstr;

// The test server starts half a day before its daily counters roll over: 12 * 3600 = 43200
// seconds. The test of buying energy holds the rollover to this moment within a second.
constexpr uint32_t kNextMidnight = TestServer::kStartTime + 12 * 3600;
const std::string kHead = forceGuide::getName_PlayerHeadBtn();
std::string settingsButton() {
    return forceGuide::getName_MainButton_Button(E_g_function::system_set);
}

// Registered under the name by which UIWindowMgr::forceGuide starts it. The second step looks for
// its button in whichever window is on top, which is the profile once the first step has been
// followed.
const forceGuide::StepList toTheSettings("ToTheSettings", [] {
    using forceGuide::ForceGuideRoot;
    return forceGuide::Steps{{ForceGuideRoot::PlayerInfo, kHead}, {ForceGuideRoot::TopWindow, settingsButton()}};
});

class PlayerJourney : public Journey {
protected:
    // A reference into the server's own state: set before login it is what the client receives,
    // set afterwards it needs a push or a new connection to be seen.
    cs_player_state& account() { return server.player().state; }
    // Asks player() anew at each call, because a reconnection replaces the client's whole state
    // and a kept reference would belong to the old one.
    static EnergyState& energy() { return player().feature<EnergyManager>().pveEnergy(); }

    void tapAndSettle(std::string_view target) {
        tap(target);
        settle();
    }

    void openProfile() { tapAndSettle(std::string("UI_PlayerInfo/") + kHead); }
    void openEnergyWindow() { tapAndSettle("ResourcesState/pve/add"); }

    /// The resource bar rolls to a new amount.
    void waitForCounter(const std::string& name, const std::string& text) {
        waitUntil([&] { return textOf("ResourcesState/" + name) == text; }, name + " to read " + text);
    }

    /// Without any item that would refill it.
    void logInWithEnergy(float amount) {
        account().items.clear();
        // Only the amount is set here; a growth speed or audit time that the test chose before the
        // call stays in force.
        account().pve_energy.audit_val = amount;
        logIn();
    }

    // Needs the rename window open. A refusal leaves that window standing, so a test may call this
    // several times in a row.
    void rename(const std::string& name) {
        type("UI_PlayerRename/input", name);
        tapAndSettle("UI_PlayerRename/confirm");
    }

    // Stores a picture of a single colour as the platform's next photo and picks it through the
    // profile. It ends on a plain tap without settling, which leaves the caller to wait for the
    // outcome.
    void pickPhoto() {
        DesktopPlatform::current().photo = dataFolder() / "chosen.png";
        writeFile(DesktopPlatform::current().photo, encodePng(Picture({64, 64}, kPhotoColor)));
        openProfile();
        tapAndSettle("UI_PlayerRole/Change");
        tap("pick");
    }

    // One pixel is enough, since the chosen picture has the same colour everywhere: its centre
    // keeps that colour at whatever size the portrait is painted.
    bool headShowsPhoto(const std::string& within) {
        const Picture head = waitFor(within + "/headIcon").get<Image>().sprite()->paint();
        return head.at(head.width() / 2, head.height() / 2) == kPhotoColor;
    }

    /// Only the data folder and the server outlast it.
    void restart() {
        Engine::reset();
        server.disconnect();
        // Opened from the same folder and ahead of the login, so that the new run starts with the
        // settings that the old one stored.
        Preferences::open(dataFolder());
        logIn();
    }

    // Looks for a source that is still playing, so muted music has to run on at loudness 0. Music
    // that was stopped would end in the failure below and not in a 0.
    static float musicLoudness() {
        for (const SoundSource* source : SoundSource::allRunning()) {
            if (source->node().name() == "UISound" && source->clip && source->isPlaying()) return source->loudness();
        }
        fail("no music is playing");
    }

    static constexpr Pixel kPhotoColor{10, 200, 90, 255};
};

TEST_F(PlayerJourney, TheHeadBlockShowsLevelPowerAndVip) {
    account().player_info.level = 47;
    account().player_info.vip = 3;
    logIn();
    EXPECT_EQ(textOf("UI_PlayerInfo/level"), "47");
    EXPECT_THAT(textOf("UI_PlayerInfo/vipLevel"), HasSubstr("3"));

    account().player_info.power = 54321;
    // The power was changed after login, so the client learns of it only through this push.
    server.player().push<cs_s_push_type::player_info_update>(account().player_info);
    settle();
    EXPECT_THAT(textOf("UI_PlayerInfo/power"), HasSubstr("54321"));
}

TEST_F(PlayerJourney, ThePowerIsThatOfTheLineUpsHeroesAndFollowsTheLineUp) {
    logIn();
    const uint32_t full = localserver::lineUpPower(server.player());
    // An empty line-up would have a power of 0, and the comparison with a smaller one would then
    // mean nothing.
    EXPECT_GT(full, 0u);
    EXPECT_THAT(textOf("UI_PlayerInfo/power"), HasSubstr(std::to_string(full)));

    // A copy, so that the stored line-up stays whole until keepLineUp receives the one with an
    // emptied place.
    cs_ba fewer = server.player().state.bas.at(0);
    fewer.heros.at(1) = 0;
    localserver::keepLineUp(server.player(), fewer);
    const uint32_t less = localserver::lineUpPower(server.player());
    EXPECT_LT(less, full);
    // The new figure has to travel from the server to the head block, so it is waited for and not
    // read at once.
    waitUntil([&] { return textOf("UI_PlayerInfo/power").find(std::to_string(less)) != std::string::npos; },
              "the power of the smaller line-up");
}

TEST_F(PlayerJourney, TheTownShowsTheVeteransPowerAsTheLineUpDoesWithAllHisHeroesWear) {
    logIn();
    // Keeps the digits alone, so that labels and separators do not matter: a text such as "Power
    // 12,345" gives "12345".
    const auto figureIn = [&](const std::string& node) {
        std::string digits;
        std::ranges::copy_if(textOf(node), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        return digits;
    };
    // Starts and ends in the town. The window is closed again so that the second call, after the
    // gear is off, finds the same starting point.
    const auto townAndLineUp = [&] {
        const std::string town = figureIn("UI_PlayerInfo/power");
        tap(forceGuide::getName_MainButton_Button(E_g_function::battle_array));
        waitFor("UI_Lineup");
        settle();
        const std::string lineUp = figureIn("UI_Lineup/LineupPower");
        closeWindow();
        settle();
        return std::pair(town, lineUp);
    };
    const auto [town, lineUp] = townAndLineUp();
    EXPECT_EQ(town, lineUp);
    EXPECT_EQ(town, std::to_string(localserver::lineUpPower(server.player())));

    // Taking off all that a hero of the line-up wears lowers both alike.
    const HeroPtr first = player().feature<HeroRoster>().at(server.player().state.bas.at(0).heros.at(1));
    // With nothing to take off, the second pair of figures would equal the first, so the test ends
    // here instead.
    ASSERT_TRUE(first->growth<HeroWearing>().canghostDownWear());
    first->growth<HeroWearing>().ghostDownWear([](const Verdict&) {});
    settle();
    const auto [lowerTown, lowerLineUp] = townAndLineUp();
    EXPECT_EQ(lowerTown, lowerLineUp);
    // Compared as numbers, because as text "9999" would count as greater than "10000".
    EXPECT_LT(std::stoull(lowerTown), std::stoull(town));
}

TEST_F(PlayerJourney, AForcedGuideLeadsThroughTheHeadAndTheProfileToTheSettings) {
    logIn();
    UIWindowMgr::forceGuide("ToTheSettings");
    guideSteps::follow(*this, kHead);
    guideSteps::follow(*this, "UI_PlayerRole/" + settingsButton());
    waitFor("UI_SystemSettings");
    // The list has two steps and both have been followed, so the guide must have let go of the
    // screen.
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());
}

TEST_F(PlayerJourney, ALockedFunctionGivesItsTipUntilAPushedLevelOpensIt) {
    startManager();
    // Placed before the login, with the player at 47 against the 48 asked for, so that a single
    // level gained crosses the bound.
    g_function_unlock_k.put({.id = idOf(E_g_function::system_set), .unlock_player_level = 48});
    account().player_info.level = 47;
    logIn();
    openProfile();
    EXPECT_TRUE(isShown("UI_PlayerRole/" + settingsButton() + "/lock"));
    tap("UI_PlayerRole/" + settingsButton());
    waitForText("Reach level 48 to unlock Settings.");
    // Gives a window time to appear, without which its absence on the next line would prove
    // little.
    settle();
    EXPECT_FALSE(isShown("UI_SystemSettings"));

    UIWindowMgr::closeAll();
    // Exactly the experience that level 47 asks for, which lifts him to 48 on the server and from
    // there on the client.
    localserver::gainExp(server.player(), g_player_level_k.at(47).need_exp);
    settle();
    // Clears whatever the new level has opened over the town before the head block is read and
    // tapped.
    UIWindowMgr::closeAll();
    settle();
    EXPECT_EQ(textOf("UI_PlayerInfo/level"), "48");
    openProfile();
    EXPECT_FALSE(isShown("UI_PlayerRole/" + settingsButton() + "/lock"));
    tap("UI_PlayerRole/" + settingsButton());
    waitFor("UI_SystemSettings");
}

// A lock that either a VIP level or a player level opens names both ways, the VIP first; a level among them also
// shows where experience is to be had.
TEST_F(PlayerJourney, ALockOfVipOrLevelNamesBothWaysAndTheSourcesOfExperience) {
    startManager();
    g_function_unlock_k.put({.id = idOf(E_g_function::system_set), .unlock_player_level = 48, .unlock_vip = 3});
    // Both ways are shut: level 47 falls short of 48, and VIP 0 without any VIP experience falls
    // short of 3.
    account().player_info.level = 47;
    account().player_info.vip = 0;
    account().vip_exp = 0;
    logIn();
    openProfile();
    tap("UI_PlayerRole/" + settingsButton());
    waitForText("Reach VIP 3 or Reach level 48 to unlock Settings.");
    waitForText("Get experience to raise your level");
    EXPECT_FALSE(isShown("UI_SystemSettings"));
}

TEST_F(PlayerJourney, EnergyRegrowsOnTheServersClockUpToItsMaximum) {
    // A quarter of a point each second. From 118, five seconds give 119.25, shown as 119; eight
    // more would give 121.25, which the maximum holds at 120.
    account().pve_energy.inc_speed = 0.25f;
    logInWithEnergy(118);
    EXPECT_EQ(textOf("ResourcesState/pve"), "118 /120");
    wait(5);
    EXPECT_EQ(textOf("ResourcesState/pve"), "119 /120");
    openEnergyWindow();
    // The timers show only while the pool still regrows, so they must vanish from the open window
    // once it is full.
    EXPECT_TRUE(isShown("UI_EnergyBuy/timers"));
    wait(8);
    EXPECT_FALSE(isShown("UI_EnergyBuy/timers"));
    EXPECT_EQ(energy().energy(), 120);
}

/// Energy is bought up to the most that the pool may hold, above what it regrows to; there its add button says so.
TEST_F(PlayerJourney, AnEnergyPoolAtTheMostItMayHoldSaysSoInsteadOfOfferingMore) {
    logInWithEnergy(static_cast<float>(g_energy_type_k.at(E_g_energy_type::pve).max_real_num));
    openEnergyWindow();
    waitForText("You cannot hold any more energy.");
    EXPECT_FALSE(isShown("UI_EnergyBuy"));
}

TEST_F(PlayerJourney, BuyingEnergyFillsTheBarAndRaisesThePriceUntilTheNextDay) {
    // Twenty seconds before the rollover leaves room for the first purchase today and lets the
    // test wait for the next day.
    server.world().setTime(kNextMidnight - 20);
    // Regrowth counts from this time. Left at an earlier hour, it would add the growth of the time
    // skipped above, and the pool would not start at 10.
    account().pve_energy.audit_ts = server.world().now();
    account().diamond = 500;
    logInWithEnergy(10);
    openEnergyWindow();
    // The first purchase costs 30 and brings 60: energy goes from 10 to 70, diamonds from 500 to
    // 470, and the purchases left from 8 to 7.
    EXPECT_EQ(textOf("UI_EnergyBuy/Cost"), "30");
    EXPECT_EQ(textOf("RemainNum"), "8");
    tapAndSettle("BtnBuyAndUse");
    waitFor("UI_Loot");
    tapAndSettle(forceGuide::getName_Loot_OKBtn());
    waitForCounter("pve", "70 /120");
    waitForCounter("diamond", "470");

    openEnergyWindow();
    EXPECT_EQ(textOf("UI_EnergyBuy/Cost"), "40");
    EXPECT_EQ(textOf("RemainNum"), "7");
    // Closed without buying, so the diamonds are still 470 when the day turns.
    closeWindow();

    waitUntil([] { return player().daily().pveEnergyBuyTimes() == 0; }, "the counters to roll over");
    EXPECT_NEAR(server.world().now(), kNextMidnight, 1);
    wait(1);
    openEnergyWindow();
    EXPECT_EQ(textOf("RemainNum"), "8");
    tapAndSettle("BtnBuyAndUse");
    // The price is back at its first step: 470 - 30 = 440, where yesterday's next price of 40
    // would have left 430.
    waitForCounter("diamond", "440");
}

TEST_F(PlayerJourney, ARefusedPurchaseOfEnergyChangesNothing) {
    logInWithEnergy(10);
    // Refuses only the next purchase. The window must stay open after it and the pool must keep
    // its 10.
    server.refuseNext(cs_request_type::buy_energy, cs_error::COMMON_TIPS_not_enough_res);
    openEnergyWindow();
    tapAndSettle("BtnBuyAndUse");
    waitForText("You cannot afford that.");
    EXPECT_TRUE(isShown("UI_EnergyBuy"));
    EXPECT_EQ(energy().energy(), 10);
}

TEST_F(PlayerJourney, RenamingTakesASealAndAFreeName) {
    // Brings a second account into being on the server, whose name the first attempt below runs
    // into.
    server.player("veteran2");
    logIn();
    const auto seals = [] {
        return player().feature<Items>().count(TableUtil::GetGlobalVarInt(E_g_global_var::change_name_card_item_id));
    };
    const uint32_t before = seals();
    openProfile();
    tapAndSettle("ChangeName");
    rename("Veteran2");
    waitForText("That name is taken.");
    EXPECT_EQ(seals(), before);
    // Lets the tip pass; otherwise the check further down that it is not showing could still find
    // this one.
    wait(4);

    // His own name, as it reads, is no rename: told so and not sent.
    const int asked = server.requestCount(cs_request_type::change_name);
    rename("Veteran");
    waitForText("You bear that name already.");
    EXPECT_FALSE(showsText("That name is taken."));
    wait(4);
    EXPECT_EQ(server.requestCount(cs_request_type::change_name), asked);
    EXPECT_EQ(seals(), before);

    rename("赵云");
    EXPECT_FALSE(isShown("UI_PlayerRename"));
    EXPECT_EQ(textOf("UI_PlayerRole/Name"), "赵云");
    // Read from the server's side, since the profile's text alone would not show that the new name
    // was kept there.
    EXPECT_EQ(account().player_info.name, "赵云");
    EXPECT_EQ(seals(), before - 1);
}

/// A name that shows nothing or hides a character is refused before it is sent; what only the server refuses is told
/// in its words. Neither costs a seal.
TEST_F(PlayerJourney, ARefusedNameIsToldInWordsAndCostsNoSeal) {
    logIn();
    const auto seals = [] {
        return player().feature<Items>().count(TableUtil::GetGlobalVarInt(E_g_global_var::change_name_card_item_id));
    };
    const uint32_t before = seals();
    openProfile();
    tapAndSettle("ChangeName");
    for (const char* name :
         {"\u3000\u3000\u3000", "\u200B\u200B\u200B", "\uFEFF", "\u3164\u3164", "\u115F", "Vete\u200Bran",
          "Rowan\xE2\x80\xAE", "\u0301\u0301\u0301", "\u0300\u0316", "\u0301Rowan", "\U0001D159", ".\u0301\u0301",
          ".\u0301\u0301\u0301r", "Rowan\U0001D159", "Rowan\U0001F600"}) {
        rename(name);
        waitForText("That name cannot be used.");
        // Every name gets the same answer, so the old tip has to be gone before the next round, or
        // that round would pass on it.
        wait(4);
    }
    EXPECT_EQ(server.requestCount(cs_request_type::change_name), 0);

    // "Rowan" passes the client's own check, so this refusal is the first to come from the server
    // and has words of its own.
    server.refuseNext(cs_request_type::change_name, cs_error::name_illegal);
    rename("Rowan");
    waitForText("That name holds a character that cannot be used.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(account().player_info.name, "Veteran");
    EXPECT_EQ(seals(), before);
}

TEST_F(PlayerJourney, TheProfileShowsTheNameAsItStands) {
    // Tags and brackets must come through letter for letter and not be taken for markup.
    account().player_info.name = "<b>Bold</b> [C]";
    logIn();
    openProfile();
    EXPECT_EQ(textOf("UI_PlayerRole/Name"), "<b>Bold</b> [C]");
}

// The profile's figure holds his weapon where the town's figure holds it on foot, and keeps it in his hand as a drag
// turns him: it stood at a spot of its own beside him.
TEST_F(PlayerJourney, TheProfilesFigureHoldsHisWeaponInHisHandAsHeTurns) {
    logIn();
    openProfile();
    const cs_room_du_info* looks = findRoomCharacter(PlayerState::current().playerId());
    // One attachment, the weapon, is what the rest relies on: front() and child(0) below both mean
    // that single piece.
    ASSERT_TRUE(looks && looks->attachments.size() == 1);
    PlayerShowRenderTexture& preview = PlayerShowRenderTexture::inst();
    ASSERT_TRUE(preview.weaponParent && preview.weaponParent->childCount() == 1);
    const Node& weapon = preview.weaponParent->child(0);
    const std::string& joint = g_displayunit_attachment_k.at(looks->attachments.front()).model_joint_name;
    const Ref<Node> hand = preview.playerParent->findDescendant(joint);
    ASSERT_TRUE(hand) << joint;
    settle();
    // Kept by value, because the hand itself moves in the drag and this is the spot it is measured
    // against.
    const Vec3 before = hand->position();
    EXPECT_LT(glm::distance(weapon.position(), before), 0.01f);
    drag("UI_PlayerRole/PlayerModle", {120, 0});
    settle();
    // Shows that the drag really moved the hand; without this, a figure that stood still would
    // pass the last check as well.
    ASSERT_GT(glm::distance(hand->position(), before), 0.1f) << "the drag turns him";
    EXPECT_LT(glm::distance(weapon.position(), hand->position()), 0.01f) << "turned";
}

// The figure's picture fills its panel: it ended short of the panel's sides, and cut the mount's muzzle there.
TEST_F(PlayerJourney, TheProfilesFigureFillsItsPanel) {
    logIn();
    openProfile();
    Node& picture = waitFor("UI_PlayerRole/PlayerModle");
    const Rect shown = picture.get<UiRect>().worldBounds();
    const Rect panel = picture.parent()->get<UiRect>().worldBounds();
    // Both corners are compared, so a picture of the right size in the wrong place fails as well
    // as one that is too small.
    EXPECT_EQ(shown.min(), panel.min());
    EXPECT_EQ(shown.max(), panel.max());
}

TEST_F(PlayerJourney, APhotoGoesToTheFileServerAndComesBackAfterARestart) {
    logIn();
    // The portrait must differ beforehand, or finding the photo's colour later would show nothing.
    EXPECT_FALSE(headShowsPhoto("UI_PlayerInfo"));
    pickPhoto();
    waitForText("sent for review");
    tapText("OK");
    settle();
    EXPECT_TRUE(headShowsPhoto("UI_PlayerRole"));
    // The profile shows the photo at once, with this mark for as long as the review is pending.
    EXPECT_TRUE(isShown("UI_PlayerRole/Check"));

    // The index leaves 0 when the review is through. Restarting earlier would leave the new run
    // without an accepted portrait to fetch.
    waitUntil([] { return player().playerInfo().icon_index() != 0; }, "the review");
    restart();
    EXPECT_TRUE(headShowsPhoto("UI_PlayerInfo"));
    EXPECT_FALSE(server.httpCalls("/file_server/download").empty());
}

TEST_F(PlayerJourney, AFailedUploadKeepsTheOldPortrait) {
    logIn();
    server.route("/file_server/upload", localserver::HttpReply{.status = 500});
    pickPhoto();
    waitForText("could not be sent");
    settle();
    // Closes the window for picking, so that the profile beneath it is in view for the portrait
    // check.
    closeWindow();
    EXPECT_FALSE(headShowsPhoto("UI_PlayerRole"));
    // The game server is told of a portrait only after the upload has succeeded, and here it did
    // not.
    EXPECT_EQ(server.requestCount(cs_request_type::player_icon_finished), 0);
}

TEST_F(PlayerJourney, ARefusedLeaveToUploadIsToldAsAFailedUploadAndSendsNothing) {
    logIn();
    // A portrait takes three legs: leave from the game server, the upload, and the word that it is
    // done. The first fails here, so neither of the others may happen.
    server.refuseNext(cs_request_type::player_icon_request, cs_error::battle_timeout);
    pickPhoto();
    waitForText("could not be sent");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(server.httpCalls("/file_server/upload").empty());
    EXPECT_EQ(server.requestCount(cs_request_type::player_icon_finished), 0);
}

TEST_F(PlayerJourney, MutedMusicStaysMutedAfterARestart) {
    logIn();
    EXPECT_GT(musicLoudness(), 0);
    openProfile();
    tapAndSettle("UI_PlayerRole/" + settingsButton());
    tap("musicOff");
    // Read straight after the tap, without settling: the switch has to act at once.
    EXPECT_EQ(musicLoudness(), 0);

    restart();
    EXPECT_EQ(musicLoudness(), 0);
    openProfile();
    tapAndSettle("UI_PlayerRole/" + settingsButton());
    // Music and sound effects are kept apart, so muting the one must leave the other on after the
    // restart.
    EXPECT_TRUE(isShown("musicOff/chosen") && isShown("soundOn/chosen"));
    tap("musicOn");
    EXPECT_GT(musicLoudness(), 0);
}

TEST_F(PlayerJourney, AReconnectionUnderOpenWindowsBringsANewStateThatIsFollowed) {
    logInWithEnergy(10);
    openProfile();
    tapAndSettle("UI_PlayerRole/" + settingsButton());
    // Kept for its address alone. The state it points to is replaced by the reconnection and must
    // not be read through it afterwards.
    const PlayerState* old = &player();
    account().diamond = 777;
    account().player_info.level = 61;
    reconnect();
    EXPECT_NE(&player(), old);

    UIWindowMgr::closeAll();
    settle();
    EXPECT_EQ(textOf("UI_PlayerInfo/level"), "61");
    openEnergyWindow();
    tapAndSettle("BtnBuyAndUse");
    // 777 - 30 = 747: the purchase is reckoned from the diamonds of the new state, through a
    // window opened after it arrived.
    waitForCounter("diamond", "747");
}

}  // namespace
}  // namespace legions
