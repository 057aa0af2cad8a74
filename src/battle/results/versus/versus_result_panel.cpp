// What the two versus panels share: the players, the hero cards, the fallen marked column by column and the title.
#include <algorithm>
#include <utility>

#include "base/log.h"
#include "battle/interface/panels/person_bar_mgr.h"
#include "battle/results/versus/versus_result_panels.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/cells/ui_item.h"
#include "player/widgets/ui_player_icon.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

// Serves both as the length of one mark's tween and as the wait after each column, so a column's
// marks have landed when the next column begins.
constexpr float kMarkSeconds = 0.25f;
// Black at an alpha of 150 / 255, about 0.59, so the hero stays visible through the mask.
constexpr Color kMaskColor{0, 0, 0, 150 / 255.0f};
constexpr Vec2 kDieOffset{17, -16.5f};

RectPlacement overlayAt(Vec2 offset) {
    RectPlacement placement;
    placement.overlay = true;
    placement.at = Vec2(0.5f);
    placement.offset = offset;
    return placement;
}

}  // namespace

void VersusResultPanel::describe(Fields& f) {
    f.field("m_TitleAnim", m_TitleAnim_);
    f.field("m_DeadSprite", m_DeadSprite_);
    f.field("m_Item", m_Item_);
    f.field("m_WinSprite", m_WinSprite_);
    f.field("m_LoseSprite", m_LoseSprite_);
    f.field("m_ResultImage", m_ResultImage_);
    f.field("m_ResultText", m_ResultText_);
    f.field("m_LeftPlayerName", m_LeftPlayerName_);
    f.field("m_RightPlayerName", m_RightPlayerName_);
    f.field("m_LeftPlayerIconWrapper", m_LeftPlayerIconWrapper_);
    f.field("m_RightPlayerIconWrapper", m_RightPlayerIconWrapper_);
    f.field("m_Left_Top_Hero", m_Left_Top_Hero_);
    f.field("m_Left_Bottom_Hero", m_Left_Bottom_Hero_);
    f.field("m_Right_Top_Hero", m_Right_Top_Hero_);
    f.field("m_Right_Bottom_Hero", m_Right_Bottom_Hero_);
    f.method("OnButtonContinue", &VersusResultPanel::OnButtonContinue);
}

// There is no upper bound: every index from topRowSize_ on goes to the bottom row. With a row size
// of 3, cards 0 to 2 stand on top and card 3 opens the bottom row.
Node& VersusResultPanel::GetGrid(size_t index, bool isOff) const {
    const bool isTop = index < topRowSize_;
    if (isOff) return isTop ? *m_Left_Top_Hero_ : *m_Left_Bottom_Hero_;
    return isTop ? *m_Right_Top_Hero_ : *m_Right_Bottom_Hero_;
}

// Meant to run once per panel, because addCards appends to the card lists and does not clear them.
void VersusResultPanel::fillCommon(const BattleField& field, bool isWin) {
    bf_ = &field;
    isWin_ = isWin;
    m_ResultImage_->setSprite(isWin ? m_WinSprite_ : m_LoseSprite_);
    m_ResultText_->setText(isWin ? "ui_battle_Result_victory" : "ui_battle_Result_defeat");
    // Hidden until DOAnim has marked the fallen, so the title does not give the outcome away
    // first.
    m_ResultImage_->setActive(false);
    SetPlayerIcon(field);
    addCards(field, true);
    addCards(field, false);
    // Must be set before the activation below, since onEnable starts the sequence only on a filled
    // panel.
    isFilled_ = true;
    setActive(true);
}

void VersusResultPanel::addCards(const BattleField& field, bool isOff) {
    std::vector<BLHS>& cards = isOff ? off_ : def_;
    for (const auto& [legion, statistics] : field.getPlayerBS(isOff)) {
        // The size is read before the push, so it is the new card's own index: 0 for the first
        // card of a side, 1 for the second.
        cards.push_back(makeCard(*legion, cards.size(), isOff));
    }
}

VersusResultPanel::BLHS VersusResultPanel::makeCard(const BattleLegion& legion, size_t index, bool isOff) {
    UIItem& item = m_Item_->node().copy(&GetGrid(index, isOff)).get<UIItem>();
    item.setActive(true);
    item.InitByHero(legion.info().template_id);
    // A card only shows: a tap on it must reach nothing.
    AlphaGroup::of(item.node()).setTakesTaps(false);

    Image& mask = Node::create("mask", &item.node()).add<Image>();
    mask.setColor(kMaskColor);
    mask.setTakesTaps(false);
    mask.rect().setPlacement(overlayAt({0, 0}));
    mask.rect().fillParent();
    // The mark is a child of the mask, so hiding or showing the mask does the same to both.
    Image& die = Node::create("die", &mask.node()).add<Image>();
    die.setSprite(m_DeadSprite_);
    die.setTakesTaps(false);
    die.rect().setPlacement(overlayAt(kDieOffset));
    die.setNativeSize();
    mask.setActive(false);
    // The card keeps the legion's address, not a copy. markTheDead asks it later whether it is
    // dead, so the field's legions must live until then.
    return {.bl = &legion, .item = &item, .mask = &mask, .die = &die};
}

void VersusResultPanel::onEnable() {
    if (isFilled_) start(DOAnim());
}

// Each step waits for the one before: the marks, the title, then the mode's figures.
Routine VersusResultPanel::DOAnim() {
    co_await markTheDead();
    m_ResultImage_->setActive(true);
    m_TitleAnim_->playDefault();
    co_await until([this] { return m_TitleAnim_->isDone(); });
    co_await afterTitle();
}

// Walks the columns of the longer side and marks both sides of a column together. The wait runs
// even for a column where nobody fell, so sides of 5 and 3 cards take 5 waits of 0.25 s, 1.25 s in
// all.
Routine VersusResultPanel::markTheDead() {
    const size_t columns = std::max(off_.size(), def_.size());
    for (size_t i = 0; i < columns; ++i) {
        for (const std::vector<BLHS>* side : {&off_, &def_}) {
            // The bounds check has to come first, as the shorter side has no card in the last
            // columns.
            if (i >= side->size() || !(*side)[i].bl->isDead()) continue;
            const BLHS& card = (*side)[i];
            card.mask->setActive(true);
            // The mark starts at double size and shrinks to its own. The tween is not awaited
            // here, so that both sides' marks move at the same time.
            card.die->node().setLocalScale(Vec3(2));
            tweenScale(card.die->node(), Vec3(1), kMarkSeconds);
        }
        co_await seconds(kMarkSeconds);
    }
}

void VersusResultPanel::showColoured(UIText& text, const std::string& value, const char* colour) {
    text.setPlainText(value);
    // A colour that does not parse leaves the text in the colour it already had.
    if (const auto parsed = Color::parse(colour)) text.setColor(*parsed);
}

/// The attacker stands on the left, as in the battle's person bars.
void VersusResultPanel::SetPlayerIcon(const BattleField& field) {
    PersonBarMgr::showPlayer(field, true, *m_LeftPlayerName_, *m_LeftPlayerIconWrapper_);
    PersonBarMgr::showPlayer(field, false, *m_RightPlayerName_, *m_RightPlayerIconWrapper_);
}

void VersusResultPanel::OnButtonContinue() {
    if (!leave_) return logError("a versus panel without its way out");
    // The callback is moved out before it runs, so a second tap finds leave_ empty and cannot
    // leave twice.
    std::exchange(leave_, {})();
}

}  // namespace legions
