/*
 * Binds one activity tab to the red dot of its page. The hints are fetched when the component is
 * created, so that must come before InitActiveType, which picks the type, subscribes to the hints
 * and draws the first state. From then on hint changes go through Change to the dot, and toggle
 * changes go through OnValueChange to the owner's callback.
 */
#include "tasks/resident/windows/ui_routine_tag.h"

#include "base/text/enum_names.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "tasks/routine/routine_hint.h"
#include "ui/hints/hint_mgr.h"
#include "ui/widgets/toggles/ui_toggle.h"

namespace legions {

void UI_RoutineTag::onCreate() {
    const Ref<HintMgr> hints = HintMgr::Instance();
    const std::shared_ptr<RoutineHint> routine = hints ? hints->GetHintSystem<RoutineHint>() : nullptr;
    // Without the routine hint the three pointers stay null, and the tab still works with its dot
    // off.
    if (!routine) return;
    RoutinHint_ = routine->child(RoutineHint::Entry::routin);
    RewardHint_ = routine->child(RoutineHint::Entry::reward);
    amassSeasonHint_ = routine->child(RoutineHint::Entry::AmassSeasonHint);
}

void UI_RoutineTag::InitActiveType(E_g_activity_type type, std::function<void(E_g_activity_type)> onTag) {
    type_ = type;
    onTag_ = std::move(onTag);
    node().setName("tab_" + std::string(enumName(type)));
    if (const g_activity_type* row = g_activity_type_k.find(type)) icon_->setSprite(Sprite::named(row->icon));
    ShowMask(true);
    // The subscriptions do not depend on the type: a change in another page's hint also runs
    // Change, which reads only the watched one.
    for (const auto& hint : {RoutinHint_, RewardHint_, amassSeasonHint_}) {
        if (hint) hint->OnHintStateChange.replace(this, &UI_RoutineTag::Change);
    }
    Change();
    node().get<UIToggle>().EventCheckedStateChanged.replace(this, &UI_RoutineTag::OnValueChange);
}

bool UI_RoutineTag::checkIsHint() const {
    return sign_->activeSelf();
}

void UI_RoutineTag::ShowMask(bool shown) {
    mask_->setActive(shown);
}

std::shared_ptr<HintSystem> UI_RoutineTag::watched() const {
    switch (type_) {
        case E_g_activity_type::amass_activity: return amassSeasonHint_;
        case E_g_activity_type::reward_regain: return RewardHint_;
        case E_g_activity_type::routine: return RoutinHint_;
        default: return nullptr;
    }
}

void UI_RoutineTag::Change() {
    const std::shared_ptr<HintSystem> hint = watched();
    // A type without a hint hides the dot, just as an unlit hint does.
    sign_->setActive(hint && hint->IsHint);
}

void UI_RoutineTag::OnValueChange() {
    if (onTag_) onTag_(type_);
}

void UI_RoutineTag::onDestroy() {
    for (const auto& hint : {RoutinHint_, RewardHint_, amassSeasonHint_}) {
        if (hint) hint->OnHintStateChange.unsubscribe(this);
    }
}

void UI_RoutineTag::describe(Fields& f) {
    f.needs<UIToggle>();
    f.field("sign", sign_);
    f.field("Mask", mask_);
    f.field("Icon", icon_);
}

LEGIONS_COMPONENT(UI_RoutineTag);

}  // namespace legions
