/*
 * Gives the battle interface shared resources and look-ups for hero names, icons, portraits and
 * preference keys. Most look-ups are static and work from their arguments and the tables; only the
 * picture for a missing hero comes from the instance that `onCreate` records. An army's own row
 * for a place goes before the hero's general data.
 */
#include "battle/interface/tools/battle_ui_tools.h"

#include "core/game_mgr.h"
#include "core/text/display_names.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/layout/ui_rect.h"
#include "resources/asset_bundle_mgr.h"
#include "simulation/field/battle_field.h"
#include "tables/rows.h"

namespace legions {
namespace {

Ref<BattleUITools> instance;

// Finds the army's row for the legion's place. Null means that there is no army or that it has no
// row for this place, and callers then use the hero's own data.
const g_battle_legions* rowOf(const cs_battle_legion_info& record, std::uint16_t legionsId) {
    if (legionsId == 0) return nullptr;
    for (const g_battle_legions* row : g_battle_legions_k.rowsOf(legionsId)) {
        if (row->pos == BattleUITools::placeOf(record)) return row;
    }
    return nullptr;
}

// `Asset` is deduced from the callback's parameter, which is how the two public loaders share this
// code. Name and callback are taken by value, so the routine still owns them after it has been
// suspended.
template <class Asset>
Routine loadPortrait(std::string name, std::function<void(std::shared_ptr<Asset>)> loaded) {
    const auto request = AssetBundleMgr::LoadAsync<Asset>("UI/HeroPortrait_337424/" + name);
    co_await request;
    // Called only once the request has finished, so whatever the callback captures must live that
    // long.
    loaded(request->asset);
}

}  // namespace

LEGIONS_COMPONENT(BattleUITools);

void BattleUITools::describe(Fields& f) {
    f.required("m_SpriteNullHero", m_SpriteNullHero);
    f.field("CameraDoubleClickRect", CameraDoubleClickRect);
    f.required("sound_drum", sound_drum);
    f.required("sound_armyCharges", sound_armyCharges);
}

Ref<BattleUITools> BattleUITools::inst() {
    return instance;
}

void BattleUITools::onCreate() {
    instance = this;
}

int BattleUITools::placeOf(const cs_battle_legion_info& record) {
    return record.line + record.line_row * BattleField::LINE_NUM;
}

std::string BattleUITools::GetHeroIcon(const cs_battle_legion_info& record, std::uint16_t legionsId) {
    const g_battle_legions* row = rowOf(record, legionsId);
    // A row may leave the icon empty, for instance to change only the name; the hero table fills
    // in then.
    return row && !row->hero_icon.empty() ? row->hero_icon : g_hero_k.at(record.template_id).icon;
}

std::string BattleUITools::GetHeroFullName(const cs_battle_legion_info& record, std::uint16_t legionsId) {
    const g_battle_legions* row = rowOf(record, legionsId);
    // The row's name goes through localisation before it is returned.
    if (row && !row->hero_name.empty()) return StringUtil::ToLocal(row->hero_name);
    return StringUtil::GetHeroFullName(record.template_id);
}

std::shared_ptr<Sprite> BattleUITools::heroSprite(const std::string& icon) {
    const auto sprite = Sprite::find(icon);
    // Without an instance there is no substitute, so the result may be null.
    return sprite || !instance ? sprite : instance->m_SpriteNullHero;
}

Routine BattleUITools::loadHeroPortrait_337424_sprite(std::string name,
                                                      std::function<void(std::shared_ptr<Sprite>)> loaded) {
    return loadPortrait(std::move(name), std::move(loaded));
}

Routine BattleUITools::loadHeroPortrait_337424_texture(std::string name,
                                                       std::function<void(std::shared_ptr<Texture>)> loaded) {
    return loadPortrait(std::move(name), std::move(loaded));
}

std::shared_ptr<Sprite> BattleUITools::imageWordFrame(ImageWord word, int frame) {
    // The frame is padded to two digits, so frame 1 ends in "_01".
    return Sprite::named(fmt::format("{}_{:02}", enumName(word), frame));
}

std::string BattleUITools::preferenceKey(std::string_view name) {
    if (!GameMgr::findPlayerState()) return {};
    // Server and player are part of the key, so that accounts on one device keep separate
    // settings: server 3, player 42 and the name "_music" give "3|42_music".
    return fmt::format("{}|{}{}", GameMgr::serverID(), GameMgr::playerId(), name);
}

}  // namespace legions
