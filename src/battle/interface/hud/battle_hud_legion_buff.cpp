/*
 * Shows a legion's buffs as icons with arrows that pulse, as extra icons named by key, and as
 * popups that rise one after another. change and addIcon set icons at once but only queue their
 * popup. Each update then moves the popups under way, gives finished ones back to the pool, pulses
 * the arrows when their interval is over, and starts the next popup once the newest has risen far
 * enough.
 */
#include "battle/interface/hud/battle_hud_legion_buff.h"

#include <algorithm>

#include "base/log.h"
#include "base/text/unicode.h"
#include "core/text/string_util.h"
#include "engine/assets/assets.h"
#include "engine/runtime/time.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "resources/caches/sprite_database.h"
#include "ui/text/ui_text.h"
#include "ui/text/ui_text_style.h"

namespace legions {
namespace {

constexpr Vec3 startLocalPosition{0, 25, 0};
constexpr Vec3 endLocalPosition{0, 75, 0};
constexpr float travelSeconds = 1;
/// How far a popup rises before the next one starts.
constexpr float popupSpacing = 30;
constexpr float pulseInterval = 6.5f;

std::string spriteName(BattleHUDLegion_Buff::Tpye place, const char* kind, bool isBenefic) {
    return fmt::format("{}{}_{}", enumName(place), kind, isBenefic ? "a" : "d");
}

bool isShown(const Ref<Image>& image) {
    return image->node().activeSelf();
}

}  // namespace

LEGIONS_COMPONENT(BattleHUDLegion_Buff_Effect);
LEGIONS_COMPONENT(BattleHUDLegion_Buff);

void BattleHUDLegion_Buff_Effect::describe(Fields& f) {
    f.field("m_Text", m_Text_);
    f.field("m_Image", m_Image_);
}

void BattleHUDLegion_Buff_Effect::refresh(const std::string& text, std::shared_ptr<Sprite> sprite,
                                          std::shared_ptr<UITextStyle> style) {
    // Tested before the move below, which leaves sprite empty.
    m_Image_->setEnabled(sprite != nullptr);
    m_Image_->setSprite(std::move(sprite));
    m_Text_->setText(text);
    if (style) m_Text_->setStyle(std::move(style));
    updateWidth(text);
}

/// An estimate, which spares laying the text out twice.
void BattleHUDLegion_Buff_Effect::updateWidth(const std::string& text) {
    const auto fontSize = static_cast<float>(m_Text_->textComp().fontSize());
    float width = 0;
    // Units from 0x4E00 to 0x9FBB count a full font size and the others half: at size 20, two
    // Chinese characters and +5 give 20 + 20 + 10 + 10 = 60.
    for (const char16_t unit : toUtf16(text)) width += unit >= 0x4E00 && unit <= 0x9FBB ? fontSize : fontSize / 2;
    UiRect::of(*m_Text_).setSize({width, 0});
}

void BattleHUDLegion_Buff::NamedStyle::describe(Fields& f) {
    f.required("key", key);
    f.required("look", look);
}

void BattleHUDLegion_Buff::describe(Fields& f) {
    f.field("isNotNeedAwake", isNotNeedAwake);
    f.field("m_BuffImages", m_BuffImages);
    f.field("new_buffs", new_buffs_);
    f.required("m_BuffDB", m_BuffDB);
    f.field("m_NoneColor", m_NoneColor);
    f.field("m_PossessColor", m_PossessColor);
    f.field("m_Effect", m_Effect_);
    f.field("m_BuffStyle", m_BuffStyle_);
    f.field("m_DeBuffStyle", m_DeBuffStyle_);
    f.field("namedStyle", namedStyles_);
}

void BattleHUDLegion_Buff::onCreate() {
    if (isNotNeedAwake) return setEnabled(false);
    // Clears each state icon. The index is cast to the place, so m_BuffImages must be in the order
    // of Tpye.
    for (std::size_t i = 0; i < m_BuffImages.size(); ++i) sprite(static_cast<Tpye>(i), true, false);
}

Image& BattleHUDLegion_Buff::arrowAt(std::size_t index) const {
    return m_BuffImages.at(index)->node().child(0).get<Image>();
}

BattleHUDLegion_Buff::Tpye BattleHUDLegion_Buff::TpyeMap(BattleStateID id) {
    // An id with no case shares the place of wu, and is logged in debug builds.
    switch (id) {
        case BattleStateID::zhi: return Tpye::_2;
        case BattleStateID::de: return Tpye::_3;
        case BattleStateID::wu: return Tpye::_1;
        case BattleStateID::tong: return Tpye::_5;
        case BattleStateID::yun: return Tpye::_4;
    }
    if (isDebugBuild()) logWarning("新的BUFF类型，缺少逻辑！{}", static_cast<int>(id));
    return Tpye::_1;
}

void BattleHUDLegion_Buff::change(bool isAdd, BattleStateID id, bool isBenefic, const std::string& textKey) {
    const Tpye place = TpyeMap(id);
    sprite(place, isBenefic, isAdd);
    if (!isAdd) return;
    effect(textKey, isBenefic ? m_BuffStyle_ : m_DeBuffStyle_, m_BuffDB->find(spriteName(place, "_e", isBenefic)));
}

void BattleHUDLegion_Buff::sprite(Tpye place, bool isBenefic, bool isAdd) {
    const auto index = static_cast<std::size_t>(place);
    Image& icon = *m_BuffImages.at(index);
    // Each place has one icon, so a later change to the same place replaces the earlier one,
    // benefic or not.
    icon.setSprite(m_BuffDB->find(spriteName(place, "", isBenefic)));
    icon.setColor(isAdd ? m_PossessColor : m_NoneColor);
    icon.setActive(isAdd);
    Image& arrow = arrowAt(index);
    arrow.setSprite(m_BuffDB->find(isBenefic ? "up" : "down"));
    // A new state leaves its arrow to the next pulse. On removal the tween is killed before the
    // arrow is hidden, so a pulse under way does not go on changing it.
    if (isAdd) return;
    killTweens(arrow);
    arrow.setActive(false);
}

void BattleHUDLegion_Buff::addIcon(const std::string& key) {
    const std::shared_ptr<Sprite> picture = m_BuffDB->find(key);
    // The popup is queued even when the key already has a slot, has no picture or finds the slots
    // full; only the lasting icon depends on those.
    effect(key, getStyle(key), picture);
    // removeIcon hides a slot but leaves its name, so a name counts only while the slot is shown.
    const auto showsKey = [&](const Ref<Image>& slot) { return isShown(slot) && slot->node().name() == key; };
    if (std::ranges::any_of(new_buffs_, showsKey)) return;
    if (!picture) {
        if (isDebugBuild()) logWarning("没有找到buff图标:{}", key);
        return;
    }
    const auto slot = std::ranges::find_if_not(new_buffs_, isShown);
    if (slot == new_buffs_.end()) return;
    (*slot)->setSprite(picture);
    (*slot)->node().setName(key);
    (*slot)->setActive(true);
}

void BattleHUDLegion_Buff::removeIcon(const std::string& key) {
    for (const auto& slot : new_buffs_) {
        if (slot->node().name() == key) slot->setActive(false);
    }
}

std::shared_ptr<UITextStyle> BattleHUDLegion_Buff::getStyle(const std::string& key) const {
    const auto found = std::ranges::find(namedStyles_, key, &NamedStyle::key);
    if (found != namedStyles_.end()) return found->look;
    if (isDebugBuild()) logWarning("新的BUFF类型:{}", key);
    return nullptr;
}

void BattleHUDLegion_Buff::effect(const std::string& textKey, std::shared_ptr<UITextStyle> style,
                                  std::shared_ptr<Sprite> sprite) {
    Infos_.push_back({std::move(sprite), std::move(style), StringUtil::ToLocal(textKey)});
}

void BattleHUDLegion_Buff::update() {
    updateEffectPosition(Time::delta());
    timer_ -= Time::delta();
    if (timer_ <= 0) {
        showEffectAnim();
        timer_ = pulseInterval;
    }
    startNextEffect();
}

void BattleHUDLegion_Buff::updateEffectPosition(float seconds) {
    // Popups take equally long, so the oldest, at the front, is done first. The timer stops at
    // travelSeconds, so a popup is put at its end, 75, and given back on the next call; at 0.4
    // seconds it stands at 25 + 50 * 0.4 = 45.
    while (!moveInfos_.empty() && moveInfos_.front().timer >= travelSeconds) {
        effects_.giveBack(*moveInfos_.front().effect, node());
        moveInfos_.pop_front();
    }
    for (MoveInfo& move : moveInfos_) {
        move.timer = std::min(move.timer + seconds, travelSeconds);
        move.effect->setActive(true);
        move.effect->node().setLocalPosition(
            glm::mix(startLocalPosition, endLocalPosition, move.timer / travelSeconds));
    }
}

void BattleHUDLegion_Buff::startNextEffect() {
    if (Infos_.empty()) return;
    // 25 + 30 = 55, which a popup reaches after 0.6 seconds. The newest is the lowest, so it alone
    // needs testing.
    const float clearAbove = startLocalPosition.y + popupSpacing;
    if (!moveInfos_.empty() && moveInfos_.back().effect->node().localPosition().y < clearAbove) return;

    BattleHUDLegion_Buff_Effect& popup = effects_.take(*m_Effect_, node());
    popup.refresh(Infos_.front().text, Infos_.front().sprite, Infos_.front().style);
    popup.node().setLocalPosition(startLocalPosition);
    moveInfos_.push_back({popup});
    Infos_.pop_front();
}

void BattleHUDLegion_Buff::showEffectAnim() {
    for (std::size_t i = 0; i < m_BuffImages.size(); ++i) {
        Image& arrow = arrowAt(i);
        // A shown arrow is still in its pulse, so it gets no second sequence.
        if (!isShown(m_BuffImages[i]) || isShown(arrow)) continue;
        arrow.setAlpha(0);
        arrow.setActive(true);
        // Full by 0.25 seconds, held to 0.75 and gone at 1, well before the next pulse at 6.5;
        // hiding the arrow at the end lets that one start.
        Sequence(arrow)
            .append(tweenAlpha(arrow, 1, 0.25f))
            .insert(0.75f, tweenAlpha(arrow, 0, 0.25f))
            .onComplete([&arrow] { arrow.setActive(false); });
    }
}

}  // namespace legions
