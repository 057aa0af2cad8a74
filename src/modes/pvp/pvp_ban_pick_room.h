/*
 * Declares a two-way adapter between the formation screen and PVPStateNew: calls from the ban and
 * pick go out through one base class, server pushes come in through the other. It keeps no duel
 * data of its own, so its answers are read from the two states it refers to.
 */
#pragma once

#include "battle/formation/pvp/pvp_ban_pick.h"
#include "modes/pvp/pvp_state_new.h"

namespace legions {

/// The duel's room as the formation screen's ban and pick sees it: its requests go through the duel's state, and the
/// room's pushes come back to the ban and pick that listens.
class PvpBanPickRoom final : public PvpBanPickLink, public PvpBanPickScreen {
public:
    PvpBanPickRoom(PlayerState& player, PVPStateNew& pvp) : player_(player), pvp_(pvp) {}
    ~PvpBanPickRoom() override;

    uint64_t serverMilliseconds() const override;
    void select(uint8_t slot, uint64_t hero, uint8_t heroType, Answer cb) override;
    void unselect(uint8_t slot, Answer cb) override;
    void exchange(uint8_t from, uint8_t to, Answer cb) override;
    void ban(const std::vector<uint8_t>& slots, Answer cb) override;
    void skip(Answer cb) override;
    void giveUp(Answer cb) override;
    void chat(uint8_t emoticon, Answer cb) override;
    void ready() override { PVPStateNew::toServer_enterBattleSceneOK(); }
    void listen(PvpBanPick* banPick) override;
    std::optional<Rank> rank(bool mine) const override;
    // Points into the duel's state, so it is never null, and a later match's success changes what
    // it points to.
    const cs_player_id* rival() const override { return &pvp_.rivalInfo(); }

    // This and the pushes below use banPick_ unchecked: listen registers the room for pushes only
    // together with a listener, and drops both together.
    void push_pvp_bp_pick(const cs_pvp_bp_pick& record) override { banPick_->push_pvp_bp_pick(record); }
    void push_pvp_bp_ban(const cs_pvp_bp_ban& record) override { banPick_->push_pvp_bp_ban(record); }
    void push_pvp_bp_heroSelecetd(const cs_ba_rivalHero& record) override {
        banPick_->push_pvp_bp_heroSelecetd(record);
    }
    void push_pvp_bp_heroUnselected(const cs_ba_index& record) override {
        banPick_->push_pvp_bp_heroUnselected(record);
    }
    void push_pvp_bp_herosExchanged(const cs_pvp_bp_exchange& record) override {
        banPick_->push_pvp_bp_herosExchanged(record);
    }
    void push_pvp_bp_heroBaned(uint16_t heroId) override { banPick_->push_pvp_bp_heroBaned(heroId); }
    void push_pvp_chat(uint8_t phrase) override { banPick_->push_pvp_chat(phrase); }

private:
    // Both are borrowed, so the room must not outlive the player's state.
    PlayerState& player_;
    PVPStateNew& pvp_;
    // Not owned; whoever listens must call listen(nullptr) before it goes away.
    PvpBanPick* banPick_ = nullptr;
};

}  // namespace legions
