/*
 * Carries the ban and pick's requests to the duel's state and ties the room to the static pointer
 * through which that state delivers its pushes. The hooks at the end create a room on demand, and
 * listen decides when the room begins and stops receiving.
 */
#include "modes/pvp/pvp_ban_pick_room.h"

#include "player/state/player_state.h"

namespace legions {

PvpBanPickRoom::~PvpBanPickRoom() {
    // Takes the room out of PVPStateNew::banPickScreen, or the next push would go through a
    // pointer to a destroyed room.
    listen(nullptr);
}

uint64_t PvpBanPickRoom::serverMilliseconds() const {
    return player_.CurServerMillisecond();
}

void PvpBanPickRoom::select(uint8_t slot, uint64_t hero, uint8_t heroType, Answer cb) {
    pvp_.request_pvp_bp_select(slot, hero, heroType, std::move(cb));
}

void PvpBanPickRoom::unselect(uint8_t slot, Answer cb) {
    pvp_.pvp_bp_unselect(slot, std::move(cb));
}

void PvpBanPickRoom::exchange(uint8_t from, uint8_t to, Answer cb) {
    pvp_.pvp_bp_exchange(from, to, std::move(cb));
}

void PvpBanPickRoom::ban(const std::vector<uint8_t>& slots, Answer cb) {
    pvp_.request_pvp_bp_ban(slots, std::move(cb));
}

void PvpBanPickRoom::skip(Answer cb) {
    pvp_.request_pvp_bp_skip(std::move(cb));
}

void PvpBanPickRoom::giveUp(Answer cb) {
    pvp_.give_up(std::move(cb));
}

void PvpBanPickRoom::chat(uint8_t emoticon, Answer cb) {
    pvp_.request_pvp_chat(emoticon, std::move(cb));
}

// Both sides always have a value here: the player's follows the server's updates, the rival's
// stays as the match's success gave it.
std::optional<PvpBanPickLink::Rank> PvpBanPickRoom::rank(bool mine) const {
    if (mine) return Rank{pvp_.level(), pvp_.score()};
    return Rank{pvp_.rivalPvp().level, pvp_.rivalPvp().score};
}

void PvpBanPickRoom::listen(PvpBanPick* banPick) {
    banPick_ = banPick;
    // Only the room that is registered may clear the pointer: if a second room has begun to
    // listen, the first one's end leaves it in place.
    if (banPick) {
        PVPStateNew::banPickScreen = this;
    } else if (PVPStateNew::banPickScreen == this) {
        PVPStateNew::banPickScreen = nullptr;
    }
}

namespace {

// Only a duel on has a room; any other battle of the type finds none and does not begin its ban and pick.
const auto link = FormationHooks::banPickLink.fill([]() -> std::shared_ptr<PvpBanPickLink> {
    PVPStateNew& pvp = PVPStateNew::current();
    if (!pvp.isPlaying()) return nullptr;
    return std::make_shared<PvpBanPickRoom>(PlayerState::current(), pvp);
});
const auto duelIsOn = FormationHooks::duelIsOn.fill([] { return PVPStateNew::current().isPlaying(); });

}  // namespace
}  // namespace legions
