/*
 * Fills the block that shows a single piece, be it hero equipment, a treasure, a jade or soldier
 * equipment. A caller picks the setter for the kind of piece, then adds properties, wearer and
 * trace through their own setters. Setters mostly switch on what they write and do not clear the
 * rest, so ResetInfo belongs before them when a block is used again. Controls bound as optional
 * may be null and are tested before use. The trace target is stored when set and read only on the
 * click.
 */
#include "growth/gear/ui_hero_equipment_info.h"

#include "core/text/string_util.h"
#include "growth/gear/star_flight.h"
#include "growth/gear/ui_hero_equip_suit.h"
#include "heroes/attrs/ui_battle_attr.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/magic_item_state.h"
#include "heroes/model/hero_state.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/items/items.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroEquipmentInfo);

namespace {

// Takes a null reference quietly, so ResetInfo can pass the optional buttons without testing each.
void hide(const Ref<Node>& node) {
    if (node) node->setActive(false);
}

/// Whether the piece is the player's own, not a copy of another player's.
bool isOwn(uint64_t heroGuid) {
    return PlayerState::current().feature<HeroRoster>().heroStates().ContainsKey(heroGuid);
}

}  // namespace

void UI_HeroEquipmentInfo::describe(Fields& f) {
    f.field("ItemInfo", ItemInfo);
    f.field("BattleAttr", BattleAttr);
    f.optional("TraceButton", TraceButton);
    f.optional("EquipedHeroName", EquipedHeroName);
    f.optional("SuitPanel", SuitPanel);
    f.optional("BtnExplode", BtnExplode);
    f.optional("BtnRebirth", BtnRebirth);
    f.optional("BtnCompound", BtnCompound);
    f.optional("BtnGoGetMI", BtnGoGetMI);
    f.field("LevelDesc1", LevelDesc1);
    f.field("LevelValue1", LevelValue1);
    f.field("LevelDesc2", LevelDesc2);
    f.field("LevelValue2", LevelValue2);
    f.optional("LevelDesc3", LevelDesc3);
    f.optional("LevelValue3", LevelValue3);
    f.field("StarCell", StarCell);
    f.field("StarsList", StarsList);
    f.method("OnButtonTrace", &UI_HeroEquipmentInfo::OnButtonTrace);
    f.method("OnButtonExplode", &UI_HeroEquipmentInfo::OnButtonExplode);
}

// The stars, the properties and the wearer's name stay as they were; SetItemInfo, SetAttr and
// SetEquiped deal with those.
void UI_HeroEquipmentInfo::ResetInfo() {
    for (const Ref<Node>& button : {BtnExplode, BtnRebirth, BtnCompound, TraceButton, BtnGoGetMI}) hide(button);
    if (SuitPanel) SuitPanel->node().setActive(false);
    for (UIText* line : {LevelDesc1.get(), LevelValue1.get(), LevelDesc2.get(), LevelValue2.get(), LevelDesc3.get(),
                         LevelValue3.get()}) {
        if (line) line->node().setActive(false);
    }
}

// Writes one line, counted from 0, and switches it on. An index above 2 throws from at(). If
// either half of the line is absent, neither is touched, so a layout without the third line simply
// shows two.
void UI_HeroEquipmentInfo::showLine(int index, const std::string& key, int value) {
    UIText* desc = std::array{LevelDesc1.get(), LevelDesc2.get(), LevelDesc3.get()}.at(index);
    UIText* shown = std::array{LevelValue1.get(), LevelValue2.get(), LevelValue3.get()}.at(index);
    if (!desc || !shown) return;
    desc->node().setActive(true);
    shown->node().setActive(true);
    desc->setTranslateText(key);
    shown->setText(std::to_string(value));
}

void UI_HeroEquipmentInfo::SetItemInfo(const EquipPtr& equip, bool showStars) {
    ItemInfo->Setting().ShowTips = false;
    ItemInfo->InitByHeroEquip(equip->id());
    showLine(0, "ui_heroequip_levelupdesc", equip->level());
    showLine(1, "ui_heroequip_inlaydesc", equip->inlayLevel());
    // While adding stars is not open, the third line is not written and stays as ResetInfo left
    // it.
    if (equip->IsOpenAddStar()) showLine(2, "ui_strongFeedbcak_StarUp_Lv", equip->starValue());
    // While a new star flies to the piece, its stars change when it lands.
    starWaiting_.cancelOwned();
    // The wait belongs to starWaiting_, and cancelling it just before drops the callback of the
    // piece shown earlier, which could otherwise draw its stars over this one. The callback holds
    // the piece by value, so it is still there when the star lands.
    StarFlight::whenLanded(equip->guid(), starWaiting_, [this, equip] { SetStarNum(*equip); });
    StarsList->setActive(showStars);
}

void UI_HeroEquipmentInfo::SetStarNum(const HeroEquipState& equip) {
    // Only the number of cells matters: stage 3 gives a vector of three zeros and so three stars,
    // stage 0 an empty one. The filler ignores the values.
    fillCells(*StarsList, *StarCell, std::vector<int>(equip.NowStarState().stage), [](Node&, int) {});
}

// Treasures have no stars here, and their second line tells the stage where equipment tells the
// inlay level.
void UI_HeroEquipmentInfo::SetItemInfo(const TreasurePtr& treasure) {
    StarsList->setActive(false);
    ItemInfo->Setting().ShowTips = false;
    ItemInfo->InitByHeroTreasure(treasure->id());
    showLine(0, "ui_herotreasure_leveldesc", treasure->level());
    showLine(1, "ui_herotreasure_breakdesc", treasure->stage());
}

void UI_HeroEquipmentInfo::SetItemInfo(const MagicItemState& jade) {
    ItemInfo->Setting().ShowTips = false;
    ItemInfo->InitByItem(jade.id());
    // A jade uses none of the text lines, so they are hidden here and the result does not depend
    // on an earlier ResetInfo.
    for (UIText* line : {LevelDesc1.get(), LevelValue1.get(), LevelDesc2.get(), LevelValue2.get(), LevelDesc3.get(),
                         LevelValue3.get(), EquipedHeroName.get()}) {
        if (line) line->node().setActive(false);
    }
    // The jades' windows put their own compound and trace buttons beside this block (jades.blocks.xml); these would
    // lead nowhere from here.
    if (BtnCompound) showIfItLeads(*BtnCompound, false);
    if (BtnGoGetMI) showIfItLeads(*BtnGoGetMI, false);
    if (StarsList) StarsList->setActive(false);
}

void UI_HeroEquipmentInfo::SetSoldierEquipInfo(uint16_t itemId) {
    ItemInfo->Setting().ShowTips = false;
    ItemInfo->InitByItem(itemId);
    // Read once, at the call; when the number held changes, the block must be filled again to show
    // it.
    const uint32_t held = PlayerState::current().feature<Items>().count(itemId);
    // The number is part of the translated sentence, so only the two description texts are used
    // and the value texts beside them are not switched on.
    LevelDesc1->setText(StringUtil::ToLocal("ui_soldierEquipDesc1", g_soldiers_equip_k.at(itemId).need_level));
    LevelDesc2->setText(StringUtil::ToLocal("ui_soldierEquipDesc2", held));
    for (UIText* line : {LevelDesc1.get(), LevelDesc2.get()}) line->node().setActive(true);
    // Passing true is only a wish: ShowExplode still asks whether the recycling function exists.
    // The rebirth button below hangs on that same function.
    ShowExplode(true);
    if (BtnRebirth) showIfItLeads(*BtnRebirth, FunctionRoute::exists(E_g_function::recycle));
}

void UI_HeroEquipmentInfo::SetEquiped(uint64_t heroGuid) {
    if (!EquipedHeroName) return;
    EquipedHeroName->node().setActive(heroGuid != 0 && isOwn(heroGuid));
    // Past this line the guid is known to be in the roster, so the lookup below finds a hero and
    // its result can be dereferenced.
    if (!EquipedHeroName->node().activeSelf()) return;
    const HeroPtr wearer = PlayerState::current().feature<HeroRoster>().heroStates().GetValueOrDefault(heroGuid);
    std::string name = wearer->name();
    // The note for a hero in the battle array is joined to the name first, and the whole then goes
    // into the sentence as one argument.
    if (wearer->InBattleArray()) name += " " + StringUtil::ToLocal("ui_equip_equipedHeroName_Onlegion");
    EquipedHeroName->setText(StringUtil::ToLocal("ui_equip_equipedHeroName", name));
}

void UI_HeroEquipmentInfo::SetAttr(const PropertyMap& properties, E_g_hero_atk_type attackType) {
    BattleAttr->node().setActive(true);
    // Rows of an earlier call are hidden first, or properties that the new piece lacks would
    // remain.
    BattleAttr->HideAll();
    std::vector<PropertyMap::Entry> rows(properties.begin(), properties.end());
    // Sorted by the number of the property, so the order does not hang on how the map iterates.
    // For example, entries 5 with 120, 2 with 0 and 3 with 40 give two rows: 3 with 40, then 5
    // with 120.
    std::ranges::sort(rows, {}, [](const PropertyMap::Entry& row) { return static_cast<int>(row.first); });
    for (const auto& [property, value] : rows) {
        // Cultivation enters its properties before it has raised any.
        if (value == 0) continue;
        // The row is created with 0 and gets its real value from UpdateAttr, so the two calls
        // belong together.
        BattleAttr->CreateAttr(property, 0, attackType);
        BattleAttr->UpdateAttr(property, value);
    }
}

// Without a button the trace is dropped, as only the button's click reads it. With show false it
// is still stored.
void UI_HeroEquipmentInfo::SetTrace(bool show, SourceTraceData trace) {
    if (!TraceButton) return;
    TraceButton->setActive(show);
    trace_ = std::move(trace);
}

void UI_HeroEquipmentInfo::OnButtonTrace() {
    UIWindowMgr::open("UI_SourceTrace", trace_);
}

void UI_HeroEquipmentInfo::ShowExplode(bool show) {
    if (BtnExplode) showIfItLeads(*BtnExplode, show && FunctionRoute::exists(E_g_function::recycle));
}

// Hands over only the function, not the piece on show.
void UI_HeroEquipmentInfo::OnButtonExplode() {
    FuncUtil::MoveToNpcIfFuncBelongNpc(E_g_function::recycle);
}

}  // namespace legions
