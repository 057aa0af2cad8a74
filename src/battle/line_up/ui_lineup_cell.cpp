/*
 * Draws one slot of the line-up window, switching between a hero's card and an empty place. The
 * cell passes the hero on to its card, which fills in the pictures and node names and keeps the
 * level up to date while that hero is shown. Clicks change nothing here; they go to the window
 * through OnAddHero and OnReplaceHero, which must be set before the player can click.
 */
#include "battle/line_up/ui_lineup_cell.h"

#include <fmt/format.h>

#include "battle/battle_targets.h"
#include "battle/formation/arrays/line_up_places.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/card_hooks.h"
#include "heroes/model/hero_state.h"
#include "heroes/views/ui_hero_info.h"
#include "platform/sdk/for_sdk.h"
#include "tables/rows.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/leads_somewhere.h"

namespace legions {

class UI_LineupCell_Card final : public Component {
public:
    void describe(Fields& f) override {
        f.field("HeroInfo", heroInfo_);
        f.field("HeroIcon", heroIcon_);
        f.field("RarityBottom", rarityBottom_);
        f.field("RarityTop", rarityTop_);
        f.field("Colors", colors_);
        f.field("CostPne", costPanel_);
        f.field("ButtonReplace", buttonReplace_);
        f.field("Prompt", prompt_);
        f.field("LevelText", levelText_);
        f.method("showDetails", &UI_LineupCell_Card::showDetails);
    }

    void Initialize(const HeroPtr& hero, LineupType type, bool canClick, bool showAttrPanel) {
        const bool isMine = type == LineupType::Mine;
        hero_ = hero;
        // A contestant's heroes do not lead to the details, whatever the caller asks for.
        canClick_ = canClick && type != LineupType::RichManPK;
        // The hook is tested as well, because a tap would lead nowhere while it is unfilled.
        tapIfItLeads(node(), canClick_ && CardHooks::openHeroDetails);
        heroInfo_->Initialize(hero, {.listen = isMine,
                                     .isRichManPK = type == LineupType::RichManPK,
                                     .showCostNum = true,
                                     .showAttrPanel = showAttrPanel});
        heroIcon_->setSprite(Sprite::named(hero->heroStat().icon));
        rarityBottom_->setSprite(Sprite::named("formation_" + hero->rarityStat().color));
        // Rarity counts from 1 and the vector from 0, so rarity 3 takes the colour at index 2. A
        // rarity without a colour makes at() throw.
        rarityTop_->setColor(colors_.at(hero->rarity() - 1));
        // The name contains the hero_id, so it has to be set again whenever the card gets another
        // hero; the same goes for the replace button below.
        node().setName(forceGuide::getName_Lineup_Hero(hero->hero_id()));
        buttonReplace_->setActive(isMine);
        buttonReplace_->setName(forceGuide::getName_LineupReplace(hero->hero_id()));
        prompt_->ListenHint(isMine ? LineupHooks::heroHint(*hero) : nullptr);
        showLevel();
        // Cards are reused, so the subscription to the previous hero must end before the next one
        // starts. Otherwise each refresh would add another, and heroes no longer shown would still
        // redraw the level.
        following_.cancelOwned();
        hero->eventUpdate.subscribe(&following_, [this](HeroState&) { showLevel(); });
    }

    // Initialize does not undo this name. That works because a cell keeps its index, so the card
    // in the first cell stays the first.
    void markAsFirst() { costPanel_->setName(forceGuide::getName_LineupFirstCost()); }

private:
    // The handler captures this card, and the hero may live on in other hands after the card is
    // destroyed.
    void onDestroy() override { following_.cancelOwned(); }

    void showLevel() {
        levelText_->setText(fmt::format("{}<color=#ffffff>{}</color>", StringUtil::ToLocal("ui_common_level"),
                                        StringUtil::ToSize(std::to_string(hero_->level()), 18)));
    }

    void showDetails() { CardHooks::openHeroDetails(hero_); }

    Ref<UI_HeroInfo> heroInfo_;
    Ref<Image> heroIcon_, rarityBottom_, rarityTop_;
    /// By rarity, from 1.
    std::vector<Color> colors_;
    Ref<Node> costPanel_, buttonReplace_;
    Ref<UIHintHandler> prompt_;
    Ref<UIText> levelText_;
    HeroPtr hero_;
    bool canClick_ = false;
    // Holds just the subscription to the shown hero, so that it can be cancelled without touching
    // anything owned by the component itself.
    Owner following_;
};

LEGIONS_COMPONENT(UI_LineupCell_Card);
LEGIONS_COMPONENT(UI_LineupCell);

void UI_LineupCell::describe(Fields& f) {
    f.field("EmptyPanel", emptyPanel_);
    f.field("LockPanel", lockPanel_);
    f.field("LockTips", lockTips_);
    f.field("AddIcon", addIcon_);
    f.field("MineEmptyPne", mineEmptyPne_);
    f.field("OtherEmptyPne", otherEmptyPne_);
    f.field("HeroCardPanel", heroCardPanel_);
    f.field("HeroCard", heroCard_);
    f.method("OnClickEmpty", &UI_LineupCell::OnClickEmpty);
    f.method("OnButtonReplace", &UI_LineupCell::OnButtonReplace);
}

// Leaves isLock_ as it was; InitEmpty sets it again before the empty panel is next shown.
void UI_LineupCell::Initialize(const HeroPtr& hero, int index, LineupType type, bool canClick, bool showAttrPanel) {
    hero_ = hero;
    type_ = type;
    emptyPanel_->setActive(false);
    heroCardPanel_->setActive(true);
    heroCard_->Initialize(hero, type, canClick, showAttrPanel);
    if (index == 0) heroCard_->markAsFirst();
}

void UI_LineupCell::InitEmpty(bool isLock, LineupType type, int index) {
    hero_ = nullptr;
    isLock_ = isLock;
    type_ = type;
    emptyPanel_->setActive(true);
    heroCardPanel_->setActive(false);
    mineEmptyPne_->setActive(type == LineupType::Mine);
    otherEmptyPne_->setActive(type != LineupType::Mine);
    // The lock, the add icon and the tip matter only where the player can fill the place.
    if (type != LineupType::Mine) return;
    lockPanel_->setActive(isLock);
    addIcon_->setActive(!isLock);
    // The place at this index is the index + 1st hero.
    const std::optional<uint8_t> level = levelAllowingHeroes(index + 1);
    // For index 6 this is the level that allows 7 heroes. If no level is given for that number,
    // there is nothing to tell and the tip stays hidden.
    lockTips_->setActive(level.has_value());
    if (isLock && level) lockTips_->format("ui_lineup_slotunlock_tips", int{*level});
}

void UI_LineupCell::OnClickEmpty() {
    // Checked at the click too, since a locked place or another player's shows the same empty
    // panel.
    if (type_ == LineupType::Mine && !isLock_) OnAddHero();
}

// Only reports which hero is to be replaced; the card changes when the window refreshes after the
// save.
void UI_LineupCell::OnButtonReplace() {
    if (type_ != LineupType::Mine) return;
    ForSDK::extendInfoSubmit(SDKTrackEvent::ReplaceHero);
    OnReplaceHero(hero_);
}

}  // namespace legions
