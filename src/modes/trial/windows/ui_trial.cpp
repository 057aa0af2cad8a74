/*
 * Shows the trial types as doors and opens one of them onto its difficulties. UI_Trial::open
 * starts the animator on a type, then gives each door the window and a callback; a click that
 * changes the view goes through that callback back to the animator's Start. The animator plays one
 * timed sequence over the doors: it hides what they tell, changes their widths and hands the
 * opened door to the level group. Type 0 stands for the overview. The doors read curType and one
 * from the window, so both must be set before the doors are initialised.
 */
#include <array>

#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/input/pointer_events.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "modes/modes_targets.h"
#include "modes/trial/trial_open_data.h"
#include "modes/trial/trial_state.h"
#include "modes/trial/windows/trial_level_group.h"
#include "player/functions/func_util.h"
#include "player/guide_line/guide_line.h"
#include "player/identity/player_info.h"
#include "tables/rows.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Type = E_g_trial_type;
using StringUtil::ToLocal;

// The general trial function opens the window without a type, which leaves it in the overview. The
// other three pass their type along in Trialdata, and OnOpen receives it.
const FunctionRoute route(E_g_function::trial, "UI_Trial");
const FunctionRoute heroRoute(E_g_function::trial_hero, [] { UIWindowMgr::open("UI_Trial", Trialdata(Type::hero)); });
const FunctionRoute moneyRoute(E_g_function::trial_money,
                               [] { UIWindowMgr::open("UI_Trial", Trialdata(Type::money)); });
const FunctionRoute expRoute(E_g_function::trial_exp, [] { UIWindowMgr::open("UI_Trial", Trialdata(Type::exp)); });

constexpr float kDoorSeconds = 0.4f;
constexpr float kPanelFade = 0.1f;
constexpr float kPressSeconds = 0.08f;
const Color kLockedTint{140 / 255.0f, 140 / 255.0f, 140 / 255.0f, 1};

// The argument must be a known type: a value outside the three cases would fall through to the
// experience trial's function, so callers check isKnown first.
E_g_function functionOf(Type type) {
    switch (type) {
        case Type::hero: return E_g_function::trial_hero;
        case Type::money: return E_g_function::trial_money;
        case Type::exp: break;
    }
    return E_g_function::trial_exp;
}

// Types travel as raw bytes, because 0 for the overview has to fit beside the enum's values. This
// check comes before a cast to Type.
bool isKnown(uint8_t type) {
    return type == static_cast<uint8_t>(Type::hero) || type == static_cast<uint8_t>(Type::money) ||
           type == static_cast<uint8_t>(Type::exp);
}

/// The weekdays on which a type opens, or every day.
std::string openDaysText(const TrialState& state) {
    // Seven listed days make up a whole week, so one short text replaces the list of weekday
    // names.
    if (state.GetOpenTimeList().size() == 7) return ToLocal("ui_trial_open_everyDay");
    return ToLocal("ui_trial_tips_openTime_open", state.openDaysText());
}

/// What a door tells of its type: what it gives, the days it opens and the attempts left.
class UI_Trial_NormalInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Desc", desc_);
        f.field("m_OpenDays", openDays_);
        f.field("m_Count", count_);
    }

    void Init(uint8_t type) {
        funType_ = type;
        desc_->setText(isKnown(type) ? "ui_trial_type_desc_" + enumName(Type(type)) : "");
        // The pointer stays null for an unknown type, and showCount then leaves the count's text
        // alone.
        state_ = isKnown(type) ? &PlayerState::current().feature<TrialStates>().of(Type(type)) : nullptr;
        openDays_->setText(state_ ? openDaysText(*state_) : "");
        // From the first frame on, and not only from the first update.
        showCount();
    }

private:
    void update() override { showCount(); }

    void showCount() {
        if (!state_) return;
        // The count goes below zero if more attempts are recorded than the maximum. With 5
        // allowed, 3 used gives 2, while 5 or 6 used both give the red 0.
        const int left = state_->maxTimes() - state_->times();
        count_->format("ui_trial_pkcount", left > 0 ? std::to_string(left) : "<color=#cc3335>0</color>",
                       state_->maxTimes());
    }

    Ref<UIText> desc_, openDays_, count_;
    uint8_t funType_ = 4;
    const TrialState* state_ = nullptr;
};
LEGIONS_COMPONENT(UI_Trial_NormalInfo);

/// Why a door is locked. It drops in each time it appears again.
class UI_trial_Lock final : public Component {
public:
    void describe(Fields& f) override { f.field("m_Text", text_); }

    void Init(E_g_function function) { text_->setText(lockText(function)); }

    void show(bool shown) {
        // A call that changes nothing ends here, so repeated refreshes don't restart the drop.
        if (shown == node().activeSelf()) return;
        setActive(shown);
        if (!shown) {
            // Hiding also sets the pose from which the next drop starts: transparent and three
            // times the size.
            node().get<AlphaGroup>().setAlpha(0);
            node().setLocalScale(Vec3(3));
            return;
        }
        // The first call that switches the lock on sets its final pose at once. After that, each
        // showing fades and shrinks from the hidden pose within 0.2 seconds.
        if (std::exchange(isFirstShow_, false)) {
            node().get<AlphaGroup>().setAlpha(1);
            node().setLocalScale(Vec3(1));
            return;
        }
        tweenAlpha(node().get<AlphaGroup>(), 1, 0.2f);
        tweenScale(node(), Vec3(1), 0.2f);
    }

private:
    static std::string lockText(E_g_function function) {
        // The first condition set in the row gives the text, in the order VIP level, player level,
        // guide stage. With a missing row or no condition the text is empty.
        const g_function_unlock* unlock = g_function_unlock_k.find(function);
        if (!unlock) return {};
        if (unlock->unlock_vip != 0) {
            if (UITools::IsSpecialVIP) {
                return ToLocal("ui_trial_lock_tip_vip1", ToLocal("ui_vip_" + std::to_string(unlock->unlock_vip)));
            }
            return ToLocal("ui_trial_lock_tip_vip", unlock->unlock_vip);
        }
        if (unlock->unlock_player_level != 0) return ToLocal("ui_trial_lock_tip_level", unlock->unlock_player_level);
        if (unlock->unlock_guide_stage != 0) {
            const g_guide* guide = g_guide_k.find(unlock->unlock_guide_stage, unlock->unlock_guide_index);
            return ToLocal("ui_trial_lock_tip_guide", StringUtil::ParseCN_Num(unlock->unlock_guide_stage),
                           guide ? StringUtil::GetGuideName(*guide) : "");
        }
        return {};
    }

    Ref<UIText> text_;
    bool isFirstShow_ = true;
};
LEGIONS_COMPONENT(UI_trial_Lock);

class UI_Trial;

/// A door of one trial type.
class UI_Trial_View final : public Component, public PressHandler {
public:
    void describe(Fields& f) override {
        f.field("type", type_);
        f.field("m_Door", door_);
        f.field("m_Lock", lock_);
        f.field("m_Info", info_);
        f.field("m_Overlay", overlay_);
        f.field("m_Icon", icon_);
        f.method("OnClick", &UI_Trial_View::OnClick);
    }

    void Init(UI_Trial& window, std::function<void(uint8_t)> open);
    void Refresh();
    uint8_t type() const { return type_; }
    // A door with an unknown type counts as locked; the check also keeps such a value away from
    // functionOf.
    bool isLocked() const { return !isKnown(type_) || !FuncUtil::GetFuncUnlocked(functionOf(Type(type_))); }

    Ref<AlphaGroup> overlay_;
    Ref<Graphic> icon_;
    Ref<AlphaGroup> info_;
    Ref<UI_trial_Lock> lock_;

private:
    void onCreate() override {
        // A new level or guide step can meet a door's unlock condition, so both events refresh the
        // door while the window stands open.
        PlayerState::current().playerInfo().eventUpdateLevel.subscribe(this, &UI_Trial_View::Refresh);
        PlayerState::current().feature<GuideLine>().eventUpdateGuide.subscribe(
            this, [this](const GuideState*) { Refresh(); });
    }
    void OnClick();
    void onPress(const PointerEvent&) override { tint(kLockedTint); }
    void onRelease(const PointerEvent&) override { tint({1, 1, 1, 1}); }
    /// A press shows on a door that can be opened.
    void tint(Color color);

    uint8_t type_ = 0;
    Ref<Graphic> door_;
    UI_Trial* window_ = nullptr;
    std::function<void(uint8_t)> open_;
};
LEGIONS_COMPONENT(UI_Trial_View);

/// Opens a door or goes back to the overview: the doors' covers fade, the chosen door widens over the others, and
/// the difficulties drop in.
class UI_Trial_AnimatorMgr final : public Component {
public:
    void describe(Fields& f) override {
        f.field("dang", dang_);
        f.field("m_LevelGroup", levelGroup_);
        f.field("m_ViewL", views_);
        f.field("doorWidth", doorWidth_);
        f.field("narrowWidth", narrowWidth_);
    }

    void Start(uint8_t type) {
        type_ = type;
        // With all three flags false the animator treats the type as the overview, and this holds
        // for unknown values as well as for 0.
        exp_ = type == static_cast<uint8_t>(Type::exp);
        money_ = type == static_cast<uint8_t>(Type::money);
        bao_ = type == static_cast<uint8_t>(Type::hero);
        for (const auto& view : views_) {
            tweenAlpha(*view->overlay_, view->type() == type ? 0 : 1, kDoorSeconds);
        }
        // A click during the move drops the running sequence, so its later steps can't act on the
        // new type.
        killTweens(*this);
        // Lock runs at 0 seconds, widen at 0.1, when the texts have faded, and unlock at 0.5, when
        // the width tweens have had their 0.4 seconds.
        Sequence(*this)
            .appendCallback([this] { lock(); })
            .appendInterval(kPanelFade)
            .appendCallback([this] { widen(); })
            .appendInterval(kDoorSeconds)
            .appendCallback([this] { unlock(); });
    }

    uint8_t type() const { return type_; }
    bool isOverview() const { return bb_; }

private:
    void lock() {
        // isOverview changes here, when the sequence reaches its first step, while type() already
        // changes in Start.
        bb_ = !exp_ && !money_ && !bao_;
        dang_->setActive(true);
        for (const auto& view : views_) {
            if (view->isLocked()) view->lock_->show(false);
            tweenAlpha(*view->info_, 0, kPanelFade);
        }
        // The difficulties go before the doors move, since unlock places them again by the opened
        // door's final width.
        levelGroup_->HideAll();
    }

    /// The open door takes the room of the others, which keep a strip; in the overview all share it.
    void widen() {
        for (const auto& view : views_) {
            tweenSize(UiRect::of(view->node()), {widthOf(*view), UiRect::of(view->node()).height()}, kDoorSeconds)
                .ease(Ease::InQuad);
        }
    }

    float widthOf(const UI_Trial_View& view) const {
        if (!exp_ && !money_ && !bao_) return doorWidth_;
        // The total width stays the same: the open door gets 360 * 3 - 110 * 2 = 860, and with two
        // strips of 110 that makes 1080, the same as three doors of 360.
        return view.type() == type_ ? doorWidth_ * 3 - narrowWidth_ * 2 : narrowWidth_;
    }

    void unlock() {
        dang_->setActive(false);
        const bool overview = !exp_ && !money_ && !bao_;
        Node* opened = nullptr;
        for (const auto& view : views_) {
            // The doors stand at their new widths before the difficulties drop onto the open one.
            killTweens(UiRect::of(view->node()), true);
            // The width is set outright, so the result doesn't depend on how far the tween got in
            // its last frame.
            UiRect::of(view->node()).setWidth(widthOf(*view));
            if (view->type() == type_) opened = &view->node();
            tweenAlpha(*view->icon_, overview ? 1 : 0, kDoorSeconds);
            if (overview) {
                view->lock_->show(view->isLocked());
                tweenAlpha(*view->info_, 1, kPanelFade);
            }
        }
        // The level group needs a door to drop onto, so a type that none of the views carries
        // opens nothing.
        if (!overview && opened) levelGroup_->Init(Type(type_), *opened);
    }

    Ref<Node> dang_;
    Ref<UI_Trial_LevelGroup> levelGroup_;
    std::vector<Ref<UI_Trial_View>> views_;
    float doorWidth_ = 360;
    float narrowWidth_ = 110;
    uint8_t type_ = 4;
    bool exp_ = false, money_ = false, bao_ = false, bb_ = true;
};
LEGIONS_COMPONENT(UI_Trial_AnimatorMgr);

/// The three trials behind three doors; a door opens on the difficulties of its type.
class UI_Trial final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Animator", animator_);
        f.field("m_ViewL", views_);
        f.method("OnOpen", &UI_Trial::OnOpen);
        f.method("OnClickHelp", &UI_Trial::OnClickHelp);
    }

    uint8_t curType = 0;
    bool one = false;
    bool lastDoorLocked = false;

private:
    // The window starts in the overview. When OnOpen brings a type, open runs again and Start
    // replaces the first sequence.
    void onCreate() override { open(0); }
    void OnOpen(const Trialdata& data) { open(data.defaultType); }

    void open(uint8_t type) {
        // The node is picked by its place in the list and not by its type, so the money door has
        // to stay second in m_ViewL for the guide's name to land on it.
        if (views_.size() > 1) views_[1]->node().setName(forceGuide::getName_Trial_OpenBtn(enumName(Type::money)));
        animator_->Start(type);
        // These come before the loop, because each view's Init calls Refresh, which reads both to
        // decide whether its lock shows.
        one = true;
        curType = type;
        for (const auto& view : views_) {
            view->Init(*this, whileAlive(this, [this](uint8_t opened) { animator_->Start(opened); }));
        }
    }

    void OnClickHelp() { UIWindowMgr::open("UI_Tralrule", Ruledata("ui_trial_help_title", "ui_trial_help_content")); }

    Ref<UI_Trial_AnimatorMgr> animator_;
    std::vector<Ref<UI_Trial_View>> views_;
};
LEGIONS_COMPONENT(UI_Trial);

void UI_Trial_View::Init(UI_Trial& window, std::function<void(uint8_t)> open) {
    window_ = &window;
    open_ = std::move(open);
    // The lock's text is fixed here for a door that is locked now; Refresh later changes just
    // whether the lock shows.
    if (isLocked() && isKnown(type_)) lock_->Init(functionOf(Type(type_)));
    info_->node().get<UI_Trial_NormalInfo>().Init(type_);
    Refresh();
}

void UI_Trial_View::Refresh() {
    // Level and guide events are subscribed at creation and can arrive before Init has set the
    // window.
    if (!window_) return;
    const bool locked = isLocked();
    // Locks belong to the overview. Once a door is open, a locked one is told by its grey tint
    // alone.
    lock_->show(locked && !(window_->one && window_->curType != 0));
    door_->setColor(locked ? kLockedTint : Color{1, 1, 1, 1});
}

void UI_Trial_View::tint(Color color) {
    // The open door and locked doors don't react to a press. For a locked one, the release would
    // also turn its grey tint white.
    if (!window_ || window_->curType == type_ || isLocked()) return;
    tweenColor(*door_, color, kPressSeconds);
}

void UI_Trial_View::OnClick() {
    if (!window_ || window_->curType == type_) return;
    const bool locked = isLocked();
    if (!locked) {
        open_(type_);
    } else if (!window_->lastDoorLocked && window_->curType != 0) {
        // A locked door can't open, but a click on it closes the open one. From an open money
        // door, a click on a locked door goes back to the overview; a second locked door then
        // changes nothing, as lastDoorLocked is true.
        open_(0);
    }
    window_->lastDoorLocked = locked;
    // The callback starts the animator without touching curType, so it is recorded here, after the
    // checks above have used the old value. A repeated click on the same door then ends at the
    // first line.
    window_->curType = type_;
}

}  // namespace
}  // namespace legions
