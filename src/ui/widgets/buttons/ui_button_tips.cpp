/*
 * Copies a tip's template body under this node, puts it at the place of its type and lets it play.
 * A call shows one body or several in turn, and then runs the handler in Event_ShowEnd. The
 * waiting is done by the routine showInTurn, which takes its pauses from the animation length that
 * InstBody returns. The bodies remove themselves, independently of that handler.
 */
#include "ui/widgets/buttons/ui_button_tips.h"

#include "engine/animation/animator.h"
#include "engine/ui/layout/ui_rect.h"
#include "ui/effects/animation_events.h"

namespace legions {
namespace {

// The template's name for a body and its anchored position. A type whose name is null gets no body
// from the template, so showing it adds nothing and takes no time.
struct BodyPlace {
    const char* field;
    Vec2 position;
};

/// In the order of BodyType.
constexpr BodyPlace places[] = {{"EquipStrong", {-208, 300}},       {"EquipStrong_5", {17, 295}},
                                {"EquipDouble_5", {22.5f, 290}},    {"EquipAdvance", {-200, 306}},
                                {nullptr, {-366.5f, 320}},          {"HeroPromotion_LevelUp", {0, 100}},
                                {"HeroPromotion_StageUp", {0, 100}}};

}  // namespace

void UIButtonTips::_Show(BodyType type) {
    InstBody(type);
    reportEnd();
}

void UIButtonTips::_Show(BodyType type, std::function<void()> showEnd, bool isNeedWaitForEnd) {
    Event_ShowEnd = std::move(showEnd);
    // Without waiting, showEnd runs before this call returns, while the body has only begun to
    // play.
    if (!isNeedWaitForEnd) return _Show(type);
    start(showInTurn({type}, 1));
}

void UIButtonTips::_Show(std::vector<BodyType> types, std::function<void()> showEnd) {
    Event_ShowEnd = std::move(showEnd);
    start(showInTurn(std::move(types), 0.5f));
}

Routine UIButtonTips::showInTurn(std::vector<BodyType> types, float shareOfLength) {
    // With bodies of 2 and 1 seconds and a share of 0.5, the second starts after 1 second and the
    // handler runs after 1.5, when the last body is half way through.
    for (const BodyType type : types) co_await seconds(InstBody(type) * shareOfLength);
    reportEnd();
}

void UIButtonTips::reportEnd() const {
    // Called through a copy, because the handler may show another tip and so replace Event_ShowEnd
    // while it runs.
    if (const auto handler = Event_ShowEnd) handler();
}

float UIButtonTips::InstBody(BodyType type) {
    const Node* original = GetTargetBody_(type);
    if (!original) return 0;
    Node& body = original->copy(&node());
    UiRect::of(body).setAnchoredPosition(GetTargetPos(type));
    // Subscribed before the body is switched on, so that the end of its show finds the handler in
    // place.
    body.get<UI_AnimatorEvent>().event_AnimationShowEnd_2.subscribe(this, [](Node& ended) { ended.destroy(); });
    body.setActive(true);
    return body.get<Animator>().length();
}

Vec2 UIButtonTips::GetTargetPos(BodyType type) {
    return isEnumerator(type) ? places[static_cast<int>(type)].position : Vec2(0);
}

Node* UIButtonTips::GetTargetBody_(BodyType type) const {
    return isEnumerator(type) ? bodies_[static_cast<size_t>(type)].get() : nullptr;
}

void UIButtonTips::describe(Fields& f) {
    for (size_t type = 0; type < bodies_.size(); ++type) {
        // The index ties both arrays to BodyType, so a new type needs an entry in each, at the
        // same position.
        if (places[type].field) f.optional(places[type].field, bodies_[type]);
    }
}

LEGIONS_COMPONENT(UIButtonTips);

}  // namespace legions
