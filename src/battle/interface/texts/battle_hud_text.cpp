/*
 * Raises damage numbers and words over legions. showText() derives colour, wording and scale from
 * the damage type, the legion's side and the critical flag, moves the texts already on that bar
 * upwards and then attaches the new one. The views are pooled, and each show ends in
 * collocation(), which is registered as End.
 */
#include "battle/interface/texts/battle_hud_text.h"

#include "base/log.h"
#include "base/math/random.h"
#include "battle/interface/hud/battle_hud.h"
#include "battle/interface/hud/battle_hud_legion.h"
#include "battle/interface/texts/battle_image_text.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "ui/text/colorful_text.h"

namespace legions {
namespace {

// The largest sideways offset: a new text starts at a random point between -30 and 30 from its
// anchor.
constexpr float scatter = 30;
/// How far the texts already rising from a legion move up to make room for a new one, in design units.
constexpr float rowHeight = 22;
constexpr float makingRoomSeconds = 0.12f;

bool canBeCritical(DamageType type) {
    using enum DamageType;
    // For the other types showText() drops the critical flag, so a shield or an evasion gets no
    // critical prefix, scale or animation.
    return type == Normal || type == Skill || type == Heal || type == CounterDamage;
}

std::string wordingOf(DamageType type, bool isLocal, const std::string& text, bool isCritical) {
    using StringUtil::ToLocal;
    // The passed text is ignored here. The wording takes the local player's view: their own legion
    // evades, while a blow at another legion misses.
    if (type == DamageType::Evade) return ToLocal(isLocal ? "battle_hud_text_evade" : "battle_hud_text_miss");
    // Returns ahead of the critical test, so a critical counter keeps its own prefix and differs
    // only in scale and animation.
    if (type == DamageType::CounterDamage) return ToLocal("battle_hud_text_counter_damage") + text;
    return isCritical ? ToLocal("battle_hud_text_crit") + text : text;
}

float scaleOf(DamageType type, bool isLocal, bool isCritical) {
    // Replaces the type's own scale instead of multiplying it: a critical skill hit on an enemy
    // gets 1.2, a plain one 1.5.
    if (isCritical) return 1.2f;
    if (type == DamageType::Normal) return isLocal ? 1.0f : 1.25f;
    if (type == DamageType::Skill) return isLocal ? 1.25f : 1.5f;
    return 1;
}

/// The texts rising from one legion stack, the newest lowest, instead of landing on one another.
void raiseTheRisingTexts(Node& anchor) {
    for (Node* child : anchor.children()) {
        const auto rising = child->find<BattleImageText_Event>();
        // Children of other kinds and hidden texts keep their place.
        if (!rising || !child->activeSelf()) continue;
        // Relative to where the text stands, so newcomers add up: once two moves have run their
        // course, it is 44 higher.
        tweenLocalPosition(*child, Vec3(0, rowHeight, 0), makingRoomSeconds).relative();
    }
}

}  // namespace

LEGIONS_COMPONENT(BattleImageText_Event);
LEGIONS_COMPONENT(BattleHUD_Text);

void BattleImageText_Event::describe(Fields& f) {
    f.field("anim", anim);
    f.field("text", text);
    f.field("amim1", amim1);
    f.field("amim2", amim2);
    f.field("amim3", amim3);
    f.method("End", &BattleImageText_Event::collocation);
}

void BattleImageText_Event::collocation() {
    // Has to precede the base call, which hands the view back to the pool.
    if (const auto sprites = node().find<BattleImageText>()) sprites->releaseImages();
    BattleHUDAttachment::collocation();
}

void BattleHUD_Text::describe(Fields& f) {
    f.field("m_UIText", m_UIText_);
    f.required("m_white", m_white_);
    f.required("m_yellow", m_yellow_);
    f.required("m_red", m_red_);
    f.required("m_green", m_green_);
    f.required("m_blue", m_blue_);
}

const BattleHUD_Text::Gradient& BattleHUD_Text::gradientOf(DamageType type, bool isLocal) const {
    switch (type) {
        case DamageType::Normal:
        case DamageType::Evade:
        case DamageType::CounterDamage: return isLocal ? m_red_ : m_white_;
        case DamageType::Skill: return isLocal ? m_red_ : m_yellow_;
        case DamageType::Heal: return m_green_;
        case DamageType::Shield: return m_blue_;
        default: break;
    }
    // A type without a colour of its own is still shown, in white; only a debug build reports it.
    if (isDebugBuild()) logWarning("TextType :{}", static_cast<int>(type));
    return m_white_;
}

void BattleHUD_Text::showText(DamageType type, const std::string& text, const BattleLegion& legion, bool isCritical) {
    const auto bar = BattleHUD::barOf(legion);
    // Checked before a view is taken, since one taken and never attached would have no release to
    // bring it back.
    if (type == DamageType::None || !bar) return;
    const bool isLocal = legion.player().isLocal();
    isCritical = isCritical && canBeCritical(type);

    BattleImageText_Event& shown = texts_.take(*m_UIText_, node());
    const Gradient& gradient = gradientOf(type, isLocal);
    // The view may carry the colours, text and scale of an earlier show, so all of them are set on
    // every use.
    shown.text->setStartColor(gradient.at(0));
    shown.text->setEndColor(gradient.at(1));
    shown.text->setMeshDirty();
    shown.text->setText(wordingOf(type, isLocal, text, isCritical));
    shown.node().setLocalScale(Vec3(scaleOf(type, isLocal, isCritical)));
    // Runs before attach() makes the new text a child of the same node; afterwards the newcomer
    // would be pushed up with the rest.
    raiseTheRisingTexts(*bar->m_TextNode);
    shown.attach(*bar, *bar->m_TextNode, {Random::shared().range(-scatter, scatter), 0, 0},
                 whileAlive(this, [this, &shown] { texts_.giveBack(shown, node()); }));
    shown.anim->play(!isCritical ? shown.amim1 : isLocal ? shown.amim3 : shown.amim2);
}

}  // namespace legions
