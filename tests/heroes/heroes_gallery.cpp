/*
 * Brings the hero windows into chosen states and takes pictures of them. The table at the end
 * pairs a window's name with the function that opens it. Those functions log in first, because the
 * roster, gear and mounts they read belong to the logged-in player, then open the window with a
 * parameter object. Where a window is pictured with several sets of data, it is closed or
 * confirmed before the next is opened. Some functions end with the window left open and take no
 * picture themselves.
 */
#include "base/failure.h"
#include "heroes/cards/card_art.h"
#include "heroes/cards/ui_hero_card.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/feedback/ui_strong_feedback.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/model/hero_state.h"
#include "heroes/mounts/mounts.h"
#include "heroes/picker/select_options.h"
#include "heroes/views/genius_details_data.h"
#include "heroes/windows/hero_show_data.h"
#include "modes/trace/source_trace_data.h"
#include "player/player_targets.h"
#include "recruit/picker/select_false_card.h"
#include "support/game/gallery.h"
#include "support/game/shown_state.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

// Goes through the picker's lists within one login. A window is closed before the next opening,
// since the options are handed over when it opens and a new set needs a new opening.
void showPicker(Gallery& gallery) {
    gallery.logIn();
    SelectOptions options;
    options.ShowCost = options.ShowLeaveLegion = true;
    gallery.open("UI_HeroSelect", options);
    gallery.picture();
    gallery.tap("FilterComboBox");
    gallery.picture("professions");
    gallery.tap("ScreenBlock");
    gallery.closeWindow();
    gallery.open("UI_HeroSelect", HandupSelectOptions());
    gallery.picture("natures");
    gallery.tapText("Card Book");
    gallery.picture("card_book");
    gallery.closeWindow();
    SelectFalseCard skillCards;
    skillCards.Filter = [](const HeroPtr& hero) { return hero->isSkillCard(); };
    gallery.open("UI_HeroSelect", skillCards);
    gallery.picture("skill_cards");
    gallery.closeWindow();
    // The same options go on with a filter that refuses all heroes, so no card of the roster gets
    // through and the picture rests on the skill set in the next line.
    skillCards.Filter = [](const HeroPtr&) { return false; };
    skillCards.Skill = cs_hero_passively_skill{3001, 1};
    gallery.open("UI_HeroSelect", skillCards);
    gallery.picture("skill_templates");
}

void showSources(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_SourceTrace", SourceTraceData(E_g_trace_type::item, 123));
    gallery.picture();
    gallery.closeWindow();
    // Experience is named by its type alone, while the item and the hero around it also need an
    // id.
    gallery.open("UI_SourceTrace", SourceTraceData(E_g_trace_type::player_exp));
    gallery.picture("experience");
    gallery.closeWindow();
    gallery.open("UI_SourceTrace", SourceTraceData(E_g_trace_type::hero_special, 15001));
    gallery.picture("hero");
}

void showInformation(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_DrawCardHeroInfo", DrawCardHeroInfoParam(CardArt::displayHero(15001), true));
    gallery.picture();
    UIDlgMgr::showMessage("Share_Success");
    // Half a second lets the message come into view before its picture. The longer wait after it
    // gives the message time to leave, so that it does not lie over the cards pictured next.
    gallery.wait(0.5f);
    gallery.picture("message");
    gallery.wait(4);
    // The large card as the windows of a hero's growth show it, glowing with the hero's stage.
    const auto heroes = PlayerState::current().feature<HeroRoster>().heroStates().Values();
    // The result of max_element is dereferenced at once, so the account must own at least one
    // hero. Among heroes of equal stage the first in the list is taken.
    const HeroPtr raised = *std::ranges::max_element(heroes, {}, &HeroState::stage);
    // The card of the window that is already open is filled anew. No second window is opened, so
    // this must come while UI_DrawCardHeroInfo is still there.
    gallery.waitFor("Card").get<UI_HeroCard>().Initialize(raised, true, true);
    gallery.wait(1.5f);
    gallery.picture("glowing");
    // A monster card, its colours running along the frame.
    gallery.waitFor("Card").get<UI_HeroCard>().Initialize(CardArt::displayHero(65534), false, true);
    gallery.wait(1);
    gallery.picture("monster");
}

void showPool(Gallery& gallery) {
    gallery.logIn();
    ShowCardsParam pool;
    // The player's whole roster stands in for a pool of cards, so no draw has to be made first.
    pool.heroList = PlayerState::current().feature<HeroRoster>().heroStates().Values();
    gallery.open("UI_DrawCardShow", pool);
}

void showNewHero(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_HeroShow", HeroShowData(15001));
    // Returns once this node is there, so the window is not left halfway through its entrance.
    gallery.waitFor("clickToContinue");
}

/// A treasure's level and stage and an equipment's inlay gained, each shown as one step above the hero's.
void showGearFeedback(Gallery& gallery, const HeroState& hero) {
    UI_StrongFeedback::TreasureUpgrade treasure;
    treasure.curData = UI_StrongFeedback::Treasure(hero, E_g_hero_magic_weapon_slot::slot1);
    // Both sides start as one reading of the slot, and then the current side alone is raised. A
    // treasure at level 4 is thus shown going from 4 to 5, while the hero's own record stays as it
    // was.
    treasure.hisData = treasure.curData;
    // Asked once for both treasure popups: the one for the stage reads the same slot again without
    // asking.
    if (!treasure.curData.magicWeapon) fail("the hero holds no treasure in its first slot");
    cs_hero_magic_weapon higher = treasure.curData.magicWeapon->magicWeapon();
    ++higher.level;
    // The state is replaced and not edited, because hisData still points to the old one. A change
    // made inside that object would show on both sides of the popup.
    treasure.curData.magicWeapon = std::make_shared<HeroMagicWeaponState>(&PlayerState::current(), higher);
    gallery.open("UI_StrongFeedback", treasure);
    // The button comes after the popup's body, so waiting for it makes sure that the picture holds
    // the body too. The tap that follows the picture clears the popup away before the next one
    // opens.
    gallery.waitFor(forceGuide::getName_Loot_OKBtn());
    gallery.picture("treasure");
    gallery.tap(forceGuide::getName_Loot_OKBtn());

    UI_StrongFeedback::TreasureBreak stage;
    stage.curData = stage.hisData = UI_StrongFeedback::Treasure(hero, E_g_hero_magic_weapon_slot::slot1);
    cs_hero_magic_weapon broken = stage.curData.magicWeapon->magicWeapon();
    ++broken.stage;
    stage.curData.magicWeapon = std::make_shared<HeroMagicWeaponState>(&PlayerState::current(), broken);
    gallery.open("UI_StrongFeedback", stage);
    gallery.waitFor(forceGuide::getName_Loot_OKBtn());
    gallery.picture("treasure_break");
    gallery.tap(forceGuide::getName_Loot_OKBtn());

    UI_StrongFeedback::InlayUpgrade inlay;
    inlay.curData = UI_StrongFeedback::InlayUpgrade::HeroData(hero, E_g_hero_equip_type::weapon);
    inlay.hisData = inlay.curData;
    // The popup for the star further down reads the same weapon slot and relies on this check.
    if (!inlay.curData.equip) fail("the hero wears no weapon to inlay");
    cs_hero_equip later = inlay.curData.equip->equip();
    ++later.inlay_level;
    inlay.curData.equip = std::make_shared<HeroEquipState>(&PlayerState::current(), later);
    gallery.open("UI_StrongFeedback", inlay);
    gallery.waitFor(forceGuide::getName_Loot_OKBtn());
    gallery.picture("inlay");
    gallery.tap(forceGuide::getName_Loot_OKBtn());

    const auto kind = E_g_hero_mastery_type::equip_levelup;
    const g_hero_mastery* mastery = hero.GetCurMasteryStat(kind);
    const uint8_t level = mastery ? mastery->level : 0;
    // The mastery record takes a shared pointer and this function has just a reference, so the
    // hero is looked up again in the roster by its guid.
    const HeroPtr live = PlayerState::current().feature<HeroRoster>().at(hero.hero_guid());
    gallery.open("UI_StrongFeedback", UI_StrongFeedback::EquipMastery(kind, level, level - 1, live));
    gallery.waitFor(forceGuide::getName_Loot_OKBtn());
    gallery.picture("mastery");
    gallery.tap(forceGuide::getName_Loot_OKBtn());

    UI_StrongFeedback::StarUpUpgrade star;
    star.hisData = star.curData = UI_StrongFeedback::InlayUpgrade::HeroData(hero, E_g_hero_equip_type::weapon);
    cs_hero_equip starred = star.hisData.equip->equip();
    ++starred.star_value;
    star.curData.equip = std::make_shared<HeroEquipState>(&PlayerState::current(), starred);
    // These levels are set by hand and not read from the weapon. They must differ for the popup to
    // show its inlay row, here with a gain of 5 - 3 = 2.
    star.hisInlayLv = 3;
    star.curInlayLv = 5;
    gallery.open("UI_StrongFeedback", star);
    gallery.waitFor(forceGuide::getName_Loot_OKBtn());
    gallery.picture("star");
    gallery.tap(forceGuide::getName_Loot_OKBtn());

    // The same hero serves as before and after, so the picture shows the layout with equal skills
    // on both sides.
    gallery.open("UI_StrongFeedback", UI_StrongFeedback::HeroSkillLvUp(1, hero, hero, false));
    gallery.waitFor(forceGuide::getName_Loot_OKBtn());
    gallery.picture("skill");
    gallery.tap(forceGuide::getName_Loot_OKBtn());

    const auto& mounts = PlayerState::current().feature<Mounts>().mountStates();
    UI_StrongFeedback::MountLvUp mount;
    mount.curData = firstOf(mounts, "mount of the player").second;
    // The earlier side is a copy of the live mount, so both sides show the same level.
    mount.hisData = mount.curData->Copy();
    gallery.open("UI_StrongFeedback", mount);
    gallery.waitFor(forceGuide::getName_Loot_OKBtn());
    gallery.picture("mount");
    gallery.tap(forceGuide::getName_Loot_OKBtn());

    UI_StrongFeedback::EquipQuickIntensify quick;
    quick.hisData = quick.curData = UI_StrongFeedback::EquipQuickIntensify::HeroData(hero);
    // The pointers are bound by reference, so assigning to one replaces the piece in curData's own
    // container. hisData keeps the old pieces: one at level 10 shows as rising from 10 to 13.
    for (auto& [slot, equip] : quick.curData.equips) {
        cs_hero_equip raised = equip->equip();
        raised.level += 3;
        equip = std::make_shared<HeroEquipState>(&PlayerState::current(), raised);
    }
    gallery.open("UI_StrongFeedback", quick);
    gallery.waitFor(forceGuide::getName_Loot_OKBtn());
    gallery.picture("quick_intensify");
}

void showGeniuses(Gallery& gallery) {
    gallery.logIn();
    const auto heroes = PlayerState::current().feature<HeroRoster>().heroStates().Values();
    // Pairs compare by their first part and then by the second, so the number of geniuses decides
    // and the stage breaks ties: 3 geniuses at stage 5 come before 2 at stage 9.
    const HeroPtr raised = *std::ranges::max_element(
        heroes, {}, [](const HeroPtr& hero) { return std::pair(hero->HeroGenius().size(), hero->stage()); });
    gallery.open("UI_GeniusDetails", UI_HeroGeniusDetails::Data(raised));
}

/// A level and a stage gained, as training and breaking through show them.
void showFeedback(Gallery& gallery) {
    gallery.logIn();
    const auto heroes = PlayerState::current().feature<HeroRoster>().heroStates().Values();
    // The earlier record below is one stage lower than this hero, who therefore has to stand at
    // stage 1 or higher.
    const HeroPtr raised = *std::ranges::max_element(heroes, {}, &HeroState::stage);
    const HeroPtr before = raised->Copy(true);
    cs_hero earlier = raised->record();
    // The subtraction is done in int and held at 1 before it is narrowed: level 40 goes back to
    // 35, and level 3 to 1 instead of -2.
    earlier.level = static_cast<uint8_t>(std::max(1, raised->level() - 5));
    earlier.stage = static_cast<uint8_t>(raised->stage() - 1);
    // The earlier record goes into the copy, so the live hero keeps its level and can serve as the
    // later side of both popups.
    before->update(earlier);
    gallery.open("UI_StrongFeedback", UI_StrongFeedback::HeroUpgrade(*before, *raised));
    gallery.waitFor(forceGuide::getName_Loot_OKBtn());
    gallery.picture();
    gallery.tap(forceGuide::getName_Loot_OKBtn());
    gallery.open("UI_StrongFeedback", UI_StrongFeedback::HeroBreak(*before, *raised));
    gallery.waitFor(forceGuide::getName_Loot_OKBtn());
    gallery.picture("break");
    gallery.tap(forceGuide::getName_Loot_OKBtn());
    // The gear popups use this same hero, who must hold a treasure in the first slot and wear a
    // weapon.
    showGearFeedback(gallery, *raised);
}

// The names are those that the functions pass to open. An entry may hold a name alone, as
// UI_BuffDescription does.
const GalleryEntry windows[] = {
    {"UI_HeroSelect", showPicker},       {"UI_SourceTrace", showSources},    {"UI_DrawCardHeroInfo", showInformation},
    {"UI_DrawCardShow", showPool},       {"UI_HeroShow", showNewHero},       {"UI_BuffDescription"},
    {"UI_StrongFeedback", showFeedback}, {"UI_GeniusDetails", showGeniuses},
};

}  // namespace
}  // namespace legions
