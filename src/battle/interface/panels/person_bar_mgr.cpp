/*
 * Fills in the name, portrait and troop bar of both sides and moves the bars as the troops change.
 * The kind of battle decides where a name comes from: fixed words, a translated key or the
 * battle's info as it stands. showPlayer sets the name and leaves the source of the portrait to
 * showPortrait. A second component shows two names alone, chosen by local player and not by
 * attacker.
 */
#include "battle/interface/panels/person_bar_mgr.h"

#include <algorithm>

#include "battle/interface/tools/battle_kind.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "player/widgets/ui_player_icon.h"
#include "simulation/field/battle_player.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using StringUtil::ToLocal;
using enum E_g_battle_type;

// The kinds of rival in the decisive war that are named after their camp.
constexpr int npcRival = 0;
constexpr int mirrorRival = 2;

/// In the other battles the defender comes from a table, and its name is a key.
bool isAgainstPlayer(E_g_battle_type type) {
    // A kind that is not listed has its defender's name looked up as a key, so a new kind of
    // battle between players has to be added here.
    constexpr E_g_battle_type types[] = {rich,          rob,     pvp,         arena,    expediton,
                                         arena_revenge, juezhan, competition, hegemony, hegemony_auto};
    return std::ranges::count(types, type) > 0;
}

std::string attackerName(const BattleField& field) {
    if (battleTypeOf(field) == battleED) return "我军";
    return battleTypeOf(field) == first_battle ? ToLocal("first_battle_off_player_name") : field.info().off_player.name;
}

std::string defenderName(const BattleField& field) {
    const E_g_battle_type type = battleTypeOf(field);
    const cs_battle_player_info& side = field.info().def_player;
    if (type == battleED) return "敌军";
    if (type == first_battle) return ToLocal("first_battle_def_player_name");
    // value0 tells the kind of rival and value1 finds the camp. Another value0, such as 1, falls
    // through to the last line and shows the name as it stands, since juezhan is in the list of
    // isAgainstPlayer.
    if (type == juezhan && (side.value0 == npcRival || side.value0 == mirrorRival)) {
        const g_jueZhan_camp* camp = g_jueZhan_camp_k.find(side.value1);
        // The camp may not be found; its place in the text is then filled with an empty name.
        return ToLocal(side.value0 == npcRival ? "ui_juezhan_rivalType_npc" : "ui_juezhan_rivalType_mirror",
                       camp ? ToLocal(camp->name) : "");
    }
    return isAgainstPlayer(type) ? side.name : ToLocal(side.name);
}

void showPortrait(UI_PlayerIcon& portrait, const cs_battle_player_info& side) {
    // The order counts: the player's own id wins over any icon in the battle's info. After that an
    // icon_index of 0 means an icon given by name, with portrait_unknown for an empty one.
    if (side.player_id == GameMgr::playerId()) return portrait.initializeSelf();
    if (side.icon_index == 0)
        return portrait.initializeWithIconName(side.icon.empty() ? "portrait_unknown" : side.icon);
    portrait.initializeOther({.id = side.player_id, .icon_index = side.icon_index});
}

}  // namespace

LEGIONS_COMPONENT(PersonBarMgr);
LEGIONS_COMPONENT(BattlePlayerNameMgr);

void PersonBarMgr::describe(Fields& f) {
    f.field("OffPlayerName", OffPlayerName_);
    f.field("DefPlayerName", DefPlayerName_);
    f.field("offBar", offBar_);
    f.field("defBar", defBar_);
    f.field("m_OffPlayerIconWrapper", m_OffPlayerIconWrapper_);
    f.field("m_DefPlayerIconWrapper", m_DefPlayerIconWrapper_);
}

void PersonBarMgr::init(const BattleField& field) {
    isInit_ = true;
    // The bars start at the present strength without a tween; only later changes glide.
    offBar_->setFillAmount(field.getOffPlayer(true).getHpPercent());
    defBar_->setFillAmount(field.getOffPlayer(false).getHpPercent());
    showPlayer(field, true, *OffPlayerName_, *m_OffPlayerIconWrapper_);
    showPlayer(field, false, *DefPlayerName_, *m_DefPlayerIconWrapper_);
}

void PersonBarMgr::showPlayer(const BattleField& field, bool isOffensive, UIText& name, UI_PlayerIcon& portrait) {
    // A player's name is shown as it stands; the tables' names come already translated.
    name.setPlainText(isOffensive ? attackerName(field) : defenderName(field));
    // The editor's battles, and the tools' replays with no one logged in, have no portraits: an empty frame would
    // stand there blank.
    const bool hasPortrait = battleTypeOf(field) != battleED && GameMgr::findPlayerState();
    portrait.setActive(hasPortrait);
    if (hasPortrait) showPortrait(portrait, isOffensive ? field.info().off_player : field.info().def_player);
}

void PersonBarMgr::refresh(bool isOffensive, float fraction) {
    // The top panel passes changes on without asking whether a score is shown. In such a battle
    // init was not called, and the change is dropped here.
    if (!isInit_) return;
    Image& bar = isOffensive ? *offBar_ : *defBar_;
    // The earlier tween has to go first, or two of them would drive the same bar when troops fall
    // again within the quarter of a second.
    killTweens(bar, true);
    tweenFill(bar, fraction, 0.25f);
}

void BattlePlayerNameMgr::describe(Fields& f) {
    f.field("OffPlayerName", OffPlayerName_);
    f.field("DefPlayerName", DefPlayerName_);
}

void BattlePlayerNameMgr::init(const BattleField& field) {
    // These are asked for by local player, so despite the fields' names the two texts need not be
    // attacker and defender.
    OffPlayerName_->setPlainText(field.getLocalPlayer(true).info().name);
    DefPlayerName_->setPlainText(field.getLocalPlayer(false).info().name);
}

}  // namespace legions
