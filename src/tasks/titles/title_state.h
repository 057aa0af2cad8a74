#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/shared.h"
#include "tables/rows.h"

namespace legions {

/// One title that the player owns, as the server last sent it.
class Title final {
public:
    /// The allowed value is `OK`, which is not 0.
    LEGIONS_MEMBER_ENUM(E_CanEquip, int, AlreadyMax, OK);

    Title(const cs_title& record, PlayerState& player) : ps_(player), s_(record) {}

    /// The row of the present level: it follows the record.
    const g_title& stat() const;
    uint16_t id() const { return s_.id; }
    uint8_t index() const { return s_.index; }
    cs_title_status status() const { return s_.status; }
    bool onPlayer() const { return s_.status == cs_title_status::player_on; }
    const std::string& name() const { return stat().name; }
    const std::string& desc() const { return stat().desc; }
    const std::string& icon() const { return stat().icon; }
    uint32_t buffId() const { return stat().global_buff_id; }
    E_g_title_type type() const { return E_g_title_type{stat().type}; }
    /// A worn title may always be sent again; another only while fewer than the most are worn.
    E_CanEquip canEquip() const;

    void update(const cs_title& record);
    /// Puts it on or takes it off; the new status comes by a push. Nothing is sent over the limit.
    void equip(Answer answered) const;

private:
    PlayerState& ps_;
    cs_title s_;
    mutable const g_title* stat_ = nullptr;
};

/// The titles that the player owns, in the order they came. The server grants, raises and takes them by pushes.
class TitleState final {
public:
    static constexpr StatePlace place = after<MineInfo>();

    TitleState(PlayerState& player, const cs_player_state& snapshot);
    static TitleState& current() { return PlayerState::current().feature<TitleState>(); }

    const std::vector<std::shared_ptr<Title>>& titles() const { return titles_; }
    /// Null when none of that id is owned.
    std::shared_ptr<Title> get(uint16_t id) const;
    uint32_t titleOnPlayerCntCurrent() const;
    uint32_t titleOnPlayerCntMax() const;
    /// The battle-wide buffs of the titles worn.
    std::vector<uint32_t> wornBuffIds() const;

    void add(const cs_title& record);
    void update(const cs_title& record);
    void remove(uint16_t id);

    Event<> eventTitleUpate;
    Event<> eventTitleAdd;
    /// Raised after a title is taken away, so that what shows the titles does not keep one that is gone.
    Event<> eventTitleRemove;

private:
    void erase(uint16_t id);
    /// The heroes' properties count the worn titles' buffs: they are summed again when those have changed.
    void recountHeroes(const std::vector<uint32_t>& buffsBefore) const;

    PlayerState& ps_;
    std::vector<std::shared_ptr<Title>> titles_;
};

}  // namespace legions
