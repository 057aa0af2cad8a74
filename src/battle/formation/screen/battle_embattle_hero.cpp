/*
 * Fills a hero card from a hero's state and runs its two timed effects, the talk bubble and the
 * fate plate. The box calls Initialize whenever its hero changes, so one card serves many heroes
 * in turn and each call must overwrite what the last one left. Init sets the power and relation
 * bonus separately. The bubble blinks in a routine that restarts with each new line or enabling,
 * while the fate plate hides itself after a delay.
 */
#include "battle/formation/screen/battle_embattle_hero.h"

#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/battle_embattle_cost.h"
#include "battle/formation/panels/battle_embattle_relation.h"
#include "battle/formation/screen/battle_embattle_box_info.h"
#include "battle/interface/hud/battle_hero_name_color_asset.h"
#include "battle/runtime/battle_data.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

constexpr float fateSeconds = 2;

// The place indexes the battle's enemy legions, and the hero id must match that row too, so
// another hero standing there is not marked. Battles outside the table have no boss.
bool isBoss(const HeroState& hero, int place) {
    const uint16_t battleId = EmbattleInfo::current().stageBattleId();
    if (!g_battle_k.contains(battleId)) return false;
    const g_battle_legions* row = BattleData(battleId).npcLegions().at(place);
    return row && row->hero_id == hero.hero_id() && row->hero_isShowkilledAnim != 0;
}

/// A line addresses the player in one of two ways.
std::string withAddress(std::string line) {
    // Without a player state the male form is used.
    const auto player = GameMgr::findPlayerState();
    const char* suffix = player && player->playerInfo().gender() != 0 ? "_female" : "_male";
    for (const std::string key : {"player_address_1", "player_address_2"}) {
        const std::string mark = "{" + key + "}";
        if (line.find(mark) == std::string::npos) continue;
        const std::string address = StringUtil::ToLocal(key + suffix);
        // The search resumes behind the inserted text, so an address is never searched again. In
        // "Go, {player_address_1}!" the mark starts at 4; a three-letter address moves the search
        // on to 7, the "!".
        for (size_t at = 0; (at = line.find(mark, at)) != std::string::npos; at += address.size()) {
            line.replace(at, mark.size(), address);
        }
        // Only the first kind of mark found is replaced, throughout the line.
        break;
    }
    return line;
}

}  // namespace

LEGIONS_COMPONENT(Battle_Embattle_Hero);

void Battle_Embattle_Hero::describe(Fields& f) {
    f.required("hudHeroNameColorAsset", hudHeroNameColorAsset_);
    f.field("m_CostMark", m_CostMark_);
    f.field("m_Cose", m_Cose_);
    f.field("m_BossBox", m_BossBox_);
    f.field("SoldierType", SoldierType_);
    f.field("HeroIcon", HeroIcon_);
    f.field("HeroName", HeroName_);
    f.field("TalkText", TalkText_);
    f.field("BubbleCG", BubbleCG_);
    f.field("HPBar", HPBar_);
    f.field("FuryBar", FuryBar_);
    f.field("m_HelpObj", m_HelpObj_);
    f.field("m_Ban", m_Ban_);
    f.field("m_Power", m_Power_);
    f.field("m_Relation", m_Relation_);
    f.field("m_Effect", m_Effect_);
    f.field("m_Fate", m_Fate_);
    f.field("m_Fate_Text", m_Fate_Text_);
}

// The box passes `isNpc` as true for every hero of the remote side, whoever leads it. `hp` and
// `fury` are shares from 0 to 1.
void Battle_Embattle_Hero::Initialize(const HeroState& hero, bool isNpc, float hp, float fury, int place) {
    const E_g_battle_type type = EmbattleInfo::current().type;
    m_CostMark_->setActive(!isNpc);
    m_Cose_->init(hero.cost());
    HeroIcon_->setSprite(Sprite::find(isNpc ? hero.npcHeroIcon() : hero.heroStat().icon));
    showTalk(hero.emBattleTalk());
    m_BossBox_->setActive(isNpc && isBoss(hero, place));
    // In this one battle type, remote heroes go by their ordinary name, though they keep the npc
    // icon.
    HeroName_->setText(isNpc && type != E_g_battle_type::battleED ? hero.npcHeroName() : hero.name());
    HeroName_->setStyle(hudHeroNameColorAsset_->getUITextStyle(hero.rarity()));
    SoldierType_->setSprite(Sprite::find(HeroUtil::GetHeroSoldierIcon(hero)));
    HPBar_->setFillAmount(hp);
    FuryBar_->setFillAmount(fury);
    m_HelpObj_->setActive(!isNpc && hero.isMineNpcHero());
    // Clears a ban mark left from the card's previous hero.
    Banned(false);
}

void Battle_Embattle_Hero::showTalk(const std::string& key) {
    BubbleCG_->setActive(!key.empty());
    if (!key.empty()) TalkText_->setText(withAddress(StringUtil::ToLocal(key)));
    // A card already running gets no enable call of its own, so the blinking is restarted by hand
    // for the new line. Otherwise it starts when the card is enabled.
    if (running()) onEnable();
}

void Battle_Embattle_Hero::onEnable() {
    // Two routines at once would fight over the bubble's alpha.
    bubble_.stop();
    if (BubbleCG_->node().activeSelf()) bubble_ = start(blinkBubble());
}

// The line fades as soon as it is said, stays away for a while and comes back at once.
Routine Battle_Embattle_Hero::blinkBubble() {
    for (;;) {
        tweenAlpha(*BubbleCG_, 0, 1);
        // The wait includes the one-second fade: the line is gone from second 1 to 5, back in full
        // from 5 to 10, and then fades again.
        co_await seconds(5);
        killTweens(*BubbleCG_);
        BubbleCG_->setAlpha(1);
        co_await seconds(5);
    }
}

// The bonus is a fraction despite its name: 0.05 is shown as it is, while 0.004 (0.4 percent) is
// passed on as 0 but still lights the glow.
void Battle_Embattle_Hero::Init(uint32_t power, float relationPercent) {
    m_Power_->Initialize(power, UI_PowerShow::DescType::None);
    // A bonus below one percent shows only in the glow.
    m_Relation_->InitializeRelation(relationPercent * 100 >= 1 ? relationPercent : 0);
    m_Effect_->setActive(relationPercent > 0);
}

void Battle_Embattle_Hero::showOneFate(const HeroState& hero, const TemplateIds& others) {
    // Comes before the names are gathered, so an earlier plate disappears even when this hero has
    // no fate with the others.
    hideFate();
    std::string names;
    for (const std::string& key : hero.getRelationNameL(others)) {
        names += (names.empty() ? "" : "\n") + StringUtil::ToLocal(key);
    }
    if (names.empty()) return;
    m_Fate_Text_->setText(names);
    m_Fate_Text_->setActive(true);
    m_Fate_->setActive(true);
    // The plate shrinks into place in 0.3 of its 2 seconds, which leaves 1.7 to read it at rest.
    m_Fate_->setLocalScale(Vec3(1.75f));
    tweenScale(*m_Fate_, Vec3(1), 0.3f);
    // The callback holds the text and the plate themselves, not the card.
    callLater(*m_Fate_Text_, fateSeconds, [text = m_Fate_Text_, plate = m_Fate_] {
        text->setActive(false);
        plate->setActive(false);
    });
}

void Battle_Embattle_Hero::hideFate() {
    // The text is included because the delayed hiding is hung on it, not on the plate.
    killTweens(*m_Fate_Text_);
    killTweens(*m_Fate_);
    m_Fate_Text_->setActive(false);
    m_Fate_->setActive(false);
}

}  // namespace legions
