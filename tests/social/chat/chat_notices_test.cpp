/*
 * Checks what chat links do when opened and how the town's chat strip draws its lines. A bot keeps
 * and shares a short battle on the server, and its message reaches the player's world channel with
 * a link. Some tests tap that link where its letters are drawn, while others build a payload by
 * hand and open it directly, which reaches cases that no message has prepared. The outcome is a
 * notice, a window or a replay, and the count of requests tells whether the server was asked.
 */
#include <regex>

#include "base/math/random.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/text/label.h"
#include "engine/ui/layout/ui_rect.h"
#include "growth/gear/ui_hero_equip_details.h"
#include "heroes/gear/hero_equip_state.h"
#include "localserver/features/social/chat.h"
#include "localserver/world/bots.h"
#include "protocol/codec/streams.h"
#include "protocol/messages/values.h"
#include "simulation/field/battle_field.h"
#include "simulation/records/battle_records.h"
#include "social/chat/ui_group_chat.h"
#include "support/engine/text_check.h"
#include "support/game/chat_links.h"
#include "support/game/journey.h"
#include "ui/text/rich_text_util.h"

namespace legions {
namespace {

using Request = cs_request_type;

/// A short battle of two small legions.
cs_battle_replay_info skirmish() {
    // The fixed seed gives the same record on every run, so the replay always has the same course
    // and length.
    Random random(7);
    const BattleEDHero ours[] = {{.id = 15001, .level = 30}};
    const BattleEDHero theirs[] = {{.id = 13048, .level = 5}};
    cs_battle_player_info attacker = makeArmy(ours);
    attacker.name = "Red Crane";
    attacker.icon = "portrait_12";
    cs_battle_player_info defender = makeArmy(theirs);
    defender.name = "Bandits";
    defender.icon = "portrait_19";
    return {.bf_info = makeBattleRecord(E_g_battle_type::story_battle, "chibizhizhan", std::move(attacker),
                                        std::move(defender), random)};
}

using Link = cs_chat_link_type;

template <class Record>
Bytes linkOf(Link type, const Record& record) {
    // The layout of a link is one byte for its type, then the encoded record.
    Bytes link = codec::encode(record);
    link.insert(link.begin(), static_cast<uint8_t>(type));
    return link;
}

class ChatNoticeJourney : public Journey {
protected:
    // The node is dereferenced unchecked, so ChatBrief has to be there whenever a link is opened
    // by hand, during a replay too.
    Node& anchor() { return *find("ChatBrief"); }

    void openTheWorldChannel() {
        tap("ChatBrief");
        waitUntil([] { return GroupChat::IsShowing(); }, "the group chat");
        wait(1);
    }

    /// Taps the first link of this id in a message of the world channel, where its letters are.
    void tapLink(const std::string& linkId) { tapChatLink(*this, "worldMsgs", linkId); }

    localserver::Player& crane() { return *server.world().bots().front(); }
};

TEST_F(ChatNoticeJourney, AReplayThatIsNoLongerKeptIsToldFromItsLink) {
    logIn();
    openTheWorldChannel();
    localserver::shareReplay(crane(), localserver::keepLocalReplay(crane(), skirmish()));
    settle();
    // Only the next lookup is refused, so this has to come after the sharing and right before the
    // tap.
    server.refuseNext(Request::lookup_replay, cs_error::battleReplay_share_notFound);
    tapLink("battle_replay");
    waitForText("That battle's record is no longer kept.");
    // A refused lookup must leave the player in the town and start no battle.
    EXPECT_FALSE(BattleMgr::inst());
}

TEST_F(ChatNoticeJourney, ABattleSharedOnTheWorldChannelPlaysFromItsLinkInTheTown) {
    logIn();
    openTheWorldChannel();
    localserver::shareReplay(crane(), localserver::keepLocalReplay(crane(), skirmish()));
    settle();
    EXPECT_TRUE(showsText("Red Crane shares a battle. [Watch it]"));
    tapLink("battle_replay");
    waitUntil([] { return BattleMgr::inst() != nullptr; }, "the replay");
    // This count is the measure for the one below: the link opened inside the battle must be
    // turned down without asking the server again.
    EXPECT_EQ(server.requestCount(Request::lookup_replay), 1);

    // Not from inside a battle; and the alliance's links only say that they are for its members.
    ChatLinkKind::open("battle_replay", LinkPayload(linkOf(Link::battle_replay, cs_msg_battleReplay{})), anchor());
    waitForText("A battle can be watched only in the town.");
    ChatLinkKind::open("union_boss", LinkPayload(linkOf(Link::union_boss, cs_uint32_double{3, 1})), anchor());
    waitForText("You cannot go there during a battle.");
    EXPECT_EQ(server.requestCount(Request::lookup_replay), 1);

    // The replay ends back in the town.
    const int usual = std::exchange(patience, 30 * 300);
    // The manager is tested for null first, as the battle may already be gone when the condition
    // is checked again.
    waitUntil([] { return !BattleMgr::inst() || BattleMgr::inst()->bf().isDecided(); }, "the end of the replay");
    patience = usual;
    tap("leaveReplay");
    waitFor("ChatBrief");
    EXPECT_EQ(BattleMgr::inst(), nullptr);
}

// The town's strip holds one line a message: a share or a long saying that it cannot hold ends in an ellipsis at
// the strip's one size, never squeezed smaller and still cut by the strip's edge.
TEST_F(ChatNoticeJourney, TheBriefEndsALineThatItCannotHoldAtItsOwnSize) {
    logIn();
    localserver::shareReplay(crane(), localserver::keepLocalReplay(crane(), skirmish()));
    localserver::sayOnWorld(crane(), "Who rides with me to the river crossing at dawn? Bring spears and a healer.");
    localserver::sayOnWorld(crane(), "Ready.");
    settle();
    std::vector<Label*> lines;
    for (Node* cell : find("ChatBrief/grid")->children())
        if (cell->activeSelf()) lines.push_back(&cell->child("Content").get<Label>());
    // Guards the erase below, which steps three back from the end and needs at least that many
    // lines.
    ASSERT_GE(lines.size(), 3u);
    // Other messages may stand in the strip already. The last three are the share, the long saying
    // and the short one, in that order.
    lines.erase(lines.begin(), lines.end() - 3);
    for (Label* line : lines) {
        // A label that shrinks its text to fit would have a laid-out size below its own font size.
        EXPECT_EQ(line->layout().fontSize, static_cast<float>(line->fontSize())) << line->shownText();
        EXPECT_LE(line->layout().lines.front().width, line->rect().width() + 0.05f) << line->shownText();
    }
    // Each drawn glyph is a quad of four vertices.
    const auto drawn = [](Label& line) { return line.glyphVertices().size() / 4; };
    // The characters that leave ink: neither spaces nor the no-break space after the channel.
    const auto inked = [](Label& line) {
        const std::string text = std::regex_replace(line.shownText(), std::regex(" |\u00a0"), "");
        // Counts characters, not bytes: in UTF-8 the bytes after the first of a character have the
        // form 10xxxxxx and are passed over. An é is the two bytes C3 A9 and counts once, for C3.
        return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
    };
    EXPECT_TRUE(lines[0]->shownText().ends_with("shares a battle. [Watch it]")) << lines[0]->shownText();
    // shownText still holds the whole saying, so a cut shows as fewer glyphs than characters.
    EXPECT_LT(drawn(*lines[1]), inked(*lines[1])) << "the long saying is cut";
    EXPECT_EQ(drawn(*lines[2]), inked(*lines[2])) << "a short one reads whole";
    for (const TextFault& fault : findTextFaults()) {
        // The search covers the whole screen, but only faults inside the strip fail this test.
        if (fault.node.find("ChatBrief") != std::string::npos) ADD_FAILURE() << fault.describe();
    }
}

TEST_F(ChatNoticeJourney, TheLinksOfAnAllianceAreForItsMembers) {
    logIn();
    ChatLinkKind::open("union_redpacket", LinkPayload(linkOf(Link::union_redpacket, cs_uint32{})), anchor());
    waitForText("Only the members of an alliance can open this.");
    // Both links answer with the same words, so the first notice gets time to go before the second
    // is waited for.
    settle();
    ChatLinkKind::open("union_boss", LinkPayload(linkOf(Link::union_boss, cs_uint32_double{3, 1})), anchor());
    waitForText("Only the members of an alliance can open this.");
}

TEST_F(ChatNoticeJourney, AnEquipmentLinkOpensThePieceAsItsSharerHasIt) {
    logIn();
    // The piece exists only in the link, not among the player's own gear, so the level and the
    // star value that the window shows can come only from the payload.
    const cs_hero_equip sword{.guid = 77, .id = 2401, .level = 7, .star_value = 1};
    ChatLinkKind::open("equip", LinkPayload(linkOf(Link::equip, sword)), anchor());
    const EquipPtr& shown = waitFor("UI_HeroEquipmentDetails/EquipDetails").get<UI_HeroEquipDetails>().equip();
    // Stops before the pointer is used if the window opened without a piece.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->level(), 7);
    EXPECT_EQ(shown->starValue(), 1);
}

}  // namespace
}  // namespace legions
