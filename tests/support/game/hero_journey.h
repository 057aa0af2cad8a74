#pragma once

#include <optional>

#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_gear.h"
#include "localserver/features/heroes/possessions.h"
#include "player/items/items.h"
#include "protocol/messages/values.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {

/// A logged-in veteran with money, but without heroes, cards, gear or items: a test gives what it needs, by pushes.
class HeroJourney : public Journey {
public:
    /// A callback of any operation, which notes how it ended.
    struct Ending {
        std::optional<bool>* accepted;

        void operator()(const Verdict& verdict, const auto&...) const { *accepted = verdict.done(); }
        /// A roll that is lost counts as not accepted.
        void operator()(const Verdict& verdict, const cs_bool& roll) const { *accepted = verdict.done() && roll.b; }
        void operator()(bool ok) const { *accepted = ok; }
        void operator()(cs_error error, const auto&...) const { *accepted = error == cs_error::ok; }
    };

    HeroJourney() {
        cs_player_state& state = account().state;
        state.heros.clear();
        state.hero_gather_record.clear();
        state.hero_equip_l.clear();
        state.hero_magic_weapon_l.clear();
        state.bas.clear();
        state.rts_pvp_hero_pool.clear();
        state.items.clear();
        state.cards.clear();
        logIn();
    }

    localserver::Player& account() { return server.player(); }
    static HeroRoster& roster() { return player().feature<HeroRoster>(); }
    static HeroGear& gear() { return player().feature<HeroGear>(); }
    static Items& items() { return player().feature<Items>(); }

    void deliver() { runFrames(3); }

    /// Runs an operation to its end, and tells whether it was accepted. Throws when it never calls back.
    bool accepted(const std::function<void(Ending)>& operation) {
        std::optional<bool> outcome;
        operation({&outcome});
        settle();
        return outcome.value();
    }

    void change(uint64_t heroGuid, const std::function<void(cs_hero&)>& edit) {
        cs_hero& record = localserver::heroOf(account(), heroGuid);
        edit(record);
        localserver::announce(account(), record);
        deliver();
    }

    HeroPtr giveHero(uint16_t id, uint8_t level = 1, uint8_t stage = 0) {
        const uint64_t guid = localserver::addHero(account(), id).guid;
        change(guid, [&](cs_hero& record) {
            record.level = level;
            record.stage = stage;
        });
        return roster().at(guid);
    }

    /// From a record without a guid; `wearer` may be null.
    template <class Record>
    uint64_t giveGear(Record record, std::vector<Record>& owned, const HeroPtr& wearer) {
        record.guid = account().newGuid();
        localserver::announce(account(), owned.emplace_back(record));
        if (wearer) localserver::wear(account(), localserver::heroOf(account(), wearer->hero_guid()), record);
        deliver();
        return record.guid;
    }

    EquipPtr giveEquip(const cs_hero_equip& record, const HeroPtr& wearer = nullptr) {
        return gear().findEquip(giveGear(record, account().state.hero_equip_l, wearer));
    }

    TreasurePtr giveTreasure(uint16_t id, const HeroPtr& wearer = nullptr, uint8_t level = 1) {
        return gear().findTreasure(
            giveGear(cs_hero_magic_weapon{.id = id, .level = level}, account().state.hero_magic_weapon_l, wearer));
    }

    ItemState& giveItem(uint16_t id, uint32_t count) {
        localserver::grant(account(), {localserver::Goods::item(id, count)});
        deliver();
        return *items().at(id);
    }

    /// The offensive line-up as the server tells it: each hero at his place in the list, a null one leaving it empty.
    void putInTheLineUp(const std::vector<HeroPtr>& byPlace) {
        cs_ba ba{.type = cs_ba_type::offensive, .heros = Guids(15)};
        for (size_t place = 0; place < byPlace.size(); ++place) {
            if (byPlace[place]) ba.heros[place] = byPlace[place]->hero_guid();
        }
        account().state.bas = {ba};
        account().push<cs_s_push_type::update_battleArray>(ba);
        deliver();
    }

    /// Only the client hears of it.
    void setResource(E_g_res_type type, uint32_t amount) { player().updateResources({.l = {{idOf(type), amount}}}); }
};

}  // namespace legions
