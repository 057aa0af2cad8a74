/*
 * Runs the top bar's buttons that decide for themselves whether they show. Kinds registered by
 * static objects wait in an ordered map; a new bar makes a button of each, then calls the
 * topBarCreated hook, whose subscribers may add more. In lateUpdate the bar compares the player,
 * the server's second and a change counter with those of its last round, and lets its buttons
 * answer their questions only if one differs. Handled responses, pushes other than chatter and
 * refreshTopButtons raise that counter.
 */
#include "town/main_screen/top_buttons.h"

#include <stdexcept>

#include "core/game_mgr.h"
#include "core/session/session_hooks.h"
#include "core/session/svr_push_msg.h"
#include "core/time/server_clock.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/func_util.h"
#include "player/functions/ui_func_button.h"
#include "town/main_screen/ui_func_btn_group.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

/// Counts what may have changed an answer, other than the server's clock, since the program started.
uint64_t changes = 1;

// Skips the write when nothing differs, since most rounds bring the same text again.
void setTextOnce(UIText& label, const std::string& text) {
    if (label.text() != text) label.setText(text);
}

class UI_TopButton final : public UI_FuncButton {
public:
    void describe(Fields& f) override {
        UI_FuncButton::describe(f);
        f.field("CountDown", countDown_);
        f.field("CountDownBackdrop", countDownBackdrop_);
    }

    // The kind is stored before Initialize because the overrides for name, icon and hint read it.
    // Parts are appended without clearing, so a button may become a kind only once. A part missing
    // from the template throws here, so that TickUpdate can use parts_ untested.
    void become(TopButton kind) {
        kind_ = std::move(kind);
        for (const TopButtonPart& part : kind_.parts) {
            const Ref<Node> found = node().findDescendant(part.node);
            if (!found) throw std::runtime_error(kind_.look + " has no part " + part.node);
            parts_.push_back(found);
        }
        Initialize(kind_.function);
    }

    void TickUpdate(const PlayerState& player) {
        // CheckShow is not asked at all when a tap would lead nowhere.
        const bool shown = (kind_.OnClick || FunctionRoute::exists(func())) && kind_.CheckShow(player);
        setActive(shown);
        // The return below must follow, as nothing more may be set on a destroyed node. The bar
        // drops the emptied Ref in its next round.
        if (!shown && kind_.isOneOff) node().destroy();
        if (!shown) return;
        // Comes first among the updates, so that the button's own name, icon and dot are applied
        // after those of the new function.
        if (kind_.functionOf && kind_.functionOf(player) != func()) Initialize(kind_.functionOf(player));
        if (kind_.name) setTextOnce(*Name, kind_.name(player));
        if (kind_.caption) showCountDown(kind_.caption(player));
        if (kind_.iconOf) showIcon(kind_.iconOf(player));
        if (kind_.redDot) HintIcon->setActive(kind_.redDot(player));
        // Relies on parts_ and kind_.parts sharing the same indices, as become built them.
        for (size_t i = 0; i < parts_.size(); ++i) showPart(*parts_[i], kind_.parts[i].way, kind_.parts[i].on(player));
    }

    void OnClick() override { kind_.OnClick ? kind_.OnClick() : UI_FuncButton::OnClick(); }

private:
    void SetButtonName() override {
        if (!kind_.name) UI_FuncButton::SetButtonName();
    }

    void SetButtonIcon() override { kind_.icon.empty() ? UI_FuncButton::SetButtonIcon() : showIcon(kind_.icon); }

    // A dot of the button's own is its only dot, whatever the function's node says in between.
    void applyHint() override {
        if (!kind_.redDot) UI_FuncButton::applyHint();
    }

    // An animation is stopped by disabling its Animator, not its node, so the picture stays
    // visible.
    static void showPart(Node& part, TopButtonPart::Way way, bool on) {
        if (way == TopButtonPart::Way::shows) return part.setActive(on);
        Animator& animator = part.get<Animator>();
        if (animator.enabled() != on) animator.setEnabled(on);
    }

    void showCountDown(const std::string& text) {
        setTextOnce(*countDown_, text);
        // The two are equal just when the backdrop is wrong: active with no text, or inactive with
        // some.
        if (countDownBackdrop_->activeSelf() == text.empty()) countDownBackdrop_->setActive(!text.empty());
    }

    void showIcon(const std::string& icon) {
        if (icon == shownIcon_) return;
        shownIcon_ = icon;
        Icon->setSprite(Sprite::named(icon));
    }

    Ref<UIText> countDown_;
    Ref<Node> countDownBackdrop_;
    TopButton kind_;
    /// Those of `kind_.parts`, in their order.
    std::vector<Ref<Node>> parts_;
    std::string shownIcon_;
};
LEGIONS_COMPONENT(UI_TopButton);

/// The top group: its functions' buttons, followed by those that decide for themselves when they show. Those ask their
/// questions once something they read may have changed, not in every frame.
class UI_TopButtons final : public UI_FuncBtnGroup {
public:
    static inline Ref<UI_TopButtons> inst;

    void describe(Fields& f) override {
        UI_FuncBtnGroup::describe(f);
        f.field("TopButtonTemplate", template_);
    }

    // The bar is published in inst before the hook runs, because addTopButton called from there
    // must find this bar. Registered kinds come first, so buttons added by the hook follow them.
    void Initialize(E_g_function_button_group group) override {
        inst = this;
        UI_FuncBtnGroup::Initialize(group);
        for (const auto& [order, kind] : topButtonKinds()) RegisteredTopButton(kind);
        topBarCreated();
    }

    // The look is read before the kind is moved away. Clearing asked_ forces a round even within
    // the same second, as its zero count cannot match changes, which starts at 1.
    void RegisteredTopButton(TopButton kind) {
        UI_TopButton& button = makeButton(kind.look);
        button.become(std::move(kind));
        topButtons_.emplace_back(button);
        asked_ = {};
    }

private:
    /// What the answers were given for: asked again with all three the same, every question gives the same answer.
    struct Asked {
        // Only compared, not followed, so a pointer to a player that is gone does no harm here.
        const PlayerState* player = nullptr;
        uint32_t second = 0;
        uint64_t changes = 0;

        bool operator==(const Asked&) const = default;
    };

    UI_TopButton& makeButton(const std::string& look) {
        if (look.empty()) return copyOf(*template_, BtnContainer.get());
        const auto made = Template::loadAsset(look);
        if (!made) throw std::runtime_error("no template " + look);
        return made->instantiate(BtnContainer.get()).get<UI_TopButton>();
    }

    // A function with a button of its own loses its ordinary seat, or it would stand in the bar
    // twice.
    void GenerateGroupFuncs(E_g_function_button_group group) override {
        UI_FuncBtnGroup::GenerateGroupFuncs(group);
        for (const auto& entry : topButtonKinds())
            std::erase_if(funcs, [&](const FuncBtnGroupData& seat) { return seat.Func == entry.second.function; });
    }

    void lateUpdate() override {
        const auto player = GameMgr::findPlayerState();
        if (!player) return;
        const Asked now{player.get(), ServerClock::current().curServerTS(), changes};
        if (now == asked_) return;
        // Stored before the questions are asked: if one of them leads to refreshTopButtons, the
        // count differs again and another round follows in the next frame.
        asked_ = now;
        std::erase_if(topButtons_, [](const Ref<UI_TopButton>& button) { return !button; });
        for (const Ref<UI_TopButton>& button : topButtons_) button->TickUpdate(*player);
    }

    Ref<UI_TopButton> template_;
    std::vector<Ref<UI_TopButton>> topButtons_;
    Asked asked_;
};
LEGIONS_COMPONENT(UI_TopButtons);

// Every message may change the player's state, except the room's chatter.
const auto afterResponses = SessionHooks::responseHandled.fill([](cs_request_type) { refreshTopButtons(); });
// Counting chatter too would start a round for messages that change no answer.
const auto afterPushes = SessionHooks::pushHandled.fill([](cs_s_push_type type) {
    if (!isChatter(type)) refreshTopButtons();
});

}  // namespace

// Equal orders are kept, in the sequence of their registration. The local static makes the map
// ready for static objects in other files.
std::multimap<int, TopButton>& topButtonKinds() {
    static std::multimap<int, TopButton> all;
    return all;
}

TopButtonKind::TopButtonKind(int order, TopButton button) {
    topButtonKinds().emplace(order, std::move(button));
}

// Without a bar the button is dropped, not kept for a later one, so features add theirs from
// topBarCreated each time.
void addTopButton(TopButton button) {
    if (UI_TopButtons::inst) UI_TopButtons::inst->RegisteredTopButton(std::move(button));
}

// Only counts; several calls in one frame still cost a single round.
void refreshTopButtons() {
    ++changes;
}

}  // namespace legions
