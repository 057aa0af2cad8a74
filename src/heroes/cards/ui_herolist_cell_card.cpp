/*
 * Turns one grid entry into the card that its type calls for, and forwards taps, selection and
 * card book counts between the two. Initialize switches the panels by type, fills the card, then
 * follows the count if the entry belongs to the card book. Cells are pooled and reused, so every
 * run first drops the old subscription and resets the flags.
 */
#include "heroes/cards/ui_herolist_cell_card.h"

#include "engine/ui/canvas/image.h"
#include "heroes/cards/card_art.h"
#include "heroes/cards/hero_smriti_card.h"
#include "heroes/cards/ui_hero_small_card_expedition.h"
#include "heroes/collections/card_book.h"
#include "resources/caches/ui_awake_load.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_HerolistCellCard);

// Registers the template under the same cache type that GetCacheType returns; the two must agree.
const GOCacher::CacheTemplate pool(GOCacheType::HeroListCellCard, "UI_HerolistCellCard");

namespace {

using Kind = HeroRSListCellType;

// These three kinds share the HeroSmritiCard and its loader.
bool isSkillKind(Kind kind) {
    return kind == Kind::Skill || kind == Kind::SkillFalse || kind == Kind::Monster;
}

}  // namespace

void UI_HerolistCellCard::describe(Fields& f) {
    f.field("EmptyPne", emptyPne_);
    f.field("CardLoader", cardLoader_);
    f.field("ExpedtionCard", expeditionCard_);
    f.field("SkillCard", skillCard_);
    f.field("ExplodePanel", explodePanel_);
    f.field("LeaveLegion", leaveLegion_);
    f.field("PVPBannedFlag", pvpBannedFlag_);
    f.field("PVPSelectedFlag", pvpSelectedFlag_);
    f.field("AttrPanel", attrPanel_);
    f.field("attrText", attrText_);
    f.field("attrProgress", attrProgress_);
    f.field("CardBookNum", cardBookNum_);
    f.method("OnCompoundSpecialCardClick", &UI_HerolistCellCard::OnCompoundSpecialCardClick);
    f.method("OnPutInCardsBook", &UI_HerolistCellCard::OnPutInCardsBook);
}

void UI_HerolistCellCard::Initialize(std::shared_ptr<HeroSeRSData> data) {
    following_.cancelOwned();
    SeRSListItem::Initialize(std::move(data));
    const Kind kind = Data->Type;
    SetPVPBanned(false);
    SetPVPSelected(false);
    leaveLegion_->setActive(kind == Kind::LeaveLegion);
    explodePanel_->setActive(kind == Kind::ExplodeHero);
    // Skill kinds keep the empty panel on along with their card; ExplodeHero shows its own panel
    // without it.
    emptyPne_->setActive(kind == Kind::LeaveLegion || kind == Kind::Empty || isSkillKind(kind));
    cardLoader_->setActive(kind == Kind::Hero);
    expeditionCard_->setActive(kind == Kind::Expedition);
    skillCard_->setActive(isSkillKind(kind));
    // Comes after the loaders are switched on, since it asks them for their cards.
    showCard();
    SetAttrPanelShow(false);
    followCardBook();
}

void UI_HerolistCellCard::OnRelease() {
    following_.cancelOwned();
    attrPanel_->setActive(false);
}

void UI_HerolistCellCard::showCard() {
    const HeroSeRSData& entry = *Data;
    // A tap on the inner card is passed to the cell's own Click event, so listeners need to watch
    // only the cell. The hero passed in is ignored.
    const HeroAction click = [this](const HeroPtr&) { OnClick(); };
    if (entry.Type == Kind::Hero) {
        // The look is filled by position, so this list must keep the order of SmallCardLook's
        // fields. Four of them are bools, and a swap would still compile.
        HeroCard()->Initialize(entry.State, click,
                               {entry.showExp, entry.showCost, entry.isShowYuanFen, entry.IsInCardBook, entry.power});
    } else if (entry.Type == Kind::Expedition) {
        // Cost is always on here, and of the entry's options only showExp is passed on.
        HeroCardExpedition().Initialize(entry.State, click, {.showExp = entry.showExp, .showCostNum = true});
    } else if (isSkillKind(entry.Type)) {
        HeroSkillCard().Initialized(entry.State, click, entry.Type,
                                    entry.Type == Kind::Skill && entry.hideSelectShadow);
    }
}

void UI_HerolistCellCard::followCardBook() {
    cardBookNum_->setActive(false);
    if (!Data->IsInCardBook || !Data->state) return;
    SetCardNum(Data->state->count());
    // Only the cell that shows the entry last follows it, so that a cell given another entry meanwhile stays right.
    Data->state->eventUpdate.clear();
    // Held by following_, so the next Initialize, OnRelease or the cell's destruction ends it.
    Data->state->eventUpdate.subscribe(&following_, [this](CardState& card) { SetCardNum(card.count()); });
}

// An expedition entry gives the small card inside its wrapper, which lets selection treat both
// kinds alike.
UI_HeroSmallCard* UI_HerolistCellCard::HeroCard() const {
    if (Data->Type == Kind::Expedition) return &HeroCardExpedition().heroSmallCard();
    return Data->Type == Kind::Hero ? cardLoader_->Get<UI_HeroSmallCard>().get() : nullptr;
}

// Inside this class, this and HeroSkillCard are called only for entries of their own kinds.
UI_HeroSmallCard_Expedition& UI_HerolistCellCard::HeroCardExpedition() const {
    return *expeditionCard_->Get<UI_HeroSmallCard_Expedition>();
}

HeroSmritiCard& UI_HerolistCellCard::HeroSkillCard() const {
    return *skillCard_->Get<HeroSmritiCard>();
}

void UI_HerolistCellCard::SetAttrPanelShow(bool show) {
    attrPanel_->setActive(show);
    // The entry's hero is read only when showing, so hiding also works for entries that have none.
    if (show) CardArt::showNatures(*Data->State, attrText_, attrProgress_);
}

void UI_HerolistCellCard::SetCardNum(uint32_t count) {
    cardBookNum_->setActive(true);
    cardBookNum_->setText(count);
}

void UI_HerolistCellCard::Select() {
    SeRSListItem::Select();
    showSelected(true);
}

void UI_HerolistCellCard::DeSelect() {
    SeRSListItem::DeSelect();
    showSelected(false);
}

void UI_HerolistCellCard::showSelected(bool chosen) {
    // Among skill kinds, only a Skill entry with hideSelectShadow shows its selection. HeroCard is
    // null for them, so the next line does nothing.
    if (Data->Type == Kind::Skill && Data->hideSelectShadow) HeroSkillCard().SetSelect(chosen);
    if (UI_HeroSmallCard* card = HeroCard()) card->SetSelect(chosen, Data->hideSelectShadow);
}

void UI_HerolistCellCard::OnCompoundSpecialCardClick() {
    // Runs a copy, which stays alive even if the action gives this cell other data.
    if (const auto action = Data->OnButtonCompound) action();
}

void UI_HerolistCellCard::OnPutInCardsBook() {
    if (const auto action = Data->OnPutInCardsBook) action();
}

}  // namespace legions
