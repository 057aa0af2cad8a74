/*
 * Drives the chat's share window by taps and checks the input field, the request sent and what a
 * second client hears. A share leaves a placeholder in the text, "#[" for an emoji and "$[" for a
 * link, while the linked object travels beside the text in link_obj: for a hero, one kind byte and
 * then the encoded hero. The fixture opens the group chat first, because the share button stands
 * in it. The last test goes round the window and builds such a link by hand.
 */
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/social/chat.h"
#include "localserver/world/bots.h"
#include "player/cells/item_se_rs_list.h"
#include "player/items/item_state.h"
#include "protocol/codec/streams.h"
#include "social/chat/ui_group_chat.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "ui/text/rich_text_util.h"

namespace legions {
namespace {

using Request = cs_request_type;

class ChatShareJourney : public Journey {
protected:
    // Taps no channel tab, so the tests talk on whichever channel the chat opens with.
    void openTheWorldChannel() {
        tap("ChatBrief");
        waitUntil([] { return GroupChat::IsShowing(); }, "the group chat");
        wait(1);
    }

    // The page is chosen by its visible label, and the window stays open for the caller to tap a
    // cell.
    void openTheShareWindow(const std::string& page) {
        tap("UI_GroupChat/shareBtn");
        waitFor("UI_SocialShare");
        settle();
        tapText(page);
        settle();
    }

    // Gives the raw text, in which placeholders still stand as "#[...]" or "$[...]".
    std::string field() { return textOf("UI_GroupChat/RichInput"); }
};

TEST_F(ChatShareJourney, AHeroSharedFromTheWindowGoesAsALinkThatBothSidesSee) {
    logIn();
    BareClient bob(server, "veteran2");
    bob.logIn();
    openTheWorldChannel();
    openTheShareWindow("Emoji");
    tap("UI_SocialShare/cell(Clone)");
    settle();
    EXPECT_FALSE(isShown("UI_SocialShare"));
    EXPECT_TRUE(field().starts_with("#[")) << field();

    // Typing replaces what the field held: the emoji tag is gone, and the text checked below
    // starts with "Look ".
    type("UI_GroupChat/RichInput", "Look ");
    openTheShareWindow("Heroes");
    tap("UI_SocialShare/Scroller/ItemCell#0");
    settle();
    EXPECT_FALSE(isShown("UI_SocialShare"));
    const std::string text = field();
    ASSERT_TRUE(text.starts_with("Look $[")) << text;
    // "Look $[" takes 7 characters and the closing "]" one more, so "Look $[Ann]", 11 long, gives
    // 3 characters from position 7: "Ann".
    const std::string shown = text.substr(7, text.size() - 8);

    tap("UI_GroupChat/sendBtn");
    settle();
    const auto sent = server.requests<Request::send_groupchat>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].link_obj.front(), static_cast<uint8_t>(cs_chat_link_type::hero));
    EXPECT_TRUE(showsText("[" + shown + "]"));

    const auto heard = bob.heard<cs_s_push_type::groupchat_msg>();
    ASSERT_EQ(heard.size(), 1u);
    const Bytes& link = heard[0].msg.link_obj;
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(link.front(), static_cast<uint8_t>(cs_chat_link_type::hero));
    cs_hero_full_info hero;
    // The kind byte is no part of the encoded hero, so decoding starts one byte after it.
    ASSERT_TRUE(codec::decode(std::span(link).subspan(1), hero));
    const HeroState linked(hero);
    const std::string key = std::get<std::string>(linked.GetCommonInfo(CommonInfoType::nameKey));
    // The wire carries the hero's name key, not the name the sender saw in his field, so each
    // reader's client has to turn the key into a name.
    EXPECT_EQ(heard[0].msg.content, "Look $[" + key + "]");

    // What the reader's client makes of it: the hero's name as a link. This one is no fighting hero, and opens a tip.
    const std::string shownToReaders = RichTextUtil::ParseChatTag(heard[0].msg.content, LinkPayload(link), "", false);
    EXPECT_NE(shownToReaders.find("<link=hero>[" + shown + "]</link>"), std::string::npos) << shownToReaders;
    ASSERT_NE(linked.type(), E_g_hero_type::normal);
    ChatLinkKind::open("hero", LinkPayload(link), *find("UI_GroupChat"));
    waitFor("TipsBlockPanel");
}

TEST_F(ChatShareJourney, ALaterShareTakesThePlaceOfTheFirstAndAPlaceholderDeletedByHandSendsNoLink) {
    logIn();
    openTheWorldChannel();
    type("UI_GroupChat/RichInput", "Mine: ");
    openTheShareWindow("Heroes");
    tap("UI_SocialShare/Scroller/ItemCell#0");
    settle();
    openTheShareWindow("Equipment");
    tap("UI_SocialShare/Scroller/ItemCell#0");
    settle();
    const std::string text = field();
    // The first and the last "$[" at one position mean that the second share added no second
    // placeholder.
    EXPECT_EQ(text.find("$["), text.rfind("$[")) << text;
    tap("UI_GroupChat/sendBtn");
    settle();
    auto sent = server.requests<Request::send_groupchat>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].link_obj.front(), static_cast<uint8_t>(cs_chat_link_type::equip));

    openTheShareWindow("Heroes");
    tap("UI_SocialShare/Scroller/ItemCell#0");
    settle();
    // Typing over the field removes the placeholder. The input also drops "<", ">" and the whole
    // "[N]", so "</b>" is left as "/b".
    type("UI_GroupChat/RichInput", "<b>No [N]link</b> after all");
    EXPECT_EQ(field(), "bNo link/b after all");
    tap("UI_GroupChat/sendBtn");
    settle();
    sent = server.requests<Request::send_groupchat>();
    ASSERT_EQ(sent.size(), 2u);
    // The hero was chosen, but without its placeholder in the text the link must not go out with
    // the line.
    EXPECT_TRUE(sent[1].link_obj.empty());
    EXPECT_EQ(sent[1].content, "bNo link/b after all");
}

TEST_F(ChatShareJourney, AnEmojiCountsTwoAndIsTakenWhileTheTextIsBelowTheLimit) {
    server.player().state.mails.mails.clear();
    logIn();
    // A talk's input reads the limit when the talk opens.
    g_global_var_k.put({.id = idOf(E_g_global_var::chat_char_limit), .val_int = 10});
    // The whisper gives the player a talk that the tip can open, and it comes after the limit is
    // set to 10.
    localserver::whisper(*server.world().bots().front(), server.player(), "Hello there");
    settle();
    tap("SocialTip");
    waitFor("UI_Social/Whisper");
    settle();
    const auto share = [this](const std::string& page, const std::string& cell) {
        tap("UI_Social/Whisper/shareBtn");
        waitFor("UI_SocialShare");
        settle();
        tapText(page);
        settle();
        tap("UI_SocialShare/" + cell);
        settle();
    };
    type("UI_Social/Whisper/RichInput", "123456789");
    // Nine characters are below the limit of 10, so the emoji is taken although its two bring the
    // count to 11.
    share("Emoji", "cell(Clone)");
    const std::string withOne = textOf("UI_Social/Whisper/RichInput");
    EXPECT_TRUE(withOne.starts_with("123456789#[")) << withOne;
    // Eleven now: neither another emoji nor a link gets in.
    share("Emoji", "cell(Clone)");
    share("Heroes", "Scroller/ItemCell#0");
    EXPECT_EQ(textOf("UI_Social/Whisper/RichInput"), withOne);
}

TEST_F(ChatShareJourney, TheItemPagesListOnlyItemsHeldOfTheirKindAndAnEmptyCellChoosesNothing) {
    const auto piece = std::ranges::find_if(
        g_item_k, [](const g_item& row) { return E_g_item_type{row.type} == E_g_item_type::hero_piece; });
    ASSERT_NE(piece, g_item_k.end());
    // All hero pieces held are removed and one stack of 2 is put in before the login, so the
    // shards page has exactly one filled cell, whatever the sample player owned.
    std::erase_if(server.player().state.items, [](const cs_item& item) {
        return E_g_item_type{g_item_k.at(item.id).type} == E_g_item_type::hero_piece;
    });
    server.player().state.items.push_back({piece->id, 2});
    logIn();
    openTheWorldChannel();
    // Padding cells have Data without a State and are skipped. The component sits on the parent of
    // each ItemCell node.
    const auto listed = [this] {
        std::vector<ItemPtr> items;
        for (Node* cell : findAll("UI_SocialShare/Scroller/ItemCell")) {
            const auto& data = cell->parent()->get<UI_ItemCell>().Data;
            if (data && data->State) items.push_back(data->as<ItemState>());
        }
        return items;
    };
    const struct {
        const char* page;
        std::function<bool(const ItemState&)> fits;
    } pages[] = {
        {"Hero shards", [](const ItemState& item) { return item.type() == E_g_item_type::hero_piece; }},
        {"Props", [](const ItemState& item) { return item.PageStat() && item.PageStat()->id == 1; }},
        {"Shards", [](const ItemState& item) { return item.PageStat() && item.PageStat()->id == 2; }},
    };
    for (const auto& each : pages) {
        openTheShareWindow(each.page);
        const auto items = listed();
        // An empty page would pass the loop below without checking a single item.
        EXPECT_FALSE(items.empty()) << each.page;
        for (const ItemPtr& item : items) {
            ASSERT_NE(item, nullptr) << each.page;
            EXPECT_TRUE(item->IsHave() && each.fits(*item)) << each.page << " " << item->id();
        }
        closeWindow();
    }

    // The grid is padded: a tap on an empty cell keeps the window open.
    openTheShareWindow("Hero shards");
    ASSERT_EQ(listed().size(), 1u);
    // These nodes carry the UI_ItemCell themselves, so padding cells can be found and tapped here.
    const auto cells = findAll("UI_SocialShare/Scroller/cells/ListItem");
    const auto empty = std::ranges::find_if(cells, [](Node* cell) {
        const auto& data = cell->get<UI_ItemCell>().Data;
        return data && !data->State;
    });
    ASSERT_NE(empty, cells.end());
    tap(**empty);
    settle();
    EXPECT_TRUE(isShown("UI_SocialShare"));
    EXPECT_EQ(field().find("$["), std::string::npos);
}

TEST_F(ChatShareJourney, ALinkedHeroOpensAsTheSharerHasItAndAnUnknownLinkOpensNothing) {
    logIn();
    localserver::Player& sharer = server.player("veteran2");
    // A fighting hero is needed, as a link to one opens UI_HeroDetails, where the hero of the
    // first test opened a tip.
    const cs_hero& fighter = *std::ranges::find_if(sharer.state.heros, [](const cs_hero& hero) {
        return E_g_hero_type{g_hero_k.at(hero.id).type} == E_g_hero_type::normal;
    });
    Bytes link = codec::encode(localserver::fullInfoOf(sharer, fighter));
    // Puts the kind byte in front, the same layout that a shared hero has in link_obj.
    link.insert(link.begin(), static_cast<uint8_t>(cs_chat_link_type::hero));
    // The payload is a good hero link, so only the kind's name keeps the details shut. This is
    // checked before the "hero" kind opens them.
    ChatLinkKind::open("none", LinkPayload(link), *find("ChatBrief"));
    ChatLinkKind::open("item", LinkPayload(link), *find("ChatBrief"));
    settle();
    EXPECT_FALSE(isShown("UI_HeroDetails"));
    ChatLinkKind::open("hero", LinkPayload(link), *find("ChatBrief"));
    waitFor("UI_HeroDetails");
}

}  // namespace
}  // namespace legions
