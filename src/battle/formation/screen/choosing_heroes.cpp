// The formation screen's use of the hero picker, and of the window about an enemy.
#include "battle/formation/panels/battle_embattle_power.h"
#include "battle/formation/screen/battle_embattle.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/picker/select_options.h"
#include "heroes/windows/hero_show_data.h"
#include "player/widgets/ui_power_show.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// At this stage a hero shows all four passive skills.
constexpr uint8_t shownStage = 8;

}  // namespace

void Battle_Embattle::onSelectBox(Box& box, int locationHeroId) {
    if (info().type == E_g_battle_type::battleED) return;
    const HeroPtr replaced = box.hero();
    const Ref<Battle_Embattle> screen = this;
    SelectOptions options;
    options.SelectedCallback = SeResultSingle<HeroPtr>([screen, target = Ref<Box>(&box)](const HeroPtr& hero) {
        if (screen && target) screen->changeLegion(*target, hero);
    });
    options.Filter = [=](const HeroPtr& hero) { return screen && screen->heroFilter(replaced, hero); };
    options.CheckCanSelected = [=](const HeroPtr& hero) { return screen && screen->canSelectHero(replaced, hero); };
    if (replaced) options.SetSelectedHeros({replaced});
    options.ShowMortgate = options.IsEmbattleSelect = true;
    options.ShowLeaveLegion = isShowLeaveLegion(replaced);
    options.LocationHeroId = locationHeroId;
    showPowersInPlaceOf(replaced, options);
    if (const BattleModeRules* mode = BattleMode::find(info().type); mode && mode->picking)
        mode->picking(info(), options);
    UIWindowMgr::open("UI_HeroSelect", std::move(options));
}

uint32_t Battle_Embattle::powerInPlaceOf(const HeroPtr& replaced, const HeroState& candidate) const {
    TemplateIds lineUp;
    for (const HeroPtr& placed : info().localHeros()) {
        if (placed && placed != replaced && placed->hero_id() != candidate.hero_id())
            lineUp.push_back(placed->hero_id());
    }
    lineUp.push_back(candidate.hero_id());
    return candidate.powerWith(lineUp);
}

void Battle_Embattle::showPowersInPlaceOf(const HeroPtr& replaced, SelectOptions& options) {
    options.PowerOf = [screen = Ref<Battle_Embattle>(this), replaced](const HeroState& candidate) {
        return screen ? screen->powerInPlaceOf(replaced, candidate) : candidate.power();
    };
}

bool Battle_Embattle::isShowLeaveLegion(const HeroPtr& replaced) const {
    // In a duel the turn's own picks may all be taken back; elsewhere one hero stays.
    if (isBanPick()) return replaced != nullptr;
    return replaced && CurrentLocalHerosCount() - HelpHeroNumber() > 1;
}

bool Battle_Embattle::heroFilter(const HeroPtr& replaced, const HeroPtr& candidate) const {
    const auto& custom = info().customEmbattle;
    // A line-up edited for a mode also keeps out whom that mode refuses: a hegemony team, for one, the heroes of
    // another team.
    if (custom && custom->Filter && !custom->Filter(replaced, candidate)) return false;
    if (isHegemonyLineUp()) return HeroFilterHegemony(replaced, candidate);
    const auto excludes = [&](const HeroPtr& placed) {
        if (!placed) return false;
        return placed->hero_id() == candidate->hero_id() ||
               (placed != replaced && placed->unique_id() == candidate->unique_id());
    };
    return candidate->isNormal() && std::ranges::none_of(info().localHeros(), excludes);
}

bool Battle_Embattle::isHegemonyLineUp() const {
    const auto& custom = info().customEmbattle;
    return custom ? custom->type == EmbattleInfo::CustomEmbattle::Type::hegemony
                  : info().type == E_g_battle_type::hegemony;
}

// In the war a hero may give his place to another of his kind, who may be a copy of the same template.
bool Battle_Embattle::HeroFilterHegemony(const HeroPtr& replaced, const HeroPtr& candidate) const {
    if (!candidate->isNormal()) return false;
    const auto sameKind = [&](const HeroPtr& placed) {
        return placed && placed->unique_id() == candidate->unique_id();
    };
    const bool kindPlaced = std::ranges::any_of(info().localHeros(), sameKind);
    if (!replaced) return !kindPlaced;
    if (replaced->hero_guid() == candidate->hero_guid()) return false;
    return replaced->unique_id() == candidate->unique_id() || !kindPlaced;
}

bool Battle_Embattle::canSelectHero(const HeroPtr& replaced, const HeroPtr& candidate) const {
    const int total = currentCost() - (replaced ? replaced->cost() : 0) + (candidate ? candidate->cost() : 0);
    if (!candidate || total <= maxCost()) return true;
    UIDlgMgr::messageBox(nullptr, "ui_failTips_costFull");
    return false;
}

void Battle_Embattle::changeLegion(Box& box, const HeroPtr& hero) {
    const int64_t oldPower = m_MinePower_->power();
    info().localHeros()[box.id()] = hero;
    box.changeLegion(hero);
    refresh();
    // The change flies only where the line-up's power is shown: a duel or a study shows none.
    if (m_PowerObj_->activeSelf()) PowerCacher::ShowChange(oldPower, m_MinePower_->power());
    HeroUtil::HeroSound(hero.get(), true);
}

void Battle_Embattle::showRemoteHeroInfo(const Box& box) const {
    if (box.isLocal() || !box.hero()) return;
    HeroState::BareValues values{.heroId = box.hero()->hero_id(), .stage = shownStage};
    const LineUpTips& tips = info().remoteTipsInfo;
    if (box.id() < std::ssize(tips) && tips[box.id()]) {
        const auto& skills = tips[box.id()]->passivity;
        for (size_t i = 0; i < std::min(skills.size(), values.passivelySkills.size()); ++i) {
            values.passivelySkills[i].skill_id = skills[i].id;
            values.passivelySkills[i].skill_level = skills[i].lv;
        }
    }
    UIWindowMgr::open("UI_DrawCardHeroInfo", DrawCardHeroInfoParam(std::make_shared<HeroState>(values)));
}

}  // namespace legions
