/*
 * Fills a small display of a reward with an icon, or a label in its place, and an amount. The
 * three Set overloads all end in show: one picks a text style and an icon by kind, one takes icon
 * and colour from the resource table, and one translates a server record into a kind and passes it
 * to the first.
 */
#include "player/widgets/reward_resource.h"

#include "base/log.h"
#include "core/text/color_util.h"
#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/text/ui_text_style.h"

namespace legions {

LEGIONS_COMPONENT(RewardResource);

void RewardResource::describe(Fields& f) {
    f.field("diamondStyle", diamondStyle_);
    f.field("moneyStyle", moneyStyle_);
    f.field("playerExpStyle", playerExpStyle_);
    f.field("heroExpStyle", heroExpStyle_);
    f.field("heroExp", heroExp_);
    f.field("text", text_);
    f.field("playerExpText", playerExpText_);
    f.field("icon", icon_);
}

/// Without an icon it shows the label of the player's experience.
void RewardResource::show(const std::string& icon, const std::string& text) {
    playerExpText_->setActive(icon.empty());
    icon_->setActive(!icon.empty());
    icon_->setSprite(Sprite::find(icon));
    text_->setText(text);
}

void RewardResource::Set(RewardResourceType type, uint32_t count) {
    const std::string number = std::to_string(count);
    const auto showAs = [&](const std::shared_ptr<UITextStyle>& style, const std::string& icon) {
        // A kind without a style leaves the text in the style it had before.
        if (style) text_->setStyle(style);
        // Without an icon the number carries its own colour: 25 becomes
        // "<color=#ADFE61>25</color>".
        show(icon, icon.empty() ? "<color=#ADFE61>" + number + "</color>" : number);
    };
    switch (type) {
        using enum RewardResourceType;
        case money: return showAs(moneyStyle_, "common_unit_goldcoin");
        case diamond: return showAs(diamondStyle_, "common_unit_diamond");
        case playerExp: return showAs(playerExpStyle_, "");
        // The icon's name is itself a field here; if that is empty, hero experience is shown with
        // the player's label and the coloured number.
        case heroExp: return showAs(heroExpStyle_, heroExp_);
        // The coins from here on have no style of their own and share that of hero experience.
        case arena_coin: return showAs(heroExpStyle_, "common_unit_arena");
        case hero_skill_coin: return showAs(heroExpStyle_, "common_unit_hero_skill_coin");
        case piece_coin: return showAs(heroExpStyle_, "common_unit_piece_coin");
        case worldBoss_coin: return showAs(heroExpStyle_, "common_unit_worldBoss_coin");
        case diamond_real: return showAs(heroExpStyle_, g_res_type_k.at(E_g_res_type::diamond_real).icon);
    }
}

void RewardResource::Set(uint8_t resType, uint32_t count) {
    const g_res_type& row = g_res_type_k.at(resType);
    const std::string number = std::to_string(count);
    // A row without a colour gives the plain number. No style is set on this path, so one from an
    // earlier call stays in force.
    show(row.icon, row.color.empty() ? number : StringUtil::ToColor(number, row.color));
}

void RewardResource::Set(const cs_resource& resource) {
    logWarning("reward resource {}: {}", resource.type, resource.value);
    switch (E_g_res_type{resource.type}) {
        // The RewardResourceType argument selects the overload with styles rather than the one
        // that reads the table.
        case E_g_res_type::money: return Set(RewardResourceType::money, resource.value);
        case E_g_res_type::diamond: return Set(RewardResourceType::diamond, resource.value);
        case E_g_res_type::piece_coin: return Set(RewardResourceType::piece_coin, resource.value);
        case E_g_res_type::hero_skill_coin: return Set(RewardResourceType::hero_skill_coin, resource.value);
        case E_g_res_type::diamond_real: return Set(RewardResourceType::diamond_real, resource.value);
        // Other types change nothing, so the display keeps what it showed before.
        default: return;
    }
}

}  // namespace legions
