/*
 * Draws one place of a team, with a hero or empty, and hands taps to the panel that made it. The
 * panel calls Initialize or InitEmpty first and then ReactToTaps and RefreshPlugIcon, the last of
 * which depends on the hero and index set before. Health and marks are read once, as a change of
 * the team brings new places.
 */
#include "hegemony/windows/ui_hegemony_team_hero.h"

#include <algorithm>

#include "battle/formation/arrays/battle_arrays.h"
#include "engine/ui/canvas/image.h"
#include "hegemony/windows/ui_hegemony_team.h"
#include "heroes/collections/hero_roster.h"
#include "player/cells/ui_item.h"
#include "ui/widgets/buttons/leads_somewhere.h"

namespace legions {
namespace {

/// How many places of a team the player's level opens.
int openPlaces() {
    return BattleArrays::current().heroCnt();
}

// Turns the guid of a team's hero into the player's own hero, which is what ReplaceHero takes.
HeroPtr ownHero(uint64_t guid) {
    return PlayerState::current().feature<HeroRoster>().heroStates().GetValueOrDefault(guid);
}

// 150 of 200 gives 0.75 and 250 of 200 is cut to 1; a whole of 0 gives an empty bar instead of a
// division by zero.
float share(int64_t part, int64_t whole) {
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void UI_Hegemony_Team_Hero::describe(Fields& f) {
    f.field("EmptyPanel", empty_);
    f.field("HeroInfoPanel", info_);
    f.field("HeroIconLoader", icon_);
    f.field("HPProgress", hp_);
    f.field("FuryProgress", fury_);
    f.field("Shadow", shadow_);
    f.field("RetreatStatePne", retreat_);
    f.field("CaptiveStatePne", captive_);
    f.field("PlusIcon", plus_);
    f.method("OnClickHeroIcon", &UI_Hegemony_Team_Hero::OnClickHeroIcon);
    f.method("OnClickEmpty", &UI_Hegemony_Team_Hero::OnClickEmpty);
}

void UI_Hegemony_Team_Hero::Initialize(UI_Hegemony_Team& mgr, const HegemonyHeroPtr& hero, int index) {
    mgr_ = &mgr;
    hero_ = hero;
    index_ = index;
    node().setName("Place_" + std::to_string(index));
    empty_->setActive(false);
    info_->setActive(true);
    // Level 0 stands for a hero without details, whose icon is made from the id alone.
    if (hero->Level() != 0) {
        icon_->InitByHero(hero->Id(), hero->Level(), hero->Stage(), true);
    } else {
        icon_->InitByHero(hero->Id());
    }
    refresh();
}

void UI_Hegemony_Team_Hero::InitEmpty(UI_Hegemony_Team& mgr, int index) {
    mgr_ = &mgr;
    hero_ = nullptr;
    index_ = index;
    node().setName("Place_" + std::to_string(index));
    empty_->setActive(true);
    info_->setActive(false);
}

void UI_Hegemony_Team_Hero::ReactToTaps(bool reacts) {
    tapIfItLeads(*info_, reacts);
    tapIfItLeads(*empty_, reacts);
    reacts_ = reacts;
}

void UI_Hegemony_Team_Hero::RefreshPlugIcon(bool mine) {
    // Indices start at 0: with five places open, the plus can show on empty places 0 to 4 but not
    // on 5.
    plus_->setActive(mine && !hero_ && index_ < openPlaces());
}

void UI_Hegemony_Team_Hero::refresh() {
    const HegemonyHero& hero = *hero_;
    hp_->setFillAmount(share(hero.HPCurrent(), hero.HPMax()));
    fury_->setFillAmount(share(hero.FuryCur(), HegemonyHero::FuryMax));
    // The shadow covers both cases, but only one mark shows: a hero both fallen and captive is
    // marked as captive.
    shadow_->setActive(hero.IsCaptive() || hero.Dead());
    retreat_->setActive(hero.Dead() && !hero.IsCaptive());
    captive_->setActive(hero.IsCaptive());
}

void UI_Hegemony_Team_Hero::OnClickHeroIcon() {
    if (reacts_ && hero_) mgr_->ReplaceHero(ownHero(hero_->Guid()));
}

void UI_Hegemony_Team_Hero::OnClickEmpty() {
    if (reacts_) mgr_->AddHero();
}

LEGIONS_COMPONENT(UI_Hegemony_Team_Hero);

}  // namespace legions
