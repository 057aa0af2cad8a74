/*
 * Shows the talk with one contact and sends whispers to him. Initialize switches the talk: it
 * fills the list from the whisper cache and tells the hint system which contact is being read.
 * After that, messages come in through OnWhisperReceive, from the social state's event as well as
 * from the answer to SendText, and it lets through only those of the open talk. The shared state
 * is _role, null until the first Initialize, so the handlers subscribed in onStart test it before
 * use.
 */
#include "social/chat/ui_whisper.h"

#include "engine/object/node.h"
#include "social/contacts/social_state.h"
#include "social/hints/interactive_hint.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

SocialState& social() {
    return PlayerState::current().feature<SocialState>();
}

// Null while the hint manager or its interactive hints do not exist, so callers test the result.
std::shared_ptr<WhisperHint> whisperHint() {
    const Ref<HintMgr> hints = HintMgr::Instance();
    const auto top = hints ? hints->GetHintSystem<InteractiveHint>() : nullptr;
    return top ? top->SocialSystem->WhisperSys : nullptr;
}

}  // namespace

LEGIONS_COMPONENT(UI_Whisper_Msgs);
LEGIONS_COMPONENT(UI_Whisper);

void UI_Whisper_Msgs::describe(Fields& f) {
    UI_ChatMsgs::describe(f);
    f.field("MineMsgPrefab", MineMsgPrefab);
    f.field("OtherMsgPrefab", OtherMsgPrefab);
}

void UI_Whisper_Msgs::Initialize(ChatType type) {
    SetShowing(true);
    UI_ChatMsgs::Initialize(type);
}

Node& UI_Whisper_Msgs::GetCellView(const std::shared_ptr<SocialMsg>& msg) {
    // The cast to a reference throws for a message of another kind, so the unchecked pointer cast
    // below only ever sees a SocialCastMsg.
    const auto& cast = dynamic_cast<const SocialCastMsg&>(*msg);
    const bool mine = cast.record().sender.id == PlayerState::current().playerId();
    UI_Chat_Msg& cell = addCell(*content, mine ? *MineMsgPrefab : *OtherMsgPrefab);
    cell.Initialize(std::static_pointer_cast<SocialCastMsg>(msg), chatType);
    return cell.node();
}

void UI_Whisper::describe(Fields& f) {
    f.field("ChatInput", ChatInput);
    f.field("MsgsInst", MsgsInst);
    f.field("NoRelationWarnning", NoRelationWarnning);
    f.field("title", title_);
    f.method("OnClickClearScreen", &UI_Whisper::OnClickClearScreen);
}

void UI_Whisper::onStart() {
    social().OnWhisperReceive.subscribe(this, [this](const CastMsgPtr& msg) { OnWhisperReceive(msg); });
    social().CacheManager->OnWhisperCacheCleared.subscribe(this, [this](const SocialRole& role) {
        // Only the open contact's list starts again; clearing another contact's history leaves it
        // alone.
        if (_role && role.PlayerId() == _role->PlayerId()) MsgsInst->Initialize(ChatType::Whisper);
    });
    // A follow or a block made while the talk is open changes what the talk says of the relation.
    for (auto event :
         {&SocialState::OnFollowed, &SocialState::OnUnFollowed, &SocialState::OnShielded, &SocialState::OnUnShielded}) {
        (social().*event).subscribe(this, [this](const std::shared_ptr<SocialRole>& role) {
            if (_role && role && role->PlayerId() == _role->PlayerId()) showRelation(*role);
        });
    }
}

void UI_Whisper::showRelation(const SocialRole& role) {
    NoRelationWarnning->setActive(role.FirstRelation() == cs_relation::none);
}

void UI_Whisper::onDestroy() {
    if (const auto hint = whisperHint()) hint->ClearCurChat();
}

void UI_Whisper::Initialize(std::shared_ptr<SocialRole> role) {
    // Choosing the contact already shown keeps the list as it stands instead of rebuilding it from
    // the cache.
    if (!role || (_role && _role->PlayerId() == role->PlayerId())) return;
    _role = std::move(role);
    showRelation(*_role);
    if (title_) title_->setPlainText(_role->PlayerName());
    MsgsInst->ResetToDefault();
    MsgsInst->Initialize(ChatType::Whisper);
    ChatInput->Initialize(*this);
    if (const auto* cached = social().CacheManager->GetCacheMsgs(_role->PlayerId()))
        for (const CastMsgPtr& msg : *cached) MsgsInst->AddMsg(msg);
    if (const auto hint = whisperHint()) {
        hint->MarkReaded(*_role);
        hint->SetCurChat(_role);
    }
}

void UI_Whisper::OnWhisperReceive(const CastMsgPtr& msg) {
    if (!msg || !_role) return;
    // Both directions belong to the talk. With player 7 and contact 12 open, 12 to 7 and 7 to 12
    // are shown, while 30 to 7 is not.
    if (msg->record().sender.id == _role->PlayerId() || msg->TargetPlayerId() == _role->PlayerId())
        MsgsInst->AddMsg(msg);
}

void UI_Whisper::SendText(const std::string&, const std::string& formatted, cs_chat_link_type linkType,
                          const Bytes* linkObject) {
    if (!_role || _role->PlayerId() == 0) return;
    // The sent whisper is shown when the answer comes. If another contact has been opened by then,
    // the test in OnWhisperReceive keeps it out of the wrong talk.
    social().SendWhisper(_role, formatted, linkType, linkObject,
                         whileWaiting(onSuccess(whileAlive(this, &UI_Whisper::OnWhisperReceive))));
}

void UI_Whisper::OnClickClearScreen() {
    if (!_role) return;
    // The question may be answered after the talk has switched or closed, so the callback holds
    // the contact it named and not this component.
    const std::shared_ptr<SocialRole> role = _role;
    UIDlgMgr::messageBoxYN(
        [role](bool yes) {
            if (yes) social().CacheManager->ClearWhisperCache(*role);
        },
        "ui_hintTips_doesClearTargetWhisperCache", true, {RichTextUtil::Inert(role->PlayerName())});
}

}  // namespace legions
