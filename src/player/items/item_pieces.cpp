// What pieces make: heroes, equipment and mounts.
#include "core/text/string_util.h"
#include "player/items/item_hooks.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

/// A hero's tokens' words; a refusal of the server with none of its own is told as the combining's failure.
constexpr RefusalWords heroPieceWords{"ui_failTips_heroPiece_", "ui_failTips_heroPiece_serverError"};

/// A mount that the player has already.
constexpr RefusalWords compoundMountWords{"ui_failTips_compoundMount_"};

/// Too few of the pieces, told by their name as any item that the player lacks.
Refusal lackingPieces(const ItemState& pieces) {
    // The name is put through ToLocal first because the refusal's text takes the words the player
    // reads, not the table's key.
    return Refusal(commonWords, std::string("NotEnoughRes")).with({StringUtil::ToLocal(pieces.item().name)});
}

// Counts the pieces before asking about ownership, so a player who has the mount but too few
// pieces gets NotEnoughPiece. Had therefore means that the pieces would have sufficed.
ItemState::E_CanMountCompound canMake(const PlayerState& player, const g_mount& mount) {
    using enum ItemState::E_CanMountCompound;
    if (player.feature<Items>().count(mount.piece_item_id) < mount.piece_item_cnt) return NotEnoughPiece;
    return ItemHooks::hasMount(player, mount.id) ? Had : OK;
}

}  // namespace

// A hero's tokens carry the hero's own id, so the item id doubles as the hero's. 0 stands for no
// hero, and compoundNeedCnt tests for it.
uint16_t ItemState::compoundHeroId() const {
    return type() == E_g_item_type::hero_piece ? id() : 0;
}

// Goes from the tokens to the hero's row and from there to the row of its aptitude, which holds
// the number needed. A missing row at either step gives 0, which can_compound reads as
// notCompound.
uint8_t ItemState::compoundNeedCnt() const {
    const g_hero* hero = compoundHeroId() == 0 ? nullptr : g_hero_k.find(compoundHeroId());
    const g_hero_aptitude* aptitude = hero ? g_hero_aptitude_k.find(hero->aptitude_id) : nullptr;
    return aptitude ? aptitude->hero_piece_cnt : 0;
}

ItemState::E_CanCompoundHero ItemState::can_compound() const {
    if (type() != E_g_item_type::hero_piece) return E_CanCompoundHero::typeError;
    // Must come before the count is compared, since a need of 0 would let any count through. With
    // a need of 50, 49 tokens give NotEnoughCount and 50 give OK.
    if (compoundNeedCnt() == 0) return E_CanCompoundHero::notCompound;
    return count_ < compoundNeedCnt() ? E_CanCompoundHero::NotEnoughCount : E_CanCompoundHero::OK;
}

void ItemState::compound_hero(Answer answered) const {
    const E_CanCompoundHero check = can_compound();
    // Too few tokens are told in the common words of a lacking item, as the tokens' window has always told them.
    const Verdict verdict = check == E_CanCompoundHero::NotEnoughCount
                                ? Verdict(Refusal(commonWords, std::string("NotEnoughItem")))
                                : Verdict::of(check, E_CanCompoundHero::OK, heroPieceWords);
    requestIf<cs_request_type::hero_compound>(verdict, {id()}, std::move(answered), heroPieceWords);
}

const g_hero_equip* ItemState::HeroEquipStat() const {
    return type() == E_g_item_type::hero_equip_piece ? compoundHeroEquipStat() : nullptr;
}

// Searches the table on the first call and keeps the row found in a mutable field, which a const
// method may fill. The row stays right because a state is bound to one item for life. If nothing
// matches, the field stays null and the next call searches again.
const g_hero_equip* ItemState::compoundHeroEquipStat() const {
    if (!heroEquipStat_)
        heroEquipStat_ = g_hero_equip_k.findIf([&](const g_hero_equip& row) { return row.piece_item_id == id(); });
    return heroEquipStat_;
}

ItemState::E_CanCompoundHeroEquip ItemState::canCompoundHeroEquip() const {
    const g_hero_equip* equip = compoundHeroEquipStat();
    if (!equip) return E_CanCompoundHeroEquip::NotCompoundHeroEquip;
    return count_ >= equip->piece_item_cnt ? E_CanCompoundHeroEquip::OK : E_CanCompoundHeroEquip::NotEnoughItemCnt;
}

void ItemState::compoundHeroEquip(VerdictWith<cs_rewards> done) const {
    const E_CanCompoundHeroEquip check = canCompoundHeroEquip();
    // Lacking pieces are split off before Verdict::of so that the refusal can name them;
    // commonWords alone could not.
    const Verdict verdict = check == E_CanCompoundHeroEquip::NotEnoughItemCnt
                                ? Verdict(lackingPieces(*this))
                                : Verdict::of(check, E_CanCompoundHeroEquip::OK, commonWords);
    requestIf<cs_request_type::hero_equip_compound>(verdict, {id()}, std::move(done));
}

// When several mounts name this item as their piece, the last such row decides. An item that no
// mount names counts as too few pieces, which also keeps back() from being called on an empty
// list.
ItemState::E_CanMountCompound ItemState::canMountCompound() const {
    const auto mounts = g_mount_k.filter([&](const g_mount& row) { return row.piece_item_id == id(); });
    return mounts.empty() ? E_CanMountCompound::NotEnoughPiece : canMake(ps_, *mounts.back());
}

void ItemState::mountCompound(VerdictWith<cs_rewards> done) const {
    // A default Verdict holds no refusal, so the OK case leaves it as it is and the request goes
    // ahead.
    Verdict verdict;
    switch (canMountCompound()) {
        case E_CanMountCompound::OK: break;
        case E_CanMountCompound::NotEnoughPiece: verdict = lackingPieces(*this); break;
        case E_CanMountCompound::Had: verdict = Refusal(compoundMountWords, std::string("had")); break;
    }
    requestIf<cs_request_type::mount_compound>(verdict, {id()}, std::move(done));
}

// One thing that can be made is enough for OK: treasures, mounts and equipment are tried in that
// order, and the search ends at the first hit. Being static, it judges the current player and not
// the owner of some state.
ItemState::E_CanPiecesCompound ItemState::canPiecesCompound() {
    const PlayerState& player = PlayerState::current();
    const auto treasure = [&](const g_hero_magic_weapon& row) { return ItemHooks::canMakeTreasure(player, row.id); };
    const auto mount = [&](const g_mount& row) {
        return row.piece_item_id != 0 && canMake(player, row) == E_CanMountCompound::OK;
    };
    const auto equip = [&](const g_hero_equip& row) {
        // isEnoughItem answers true for item 0, so without the first test a single row with no
        // piece item would turn the whole check to OK.
        return row.piece_item_id != 0 && isEnoughItem(player, row.piece_item_id, row.piece_item_cnt);
    };
    const bool any = g_hero_magic_weapon_k.findIf(treasure) || g_mount_k.findIf(mount) || g_hero_equip_k.findIf(equip);
    return any ? E_CanPiecesCompound::OK : E_CanPiecesCompound::NotEnoughPiece;
}

void ItemState::itemPiecesCompound(VerdictWith<cs_rewards> done) {
    const VerdictWith<cs_rewards> answered = whileWaiting(std::move(done));
    requestIf<cs_request_type::ghost_compound>(Verdict::of(canPiecesCompound(), E_CanPiecesCompound::OK, commonWords),
                                               {}, answered);
}

}  // namespace legions
