// The names, descriptions and rarities of rewards.
#include "base/log.h"
#include "core/text/color_util.h"
#include "core/text/display_names.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"

namespace legions::RwdUtil {
namespace {

// Looks up a reward's name, description and rarity in the table that belongs to its type. The two
// keys of a reward come from one switch, which GetName and GetDesc share; GetRarity has a switch
// of its own. GetNamesWithRwdID puts them together, expanding a reward set into cells and joining
// their coloured names. Two hooks are filled with the same lookups, so callers of those hooks get
// the answers given here.
struct TextKeys {
    std::string name;
    std::string desc;
};

E_g_reward_type typeOf(KeyPart type) {
    return E_g_reward_type{static_cast<uint8_t>(type.value)};
}

template <class Row>
TextKeys keysOfRow(const Row* row, uint32_t id) {
    if (!row) {
        logError("key {0} not found", id);
        return {};
    }
    // A hero row keeps its name in another field and gives no description key. The choice is made
    // at compile time because the other branch must not be compiled for g_hero.
    if constexpr (std::is_same_v<Row, g_hero>) {
        return {row->name1, {}};
    } else {
        return {row->name, row->desc};
    }
}

TextKeys keysOf(E_g_reward_type type, uint32_t id) {
    switch (type) {
        using enum E_g_reward_type;
        case item: return keysOfRow(g_item_k.find(id), id);
        case hero: return keysOfRow(g_hero_k.find(id), id);
        case resource: return keysOfRow(g_res_type_k.find(id), id);
        case player_exp: return {"ui_player_exp", "ui_player_exp_desc"};
        case player_equipment: return keysOfRow(g_player_equipment_k.find(id), id);
        case hero_equip: return keysOfRow(g_hero_equip_k.find(id), id);
        case hero_magic_weapon: return keysOfRow(g_hero_magic_weapon_k.find(id), id);
        // A bundle does not tell a title's step, so the first stands for all.
        case title: return keysOfRow(g_title_k.findIf([id](const g_title& row) { return row.id == id; }), id);
        case mount: return keysOfRow(g_mount_k.find(id), id);
        case amass_exp: return {"ui_amass_exp", "ui_amass_exp_desc"};
        // Types without texts, such as hegemony_res, end here without an error in the log.
        default: return {};
    }
}

// These constants exist for their initialisers, which fill the hooks during static initialisation.
const auto nameKey = rewardNameKey.fill([](uint32_t type, uint32_t id) { return GetName(type, id); });
const auto rarity = rewardRarity.fill([](uint32_t type, uint32_t id) { return GetRarity(type, id); });

}  // namespace

std::string GetName(KeyPart type, uint32_t id) {
    return keysOf(typeOf(type), id).name;
}

std::string GetDesc(KeyPart type, uint32_t id) {
    // A hero without a row skips this and goes on to keysOf, which logs the missing id and gives
    // an empty text.
    if (typeOf(type) == E_g_reward_type::hero && g_hero_k.contains(id))
        return StringUtil::GetHeroTipsDesc(static_cast<uint16_t>(id));
    const std::string key = keysOf(typeOf(type), id).desc;
    return key.empty() ? key : StringUtil::ToLocal(key);
}

uint8_t GetRarity(KeyPart type, uint32_t id) {
    switch (typeOf(type)) {
        using enum E_g_reward_type;
        case item: return g_item_k.at(id).rarity;
        case hero: return g_hero_k.at(id).init_rarity;
        case resource: return g_res_type_k.at(id).rarity;
        case player_equipment: return g_player_equipment_k.at(id).rarity;
        case hero_equip: return g_hero_equip_k.at(id).rarity;
        case hero_magic_weapon: return g_hero_magic_weapon_k.at(id).rarity;
        case mount: return g_mount_k.at(id).rarity;
        default: return 0;
    }
}

std::string GetNamesWithRwdID(uint32_t rewardsId) {
    // Grows from the left: of three names, the second is joined to the first and the third to that
    // result. A set without cells leaves it empty.
    std::string line;
    // Both flags are on, so money is named too and equal items give one name with their sum.
    for (const ListingRwd& row : ToListingRwd(RwdId2CSRwds(rewardsId), true, true)) {
        // A thing that is listed on its own carries no count, and is one.
        const std::string text =
            fmt::format("{}x{}", StringUtil::ToLocal(GetName(row.RwdType, row.TemplateId)), std::max(row.RwdCount, 1u));
        // Rarity 0 means that the thing has none, so its text stays uncoloured.
        const std::string named = row.GetRarity() == 0 ? text : StringUtil::ToColor(text, row.GetRarity());
        // The join is the language's own, as the texts write it.
        line = line.empty() ? named : StringUtil::ToLocal("ui_rewards_names_joined", line, named);
    }
    return line;
}

}  // namespace legions::RwdUtil
