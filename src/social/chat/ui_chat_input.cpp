/*
 * Turns typing, emoji tags and one shared thing into the text and the record that a chat window
 * sends. A change of the field runs through OnInputValueChanged, which strips markup, draws the
 * preview and takes the character count that the other methods hold against the limit. Typed
 * characters are judged one by one in OnValidateInput, and OnTyped tidies up when the run ends. A
 * shared thing lives in two places until it is sent, as a placeholder in the text and as state
 * beside it, and the send goes by whether the two still agree.
 */
#include "social/chat/ui_chat_input.h"

#include <array>
#include <utility>

#include "base/text/names.h"
#include "base/text/unicode.h"
#include "core/text/string_util.h"
#include "core/time/server_clock.h"
#include "engine/object/node.h"
#include "engine/ui/controls/text_field.h"
#include "player/items/social_share_data.h"
#include "social/chat/linked_thing.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The brackets of markup, a line break and the markers that the texts expand.
constexpr std::array<std::string_view, 9> shieldChars = {"<", ">", "\n", "[NBS]", "[BS]", "[C]", "[QM]", "[N]", "[T]"};

// Repeats until a whole pass removes nothing, because a removal can join the halves of another
// marker: "[N[T]]" loses "[T]" and becomes "[N]", which only the second pass catches. The result
// therefore holds none of the markers, and cleaning it again changes nothing.
std::string withoutShieldChars(std::string text) {
    for (bool removed = true; removed;) {
        removed = false;
        for (const std::string_view shield : shieldChars) {
            for (auto at = text.find(shield); at != std::string::npos; at = text.find(shield)) {
                text.erase(at, shield.size());
                removed = true;
            }
        }
    }
    return text;
}

// The three kinds of goods share the item link. An emoji has no link, since it goes into the text
// as a tag.
cs_chat_link_type linkTypeOf(ChatShareType type) {
    switch (type) {
        case ChatShareType::hero: return cs_chat_link_type::hero;
        case ChatShareType::heroPiece:
        case ChatShareType::prop:
        case ChatShareType::piece: return cs_chat_link_type::item;
        case ChatShareType::equip: return cs_chat_link_type::equip;
        case ChatShareType::treasure: return cs_chat_link_type::treasure;
        case ChatShareType::emoji: break;
    }
    return cs_chat_link_type::none;
}

}  // namespace

LEGIONS_COMPONENT(UI_ChatInput);

void UI_ChatInput::describe(Fields& f) {
    f.field("RichInput", RichInput);
    f.field("InputShowComp", InputShowComp);
    f.method("OnButtonSendText", &UI_ChatInput::OnButtonSendText);
    f.method("OnButtonShare", &UI_ChatInput::OnButtonShare);
}

// The chat is kept as a bare pointer and must outlive the input. The last call counts what the
// field already holds; until this method has run the limit is 0, so neither an emoji nor a link is
// added.
void UI_ChatInput::Initialize(IChat& chat) {
    _chatInst = &chat;
    limitCharacters = TableUtil::GetGlobalVarInt(E_g_global_var::chat_char_limit);
    RichInput->onValueChanged.replace(this, [this](const std::string& text) { OnInputValueChanged(text); });
    RichInput->setValidator(
        [this](const std::string& text, int index, char32_t added) { return OnValidateInput(text, index, added); });
    RichInput->onTyped.replace(this, [this](const std::string& text) { OnTyped(text); });
    OnInputValueChanged(RichInput->text());
}

// Returns the character to accept it or 0 to refuse it. A refusal at the limit also refuses the
// rest of the run until OnTyped; a character that cannot be drawn is dropped alone.
char32_t UI_ChatInput::OnValidateInput(const std::string& text, int index, char32_t added) {
    // A character that no font draws would reach every reader as an empty box.
    if (cutTyping || !isDrawnCharacter(added)) return 0;
    // The index counts UTF-16 units, while the offsets into this string below are bytes.
    const std::string before = utf16Substring(text, 0, index);
    // An emoji's tag counts as the picture that it becomes, however many letters spell it: the letters that go on
    // spelling it or close it are taken while the picture fits.
    const auto open = RichTextUtil::OpenEmojiTag(before);
    // The digit test comes first, so the cast to char only ever sees ASCII.
    const bool digit = added >= U'0' && added <= U'9';
    const bool spellsTag = open && ((digit && RichTextUtil::OpenEmojiTag(before + static_cast<char>(added))) ||
                                    (added == U']' && RichTextUtil::ClosesEmojiTag(before)));
    const int spelt = open ? utf16Length(std::string_view(before).substr(*open)) : 0;
    // Takes the letters of the open tag out of the count and puts the picture in. Say the limit is
    // 50, the count 50, three letters of a tag are typed and a picture counts 2: 50 - 3 + 2 = 49,
    // so the tag may go on although the field is full.
    const bool pictureFits = totalCharacterCount - spelt + RichTextUtil::EmojiCharacterCount <= limitCharacters;
    if (spellsTag && pictureFits) return added;
    if (totalCharacterCount < limitCharacters) return added;
    cutTyping = true;
    // The cut falls before a tag that does not fit whole, as the emoji panel adds none that does not: half of one
    // would reach every reader as its letters.
    if (open && digit) openTagAtCut = std::pair(*open, before.size());
    // Here only the "#" has been typed. For "hi#" and a refused "[" the range is 2 to 3, and
    // OnTyped leaves "hi".
    if (added == U'[' && before.ends_with('#')) openTagAtCut = std::pair(before.size() - 1, before.size());
    return 0;
}

// Lets typing go on again, then cuts the marked bytes and keeps what stands behind them: "hi#[1
// yo" with the range 2 to 5 becomes "hi yo". The range is taken out before setText, so a nested
// call finds nothing left to cut.
void UI_ChatInput::OnTyped(const std::string& text) {
    cutTyping = false;
    if (!openTagAtCut) return;
    const auto [from, to] = *std::exchange(openTagAtCut, std::nullopt);
    RichInput->setText(text.substr(0, from) + text.substr(to));
}

// A text that needed cleaning is put back and left at that; the counting relies on the change that
// setText raises, which arrives with the cleaned text and so does not loop.
void UI_ChatInput::OnInputValueChanged(const std::string& text) {
    const std::string cleaned = withoutShieldChars(text);
    if (cleaned != text) return RichInput->setText(cleaned);
    const LinkObject link = curShareState ? LinkObject(*curShareState) : LinkObject();
    const std::string preview = RichTextUtil::ParseChatTag(text, link, {}, false);
    // Read straight after the parse that leaves it there; another parse in between could replace
    // it.
    totalCharacterCount = RichTextUtil::TotalCharacterCount;
    if (InputShowComp) InputShowComp->setMarkup(preview);
}

// The tag goes to the end of the text, not to the caret: the name "12" adds "#[12]".
void UI_ChatInput::AppendEmoji(const std::string& name) {
    if (totalCharacterCount >= limitCharacters) return;
    RichInput->setText(RichInput->text() + "#[" + name + "]");
}

// The name is copied before the thing is moved away. The state is set before SetLink, whose change
// of the text draws a preview from it.
void UI_ChatInput::Share(cs_chat_link_type type, LinkedThing thing, Bytes record) {
    curChatLinkType = type;
    const std::string shown = thing.name;
    curShareState = std::move(thing);
    curShareRecord = std::move(record);
    SetLink(shown);
}

// The callback is bound to this input's life, as the share window may answer after the input is
// gone.
void UI_ChatInput::OnButtonShare() {
    SocialShareData data;
    data.OnChooseCallback = whileAlive(this, [this](ChatShareType type, std::shared_ptr<IComItemInfo> thing,
                                                    const std::string& text) { OnChooseShare(type, thing, text); });
    UIWindowMgr::open("UI_SocialShare", data);
}

// For an emoji the text is its name and the thing is not looked at. A null thing, or one that
// cannot be shared, fails the cast and is ignored.
void UI_ChatInput::OnChooseShare(ChatShareType type, const std::shared_ptr<IComItemInfo>& thing,
                                 const std::string& text) {
    if (type == ChatShareType::emoji) return AppendEmoji(text);
    const auto* shared = dynamic_cast<const ISocialShareData*>(thing.get());
    if (!shared) return;
    Share(linkTypeOf(type), linkedThingOf(*thing, text),
          std::visit([](const auto& record) { return codec::encode(record); }, shared->GetShareData()));
}

/// The text keeps one placeholder: a new thing takes the place of the last.
void UI_ChatInput::SetLink(const std::string& shown) {
    // Must be built just as ParseNameToLocalTextKey builds it, or the send would not find the link
    // and would drop it.
    const std::string placeholder = "$[" + StringUtil::Wildcard(shown) + "]";
    std::string text = RichInput->text();
    if (curLink.empty()) {
        if (totalCharacterCount >= limitCharacters) return;
        curLink = placeholder;
        return RichInput->setText(text + placeholder);
    }
    if (const auto at = text.find(curLink); at != std::string::npos) text.replace(at, curLink.size(), placeholder);
    curLink = placeholder;
    RichInput->setText(text);
}

/// The shown name goes as its key, so that every reader sees it in his own language.
std::string UI_ChatInput::ParseNameToLocalTextKey(const std::string& text) {
    // Replaces the first placeholder with one that holds the name's key. If the player has edited
    // or deleted it, the shared thing is forgotten and the text goes as it is.
    if (!curShareState) return text;
    const std::string shown = "$[" + StringUtil::Wildcard(curShareState->name) + "]";
    const auto at = text.find(shown);
    if (at == std::string::npos) {
        curShareState.reset();
        return text;
    }
    std::string formatted = text;
    formatted.replace(at, shown.size(), "$[" + curShareState->nameKey + "]");
    return formatted;
}

void UI_ChatInput::OnButtonSendText() {
    const std::string text = RichInput->text();
    // Blanks of any width, as the server refuses: nobody would read anything.
    if (showsNothing(text) || !_chatInst) return;
    const uint32_t now = ServerClock::current().curServerTS();
    // Text sent at 100 is refused again at 102 and passes at 103. A clock that steps back makes
    // the unsigned difference huge, which also passes. A refused text stays in the field.
    if (text == prevMsgContent && prevMsgTimestamp != 0 && now - prevMsgTimestamp < SAMEMSGGAP)
        return UIDlgMgr::showMessage("ui_failTips_chat_contentequal");
    prevMsgContent = text;
    prevMsgTimestamp = now;
    // Has to come before the next line, because it may drop the shared thing.
    const std::string formatted = RichTextUtil::ShortEmojiTags(ParseNameToLocalTextKey(text));
    const bool linked = curShareState.has_value();
    // Copied because clear empties the original. The chat gets a pointer to this local, good only
    // for the length of the call.
    const Bytes record = curShareRecord;
    const cs_chat_link_type type = curChatLinkType;
    clear();
    _chatInst->SendText(text, formatted, type, linked ? &record : nullptr);
}

// The share state goes before the text, so the preview of the empty field draws no link. The
// previous message stays, as the check for repeats needs it.
void UI_ChatInput::clear() {
    curChatLinkType = cs_chat_link_type::none;
    curShareState.reset();
    curShareRecord.clear();
    curLink.clear();
    RichInput->setText({});
}

}  // namespace legions
