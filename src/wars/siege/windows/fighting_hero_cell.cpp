#include "wars/siege/windows/fighting_hero_cell.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/image.h"
#include "heroes/model/hero_util.h"
#include "script/fixed/number.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

/// A number's line on the cell. A number flies from the lower half of its hero to the upper half, and stays within
/// its cell: the cells of the rows above and below have numbers of their own.
constexpr float kNumberLine = 19;
/// Two numbers fit on a cell, one over the other; a third puts out the oldest.
constexpr size_t kMostNumbers = 2;
/// Numbers fly right of the middle, over the hero's side of the cell more than his face.
constexpr float kNumberShift = 12;
/// How fast a number that is left alone catches up with its flight, a share of the way each second.
constexpr float kCatchUp = 12;

/// A share of the maximum, 0 when there is none to share.
float shareOf(int64_t hp, int64_t max) {
    const float most = FP::Number::fromRaw(max).toFloat();
    return most > 0 ? std::clamp(FP::Number::fromRaw(hp).toFloat() / most, 0.0f, 1.0f) : 0.0f;
}

void playSound(E_g_global_var sound) {
    UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, TableUtil::GetGlobalVarString(sound));
}

}  // namespace

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::describe(Fields& f) {
    f.field("EmptyPanel", EmptyPanel);
    f.field("HeroInfoPanel", HeroInfoPanel);
    f.optional("BorderAttacker", BorderAttacker);
    f.optional("BorderDefender", BorderDefender);
    f.optional("HPBarAttacker", HPBarAttacker);
    f.optional("HPBarDefender", HPBarDefender);
    f.field("DiedShadow", DiedShadow);
    f.field("FlyNumTextTemplate", FlyNumTextTemplate);
    f.field("FlyNumContainer", FlyNumContainer);
    f.field("DamageDaoguangObj", DamageDaoguangObj);
    f.field("DeathAnim", DeathAnim);
    f.field("DeathAnimContainer", DeathAnimContainer);
    f.optional("DamageAnim", DamageAnim);
    f.field("HeroIcon", HeroIcon);
    f.field("SoldierType", SoldierType);
    f.field("HeroDeathIcon", HeroDeathIcon);
    f.field("DamageColor", DamageColor);
    f.field("HeadColor", HeadColor);
    f.field("DamageShakeDur", DamageShakeDur);
    f.field("DamageStrength", DamageStrength);
    f.field("DamageVibrato", DamageVibrato);
    f.field("DamageRandomness", DamageRandomness);
    f.field("KillHideTime", KillHideTime);
    f.field("FlyNumHideTime", FlyNumHideTime);
    f.field("DamageHideTime", DamageHideTime);
}

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::setShown(const Ref<Node>& part, bool shown) {
    if (part) part->setActive(shown);
}

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::InitEmpty() {
    legion_ = nullptr;
    EmptyPanel->setActive(true);
    HeroInfoPanel->setActive(false);
}

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::Initialize(cs_battle_legion_info* legion,
                                                                        std::optional<bool> isDef) {
    if (!legion) return InitEmpty();
    legion_ = legion;
    const g_hero& hero = g_hero_k.at(legion->template_id);
    HeroIcon->setSprite(Sprite::find(hero.icon));
    HeroDeathIcon->setSprite(Sprite::find(hero.icon));
    SoldierType->setSprite(Sprite::find(HeroUtil::GetHeroSoldierIcon(hero)));
    EmptyPanel->setActive(false);
    HeroInfoPanel->setActive(true);
    if (isDef) {
        setShown(BorderAttacker, !*isDef);
        setShown(BorderDefender, *isDef);
        if (HPBarAttacker) HPBarAttacker->setActive(!*isDef);
        if (HPBarDefender) HPBarDefender->setActive(*isDef);
    }
    SetHP(legion->fp_currentHeroHP);
    DiedShadow->setActive(FP::Number::fromRaw(legion->fp_currentHeroHP).toFloat() <= 0);
}

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::SetHP(int64_t hp) {
    const float share = shareOf(hp, legion_ ? legion_->fp_hp_max : 0);
    if (HPBarAttacker) HPBarAttacker->setFillAmount(share);
    if (HPBarDefender) HPBarDefender->setFillAmount(share);
}

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::PlayEvent(const cs_battle_event& event) {
    if (!legion_ || !node().activeInTree()) return;
    const int64_t change = FP::Number::fromInt(event.value).raw();
    switch (event.type) {
        case cs_battle_event_type::death: DiedShadow->setActive(true); return PlayDeathEffect();
        case cs_battle_event_type::heal:
            legion_->fp_currentHeroHP += change;
            SetHP(legion_->fp_currentHeroHP);
            FlyNum(event.value, HeadColor, '+');
            return PlayHealEffect();
        case cs_battle_event_type::damage:
            // A last blow is often larger than what was left; a hero has no hit points below none.
            legion_->fp_currentHeroHP = std::max<int64_t>(0, legion_->fp_currentHeroHP - change);
            SetHP(legion_->fp_currentHeroHP);
            FlyNum(event.value, DamageColor, '-');
            return PlayDamageEffect();
        default: return;
    }
}

/// Several may fly at once: the newest below, the one before it above, each readable; each is gone after a while.
void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::FlyNum(int32_t value, Color color, char sign) {
    UIText& number = addCell(*FlyNumContainer, *FlyNumTextTemplate);
    number.setPlainText(std::string(1, sign) + std::to_string(value));
    number.setColor(color);
    number.node().setLocalPosition(numberPlace(0));
    if (flying_.size() == kMostNumbers) dropNumber(0);
    flying_.push_back({Ref<Node>(&number.node())});
    placeNumbers(0);
}

Vec3 UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::numberPlace(float risen) const {
    return FlyNumTextTemplate->node().localPosition() + Vec3(kNumberShift, risen - kNumberLine / 2, 0);
}

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::update() {
    if (!flying_.empty()) placeNumbers(Time::delta());
}

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::placeNumbers(float elapsed) {
    for (size_t i = flying_.size(); i-- > 0;) {
        flying_[i].age += elapsed;
        if (!flying_[i].node || flying_[i].age >= FlyNumHideTime) dropNumber(i);
    }
    if (flying_.size() == kMostNumbers) {
        flying_[0].node->setLocalPosition(numberPlace(kNumberLine));
        flying_[1].node->setLocalPosition(numberPlace(0));
        return;
    }
    if (flying_.empty()) return;
    // Alone, it rises through the cell in its time, from where a newer one held it, if one did.
    Node& number = *flying_[0].node;
    const Vec3 due = numberPlace(kNumberLine * std::min(1.0f, flying_[0].age / FlyNumHideTime));
    const Vec3 now = number.localPosition();
    number.setLocalPosition(now + (due - now) * std::min(1.0f, elapsed * kCatchUp));
}

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::dropNumber(size_t index) {
    if (flying_[index].node) flying_[index].node->destroy();
    flying_.erase(flying_.begin() + static_cast<std::ptrdiff_t>(index));
}

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::PlayDamageEffect() {
    killTweens(*HeroInfoPanel, true);
    tweenShake(*HeroInfoPanel, DamageShakeDur,
               {.strength = Vec3(DamageStrength, DamageStrength, 0),
                .vibrato = DamageVibrato,
                .randomness = DamageRandomness});
    DamageDaoguangObj->setActive(true);
    if (DamageAnim) DamageAnim->play("HeroInfoPanel");
    damageWait_.kill();
    damageWait_ = callLater(*this, DamageHideTime, [flash = DamageDaoguangObj] {
        if (flash) flash->setActive(false);
    });
    playSound(E_g_global_var::alliance_battle_damage_sound);
}

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::PlayHealEffect() {
    playSound(E_g_global_var::alliance_battle_heal_sound);
}

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::PlayDeathEffect() {
    DeathAnim->setParent(DeathAnimContainer.get());
    DeathAnim->setPosition(node().position());
    DeathAnim->setActive(true);
    if (const Ref<Animator> animation = DeathAnim->find<Animator>()) animation->play("LocalLegion_01");
    playSound(E_g_global_var::alliance_battle_death_sound);
    killWait_.kill();
    killWait_ = callLater(*this, KillHideTime, [fall = DeathAnim] {
        if (fall) fall->setActive(false);
    });
}

void UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell::onDisable() {
    if (FlyNumContainer) clearCells(*FlyNumContainer, FlyNumTextTemplate->node());
    flying_.clear();
    if (DamageDaoguangObj) DamageDaoguangObj->setActive(false);
    if (DeathAnim) DeathAnim->setActive(false);
}

LEGIONS_COMPONENT(UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell);

}  // namespace legions
