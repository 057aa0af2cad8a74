/*
 * Carries barrages both ways: incoming world messages are queued and flown across the screen, and
 * a window lets the player write and pay for one. The toBarrage handler passes a message to the
 * current receiver, whose routine takes the queue from the front, picks a lane, reuses or makes a
 * text and tweens it out of view. The sender cleans the text on each change, checks it again on
 * sending and leaves the request to Profile. The button that opens the sender depends on a global
 * switch.
 */
#include <deque>

#include "base/text/names.h"
#include "base/text/unicode.h"
#include "core/text/string_util.h"
#include "engine/object/node.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "flow/world_messages.h"
#include "player/identity/profile_operations.h"
#include "player/items/item_state.h"
#include "player/items/items.h"
#include "protocol/messages/social.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/interface_panel.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The brackets of markup, a line break and the markers that the texts expand.
constexpr std::array<std::string_view, 9> shieldChars = {"<", ">", "\n", "[NBS]", "[BS]", "[C]", "[QM]", "[N]", "[T]"};
// Caps only the number shown as remaining, not the length that may be sent.
constexpr int kMostRemainShown = 50;

int globalInt(E_g_global_var variable) {
    return TableUtil::GetGlobalVarInt(variable);
}

/// One flying text.
class UI_BarrageMessage final : public Component {
public:
    void describe(Fields& f) override { f.field("BarrageContent", BarrageContent); }
    void Initialize(const cs_world_msg& msg) { BarrageContent->setPlainText(msg.content); }

    Ref<UIText> BarrageContent;
};
LEGIONS_COMPONENT(UI_BarrageMessage);

class UI_BarrageReceiver;
// Set by the receiver in its onCreate; the message handler below reaches it through this.
Ref<UI_BarrageReceiver> receiver;

/// Flies every barrage across the screen from right to left, on lanes, one launch at a time and never more than so
/// many at once; a finished text is kept for the next.
class UI_BarrageReceiver final : public Component {
public:
    void describe(Fields& f) override {
        f.field("BarrageContainer", BarrageContainer);
        f.field("BarrageMessage", BarrageMessage);
        f.field("LineTemplate", LineTemplate);
        f.field("GapTime", GapTime);
        f.field("EachTimeDis", EachTimeDis);
        f.field("lineYOffset", lineYOffset);
        f.field("lineGapOffset", lineGapOffset);
        f.field("MaxBarrageCount", MaxBarrageCount);
    }

    void OnReceiveBarrage(const cs_world_msg& msg) { _msgCache.push_back(msg); }

    // Counts the texts in flight, from the start of the tween to its completion. Queued messages
    // and a text still being laid out are not in it.
    int CurrentBarrageCount = 0;

private:
    struct Line {
        int Index = 0;
        Ref<Node> LineRect;
        // Not cleared when the text finishes, so a lane that has launched once is judged by the
        // edge of this text from then on.
        Ref<UI_BarrageMessage> LastMsgInThisLine;
    };

    void onCreate() override { receiver = this; }

    // As many lanes as fit whole into the container, stacked downwards. A container 130 high with
    // a template of 40 gives 3 lanes, at lineYOffset, 40 below it and 80 below it. A template
    // without height gives no lanes, which also avoids a division by zero.
    void onStart() override {
        const float height = UiRect::of(*LineTemplate).height();
        const int count = height > 0 ? static_cast<int>(UiRect::of(*BarrageContainer).height() / height) : 0;
        for (int index = 0; index < count; ++index) {
            Node& lane = addCell(*BarrageContainer, *LineTemplate);
            UiRect::of(lane).setAnchoredPosition(AxisY, lineYOffset - height * static_cast<float>(index));
            lines.push_back({index, &lane, nullptr});
        }
    }

    void onEnable() override {
        start([this]() -> Routine {
            for (;;) {
                // At the limit the messages stay queued in their order, and the loop looks again
                // after GapTime.
                if (CurrentBarrageCount < MaxBarrageCount && !_msgCache.empty()) {
                    // Copied, since pop_front destroys the element that front refers to.
                    const cs_world_msg msg = _msgCache.front();
                    _msgCache.pop_front();
                    // Waiting for the launch keeps the count right: it rises only at the end of
                    // launch, and no second launch can pass the limit check before that.
                    co_await launch(msg);
                }
                co_await seconds(GapTime);
            }
        });
    }

    /// An empty lane first; else behind the text that has gone furthest.
    Line* laneFor(float& startX) {
        startX = 0;
        for (Line& line : lines)
            if (!line.LastMsgInThisLine) return &line;
        // Picks the lane whose last text has the smallest right edge; on a tie the earlier lane
        // stays. With edges of 120, 40 and 90 the second lane is taken.
        Line* best = nullptr;
        float bestEdge = 0;
        for (Line& line : lines) {
            const UiRect& rect = UiRect::of(line.LastMsgInThisLine->node());
            const float edge = rect.anchoredPosition().x + rect.width();
            if (best && edge >= bestEdge) continue;
            best = &line;
            bestEdge = edge;
        }
        // A right edge below 0 leaves the start free, so it counts as 0. An edge of 40 with a gap
        // of 15 starts the new text at 55, an edge of -300 at 15. Without lanes the result is
        // null.
        if (best) startX = std::max(0.0f, bestEdge) + lineGapOffset;
        return best;
    }

    // The text kept longest is used first. It may come from another lane, so it is moved under
    // this one, and it was switched off when it finished, so it is switched on again.
    Ref<UI_BarrageMessage> take(Line& line) {
        if (!_msgObjCache.empty()) {
            Ref<UI_BarrageMessage> pooled = _msgObjCache.front();
            _msgObjCache.pop_front();
            pooled->node().setParent(line.LineRect.get(), Placement::Local);
            pooled->node().setActive(true);
            return pooled;
        }
        return &addCell(*line.LineRect, *BarrageMessage);
    }

    // The message is taken by value because the routine goes on after its waits, when a reference
    // could have ended. With no lane to fly on, it ends before any text is made.
    Routine launch(cs_world_msg msg) {
        float startX = 0;
        Line* line = laneFor(startX);
        if (!line) co_return;
        const Ref<UI_BarrageMessage> text = take(*line);
        line->LastMsgInThisLine = text;
        text->Initialize(msg);
        // The width is read only after two frames, since both the end point and the duration
        // depend on it. The text can be destroyed during either wait, hence the test after each.
        co_await nextFrame();
        if (!text) co_return;
        UiRect& rect = UiRect::of(text->node());
        rect.setAnchoredPosition(AxisX, startX);
        co_await nextFrame();
        if (!text) co_return;
        const float container = UiRect::of(*BarrageContainer).width();
        // The way from startX to the end point, a text's width beyond the container's width. With
        // startX 20, width 180 and container 800 the text ends at -980 after a distance of 1000;
        // at EachTimeDis 100 that is a duration of 10. Dividing by a fixed speed lets long and
        // short texts fly equally fast, so none catches up with the one before it in its lane.
        const float distance = startX + rect.width() + container;
        ++CurrentBarrageCount;
        tweenAnchoredPosition(rect, AxisX, -(rect.width() + container), distance / EachTimeDis)
            .ease(Ease::Linear)
            .realTime()
            .ownedBy(*this)
            .onComplete([this, text] {
                // Lowered before the test, so that a text destroyed in flight still gives its
                // place back.
                --CurrentBarrageCount;
                if (!text) return;
                text->node().setActive(false);
                _msgObjCache.push_back(text);
            });
    }

    Ref<Node> BarrageContainer;
    Ref<UI_BarrageMessage> BarrageMessage;
    Ref<Node> LineTemplate;
    float GapTime = 0.5f;
    // The speed of the flight: distance covered per unit of the tween's duration.
    float EachTimeDis = 10;
    float lineYOffset = 0;
    float lineGapOffset = 0;
    int MaxBarrageCount = 1;
    std::deque<cs_world_msg> _msgCache;
    // Finished texts, switched off and waiting for take.
    std::deque<Ref<UI_BarrageMessage>> _msgObjCache;
    std::vector<Line> lines;
};
LEGIONS_COMPONENT(UI_BarrageReceiver);

const InterfacePanel panel(InterfacePanel::Host::Main, "UI_BarrageReceiver");
// Messages that arrive while there is no receiver are dropped, not kept for a later one.
const auto toBarrage = WorldMessages::toBarrage.fill([](const cs_world_msg& msg) {
    if (receiver) receiver->OnReceiveBarrage(msg);
});

/// Where a player writes a barrage and pays for it: a barrage item, or else the price in the design data.
class UI_BarrgeSender final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ContentInput", ContentInput);
        f.field("RemainCanInput", RemainCanInput);
        f.field("SendCostTips", SendCostTips);
        f.method("OnButtonSend", &UI_BarrgeSender::OnButtonSend);
    }

private:
    // The order matters: OnInputChange reads _charlimit, and OnItemUpdate reads the costs and
    // _state, so these are set first. The call with an empty text fills the counter before
    // anything is typed.
    void onStart() override {
        _costResType = static_cast<E_g_res_type>(globalInt(E_g_global_var::send_world_msg_need_res_tyep));
        _costResValue = static_cast<uint32_t>(globalInt(E_g_global_var::send_world_msg_need_res_value));
        _costItemId = static_cast<uint16_t>(globalInt(E_g_global_var::send_barrage_need_item_id));
        _charlimit = globalInt(E_g_global_var::send_barrage_char_limit);
        ContentInput->setCharacterLimit(_charlimit);
        ContentInput->onValueChanged.subscribe(this, [this](const std::string& text) { OnInputChange(text); });
        OnInputChange({});
        _state = PlayerState::current().feature<Items>().at(_costItemId);
        OnItemUpdate();
        _state->eventUpdate.subscribe(this, [this](ItemState&) { OnItemUpdate(); });
    }

    void onDestroy() override {
        // The item state is shared and can outlive this component, and its callback holds a plain
        // this. _state is still null if onStart has not run.
        if (_state) _state->eventUpdate.unsubscribe(this);
    }

    void OnInputChange(const std::string& text) {
        std::string cleaned = text;
        // Each search starts again at the front, because an erasure can join the halves of another
        // marker: "[[N]N]" becomes "[N]" and then nothing.
        for (const std::string_view shield : shieldChars)
            for (auto at = cleaned.find(shield); at != std::string::npos; at = cleaned.find(shield))
                cleaned.erase(at, shield.size());
        for (auto at = cleaned.find(' '); at != std::string::npos; at = cleaned.find(' '))
            cleaned.replace(at, 1, "\u00a0");
        // Text that had to be changed is written back, and this call leaves the counter alone.
        if (cleaned != text) return ContentInput->setText(cleaned);
        // Counted in UTF-16 units, the same measure as the check on sending. With a limit of 80,
        // 20 units typed leave 60, shown as 50; 85 typed show 0 instead of a negative number.
        const int remain = std::clamp(_charlimit - utf16Length(text), 0, kMostRemainShown);
        RemainCanInput->format("ui_barrge_remain_can_input", remain, _charlimit);
    }

    void OnItemUpdate() {
        SendCostTips->formatWith("ui_barrge_send_cost", {1, RichTextUtil::GenerateCoinIconTag(E_g_res_type::diamond),
                                                         _costResValue, _state->count()});
    }

    // Text with nothing visible is ignored without a message. When the means to send are lacking,
    // the request is made from the callback of the diamond payment instead of directly.
    void OnButtonSend() {
        const std::string text = ContentInput->text();
        if (showsNothing(text)) return;
        if (utf16Length(text) > _charlimit)
            return UIDlgMgr::showMessage("ui_failTips_chatcontentoverflow", true, {_charlimit});
        switch (Profile::canSendWorldMsg(PlayerState::current())) {
            case Profile::E_CanSendWorldMsg::OK: return RequestSendWorldMsg();
            case Profile::E_CanSendWorldMsg::NotEnoughRes:
                return UITools::TryCostByDiamondReal(whileAlive(this, [this] { RequestSendWorldMsg(); }),
                                                     DlgTypeWithIgnore::danMu_diamondReal, _costResType, _costResValue);
        }
    }

    // Reads the field at the moment of sending. It is emptied only on success, so a failed request
    // leaves the text there for another try.
    void RequestSendWorldMsg() {
        Profile::sendWorldMsg(PlayerState::current(), ContentInput->text(),
                              whileWaiting(onSuccess(whileAlive(this, [this] { ContentInput->setText({}); }))));
    }

    Ref<TextField> ContentInput;
    Ref<UIText> RemainCanInput;
    Ref<UIText> SendCostTips;
    E_g_res_type _costResType{};
    uint32_t _costResValue = 0;
    uint16_t _costItemId = 0;
    int _charlimit = 0;
    std::shared_ptr<ItemState> _state;
};
LEGIONS_COMPONENT(UI_BarrgeSender);

/// Opens the barrage's sender; shown only while barrages are switched on.
class UI_TipButton_Barrage final : public Component {
public:
    void describe(Fields& f) override { f.method("OnClick", &UI_TipButton_Barrage::OnClick); }

private:
    // Read once, at creation; any value but 1 hides the button.
    void onCreate() override { node().setActive(globalInt(E_g_global_var::barrage_switch) == 1); }
    void OnClick() { UIWindowMgr::open("UI_BarrageSender"); }
};
LEGIONS_COMPONENT(UI_TipButton_Barrage);

}  // namespace
}  // namespace legions
