#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/object/component.h"
#include "engine/templates/fields.h"
#include "engine/tween/tween.h"
#include "protocol/messages/battle_result.h"
#include "wars/siege/windows/fighting_hero_cell.h"
#include "wars/windows/most_wins.h"

namespace legions {

/// The effect over a fighter's cell when he has been cheered: shown, played from its start, and hidden half a second
/// later; a new cheer starts it again.
class CheerEffect {
public:
    void describe(Fields& f) { f.field("CheerAnim", anim_); }
    /// Plays the effect on a cheer that the server took.
    void play(Component& owner);

private:
    Ref<Node> anim_;
    Tween wait_;
};

/// Plays the animator's state, when the layout has the animator.
inline void playIfThere(const Ref<Animator>& animator, std::string_view state) {
    if (animator) animator->play(state);
}

/// One fighter of a pair: his card before and after the fight, his heroes during it, the mark of all his wins and the
/// effect of a cheer. `Fighter` is the war's shared record of him; `Card` and `Heroes` are the war's panels.
template <class Fighter, class Card, class Heroes>
class FightingMemberCell : public Component {
public:
    void ChangeStateToPrepare() {
        if (!fighter_) return;
        playerInfo_->ChangeStateToPrepare();
        showCard(true);
        ShowTheEffect(false);
    }

    void ChangeStateToResult(bool won) {
        if (!fighter_) return;
        showCard(true);
        playerInfo_->ChangeStateToResult(won);
        if (won) ShowTheEffect(fighter_->WinTimes() >= mostWins());
    }

    void PlayEvent(const cs_battle_event& event) { heroes_->PlayEvent(event); }

    /// The mark of one who has won three times.
    void ShowTheEffect(bool shown) { isThreeTimeWin_->setActive(shown); }

protected:
    void describeCell(Fields& f) {
        f.field("PlayerInfo", playerInfo_);
        f.field("LegionInfo", heroes_);
        cheerEffect_.describe(f);
        f.field("IsThreeTimeWin", isThreeTimeWin_);
    }

    /// The card, or else the heroes.
    virtual void showCard(bool shown) {
        playerInfo_->setActive(shown);
        heroes_->setActive(!shown);
    }

    void PlayCheerEffect() { cheerEffect_.play(*this); }

    Fighter fighter_;
    Ref<Card> playerInfo_;
    Ref<Heroes> heroes_;

private:
    Ref<Node> isThreeTimeWin_;
    CheerEffect cheerEffect_;
};

/// One pair of a war's fighting window: a fighter of the enemy against one of the player's alliance, their cards
/// while the fight is prepared and told, their heroes while it is fought, and the sign between them while it is.
/// `Cell` is the war's own cell of a fighter.
template <class Cell>
class FightingPair : public Component {
public:
    enum class State { None, Prepare, Result, Fighting };

    void ChangeStateToPrepare() {
        enemyCell_->ChangeStateToPrepare();
        ourCell_->ChangeStateToPrepare();
        enter(State::Prepare);
    }

    void PlayPrepareAnim() { playIfThere(pairAnim_, "MemberPair"); }

    void ChangeStateToFighting() {
        enemyCell_->ChangeStateToFighting();
        ourCell_->ChangeStateToFighting();
        enter(State::Fighting);
    }

    void PlayFightingAnim() { playIfThere(pairAnim_, "MemberPair_1"); }

    State state() const { return state_; }

protected:
    /// The template's parts, the player's side under `ourCell`.
    void describePair(Fields& f, const char* ourCell) {
        f.field("EnemyCell", enemyCell_);
        f.field(ourCell, ourCell_);
        f.field("PairAnim", pairAnim_);
        f.field("VSIcon", vsIcon_);
    }

    /// A new pair, before its fight is prepared.
    void begin() { enter(State::None); }

    void showResult(bool ourWon) {
        ourCell_->ChangeStateToResult(ourWon);
        enemyCell_->ChangeStateToResult(!ourWon);
        enter(State::Result);
    }

    Ref<Cell> enemyCell_, ourCell_;

private:
    void enter(State state) {
        state_ = state;
        vsIcon_->setActive(state == State::Fighting);
    }

    Ref<Animator> pairAnim_;
    Ref<Node> vsIcon_;
    State state_ = State::None;
};

/// The fifteen hero cells of a fighter in a fight, three rows of five places, made once from the template.
class FightingHeroGrid {
public:
    using HeroCell = UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell;
    static constexpr int ROWCOUNT = 3;
    static constexpr int LINECOUNT = 5;

    /// Makes the cells the first time; afterwards they are only emptied.
    void reset(Node& container, HeroCell& cell);
    /// Null for a place beyond the grid.
    HeroCell* at(int index) const;

private:
    std::vector<Ref<HeroCell>> cells_;
};

}  // namespace legions
