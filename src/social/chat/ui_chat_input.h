#pragma once

#include <optional>
#include <string>

#include "core/util/sort_util.h"
#include "engine/object/component.h"
#include "protocol/enums.h"
#include "social/share/social_share_data.h"
#include "ui/text/rich_text_util.h"

namespace legions {

class TextField;
class UIText;

/// A window that sends what its chat input gives it, after its own checks.
class IChat {
public:
    /// `formatted` is what goes to the server; the link object is the shared thing's record, or null.
    virtual void SendText(const std::string& raw, const std::string& formatted, cs_chat_link_type linkType,
                          const Bytes* linkObject) = 0;

protected:
    ~IChat() = default;
};

/// The text field of a chat with its send, emoji and share buttons. What the player types loses the brackets of
/// markup and the text markers; the same text is not sent twice within three seconds.
class UI_ChatInput final : public Component {
public:
    static constexpr uint32_t SAMEMSGGAP = 3;

    void describe(Fields& f) override;
    void Initialize(IChat& chat);

    void AppendEmoji(const std::string& name);
    /// The thing shared from the share window, with its shown name; one at a time.
    void Share(cs_chat_link_type type, LinkedThing thing, Bytes record);

    void OnButtonSendText();
    /// Opens the share window, whose choice comes back to `OnChooseShare`.
    void OnButtonShare();
    void OnChooseShare(ChatShareType type, const std::shared_ptr<IComItemInfo>& thing, const std::string& text);

private:
    void OnInputValueChanged(const std::string& text);
    char32_t OnValidateInput(const std::string& text, int index, char32_t added);
    /// Where the typing was cut at the limit inside an emoji's tag, the tag goes whole.
    void OnTyped(const std::string& text);
    void SetLink(const std::string& shown);
    std::string ParseNameToLocalTextKey(const std::string& text);
    void clear();

    Ref<TextField> RichInput;
    Ref<UIText> InputShowComp;
    IChat* _chatInst = nullptr;
    cs_chat_link_type curChatLinkType = cs_chat_link_type::none;
    std::optional<LinkedThing> curShareState;
    Bytes curShareRecord;
    std::string curLink;
    std::string prevMsgContent;
    uint32_t prevMsgTimestamp = 0;
    int limitCharacters = 0;
    int totalCharacterCount = 0;
    /// The run of typed text was cut at the limit: the rest of it is refused, so that nothing lands in room that the
    /// cut frees.
    bool cutTyping = false;
    /// The bytes of an emoji's tag that the cut left open, which go once the run ends.
    std::optional<std::pair<std::size_t, std::size_t>> openTagAtCut;
};

}  // namespace legions
