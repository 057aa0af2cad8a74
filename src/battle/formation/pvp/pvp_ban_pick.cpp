/*
 * Follows the turns of a duel from the server's pushes, turns the player's input into requests and
 * shows the outcome through the view. A push opens a turn by setting one of pickMaxNum_ and
 * banMaxNum_ and clearing the other, and taps and the start button go by which of them is not 0.
 * Own picks and swaps enter the boxes in the answer callbacks, the rival's in the push handlers.
 * curHeroList_ holds the own picks of the current turn, selecetdHeroList_ the picks of both sides,
 * and bannedHeroList_ grows through the duel. The countdown advances the shown seconds only
 * through tick().
 */
#include "battle/formation/pvp/pvp_ban_pick.h"

#include <algorithm>

#include "base/log.h"

namespace legions {

namespace {

// Indexed by the number of pick turns that side has had so far; from the fourth on, the tip shown
// last stays.
const char* const kOwnPickTips[] = {"pvp_pick_s_index1", "pvp_pick_s_index2", "pvp_pick_s_index3"};
const char* const kRivalPickTips[] = {"pvp_pick_t_index1", "pvp_pick_t_index2", "pvp_pick_t_index3"};

}  // namespace

PvpBanPick::PvpBanPick(PvpBanPickLink& link, PvpBanPickView& view, bool isOffensive, UniqueOf uniqueOf)
    : link_(link), view_(view), isOffensive_(isOffensive), uniqueOf_(std::move(uniqueOf)) {}

// The turn's length caps the result: with an end at 1000 and a length of 30, a clock at 980 gives
// 20 and one at 960 gives 30.
uint32_t PvpBanPick::turnSeconds(uint32_t endTs, uint16_t durationSecond, uint32_t now) {
    // A turn that ended already has no seconds left; the unsigned difference would read as a whole turn again.
    if (endTs <= now) return 0;
    return std::min<uint32_t>(durationSecond, endTs - now);
}

bool PvpBanPick::isSlot(uint8_t slot, const char* what) {
    if (slot < kSlots) return true;
    logError("pvp: {} names slot {}, beyond the line-up", what, slot);
    return false;
}

bool PvpBanPick::contains(const std::vector<uint16_t>& list, uint16_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void PvpBanPick::erase(std::vector<uint16_t>& list, uint16_t id) {
    if (const auto at = std::find(list.begin(), list.end(), id); at != list.end()) list.erase(at);
}

// Compares characters and not ids, so another version of a hero in the list also counts as a
// match.
bool PvpBanPick::sharesCharacter(const std::vector<uint16_t>& list, uint16_t heroId) const {
    const uint16_t character = uniqueOf_(heroId);
    return std::any_of(list.begin(), list.end(), [&](uint16_t id) { return uniqueOf_(id) == character; });
}

// A pick turn counts the heroes chosen, a ban turn the marks set: two picks of three give 2/3 in
// full-width brackets. The text is empty in the rival's turn.
std::string PvpBanPick::counterText() const {
    if (!pvpOperateisMine_) return {};
    const size_t done = pickMaxNum_ != 0 ? curSelectNum_ : (tempBanedHeros_ ? tempBanedHeros_->size() : 0);
    const unsigned allowed = pickMaxNum_ != 0 ? pickMaxNum_ : banMaxNum_;
    return "\uFF08<color=#FE1717FF>" + std::to_string(done) + "</color>/" + std::to_string(allowed) + "\uFF09";
}

void PvpBanPick::refreshStateInfo() {
    if (pickMaxNum_ != 0) {
        view_.SetPvpStateInfo(
            pvpOperateisMine_ ? "battle_embattle_pvp_select_local" : "battle_embattle_pvp_select_remote",
            counterText());
    } else if (banMaxNum_ != 0) {
        view_.SetPvpStateInfo(pvpOperateisMine_ ? "battle_embattle_pvp_ban_local" : "battle_embattle_pvp_ban_remote",
                              counterText());
    }
}

void PvpBanPick::startCountdown(uint32_t endTs, uint16_t durationSecond) {
    // The turn ends when the server's does, at its end time, not a whole count of seconds after the push came in: the
    // push takes a while on its way, and a pick in the seconds that a late countdown adds is refused.
    const uint64_t now = link_.serverMilliseconds();
    const uint32_t seconds = turnSeconds(endTs, durationSecond, static_cast<uint32_t>(now / 1000));
    // The earlier of the two ends counts. At 980,400 ms, with an end at 1000 s and a length of 30,
    // seconds is 20 and the candidates are 1,000,000 and 1,000,400, so the first wins; a length of
    // 10 would end the turn at 990,400. The widening to 64 bits comes before the multiplication,
    // which would overflow 32 bits.
    endMilliseconds_ = std::min(uint64_t{endTs} * 1000, now + uint64_t{seconds} * 1000);
    counting_ = seconds != 0 && millisecondsLeft() != 0;
    // A push for a turn that is already over ends it at once, which also takes the operation back
    // from the player.
    if (!counting_) return expire();
    view_.SetPvpStateTimer(secondsLeft());
}

uint64_t PvpBanPick::millisecondsLeft() const {
    const uint64_t now = link_.serverMilliseconds();
    return endMilliseconds_ > now ? endMilliseconds_ - now : 0;
}

uint32_t PvpBanPick::secondsLeft() const {
    if (!counting_) return 0;
    // Adding 999 rounds up: 1 ms and 1000 ms both read as 1, and 1001 ms as 2.
    return static_cast<uint32_t>((millisecondsLeft() + 999) / 1000);
}

double PvpBanPick::secondsToNextTick() const {
    // With 19,600 ms left the shown 20 falls to 19 after 0.6 seconds. On a full second the
    // remainder is 0, and the next fall is a whole second away.
    const uint64_t intoTheSecond = millisecondsLeft() % 1000;
    return (intoTheSecond == 0 ? 1000 : intoTheSecond) / 1000.0;
}

void PvpBanPick::tick() {
    if (!counting_) return;
    const uint32_t left = secondsLeft();
    if (left == 0) return expire();
    view_.setTimer(left);
}

void PvpBanPick::expire() {
    counting_ = false;
    // This comes while the turn still counts as the player's, so the counter is written anew with
    // 0 marks; after the next line counterText would give an empty text.
    dropBanMarks();
    pvpOperateisMine_ = false;
    view_.setTimer(0);
    view_.showStart(false);
}

void PvpBanPick::dropBanMarks() {
    // The marks of a ban turn that ended unsent are not sent: the server moves on by itself, and the counter, which
    // had counted them, must not claim a ban that never happens. The turn ends by the countdown or by the next turn's
    // push, whichever comes first.
    if (tempBanedHeros_) {
        tempBanedHeros_.reset();
        refreshStateInfo();
    }
    // Runs even without a list of marks, because a skip drops the list without touching what the
    // boxes show.
    hideBanMarks();
}

void PvpBanPick::hideBanMarks() {
    for (uint8_t slot = 0; slot < kSlots; ++slot) {
        if (rival_[slot] != 0) view_.showBanMark(slot, false);
    }
}

void PvpBanPick::push_pvp_bp_pick(const cs_pvp_bp_pick& record) {
    // What the turn that ended told or asked goes with it; giving up the duel may still be chosen in the next one.
    if (!giveUpAsked_) view_.closeMessages();
    // The old turn's numbers must still be in place here, since the counter is refreshed from
    // them.
    dropBanMarks();
    // Heroes of earlier turns stay in their boxes but are fixed from now on: clickBox, canDrag and
    // drop accept only heroes in this list.
    curHeroList_.clear();
    pickMaxNum_ = record.number;
    banMaxNum_ = 0;
    curSelectNum_ = 0;
    pvpOperateisMine_ = record.isOff == isOffensive_;
    // The rival's turn may come before the own one's countdown has run out: its start button goes with it, as it
    // could no longer do anything.
    view_.showStart(pvpOperateisMine_);
    if (pvpOperateisMine_) {
        if (pick_s_index < std::size(kOwnPickTips)) view_.SetPvpTipsText(kOwnPickTips[pick_s_index]);
        ++pick_s_index;
    } else {
        if (pick_t_index < std::size(kRivalPickTips)) view_.SetPvpTipsText(kRivalPickTips[pick_t_index]);
        ++pick_t_index;
    }
    refreshStateInfo();
    startCountdown(record.endTs, record.durationSecond);
}

void PvpBanPick::push_pvp_bp_ban(const cs_pvp_bp_ban& record) {
    dropBanMarks();
    curHeroList_.clear();
    pickMaxNum_ = 0;
    curSelectNum_ = 0;
    banMaxNum_ = record.number;
    pvpOperateisMine_ = true;
    // An empty list means a ban turn with nothing marked yet; no list means that there is nothing
    // left to mark or send.
    tempBanedHeros_.emplace();
    view_.showStart(true);
    view_.SetPvpTipsText("pvp_ban_t_index1");
    refreshStateInfo();
    startCountdown(record.endTs, record.durationSecond);
}

void PvpBanPick::push_pvp_bp_heroSelecetd(const cs_ba_rivalHero& record) {
    const uint8_t slot = record.index.index;
    if (battleStarted_ || !isSlot(slot, "a rival's pick")) return;
    selecetdHeroList_.push_back(record.hero.hero_id);
    rival_[slot] = record.hero.hero_id;
    view_.placeRivalHero(slot, record.hero);
}

void PvpBanPick::push_pvp_bp_heroUnselected(const cs_ba_index& record) {
    if (!isSlot(record.index, "a rival's unpick")) return;
    deselectLegion1(true, record.index);
}

void PvpBanPick::push_pvp_bp_herosExchanged(const cs_pvp_bp_exchange& record) {
    const uint8_t a = record.index1.index;
    const uint8_t b = record.index2.index;
    if (battleStarted_ || !isSlot(a, "a rival's swap") || !isSlot(b, "a rival's swap")) return;
    // The list of selected heroes stays as it is, because a swap changes places only.
    std::swap(rival_[a], rival_[b]);
    view_.swapHeroes(true, a, b);
}

void PvpBanPick::push_pvp_bp_heroBaned(uint16_t heroId) {
    if (battleStarted_) return;
    bannedHeroList_.push_back(heroId);
    // The ban hits the player's own side. If the hero stands in none of the own boxes, only the
    // banned list grows.
    deselectLegion(false, heroId);
}

void PvpBanPick::deselectLegion(bool rivalSide, uint16_t heroId) {
    const auto& side = rivalSide ? rival_ : own_;
    const auto at = std::find(side.begin(), side.end(), heroId);
    if (at != side.end()) deselectLegion1(rivalSide, static_cast<uint8_t>(at - side.begin()));
}

void PvpBanPick::push_pvp_chat(uint8_t emoticon) {
    if (!battleStarted_) view_.showEmoticon(false, emoticon);
}

// Does nothing for an empty box or once the battle has started. The hero's id is read from the box
// to take it off the selected list, so the box is cleared after that.
void PvpBanPick::deselectLegion1(bool rivalSide, uint8_t slot) {
    auto& side = rivalSide ? rival_ : own_;
    if (battleStarted_ || side[slot] == 0) return;
    erase(selecetdHeroList_, side[slot]);
    side[slot] = 0;
    view_.placeHero(rivalSide, slot, 0);
}

void PvpBanPick::clickBox(bool rivalSide, uint8_t slot) {
    if (!isSlot(slot, "a tap")) return;
    // Outside a ban turn a tap on the rival's box only shows its hero, whoever's turn it is. In a
    // ban turn the same tap sets or clears a mark.
    if (rivalSide && banMaxNum_ == 0) {
        if (rival_[slot] != 0) view_.showRivalInfo(slot);
        return;
    }
    if (!pvpOperateisMine_) return;
    if (pickMaxNum_ != 0) {
        if (rivalSide) return;
        const uint16_t hero = own_[slot];
        if (hero != 0 && !contains(curHeroList_, hero)) return;
        // With all picks used, an empty box no longer opens the picker, but one filled in this
        // turn still does, so that its hero can be changed or taken off.
        if (curSelectNum_ < pickMaxNum_ || hero != 0) view_.openPicker(slot);
    } else if (banMaxNum_ != 0 && rivalSide && rival_[slot] != 0 && tempBanedHeros_) {
        signetHeroLegion(slot);
    }
}

// A second tap removes the mark, and a new one beyond the allowed number is ignored. The marks are
// slots, not hero ids.
void PvpBanPick::signetHeroLegion(uint8_t slot) {
    auto& marks = *tempBanedHeros_;
    if (const auto at = std::find(marks.begin(), marks.end(), slot); at != marks.end()) {
        marks.erase(at);
        view_.showBanMark(slot, false);
    } else if (marks.size() < banMaxNum_) {
        marks.push_back(slot);
        view_.showBanMark(slot, true);
    }
    refreshStateInfo();
}

// The selected list holds both sides' picks, so a character that the rival has placed is refused
// as well. It is checked before the bans and so decides the message when both apply.
bool PvpBanPick::canSelectHero(uint16_t heroId) {
    if (sharesCharacter(selecetdHeroList_, heroId)) {
        say("battle_embattle_selectHeroUniqueError1");
        return false;
    }
    if (sharesCharacter(bannedHeroList_, heroId)) {
        say("battle_embattle_selectHeroUniqueError2");
        return false;
    }
    return !contains(selecetdHeroList_, heroId) && !contains(bannedHeroList_, heroId);
}

// The weak pointer expires together with this object, so a later answer is dropped before the
// callback can touch the captured pointer.
Answer PvpBanPick::whileAlive(Answer answer) const {
    return [alive = std::weak_ptr<bool>(alive_), answer = std::move(answer)](const Verdict& verdict) {
        if (alive.lock()) answer(verdict);
    };
}

void PvpBanPick::answered(const Verdict& verdict, const std::function<void()>& done) {
    // The waiting sign goes off before done runs, because done may send a follow-up request that
    // puts it on again, as changeLegion0 does.
    view_.showWaiting(false);
    if (verdict.refused()) return tell(verdict.refusal());
    done();
}

void PvpBanPick::tell(const Refusal& refusal) {
    // The session has told a common tip already.
    if (refusal.isCommonTip()) return;
    // The new box belongs to the turn, so the next pick turn may close it again.
    giveUpAsked_ = false;
    view_.tell(refusal);
}

void PvpBanPick::say(const std::string& key) {
    giveUpAsked_ = false;
    view_.showMessage(key);
}

void PvpBanPick::ask(const std::string& key, std::optional<uint32_t> arg, std::function<void()> yes) {
    giveUpAsked_ = false;
    view_.confirm(key, arg, std::move(yes));
}

void PvpBanPick::changeLegion(uint8_t slot, std::optional<uint16_t> heroId, uint64_t guid, bool isPublic) {
    if (!isSlot(slot, "a choice")) return;
    const uint16_t old = own_[slot];
    // An occupied box is first emptied on the server. An empty box without a new hero sends
    // nothing.
    if (old != 0) return changeLegion0(slot, old, heroId, guid, isPublic);
    if (heroId) changeLegion1(slot, *heroId, guid, isPublic);
}

void PvpBanPick::changeLegion0(uint8_t slot, uint16_t old, std::optional<uint16_t> heroId, uint64_t guid,
                               bool isPublic) {
    view_.showWaiting(true);
    link_.unselect(slot, whileAlive([=, this](const Verdict& verdict) {
                       answered(verdict, [&] {
                           // A new turn may have set the count to 0 while the answer was on its
                           // way; without the check the 8-bit count would wrap to 255.
                           if (curSelectNum_ != 0) --curSelectNum_;
                           erase(curHeroList_, old);
                           deselectLegion1(false, slot);
                           refreshStateInfo();
                           // The new hero is requested only after the old one has left; if the
                           // server refuses it, the box stays empty.
                           if (heroId) changeLegion1(slot, *heroId, guid, isPublic);
                       });
                   }));
}

void PvpBanPick::changeLegion1(uint8_t slot, uint16_t heroId, uint64_t guid, bool isPublic) {
    view_.showWaiting(true);
    // The server is told the guid, while the lists and boxes here keep the hero's template id.
    link_.select(slot, guid, isPublic ? 1 : 0, whileAlive([=, this](const Verdict& verdict) {
                     answered(verdict, [&] {
                         ++curSelectNum_;
                         selecetdHeroList_.push_back(heroId);
                         curHeroList_.push_back(heroId);
                         own_[slot] = heroId;
                         view_.placeHero(false, slot, heroId);
                         refreshStateInfo();
                     });
                 }));
}

bool PvpBanPick::canDrag(uint8_t slot) const {
    return slot < kSlots && own_[slot] != 0 && contains(curHeroList_, own_[slot]);
}

void PvpBanPick::drop(uint8_t from, uint8_t to) {
    if (!canDrag(from) || to >= kSlots || to == from) return;
    // The target may be empty, but a hero of an earlier turn in it must not be moved.
    if (own_[to] != 0 && !contains(curHeroList_, own_[to])) return;
    view_.showWaiting(true);
    link_.exchange(from, to, whileAlive([=, this](const Verdict& verdict) {
                       answered(verdict, [&] {
                           std::swap(own_[from], own_[to]);
                           view_.swapHeroes(false, from, to);
                       });
                   }));
}

void PvpBanPick::pressStart() {
    if (!pvpOperateisMine_) return;
    if (pickMaxNum_ != 0) return netRequest_pvp_bp_select();
    if (banMaxNum_ != 0) netRequest_pvp_bp_ban();
}

// The picks were sent one by one as they were made, so finishing the turn only takes a skip. With
// one of two picks made, the question names the 1 still open.
void PvpBanPick::netRequest_pvp_bp_select() {
    if (curSelectNum_ >= pickMaxNum_) return netRequest_pvp_bp_skip1();
    ask("ui_battle_embattle_netRequest_pvp_bp_select", pickMaxNum_ - curSelectNum_,
        [this] { netRequest_pvp_bp_skip1(); });
}

// No marks ask whether to skip, the full number is sent at once, and fewer ask first: with one
// mark of two the question names 1.
void PvpBanPick::netRequest_pvp_bp_ban() {
    if (!tempBanedHeros_) return;
    if (tempBanedHeros_->empty()) {
        ask("ui_battle_embattle_netRequest_pvp_bp_skip_ban", std::nullopt, [this] { netRequest_pvp_bp_skip1(); });
    } else if (tempBanedHeros_->size() >= banMaxNum_) {
        sendBan();
    } else {
        ask("ui_battle_embattle_netRequest_pvp_bp_ban_error",
            static_cast<uint32_t>(banMaxNum_ - tempBanedHeros_->size()), [this] { sendBan(); });
    }
}

void PvpBanPick::netRequest_pvp_bp_skip1() {
    view_.showStart(false);
    tempBanedHeros_.reset();
    view_.showWaiting(true);
    // The verdict is not looked at; the next push from the server moves the turn on.
    link_.skip(whileAlive([this](const Verdict&) { view_.showWaiting(false); }));
}

void PvpBanPick::sendBan() {
    view_.showStart(false);
    // A copy, because the countdown or a new turn may drop the list before the answer comes.
    const std::vector<uint8_t> slots = *tempBanedHeros_;
    view_.showWaiting(true);
    link_.ban(slots, whileAlive([=, this](const Verdict& verdict) {
                  view_.showWaiting(false);
                  if (battleStarted_) return;
                  tempBanedHeros_.reset();
                  if (verdict.refused()) {
                      tell(verdict.refusal());
                      for (const uint8_t slot : slots) view_.showBanMark(slot, false);
                      return;
                  }
                  banMaxNum_ = 0;
                  for (const uint8_t slot : slots) {
                      // The id has to be read before deselectLegion1 clears the box. A box that
                      // was emptied in the meantime adds nothing to the banned list.
                      if (rival_[slot] != 0) bannedHeroList_.push_back(rival_[slot]);
                      view_.showBanMark(slot, false);
                      deselectLegion1(true, slot);
                  }
              }));
}

void PvpBanPick::giveUp() {
    giveUpAsked_ = true;
    // Asked directly and not through ask, which would clear the flag that keeps this box open
    // across a new pick turn.
    view_.confirm("Battle_PvpBattle_Back_Tips", std::nullopt, [this] {
        view_.showWaiting(true);
        link_.giveUp(whileAlive([this](const Verdict& verdict) { answered(verdict, [] {}); }));
    });
}

void PvpBanPick::sendEmoticon(uint8_t emoticon) {
    if (emoticon == 0) return;
    // Shown at once, without waiting for the server's answer, whose verdict is ignored.
    view_.showEmoticon(true, emoticon);
    view_.showWaiting(true);
    link_.chat(emoticon, whileAlive([this](const Verdict&) { view_.showWaiting(false); }));
}

}  // namespace legions
