/*
 * Plays both screens of one ban and pick match against a room held in memory. A test pushes a
 * turn, taps on a screen, and the screen calls its link; the link pushes the change to the rival's
 * screen and answers through the callback. All this happens within the call, so nothing has to be
 * waited for. Time stands still until a test moves a link's clock and calls the tick. What the
 * player would see is gathered by the views, while the heroes are read from the screens
 * themselves.
 */
#include "battle/formation/pvp/pvp_ban_pick.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "support/base/expected_error.h"

namespace legions {
namespace {

/// What one screen showed, in a form a test can read.
struct SeenView : PvpBanPickView {
    void showStart(bool shown) override { start = shown; }
    void SetPvpStateInfo(const std::string& statusKey, const std::string& counterLine) override {
        status = statusKey;
        counter = counterLine;
    }
    void setTimer(uint32_t seconds) override { timer = seconds; }
    void SetPvpTipsText(const std::string& key) override { tips.push_back(key); }
    void showBanMark(uint8_t slot, bool shown) override { marks[slot] = shown; }
    void showMessage(const std::string& key) override { messages.push_back(key); }
    // Joins prefix and code, so a test can tell which set of words a refusal used: a refused ban
    // reads ui_failTips_invalid_xxx, a refused pick ui_failTips_common_invalid_xxx.
    void tell(const Refusal& refusal) override {
        messages.push_back(std::string(refusal.words().prefix) + refusal.code());
    }
    void confirm(const std::string& key, std::optional<uint32_t> arg, std::function<void()> yes) override {
        asked = key;
        askedArg = arg;
        // Answers at once in the player's place. With the flag off the question is still recorded,
        // but the action behind it is dropped, like a tap on No.
        if (sayYes) yes();
    }
    void showWaiting(bool shown) override { waiting = shown; }
    void openPicker(uint8_t slot) override { picker = slot; }
    void showRivalInfo(uint8_t slot) override { rivalInfo = slot; }
    void placeHero(bool, uint8_t, uint16_t) override {}
    void placeRivalHero(uint8_t, const cs_ba_tips_hero&) override {}
    void swapHeroes(bool, uint8_t, uint8_t) override {}
    void showEmoticon(bool mine, uint8_t emoticon) override { emoticons.emplace_back(mine, emoticon); }

    bool start = false;
    std::string status, counter, asked;
    std::optional<uint32_t> askedArg;
    bool sayYes = true;
    // No turn in these tests sets 99, so a timer that was never set cannot pass for one that ran
    // out.
    uint32_t timer = 99;
    std::vector<std::string> tips, messages;
    std::map<uint8_t, bool> marks;
    bool waiting = false;
    std::optional<uint8_t> picker, rivalInfo;
    std::vector<std::pair<bool, uint8_t>> emoticons;
};

// The links refer to the room and the room holds the links, so those link methods that need the
// whole room are defined after it.
class Room;

/// One player's way to the room: requests wait until the room answers them.
struct RoomLink : PvpBanPickLink {
    RoomLink(Room& room, bool isOff) : room(room), isOff(isOff) {}
    uint64_t serverMilliseconds() const override { return now; }
    void select(uint8_t slot, uint64_t hero, uint8_t, Answer cb) override;
    void unselect(uint8_t slot, Answer cb) override;
    void exchange(uint8_t from, uint8_t to, Answer cb) override;
    void ban(const std::vector<uint8_t>& slots, Answer cb) override;
    void skip(Answer cb) override { cb(Verdict()), ++skips; }
    void giveUp(Answer cb) override { cb(Verdict()), ++giveUps; }
    void chat(uint8_t emoticon, Answer cb) override;
    void ready() override {}
    void listen(PvpBanPick*) override {}
    std::optional<Rank> rank(bool) const override { return std::nullopt; }
    const cs_player_id* rival() const override { return nullptr; }

    Room& room;
    bool isOff;
    /// The server's clock as this player's screen reads it.
    uint64_t now = 1'000'000;
    int skips = 0, giveUps = 0;
    // One entry for each ban request, the refused ones included.
    std::vector<std::vector<uint8_t>> bans;
    // Applies to every later select, unselect, exchange and ban of this player until a test sets
    // it back.
    cs_error refuse = cs_error::ok;
};

/// Two screens of one match, and a room between them that consents at once unless told to refuse.
class Room {
public:
    Room()
        : offLink(*this, true),
          defLink(*this, false),
          off(offLink, offView, true, unique),
          def(defLink, defView, false, unique) {}

    PvpBanPick& rivalOf(bool isOff) { return isOff ? def : off; }
    PvpBanPick& side(bool isOff) { return isOff ? off : def; }

    // Both screens get the same record, and each works out for itself whose turn it is. The links'
    // clocks start at second 1000, so the default end of 1030 leaves the full 30 seconds.
    void pick(bool isOff, uint8_t number, uint32_t endTs = 1030, uint16_t duration = 30) {
        const cs_pvp_bp_pick record{.isOff = isOff, .number = number, .endTs = endTs, .durationSecond = duration};
        off.push_pvp_bp_pick(record);
        def.push_pvp_bp_pick(record);
    }

    /// Hero ids of one character share a hundred: 101 and 102 are two versions of one.
    static uint16_t unique(uint16_t id) { return id / 100; }

    // Links and views stand before the screens that use them, because members are built in the
    // order of their declaration.
    RoomLink offLink, defLink;
    SeenView offView, defView;
    PvpBanPick off, def;
};

void RoomLink::select(uint8_t slot, uint64_t hero, uint8_t, Answer cb) {
    // As on the wire, the rival's push goes out before the answer.
    if (refuse == cs_error::ok) {
        cs_ba_rivalHero record;
        record.index.index = slot;
        // The guid doubles as the hero's id in these tests, so it can be cut down to the id's
        // size.
        record.hero.hero_id = static_cast<uint16_t>(hero);
        room.rivalOf(isOff).push_pvp_bp_heroSelecetd(record);
    }
    cb(Verdict::of(refuse, commonWords));
}

void RoomLink::unselect(uint8_t slot, Answer cb) {
    // The rival hears only of a change that was accepted; a refusal reaches just the player who
    // asked.
    if (refuse == cs_error::ok) room.rivalOf(isOff).push_pvp_bp_heroUnselected({slot});
    cb(Verdict::of(refuse, commonWords));
}

void RoomLink::exchange(uint8_t from, uint8_t to, Answer cb) {
    if (refuse == cs_error::ok) room.rivalOf(isOff).push_pvp_bp_herosExchanged({.index1 = {from}, .index2 = {to}});
    cb(Verdict::of(refuse, commonWords));
}

void RoomLink::ban(const std::vector<uint8_t>& slots, Answer cb) {
    bans.push_back(slots);
    // The ids leave before the answer, as the server takes them away when it consents.
    std::vector<uint16_t> ids;
    // Read from the rival's own boxes, so the slots of the request must be places of his line-up.
    for (const uint8_t slot : slots) ids.push_back(room.rivalOf(isOff).heroes(false)[slot]);
    cb(Verdict::of(refuse));
    if (refuse != cs_error::ok) return;
    // Only the rival is told here. The screen that sent the ban removes the heroes itself when the
    // answer consents.
    for (const uint16_t id : ids) room.rivalOf(isOff).push_pvp_bp_heroBaned(id);
}

void RoomLink::chat(uint8_t emoticon, Answer cb) {
    cb(Verdict());
    room.rivalOf(isOff).push_pvp_chat(emoticon);
}

/// Picks a hero into an own box by taps: the box, then the picker's choice, whose guid is its id here.
bool tapPick(PvpBanPick& screen, SeenView& view, uint8_t slot, uint16_t hero) {
    // Forgets the picker of an earlier tap, which could otherwise pass for this one.
    view.picker.reset();
    screen.clickBox(false, slot);
    // A box that opens no picker fails here too, since an empty optional differs from every slot.
    // A hero refused by the second check leaves its message in the view.
    if (view.picker != slot || !screen.canSelectHero(hero)) return false;
    screen.changeLegion(slot, hero, hero);
    return true;
}

TEST(PvpBanPick, APickTurnIsOnlyTheSideItNames) {
    Room room;
    room.pick(true, 2);
    EXPECT_TRUE(room.off.isMyTurn());
    EXPECT_TRUE(room.offView.start);
    EXPECT_EQ(room.offView.tips, std::vector<std::string>{"pvp_pick_s_index1"});
    EXPECT_EQ(room.offView.status, "battle_embattle_pvp_select_local");
    // Chosen heroes, then the number the turn asks for. The rival's screen shows no counter in
    // this turn.
    EXPECT_EQ(room.offView.counter, "\uFF08<color=#FE1717FF>0</color>/2\uFF09");
    EXPECT_EQ(room.offView.timer, 30u);

    EXPECT_FALSE(room.def.isMyTurn());
    EXPECT_FALSE(room.defView.start);
    EXPECT_EQ(room.defView.tips, std::vector<std::string>{"pvp_pick_t_index1"});
    EXPECT_EQ(room.defView.status, "battle_embattle_pvp_select_remote");
    EXPECT_EQ(room.defView.counter, "");
    // A tap on an own box does nothing while the other side is picking.
    room.def.clickBox(false, 0);
    EXPECT_FALSE(room.defView.picker);
}

TEST(PvpBanPick, APickReachesTheRivalsBoxesAndConfirmingAsksForWhatIsMissing) {
    Room room;
    room.pick(true, 3);
    ASSERT_TRUE(tapPick(room.off, room.offView, 0, 101));
    ASSERT_TRUE(tapPick(room.off, room.offView, 4, 201));
    EXPECT_EQ(room.def.heroes(true)[0], 101);
    EXPECT_EQ(room.def.heroes(true)[4], 201);
    EXPECT_EQ(room.offView.counter, "\uFF08<color=#FE1717FF>2</color>/3\uFF09");

    room.offView.sayYes = false;
    room.off.pressStart();
    EXPECT_EQ(room.offView.asked, "ui_battle_embattle_netRequest_pvp_bp_select");
    // Three asked for and two picked leave one missing. The answer is No, so the turn is not
    // ended.
    EXPECT_EQ(room.offView.askedArg, 1u);
    EXPECT_EQ(room.offLink.skips, 0);

    // The view would still say No, so the skip counted below proves that a complete turn ends
    // without a question.
    ASSERT_TRUE(tapPick(room.off, room.offView, 9, 301));
    room.offView.asked.clear();
    room.off.pressStart();
    EXPECT_EQ(room.offView.asked, "");
    EXPECT_EQ(room.offLink.skips, 1);
    EXPECT_FALSE(room.offView.start);

    // A hero of an earlier turn can be neither replaced nor moved.
    room.pick(true, 1);
    room.offView.picker.reset();
    room.off.clickBox(false, 0);
    EXPECT_FALSE(room.offView.picker);
    EXPECT_FALSE(room.off.canDrag(0));
}

TEST(PvpBanPick, EveryVersionOfAPickedOrBannedCharacterIsRefused) {
    Room room;
    room.pick(true, 1);
    ASSERT_TRUE(tapPick(room.off, room.offView, 0, 101));
    room.pick(false, 1);
    // 102 shares its character with 101, which the rival holds: both give 1 when divided by 100.
    EXPECT_FALSE(room.def.canSelectHero(102));
    EXPECT_EQ(room.defView.messages.back(), "battle_embattle_selectHeroUniqueError1");

    // One ban allowed and one mark set, so the start sends it without asking.
    room.def.push_pvp_bp_ban({.number = 1, .endTs = 1030, .durationSecond = 30});
    room.def.clickBox(true, 0);
    room.def.pressStart();
    EXPECT_EQ(room.off.heroes(false)[0], 0);
    EXPECT_EQ(room.def.heroes(true)[0], 0);
    room.pick(true, 1);
    // The ban outlasts the hero's removal and binds his former owner too. The message now differs
    // from the one for a character merely picked.
    EXPECT_FALSE(room.off.canSelectHero(102));
    EXPECT_EQ(room.offView.messages.back(), "battle_embattle_selectHeroUniqueError2");
    EXPECT_TRUE(room.off.canSelectHero(201));
}

TEST(PvpBanPick, BanMarksStopAtTheAllowedNumberAndToggle) {
    Room room;
    room.pick(true, 3);
    // Fills slots 0, 1 and 2 with heroes 100, 200 and 300.
    for (const uint8_t slot : {0, 1, 2}) ASSERT_TRUE(tapPick(room.off, room.offView, slot, 100 * (slot + 1)));
    room.def.push_pvp_bp_ban({.number = 2, .endTs = 1030, .durationSecond = 30});
    EXPECT_EQ(room.defView.tips.back(), "pvp_ban_t_index1");
    EXPECT_EQ(room.defView.status, "battle_embattle_pvp_ban_local");

    room.def.clickBox(true, 0);
    room.def.clickBox(true, 1);
    // Two marks are already set, so the third tap changes nothing; the next tap, on a marked box,
    // takes its mark away.
    room.def.clickBox(true, 2);
    EXPECT_EQ(*room.def.banMarks(), (std::vector<uint8_t>{0, 1}));
    EXPECT_FALSE(room.defView.marks[2]);
    room.def.clickBox(true, 0);
    EXPECT_EQ(*room.def.banMarks(), (std::vector<uint8_t>{1}));
    EXPECT_EQ(room.defView.counter, "\uFF08<color=#FE1717FF>1</color>/2\uFF09");

    // One mark of two asks about the one missing. The view says Yes, so the ban goes out with slot
    // 1 alone and takes hero 200.
    room.def.pressStart();
    EXPECT_EQ(room.defView.asked, "ui_battle_embattle_netRequest_pvp_bp_ban_error");
    EXPECT_EQ(room.defView.askedArg, 1u);
    EXPECT_EQ(room.defLink.bans, (std::vector<std::vector<uint8_t>>{{1}}));
    EXPECT_EQ(room.off.heroes(false)[1], 0);
    EXPECT_EQ(room.off.bannedHeroes(), std::vector<uint16_t>{200});
    EXPECT_EQ(room.def.bannedHeroes(), std::vector<uint16_t>{200});
}

TEST(PvpBanPick, ARefusedBanLeavesEveryHeroAndNoMark) {
    Room room;
    room.pick(true, 1);
    ASSERT_TRUE(tapPick(room.off, room.offView, 3, 101));
    room.def.push_pvp_bp_ban({.number = 1, .endTs = 1030, .durationSecond = 30});
    room.def.clickBox(true, 3);
    room.defLink.refuse = cs_error::invalid_xxx;
    room.def.pressStart();
    EXPECT_EQ(room.defView.messages.back(), "ui_failTips_invalid_xxx");
    EXPECT_FALSE(room.defView.marks[3]);
    EXPECT_EQ(room.def.heroes(true)[3], 101);
    EXPECT_TRUE(room.def.bannedHeroes().empty());
    // The ban turn is over even though the ban was refused, so there is no list of marks, not even
    // an empty one.
    EXPECT_FALSE(room.def.banMarks());
}

TEST(PvpBanPick, RefusedSelectUnselectAndExchangeChangeNothing) {
    Room room;
    room.pick(true, 2);
    ASSERT_TRUE(tapPick(room.off, room.offView, 0, 101));
    room.offLink.refuse = cs_error::invalid_xxx;
    // A new pick, a removal and a move are refused in turn, which makes three messages. The
    // waiting cover has to go after a refusal as well.
    room.off.changeLegion(1, 201, 201);
    room.off.changeLegion(0, std::nullopt);
    room.off.drop(0, 5);
    EXPECT_EQ(room.offView.messages, std::vector<std::string>(3, "ui_failTips_common_invalid_xxx"));
    EXPECT_EQ(room.off.heroes(false)[0], 101);
    EXPECT_EQ(room.off.heroes(false)[1], 0);
    EXPECT_EQ(room.off.curSelectNum(), 1);
    EXPECT_FALSE(room.offView.waiting);
    // A pick after its turn is a common tip, which the session tells, and none of the pick's own.
    room.offLink.refuse = cs_error::COMMON_TIPS_invalid_request;
    room.off.changeLegion(1, 201, 201);
    EXPECT_EQ(room.offView.messages.size(), 3U);

    room.offLink.refuse = cs_error::ok;
    // Slot 5 is empty, so the exchange is a simple move, and the rival sees it in the same slot.
    room.off.drop(0, 5);
    EXPECT_EQ(room.off.heroes(false)[5], 101);
    EXPECT_EQ(room.def.heroes(true)[5], 101);
    // Replacing a hero in an occupied box does not raise the count of picks, and it frees the
    // replaced character for the rival.
    room.off.changeLegion(5, 301, 301);
    EXPECT_EQ(room.def.heroes(true)[5], 301);
    EXPECT_EQ(room.off.curSelectNum(), 1);
    EXPECT_TRUE(room.def.canSelectHero(101));
}

TEST(PvpBanPick, TheCountdownEndsTheTurnWithoutSendingTheMarks) {
    struct Case {
        uint32_t endTs;
        uint16_t duration;
        uint32_t seconds;
    };
    // The server's clock reads 1000.
    for (const Case& c : {Case{1030, 20, 20}, Case{1010, 20, 10}, Case{990, 20, 0}, Case{1000, 20, 0}}) {
        EXPECT_EQ(PvpBanPick::turnSeconds(c.endTs, c.duration, 1000), c.seconds) << c.endTs;
    }

    Room room;
    room.pick(true, 1);
    ASSERT_TRUE(tapPick(room.off, room.offView, 0, 101));
    // Ends two seconds after the clock's 1000, so two steps of one second use it up.
    room.def.push_pvp_bp_ban({.number = 1, .endTs = 1002, .durationSecond = 30});
    room.def.clickBox(true, 0);
    EXPECT_TRUE(room.defView.marks[0]);
    EXPECT_NE(room.defView.counter.find(">1</color>/1"), std::string::npos);
    room.defLink.now += 1000;
    room.def.tick();
    EXPECT_EQ(room.defView.timer, 1u);
    room.defLink.now += 1000;
    room.def.tick();
    EXPECT_EQ(room.defView.timer, 0u);
    EXPECT_FALSE(room.def.isMyTurn());
    EXPECT_FALSE(room.defView.start);
    EXPECT_FALSE(room.defView.marks[0]);
    EXPECT_EQ(room.defView.counter.find(">1</color>"), std::string::npos) << "the counter claims no ban unsent";
    room.def.clickBox(true, 0);
    EXPECT_FALSE(room.defView.marks[0]) << "a turn that is over takes no mark";
    // The start button is dead after the countdown: the mark that was set in time is not sent
    // either.
    room.def.pressStart();
    EXPECT_TRUE(room.defLink.bans.empty());

    // A turn that is over when its push arrives is over at once.
    room.pick(true, 1, 990);
    EXPECT_FALSE(room.off.isMyTurn());
    EXPECT_EQ(room.offView.timer, 0u);
}

TEST(PvpBanPick, TheCountdownEndsAtTheServersEndOfTheTurnHoweverLateItsPushCame) {
    // The server ends the turn at 1030; its push reaches the screen this much into the second after 1000.
    for (const uint64_t late : {0, 300, 999}) {
        Room room;
        room.defLink.now = 1'000'000 + late;
        room.pick(false, 1, 1030, 30);
        ASSERT_TRUE(room.def.isMyTurn()) << late;
        EXPECT_EQ(room.defView.timer, 30u) << late;
        // The next tick falls on the server's next full second: a push 300 ms late leaves 0.7
        // seconds until then, one 999 ms late only 0.001.
        EXPECT_DOUBLE_EQ(room.def.secondsToNextTick(), late == 0 ? 1.0 : (1000 - late) / 1000.0) << late;
        // One millisecond before the end a whole second is still shown, because the rest is
        // rounded up; at 1030 exactly the turn is over.
        room.defLink.now = 1'029'999;
        room.def.tick();
        EXPECT_EQ(room.defView.timer, 1u) << late;
        EXPECT_TRUE(room.def.isMyTurn()) << "a pick in the turn's last moment is still in time; " << late;
        room.defLink.now = 1'030'000;
        room.def.tick();
        EXPECT_FALSE(room.def.isMyTurn()) << "over with the server's turn; " << late;
        EXPECT_EQ(room.defView.timer, 0u) << late;
    }
}

TEST(PvpBanPick, TheNextTurnEndsABanTurnWhoseMarksWereNotSent) {
    // The server's next turn may arrive before the local countdown has run out: the marks left are never sent.
    for (const bool nextIsBan : {false, true}) {
        Room room;
        room.pick(true, 1);
        ASSERT_TRUE(tapPick(room.off, room.offView, 0, 101));
        room.def.push_pvp_bp_ban({.number = 1, .endTs = 1030, .durationSecond = 30});
        room.def.clickBox(true, 0);
        ASSERT_TRUE(room.defView.marks[0]);
        if (nextIsBan) {
            room.def.push_pvp_bp_ban({.number = 1, .endTs = 1030, .durationSecond = 30});
        } else {
            room.pick(false, 1);
        }
        EXPECT_FALSE(room.defView.marks[0]) << nextIsBan;
        // Stops the test before the list is opened below. A new ban turn starts with an empty
        // list, a pick turn has none.
        ASSERT_TRUE(room.def.banMarks().has_value() == nextIsBan) << nextIsBan;
        if (nextIsBan) EXPECT_TRUE(room.def.banMarks()->empty());
        EXPECT_EQ(room.defView.counter.find(">1</color>/1"), std::string::npos) << nextIsBan;
        // The mark of the earlier turn must not slip into this one, although the view would say
        // Yes to a question.
        room.def.pressStart();
        EXPECT_TRUE(room.defLink.bans.empty()) << nextIsBan;
        EXPECT_EQ(room.def.heroes(true)[0], 101) << "the rival's hero stays, unbanned";
    }
}

TEST(PvpBanPick, TheRivalsTurnTakesTheStartButtonFromAnOwnTurnStillCountingDown) {
    // The server may move on before the local countdown has run out, its clock a little ahead of ours.
    for (const bool ownTurnIsBan : {false, true}) {
        Room room;
        room.pick(true, 1);
        ASSERT_TRUE(tapPick(room.off, room.offView, 0, 101));
        if (ownTurnIsBan) {
            room.def.push_pvp_bp_ban({.number = 1, .endTs = 1030, .durationSecond = 30});
        } else {
            room.pick(false, 1);
        }
        room.def.tick();
        ASSERT_TRUE(room.defView.start) << ownTurnIsBan;
        // The own turn must really be running, with its button shown, or its disappearance
        // afterwards would prove nothing.
        ASSERT_GT(room.def.secondsLeft(), 0u) << ownTurnIsBan;

        room.pick(true, 2);
        EXPECT_FALSE(room.def.isMyTurn()) << ownTurnIsBan;
        EXPECT_FALSE(room.defView.start) << "End Turn is gone in the rival's turn; " << ownTurnIsBan;
        EXPECT_EQ(room.defView.status, "battle_embattle_pvp_select_remote") << ownTurnIsBan;
        // Pressing the start now must send neither a skip nor a ban, whichever kind the own turn
        // was.
        room.def.pressStart();
        EXPECT_EQ(room.defLink.skips, 0) << ownTurnIsBan;
        EXPECT_TRUE(room.defLink.bans.empty()) << ownTurnIsBan;
        EXPECT_TRUE(room.offView.start) << "the rival's own button is his; " << ownTurnIsBan;
    }
}

TEST(PvpBanPick, PushedSlotsBeyondTheLineUpAreRefused) {
    Room room;
    const ExpectedError logged("beyond the line-up");
    cs_ba_rivalHero record;
    // Slots run from 0 to 14, so 15 is the first beyond them.
    record.index.index = 15;
    record.hero.hero_id = 101;
    room.off.push_pvp_bp_heroSelecetd(record);
    room.off.push_pvp_bp_heroUnselected({200});
    // One valid slot is not enough; the exchange is refused as a whole.
    room.off.push_pvp_bp_herosExchanged({.index1 = {0}, .index2 = {15}});
    EXPECT_TRUE(room.off.selectedHeroes().empty());
    // The refused push must not leave the character marked as taken.
    EXPECT_TRUE(room.off.canSelectHero(101));
    EXPECT_EQ(logged.count(), 3);
}

TEST(PvpBanPick, EmoticonsShowAtOnceAtHomeAndThroughTheRoomAtTheRival) {
    Room room;
    room.off.sendEmoticon(2);
    // This second call shows on neither screen.
    room.off.sendEmoticon(0);
    EXPECT_EQ(room.offView.emoticons, (std::vector<std::pair<bool, uint8_t>>{{true, 2}}));
    EXPECT_EQ(room.defView.emoticons, (std::vector<std::pair<bool, uint8_t>>{{false, 2}}));
    // From here on this screen no longer shows what the rival sends, so its count stays at one.
    room.def.battleStarted();
    room.off.sendEmoticon(3);
    EXPECT_EQ(room.defView.emoticons.size(), 1u);

    room.off.giveUp();
    // Giving up asks first; the view says Yes, and one request goes out.
    EXPECT_EQ(room.offView.asked, "Battle_PvpBattle_Back_Tips");
    EXPECT_EQ(room.offLink.giveUps, 1);
}

}  // namespace
}  // namespace legions
