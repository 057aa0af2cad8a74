/*
 * Plays the town as one player sees it: walking and steering, the camera, talks with NPCs, the
 * guide line and the labels over the characters. The fixture wraps the current room, and its
 * helpers come in pairs, one that starts a walk or a talk and one that waits for its end, so that
 * a test never measures something still in motion. Server state is mostly set before login,
 * because the town is built from it then; later changes arrive as pushes or through handlers
 * called directly. The label tests gather screen rectangles of visible parts and compare them with
 * each other or with the panels over the town.
 */
#include "engine/physics/physics.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "flow/game_flow.h"
#include "player/functions/func_util.h"
#include "player/guide_line/guide_line.h"
#include "player/player_targets.h"
#include "player/state/player_state.h"
#include "support/base/expected_error.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "support/game/login_steps.h"
#include "tables/rows.h"
#include "town/characters/room_du.h"
#include "town/labels/room_hud_2d.h"
#include "town/labels/room_hud_mgr.h"
#include "town/main_screen/ui_town_buttons.h"
#include "town/room/room.h"
#include "town/town_hooks.h"
#include "town/town_targets.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

// These are ids of NPC rows, not ids of characters in the room; fromNpcIdToDuId turns one into the
// other. The farmer and the trader are not there at every moment: the first talk brings the one,
// an open shop the other.
constexpr uint16_t kElder = 1;
constexpr uint16_t kCaptain = 2;
constexpr uint16_t kGovernor = 3;
constexpr uint16_t kTreasurer = 4;
constexpr uint16_t kTrader = 6;
constexpr uint16_t kFarmer = 7;

class TownJourney : public Journey {
protected:
    static Room& room() { return *Room::inst(); }
    static RoomDu& avatar() { return *room().player(); }
    static Vec3 position() { return avatar().node().position(); }
    // The result of the search is dereferenced at once, so the character must already have a
    // label.
    static RoomHUD_2D& label(uint32_t duId) { return *room().roomHudMgr->find(duId); }
    static bool hasArrow(uint16_t npcId) { return label(fromNpcIdToDuId(npcId)).node().child("NpcArrow").activeSelf(); }

    void tapWorld(Vec3 point) { tapAt(room().roomCamera().worldToScreenPoint(point)); }
    void finishWalk() {
        waitUntil([] { return !avatar().isWalking(); }, "the end of the walk");
    }

    // Goes the way of a finger: the tap lands one unit above the NPC's feet, and the talk opens
    // when the avatar arrives. Whatever covers that point on the screen would catch the tap
    // instead.
    void visit(uint16_t npcId) {
        tapWorld(room().getNpc(npcId)->node().position() + Vec3(0, 1, 0));
        waitFor("UI_Talk");
        settle();
    }

    void logInAtFirstTask() { guideSteps::logInUnguided(*this); }

    // Sends the avatar without a tap, so it also works for an NPC that is off the screen or
    // covered. The extra second lets the camera come to rest before anything is measured.
    void talkTo(uint16_t npcId) {
        room().moveToNpc(npcId);
        waitFor("UI_Talk");
        wait(1);
    }
    void endTheTalk() {
        pressBack();
        waitUntilGone("UI_Talk");
        settle();
    }

    /// The solid thing that stands between the camera and the NPC's head or name; empty when nothing does.
    static std::string solidInTheWay(const RoomDu& npc) {
        const Vec3 eye = room().roomCamera().node().position();
        // Two heights above the feet, one for the head and one for the name, since a lamp may hide
        // one and leave the other clear.
        for (const float height : {1.9f, 2.3f}) {
            // Kept unnormalised because its length also limits the ray: what stands behind the NPC
            // must not count.
            const Vec3 way = npc.node().position() + Vec3(0, height, 0) - eye;
            const auto hits = Physics::raycastAll({eye, glm::normalize(way)}, LayerMask::of({"Default", "Building"}),
                                                  glm::length(way));
            for (const RaycastHit& hit : hits) {
                // Triggers block no view, and the colliders of characters, the NPC's own included,
                // are not scenery. Both are passed over.
                if (!hit.collider->isTrigger && !hit.collider->node().findUp<RoomDu>()) {
                    return fmt::format("{} at {},{},{}", hit.collider->node().name(), hit.point.x, hit.point.y,
                                       hit.point.z);
                }
            }
        }
        return {};
    }

    /// Plays another client's part on the server.
    template <cs_request_type Type>
    static void ask(localserver::Player& other) {
        // Runs the registered handler directly with an empty body and drops its reply, so it suits
        // only requests that need no fields.
        localserver::Features::all().requests.at(Type)(other, {});
    }
};

TEST_F(TownJourney, ATapOnTheRoadWalksRoundWhatIsInTheWayAndOthersSeeIt) {
    logIn();
    localserver::Player& other = server.player("veteran2");
    std::vector<Bytes> heard;
    // Stands in for the other player's connection. The lambda holds a reference to the local list,
    // which is why the outbox is emptied again before the test ends.
    other.setOutbox([&](const Bytes& message) { heard.push_back(message); });
    ask<cs_request_type::login_room>(other);
    settle();
    EXPECT_EQ(room().getDuInfo(other.id())->name, "Veteran2");
    // He steps aside, so that the tap reaches the road and not him.
    const cs_room_du_pos aside{other.id(), 6, 3};
    localserver::Features::all().clientPushes.at(cs_c_push_type::room_sync_pos)(other, codec::encode(aside));
    wait(4);

    // It stands on the straight line from the avatar's start to the tapped point at z 11, so a
    // walk that ignored obstacles would run through it.
    const Vec3 cauldron{0, 0, 8};
    tapWorld({0, 0, 11});
    waitUntil([&] {
        // Checked inside the polled condition, so the distance holds all along the way and not
        // just at its end.
        EXPECT_GT(glm::distance(position(), cauldron), 0.9f);
        return !avatar().isWalking();
    });
    EXPECT_LT(glm::distance(position(), Vec3(0, 0, 11)), 0.4f);
    wait(1.5f);
    const cs_room_du_pos reported = server.pushes<cs_c_push_type::room_sync_pos>().back();
    EXPECT_GT(reported.pos_z, 8.5f);
    // Compares whole encoded messages: the last position we reported must have reached the other
    // player unchanged, and only once.
    EXPECT_EQ(std::ranges::count(heard, serverPushMessage(cs_s_push_type::room_sync_pos, codec::encode(reported))), 1);

    const size_t reports = server.pushes<cs_c_push_type::room_sync_pos>().size();
    ask<cs_request_type::logout_room>(other);
    other.setOutbox({});
    wait(3);
    // The avatar stands still by now, so three more seconds must add no report.
    EXPECT_EQ(server.pushes<cs_c_push_type::room_sync_pos>().size(), reports);
    EXPECT_FALSE(room().isInRoom(other.id()));
}

TEST_F(TownJourney, AHeldFingerSteersAndItsReleaseIsNoTap) {
    logIn();
    Input::feedPress({568, 200});
    // Holding still this long turns the press into steering and brings up the joystick; the finger
    // moves only afterwards.
    wait(0.3f);
    EXPECT_TRUE(isShown("joystick/BG"));
    Input::feedMove({668, 200});
    wait(1);
    EXPECT_TRUE(waitFor("joystick/parts").child(2).activeSelf());
    Input::feedRelease({668, 200});
    finishWalk();
    EXPECT_GT(position().x, 4);
    // The drag went straight to the right, so z stays near 0. A release taken for a tap would send
    // the avatar off towards the ground under the finger.
    EXPECT_NEAR(position().z, 0, 0.1f);
    EXPECT_FALSE(isShown("joystick/BG"));
}

TEST_F(TownJourney, TheCameraDucksBesideABuildingAndBacksOffFromARider) {
    // Hidden before login, so that the first part measures the camera of a player on foot.
    server.player().state.mount_hide = true;
    logIn();
    const auto offset = [] { return room().roomCamera().node().position() - position(); };
    avatar().moveToPoint({-19, 0, 15});
    finishWalk();
    wait(2);
    // Half of the usual 2.5: beside the building the camera comes down, and it must return to the
    // full offset in the open.
    EXPECT_NEAR(offset().y, 1.25f, 0.01f);

    avatar().moveToPoint({0, 0, 0});
    finishWalk();
    wait(1);
    EXPECT_LT(glm::distance(offset(), Vec3(0, 2.5f, -4)), 0.01f);

    // The request flips the setting, so the mount appears and the camera ends 2 units from its
    // place on foot.
    ask<cs_request_type::mount_hide>(server.player());
    settle();
    EXPECT_NEAR(glm::distance(offset(), Vec3(0, 2.5f, -4)), 2, 0.01f);
}

TEST_F(TownJourney, TheGuidesTalkBringsItsRewardAndMovesTheTownOn) {
    logInAtFirstTask();
    const uint32_t money = player().playerMoney();
    EXPECT_TRUE(hasArrow(kElder));
    EXPECT_FALSE(room().isNpcExist(kFarmer));

    visit(kElder);
    waitForText("Veteran! Rebels");
    wait(0.5f);
    // The view narrows to 37 for the talk and must open beyond 60 again once the talk is over.
    EXPECT_FLOAT_EQ(room().roomCamera().fieldOfView, 37);
    // One tap for each line. The last one completes the talk on the server, and the loot window
    // shows that the reward came back.
    for (int line = 0; line < 3; ++line) tap("UI_Talk");
    waitFor("UI_Loot");
    wait(1);

    EXPECT_EQ(player().playerMoney(), money + 2000);
    EXPECT_GT(room().roomCamera().fieldOfView, 60);
    EXPECT_TRUE(room().isNpcExist(kFarmer));
    EXPECT_FALSE(hasArrow(kElder) || hasArrow(kCaptain)) << "the next task is a battle";
    tap(forceGuide::getName_Loot_OKBtn());
    waitForText("Smoke at the Mill");
}

TEST_F(TownJourney, TheTalkNamesThePlayerAsHisNameStands) {
    server.player().state.player_info.name = "<b>Bold</b> [C]";
    logInAtFirstTask();
    visit(kElder);
    waitForText("<b>Bold</b> [C]! Rebels");
    tap("UI_Talk");
    waitForText("Then there is no time to lose.");
    std::vector<std::string> speakers;
    // The talk may keep a plate that is not in use, so only active ones are read. Exactly one
    // speaker must remain, with the markup in his name untouched.
    for (Node* plate : findAll("UI_Talk/plate")) {
        if (plate->activeInTree()) speakers.push_back(visibleTexts(*plate).front());
    }
    EXPECT_THAT(speakers, testing::ElementsAre("<b>Bold</b> [C]"));
}

TEST_F(TownJourney, AGuideTalkThatIsBrokenOffOrRefusedChangesNothing) {
    logInAtFirstTask();
    visit(kElder);
    pressBack();
    waitUntilGone("UI_Talk");
    // Only a talk heard to its end is reported, so leaving it early must send no request at all.
    EXPECT_EQ(server.requestCount(cs_request_type::guide_talk_complete), 0);

    wait(1);
    // Set before the talk, since the request goes out with the last tap. After the refusal the
    // task stays open, which the arrow over the elder shows.
    server.refuseNext(cs_request_type::guide_talk_complete, cs_error::COMMON_TIPS_invalid_request);
    visit(kElder);
    for (int line = 0; line < 3; ++line) tap("UI_Talk");
    settle();
    EXPECT_FALSE(isShown("UI_Talk"));
    EXPECT_TRUE(hasArrow(kElder));
}

TEST_F(TownJourney, AJumpOfTheLineAppliesEveryTaskAndPlaysTheNewOnesTalk) {
    logInAtFirstTask();
    server.player().push<cs_s_push_type::guide_update>({{2, 2}});
    settle();
    // Finishing the first talk brings the farmer in, so his absence here shows that the town has
    // the state of task {2, 2} and not of one passed on the way.
    EXPECT_FALSE(room().isNpcExist(kFarmer));
    // The opening talk waits in the scene's queue of events until they are played.
    UIWindowMgr::inst()->townScene()->playEvents();
    waitForText("The governor has heard of you");
    tap("UI_Talk");
    waitUntilGone("UI_Talk");
}

// The talk that opens a task is told once: the town of the next login has nothing more to say of it.
TEST_F(TownJourney, ATasksOpeningTalkOnceHeardIsNotPlayedAgainAtTheNextLogin) {
    logInAtFirstTask();
    // The push tells only the client. The server's own record must move as well, or the next login
    // would start from the old task.
    server.player().state.guide.current_index = {2, 2};
    server.player().push<cs_s_push_type::guide_update>({{2, 2}});
    settle();
    UIWindowMgr::inst()->townScene()->playEvents();
    waitForText("The governor has heard of you");
    tap("UI_Talk");
    waitUntilGone("UI_Talk");

    GameFlow::inst().relogin();
    loginSteps::reachLoginPanel(*this);
    loginSteps::pressLogin(*this);
    loginSteps::waitForGame(*this);
    // Gives the talk time to begin if it were going to; checking at once would prove nothing.
    wait(3);
    EXPECT_FALSE(showsText("The governor has heard of you"));
    EXPECT_FALSE(isShown("UI_Talk"));
}

TEST_F(TownJourney, AnNpcOffersItsFunction) {
    logIn();
    visit(kTreasurer);
    waitForText("counted, my lord.");
    tap(forceGuide::getName_Talk_OperateBtn());
    waitFor("UI_Currency");
    settle();
    EXPECT_FALSE(isShown("UI_Talk"));
}

TEST_F(TownJourney, ATalkPresentsTheHeroOfItsLineAndGoesOnOnceHeIsMet) {
    logIn();
    visit(kGovernor);
    tap("UI_Talk");
    waitForText("asked for you");
    tap("UI_Talk");
    // The hero's window interrupts the talk. The next line must not appear until that window has
    // been tapped away.
    waitFor("clickToContinue");
    EXPECT_TRUE(showsText("Meng Dashan"));
    EXPECT_FALSE(showsText("keep him waiting")) << "the talk waits for the hero";
    tap("UI_HeroShow");
    waitUntilGone("UI_HeroShow");
    waitForText("keep him waiting");
    tap("UI_Talk");
    waitUntilGone("UI_Talk");
}

TEST_F(TownJourney, TheTalkShowsTheNpcsFaceWithTheAvatarAside) {
    logIn();
    for (const uint16_t npcId : {kTreasurer, kElder}) {
        SCOPED_TRACE(npcId);
        const RoomDu& npc = *room().getNpc(npcId);
        visit(npcId);
        wait(1);
        const Camera& camera = room().roomCamera();
        // The camera's forward direction reversed and flattened to the ground, so its downward
        // tilt does not count. A product above 0.95 leaves the NPC at most about 18 degrees off.
        const Vec3 toCamera = glm::normalize(-camera.node().forward() * Vec3(1, 0, 1));
        EXPECT_GT(glm::dot(npc.node().forward(), toCamera), 0.95f) << "the NPC turns its face to the camera";
        // The avatar stands beside the NPC, not between it and the camera.
        const Vec3 face = camera.worldToScreenPoint(npc.node().position() + Vec3(0, 1.5f, 0));
        const Vec3 avatarAt = camera.worldToScreenPoint(position() + Vec3(0, 1.5f, 0));
        // Measured across the screen: at a width of 1136 the two must be more than about 340
        // apart.
        EXPECT_GT(std::abs(avatarAt.x - face.x), 0.3f * Screen::size().x);
        pressBack();
        waitUntilGone("UI_Talk");
        settle();
    }
}

TEST_F(TownJourney, NoLampPillarOrBuildingHidesATalkingNpc) {
    logIn();
    for (const g_npc& row : g_npc_k) {
        const Ref<RoomDu> npc = room().getNpc(row.id);
        // Rows of another kind are skipped, and so are NPCs that are not in the town at this point
        // of the guide line.
        if (row.is_biont != 1 || !npc) continue;
        SCOPED_TRACE(row.id);
        talkTo(row.id);
        EXPECT_EQ(solidInTheWay(*npc), "");
        endTheTalk();
    }
}

TEST_F(TownJourney, APostBeforeATalkingNpcMovesTheCameraBesideIt) {
    logIn();
    const RoomDu& elder = *room().getNpc(kElder);
    Node& post = Node::create("Post", &room().node());
    // Two units from the elder on the side of the camera, right in its usual line of sight. The
    // box is 3 high and centred at 1.5, so it stands on the ground.
    post.setPosition(elder.node().position() + Vec3(0, 0, -2));
    BoxCollider& shape = post.add<BoxCollider>();
    shape.size = {0.3f, 3, 0.3f};
    shape.center = {0, 1.5f, 0};

    talkTo(kElder);
    EXPECT_EQ(solidInTheWay(elder), "");
    EXPECT_NE(room().roomCamera().node().position().x, elder.node().position().x) << "the camera stepped aside";
    endTheTalk();
}

TEST_F(TownJourney, TheMysticTraderComesAndGoesWithHisShop) {
    uint32_t remaining = 0;
    // The lambda reads the variable by reference, so each later assignment changes the remaining
    // time that the town sees.
    const auto shop = TownHooks::mysticShopRemaining.fill([&] { return remaining; });
    logIn();
    EXPECT_FALSE(room().isNpcExist(kTrader));
    remaining = 60;
    // His coming has to be asked for, while his going is noticed by the running town itself once
    // the time is 0.
    room().TryCreateMysticNPC();
    step(2);
    EXPECT_TRUE(room().isNpcExist(kTrader));
    remaining = 0;
    step(2);
    EXPECT_FALSE(room().isNpcExist(kTrader));
}

TEST_F(TownJourney, ARefusedListOfPlayersEndsTheLoadingWithAnError) {
    // Announced before the login, because the error is raised while the town is still loading.
    const ExpectedError refused("has not let the player into the town");
    server.refuseNext(cs_request_type::room_players, cs_error::COMMON_TIPS_invalid_request);
    logIn();
    EXPECT_FALSE(UIDlgMgr::isLoading());
    EXPECT_TRUE(UIDlgMgr::isOpenMessageBox());
}

TEST_F(TownJourney, TheOwnArrivalMayBePushedAheadOfTheList) {
    server.serve<cs_request_type::room_players>([](localserver::Player& own) {
        const cs_room_du_info duInfo{.du_id = own.id(), .model = "role_man"};
        // Pushed from inside the handler, so the arrival goes out before the list that names the
        // same character. The client must cope with both and still know the avatar as its own.
        own.push<cs_s_push_type::room_login>(duInfo);
        return cs_room_players{{duInfo}};
    });
    logIn();
    EXPECT_TRUE(avatar().isMe());
}

TEST_F(TownJourney, APlayersLabelShowsNearbyWithTwoTitlesAtMost) {
    logIn();
    g_title_k.put({.id = 900, .index = 1, .icon = "icon_vip"});
    const std::vector<cs_title> titles(3, {.id = 900, .index = 1});
    // The two stand on either side of the 5 units within which labels show: 4.9 is near enough,
    // 5.1 is not. The three titles exceed what one label has room for.
    room().login({.du_id = 77, .pos_z = 4.9f, .name = "Near", .model = "role_man", .vip = 12, .titles = titles}, false);
    room().login({.du_id = 78, .pos_z = 5.1f, .name = "Far", .model = "role_man"}, false);
    step(2);
    EXPECT_TRUE(showsText("VIP 12"));
    EXPECT_TRUE(label(77).node().child("TitlePanel/Title2").activeInTree());
    EXPECT_FALSE(label(78).isShowing());
    // A later sibling is drawn on top, so the player's own label covers those of others.
    EXPECT_GT(label(avatar().duId()).node().siblingIndex(), label(77).node().siblingIndex());

    std::vector<Ref<RoomDu>> listed;
    const auto list = TownHooks::showPlayerList.fill([&](const auto& characters) { listed = characters; });
    // At 0.2 apart both characters lie under the finger, so the tap offers a list instead of
    // choosing one, the nearer first.
    tapWorld({0, 1.2f, 4.9f});
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->humanName(), "Near");
}

TEST_F(TownJourney, ALabelFollowsWhoMovedBehindAWindowOverTheTownOnceItShows) {
    logIn();
    room().login({.du_id = 77, .pos_x = -1.2f, .pos_z = 3, .name = "Near", .model = "role_man"}, false);
    room().login({.du_id = 78, .pos_x = 1.2f, .pos_z = 3.1f, .name = "Nearer", .model = "role_man"}, false);
    step(2);
    const float wasAt = label(78).node().position().x;
    open("UI_Benefit");
    // Out of sight, the second walks up to the first: their labels are laid out again only once the town shows.
    label(78).du().node().setPosition(label(77).du().node().position() + Vec3(0.2f, 0, 0.1f));
    wait(1);
    // Exactly equal: while the window covers the town, no label is laid out.
    EXPECT_EQ(label(78).node().position().x, wasAt);
    closeWindow();
    ASSERT_TRUE(label(77).isShowing() && label(78).isShowing());
    EXPECT_NEAR(label(78).node().position().x, label(77).node().position().x, 40);
    // Without this, labels that had been close from the start would satisfy the check before it.
    EXPECT_GT(std::abs(label(78).node().position().x - wasAt), 100);
}

/// What a label shows: its name, badges and icons, without the empty width of the label itself.
std::vector<Rect> partsOf(const RoomHUD_2D& label) {
    std::vector<Rect> parts;
    // A hidden label yields no rectangles, so the checks below count it as overlapping nothing.
    if (!label.isShowing()) return parts;
    for (const Node* part : label.node().children()) {
        if (part->activeSelf()) parts.push_back(part->get<UiRect>().worldBounds());
    }
    return parts;
}

bool overlap(const Rect& a, const Rect& b) {
    // Strict comparisons, so rectangles that merely touch do not overlap: with one ending at x 10
    // and the other starting there, 10 < 10 is false.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

/// Expects every character's label that reaches into one of `areas` to be faded; gives how many did.
size_t expectFadedUnder(const std::vector<Rect>& areas, const char* fault) {
    Room& room = *Room::inst();
    std::vector<const RoomDu*> characters{&*room.player()};
    for (const auto& [id, npc] : room.npcs()) characters.push_back(npc.get());
    size_t faded = 0;
    for (const RoomDu* character : characters) {
        RoomHUD_2D& shown = *room.roomHudMgr->find(character->duId());
        // Judged part by part, because the label's own rectangle is wider than what can be seen of
        // it.
        const bool clear = std::ranges::none_of(partsOf(shown), [&](const Rect& part) {
            return std::ranges::any_of(areas, [&](const Rect& area) { return overlap(part, area); });
        });
        if (clear) continue;
        ++faded;
        EXPECT_LT(AlphaGroup::of(shown.node()).alpha(), 0.5f) << character->humanName() << fault;
    }
    return faded;
}

TEST_F(TownJourney, EveryLabelCanBeReadWhereTheTownStarts) {
    logIn();
    step(2);
    std::vector<const RoomDu*> characters{&avatar()};
    for (const auto& [id, npc] : room().npcs()) characters.push_back(npc.get());
    std::vector<std::pair<std::string, Rect>> shown;
    for (const RoomDu* character : characters) {
        for (const Rect& part : partsOf(label(character->duId()))) shown.emplace_back(character->humanName(), part);
    }
    // Makes sure that there is something to compare; with no labels showing, the loops would pass
    // without a check.
    ASSERT_GE(shown.size(), 6u);
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            // Parts of one label may lie over each other. They are told apart by the character's
            // name, so two characters of the same name would not be compared.
            if (shown[i].first == shown[j].first) continue;
            EXPECT_FALSE(overlap(shown[i].second, shown[j].second)) << shown[i].first << " and " << shown[j].first;
        }
    }
}

TEST_F(TownJourney, ALabelUnderTheTopBarFadesBeforeItsCaptions) {
    logIn();
    // Lets the fade run its course before the transparency is read.
    step(30);
    const std::vector<Rect> bar = UI_TownButtons::Inst()->topBarBounds();
    ASSERT_GE(bar.size(), 10u);
    EXPECT_GT(expectFadedUnder(bar, " stays over the captions"), 0u)
        << "where the town starts, the second row stands over the governor's label";
}

/// A player new to the town, where few buttons have opened yet.
void beYoung(localserver::Player& player) {
    // Changes only the server's record, so it takes effect with the next login or reconnect.
    player.state.player_info.level = 3;
    player.state.player_info.vip = 0;
    player.state.guide.current_index = {1, 3};
}

// The player's head, his buffs and the task area stand over the town at its top left, as the top bar does at the top.
TEST_F(TownJourney, ALabelUnderThePanelsAtTheTopLeftFades) {
    startManager();
    beYoung(server.player());
    logIn();
    avatar().moveToPoint({-2, 0, 1});
    finishWalk();
    step(30);
    const std::vector<Rect> bar = UI_TownButtons::Inst()->topBarBounds();
    std::vector<Rect> panels = UI_TownButtons::Inst()->coveringBounds();
    // The covering areas include the top bar, which has its own test. Taking out the rectangles
    // found in both leaves the three panels at the left.
    std::erase_if(panels, [&](const Rect& area) { return std::ranges::find(bar, area) != bar.end(); });
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_GT(expectFadedUnder(panels, " shows in part"), 0u)
        << "a step to the left brings the captain's label under the task area";
}

// The glow behind the buttons of the right-hand column stays under the captions of the top bar, young or old, on the
// design's screen and a wider one.
TEST_F(TownJourney, TheRightHandButtonsGlowsStayClearOfTheTopBarsCaptions) {
    logIn();
    // A copy, since beYoung() overwrites level and VIP. It does not hold the guide's place, so the
    // veteran's passes must run before the young ones.
    const cs_player_id veteran = server.player().state.player_info;
    for (const bool young : {false, true}) {
        for (const auto& [width, height] : {std::pair{1136, 640}, {1400, 640}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", young ? "young" : "veteran", width, height));
            server.player().state.player_info = veteran;
            if (young) beYoung(server.player());
            // Set before reconnecting, so that the town is laid out anew for this size.
            Screen::setSize(width, height);
            reconnect();
            std::vector<Rect> captions;
            for (Node* caption : findAll("GroupTop/Name")) {
                if (caption->activeInTree()) captions.push_back(caption->get<UiRect>().worldBounds());
            }
            ASSERT_FALSE(captions.empty());
            for (Node* glow : findAll("GroupRight/shadow")) {
                if (!glow->activeInTree()) continue;
                const Rect around = glow->get<UiRect>().worldBounds();
                for (const Rect& caption : captions) EXPECT_FALSE(overlap(around, caption)) << glow->path();
            }
        }
    }
}

TEST_F(TownJourney, ALabelAtASideOfTheScreenStaysWhole) {
    logIn();
    room().login({.du_id = 77, .name = "Wanderer of the Long Road", .model = "role_man"}, false);
    RoomDu& other = label(77).du();
    const Camera& camera = room().roomCamera();
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        // Step sideways until the head is almost at the side of the screen.
        const auto nearASide = [&] {
            // Tests the head rather than the feet, because the label hangs above it; within 24 of
            // either edge, a centred long name would run off the screen.
            const float head = camera.worldToScreenPoint(other.node().position() + Vec3(0, 1.8f, 0)).x;
            return head < 24 || head > Screen::size().x - 24;
        };
        other.node().setPosition(position() + Vec3(0, 0, -2));
        // The limit keeps him within the range of labels: at 4.5 to the side and 2 back he is
        // about 4.9 away, just under 5.
        for (float x = 0; x < 4.5f && !nearASide(); x += 0.1f) {
            other.node().setPosition(position() + Vec3(side * x, 0, -2));
            step(1);
        }
        // The walk may also end at its limit, in which case the label was never brought to the
        // edge and the checks below would mean nothing.
        ASSERT_TRUE(nearASide());
        ASSERT_TRUE(label(77).isShowing());
        // On the right the button column covers the screen, so the label must stay left of it.
        const float rightSide = find("GroupRight")->get<UiRect>().worldBounds().x;
        for (const Rect& part : partsOf(label(77))) {
            EXPECT_GE(part.x, 0);
            EXPECT_LE(part.xMax(), rightSide);
        }
    }
}

}  // namespace
}  // namespace legions
