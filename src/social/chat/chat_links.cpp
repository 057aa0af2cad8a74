// What the links of heroes, items, equipment and treasures in a chat message show and open. A link carries the thing
// as its sharer had it, so a hero opens as the sharer's, not as one of the reader's.
#include "heroes/card_hooks.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/model/hero_state.h"
#include "player/cells/ui_tips_item.h"
#include "player/items/item_state.h"
#include "player/state/player_state.h"
#include "protocol/messages/values.h"
#include "social/chat/linked_thing.h"
#include "ui/text/rich_text_util.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Link = cs_chat_link_type;

template <class Record>
std::optional<Record> recordOf(LinkPayload payload) {
    return RichTextUtil::ParseLinkData<Record>(payload, 1);
}

HeroPtr heroOf(LinkPayload payload) {
    const auto info = recordOf<cs_hero_full_info>(payload);
    return info ? std::make_shared<HeroState>(*info) : nullptr;
}

ItemPtr itemOf(LinkPayload payload) {
    const auto id = recordOf<cs_uint16>(payload);
    if (!id || !g_item_k.find(id->value)) return nullptr;
    return std::make_shared<ItemState>(PlayerState::current(), id->value);
}

EquipPtr equipOf(LinkPayload payload) {
    const auto record = recordOf<cs_hero_equip>(payload);
    return record ? std::make_shared<HeroEquipState>(nullptr, *record) : nullptr;
}

TreasurePtr treasureOf(LinkPayload payload) {
    const auto record = recordOf<cs_hero_magic_weapon>(payload);
    return record ? std::make_shared<HeroMagicWeaponState>(nullptr, *record) : nullptr;
}

/// A thing that the tables do not know describes nothing.
template <auto make>
std::optional<LinkedThing> described(LinkPayload payload) {
    const auto thing = make(payload);
    return thing ? std::optional(linkedThingOf(*thing)) : std::nullopt;
}

void showTips(E_g_reward_type type, uint16_t id, bool showTrace, const Node& at) {
    UIWindowMgr::showTips("UITips_Item", at.position(), std::make_shared<TipsItemData>(type, id, showTrace));
}

void openHero(LinkPayload payload, Node& at) {
    const HeroPtr hero = heroOf(payload);
    if (!hero) return;
    if (hero->type() == E_g_hero_type::normal && CardHooks::openHeroDetails.filled())
        return CardHooks::openHeroDetails(hero);
    showTips(E_g_reward_type::hero, hero->hero_id(), true, at);
}

void openItem(LinkPayload payload, Node& at) {
    if (const ItemPtr item = itemOf(payload)) showTips(E_g_reward_type::item, item->id(), false, at);
}

/// The details window shows the piece as the sharer has it.
void openEquip(LinkPayload payload, Node&) {
    if (EquipPtr equip = equipOf(payload)) CardHooks::openEquipState(std::move(equip), true);
}

void openTreasure(LinkPayload payload, Node& at) {
    const TreasurePtr treasure = treasureOf(payload);
    if (!treasure) return;
    if (treasure->type() == E_g_hero_magic_weapon_type::exp)
        return showTips(E_g_reward_type::hero_magic_weapon, treasure->id(), false, at);
    CardHooks::openTreasureState(treasure, true);
}

const ChatLinkKind heroes(Link::hero, described<heroOf>, openHero);
const ChatLinkKind items(Link::item, described<itemOf>, openItem);
const ChatLinkKind equipment(Link::equip, described<equipOf>, openEquip);
const ChatLinkKind treasures(Link::treasure, described<treasureOf>, openTreasure);

}  // namespace
}  // namespace legions
