#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/events/hook.h"
#include "core/refusals/refusal.h"
#include "player/state/outcome.h"
#include "protocol/messages/battle_array.h"
#include "protocol/messages/codes.h"
#include "protocol/messages/realtime_pvp.h"

namespace legions {

/// The requests of ban and pick, which the duel's mode sends to the game server. Each answer comes back later through
/// its callback.
class PvpBanPickLink {
public:
    virtual ~PvpBanPickLink() = default;

    /// The server's clock, in milliseconds, by which a turn ends.
    virtual uint64_t serverMilliseconds() const = 0;
    virtual void select(uint8_t slot, uint64_t hero, uint8_t heroType, Answer cb) = 0;
    virtual void unselect(uint8_t slot, Answer cb) = 0;
    virtual void exchange(uint8_t from, uint8_t to, Answer cb) = 0;
    virtual void ban(const std::vector<uint8_t>& slots, Answer cb) = 0;
    virtual void skip(Answer cb) = 0;
    virtual void giveUp(Answer cb) = 0;
    virtual void chat(uint8_t emoticon, Answer cb) = 0;
    /// The screen has opened: the turns may begin.
    virtual void ready() = 0;
    /// The room's pushes go to `banPick` while it is set; null ends them.
    virtual void listen(class PvpBanPick* banPick) = 0;

    /// A side's rank in the duels, for its panel.
    struct Rank {
        uint8_t level = 0;
        uint32_t score = 0;
    };
    /// The player's own rank, or the rival's; none when it is not known.
    virtual std::optional<Rank> rank(bool mine) const = 0;
    /// Who the rival is; null when it is not known.
    virtual const cs_player_id* rival() const = 0;
};

/// What the formation screen shows of ban and pick.
class PvpBanPickView {
public:
    virtual ~PvpBanPickView() = default;

    virtual void showStart(bool shown) = 0;
    /// The status line by its text key, and the counter line as it stands.
    virtual void SetPvpStateInfo(const std::string& statusKey, const std::string& counter) = 0;
    virtual void setTimer(uint32_t seconds) = 0;
    /// A turn's countdown begins: the next second ends a second from now.
    virtual void SetPvpStateTimer(uint32_t seconds) { setTimer(seconds); }
    virtual void SetPvpTipsText(const std::string& key) = 0;
    virtual void showBanMark(uint8_t rivalSlot, bool shown) = 0;
    virtual void showMessage(const std::string& key) = 0;
    /// A refusal of the server, in a box.
    virtual void tell(const Refusal& refusal) = 0;
    /// A new pick turn closes the message box that the turn before left open.
    virtual void closeMessages() {}
    /// A yes/no box; `yes` runs only on yes. `arg` fills {0} when given.
    virtual void confirm(const std::string& key, std::optional<uint32_t> arg, std::function<void()> yes) = 0;
    virtual void showWaiting(bool shown) = 0;
    virtual void openPicker(uint8_t slot) = 0;
    virtual void showRivalInfo(uint8_t slot) = 0;
    /// A hero enters or leaves a box; 0 empties it.
    virtual void placeHero(bool rivalSide, uint8_t slot, uint16_t heroId) = 0;
    /// The rival's pick enters its box, with what is told of it.
    virtual void placeRivalHero(uint8_t slot, const cs_ba_tips_hero& hero) = 0;
    /// The legions of two boxes of one side change places; either may be empty.
    virtual void swapHeroes(bool rivalSide, uint8_t a, uint8_t b) = 0;
    virtual void showEmoticon(bool mine, uint8_t emoticon) = 0;
};

/// The ban and pick of a real-time duel on the formation screen: whose turn it is, what each side placed, and what a
/// tap, a choice, a drag or the start button may do. Every own change waits for the server's consent; the rival's
/// arrive as pushes.
class PvpBanPick {
public:
    static constexpr uint8_t kSlots = 15;
    /// The character of a hero template, which all its versions share; the id itself when it has none.
    using UniqueOf = std::function<uint16_t(uint16_t heroId)>;

    PvpBanPick(PvpBanPickLink& link, PvpBanPickView& view, bool isOffensive, UniqueOf uniqueOf);
    PvpBanPick(const PvpBanPick&) = delete;
    PvpBanPick& operator=(const PvpBanPick&) = delete;

    // The server's pushes.
    void push_pvp_bp_pick(const cs_pvp_bp_pick& record);
    void push_pvp_bp_ban(const cs_pvp_bp_ban& record);
    void push_pvp_bp_heroSelecetd(const cs_ba_rivalHero& record);
    void push_pvp_bp_heroUnselected(const cs_ba_index& record);
    void push_pvp_bp_herosExchanged(const cs_pvp_bp_exchange& record);
    void push_pvp_bp_heroBaned(uint16_t heroId);
    void push_pvp_chat(uint8_t emoticon);

    /// Shows the seconds left of the turn on the server's clock, and ends the turn once they have run out.
    void tick();
    void clickBox(bool rivalSide, uint8_t slot);
    /// Whether the picker may take `heroId`; a refusal for the character's rules says why.
    bool canSelectHero(uint16_t heroId);
    /// The picker's choice for the box, or none to take its hero off.
    void changeLegion(uint8_t slot, std::optional<uint16_t> heroId, uint64_t guid = 0, bool isPublic = false);
    /// Whether a dragged own legion may leave its box at all.
    bool canDrag(uint8_t slot) const;
    void drop(uint8_t from, uint8_t to);
    void pressStart();
    void giveUp();
    void sendEmoticon(uint8_t emoticon);
    /// The battle has begun: late answers and pushes change nothing.
    void battleStarted() { battleStarted_ = true; }

    static uint32_t turnSeconds(uint32_t endTs, uint16_t durationSecond, uint32_t now);
    std::string counterText() const;

    bool isMyTurn() const { return pvpOperateisMine_; }
    uint8_t pickMaxNum() const { return pickMaxNum_; }
    uint8_t banMaxNum() const { return banMaxNum_; }
    uint8_t curSelectNum() const { return curSelectNum_; }
    /// Whole seconds of the turn left, counted up: 1 until the turn's very end.
    uint32_t secondsLeft() const;
    /// Whether the turn's countdown runs.
    bool isCounting() const { return counting_; }
    /// Until the shown number falls next, in seconds.
    double secondsToNextTick() const;
    /// When the running turn ends, on the server's clock in milliseconds.
    uint64_t turnEndsAt() const { return endMilliseconds_; }
    const std::array<uint16_t, kSlots>& heroes(bool rivalSide) const { return rivalSide ? rival_ : own_; }
    const std::vector<uint16_t>& bannedHeroes() const { return bannedHeroList_; }
    const std::vector<uint16_t>& selectedHeroes() const { return selecetdHeroList_; }
    const std::optional<std::vector<uint8_t>>& banMarks() const { return tempBanedHeros_; }

private:
    static bool isSlot(uint8_t slot, const char* what);
    static bool contains(const std::vector<uint16_t>& list, uint16_t id);
    static void erase(std::vector<uint16_t>& list, uint16_t id);
    bool sharesCharacter(const std::vector<uint16_t>& list, uint16_t heroId) const;
    void refreshStateInfo();
    void startCountdown(uint32_t endTs, uint16_t durationSecond);
    uint64_t millisecondsLeft() const;
    void expire();
    void dropBanMarks();
    void hideBanMarks();
    void signetHeroLegion(uint8_t slot);
    /// The box's hero leaves, and the new one, if any, follows.
    void changeLegion0(uint8_t slot, uint16_t old, std::optional<uint16_t> heroId, uint64_t guid, bool isPublic);
    /// A hero enters the empty box.
    void changeLegion1(uint8_t slot, uint16_t heroId, uint64_t guid, bool isPublic);
    /// Takes the hero off that side's first box that holds it, or off the box at the slot.
    void deselectLegion(bool rivalSide, uint16_t heroId);
    void deselectLegion1(bool rivalSide, uint8_t slot);
    void netRequest_pvp_bp_select();
    void netRequest_pvp_bp_ban();
    void netRequest_pvp_bp_skip1();
    void sendBan();
    void answered(const Verdict& verdict, const std::function<void()>& done);
    void tell(const Refusal& refusal);
    /// A message or a question of the turn, which the next pick turn closes.
    void say(const std::string& key);
    void ask(const std::string& key, std::optional<uint32_t> arg, std::function<void()> yes);
    /// An answer that reaches this ban and pick only while it lives; a screen gone leaves nothing to show.
    Answer whileAlive(Answer answer) const;

    PvpBanPickLink& link_;
    PvpBanPickView& view_;
    bool isOffensive_;
    UniqueOf uniqueOf_;
    uint8_t pick_s_index = 0;
    uint8_t pick_t_index = 0;
    uint8_t pickMaxNum_ = 0;
    uint8_t banMaxNum_ = 0;
    uint8_t curSelectNum_ = 0;
    bool pvpOperateisMine_ = false;
    bool battleStarted_ = false;
    /// The end of the running turn on the server's clock, in milliseconds.
    uint64_t endMilliseconds_ = 0;
    bool counting_ = false;
    std::optional<std::vector<uint8_t>> tempBanedHeros_;
    std::vector<uint16_t> curHeroList_;
    std::vector<uint16_t> selecetdHeroList_;
    std::vector<uint16_t> bannedHeroList_;
    std::array<uint16_t, kSlots> own_{};
    std::array<uint16_t, kSlots> rival_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    /// The last box shown asks whether to give the duel up, which is no question of one turn.
    bool giveUpAsked_ = false;
};

namespace FormationHooks {
/// The duel's way to its room, for the ban and pick of a real-time battle; empty while no duel is on.
LEGIONS_HOOK(banPickLink, std::shared_ptr<PvpBanPickLink>());
/// Whether a real-time duel is on, which only a give-up leaves.
LEGIONS_HOOK(duelIsOn, bool());
}  // namespace FormationHooks

}  // namespace legions
