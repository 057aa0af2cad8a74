// Idle exploration: five heroes set out for some hours; on the way the server draws events of the table, settles each
// as a victory or a failure by what the event's strategy asks of the party, and tells the player as they happen. The
// rewards of the won events are claimed at the end, and failed events may be remedied for diamonds.

#include <algorithm>
#include <array>
#include <map>

#include "base/math/random.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/heroes/properties.h"
#include "localserver/features/heroes/sky_eye_tasks.h"
#include "localserver/features/player/functions.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/world/bots.h"
#include "localserver/world/goods.h"
#include "localserver/world/latest.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Var = E_g_global_var;
using Result = E_g_explore_result_type;
using Strategy = E_g_explore_event_strategy;

/// Events come this many times over an exploration, whatever its length.
constexpr uint32_t kEventsPerExploration = 8;
constexpr uint32_t kFullHealth = 100;
constexpr float kBigShare = 0.15f;
/// How often a bot may tell of a lucky exploration.
constexpr double kBotLuckSeconds = 900;

struct ExploreData {
    Random random{26001};
    /// Bumped by each start of a queue type, so that the events of an earlier exploration stop.
    std::map<uint8_t, int> generation;
};

uint32_t globalOf(Var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

cs_queue* queueOf(Player& player, uint8_t type) {
    auto& queues = player.state.explore.queue_list;
    const auto found = std::ranges::find(queues, type, &cs_queue::queue_type);
    return found == queues.end() ? nullptr : &*found;
}

cs_queue& requireQueue(Player& player, uint8_t type) {
    cs_queue* queue = queueOf(player, type);
    require(queue != nullptr);
    return *queue;
}

bool hasEnded(const Player& player, const cs_queue& queue) {
    return queue.is_end == 1 || player.now() >= queue.end_timer.ts + queue.end_timer.dur;
}

std::vector<uint16_t> heroesOf(const cs_queue& queue) {
    std::vector<uint16_t> heroes;
    for (const uint16_t id : {queue.hero01_temp_id, queue.hero02_temp_id, queue.hero03_temp_id, queue.hero04_temp_id,
                              queue.hero05_temp_id}) {
        if (id != 0) heroes.push_back(id);
    }
    return heroes;
}

/// A buff item carried on the way, not used up yet, of that kind; its state is set to 1 once it has served.
uint8_t* unusedItem(cs_queue& queue, E_g_explore_item_type kind, float* value = nullptr) {
    const std::pair<uint16_t, uint8_t*> slots[] = {{queue.item01_id, &queue.item01_state},
                                                   {queue.item02_id, &queue.item02_state},
                                                   {queue.item03_id, &queue.item03_state}};
    for (const auto& [id, state] : slots) {
        const g_explore_item* item = g_explore_item_k.find(id);
        if (!item || *state == 1 || E_g_explore_item_type(item->type) != kind) continue;
        if (value) *value = item->value;
        return state;
    }
    return nullptr;
}

/// An event of the table by its weight, among those of the player's level.
/// A carried lucky charm multiplies the weight of the lucky events by its value.
const g_explore_event* drawEvent(Player& player, cs_queue& queue) {
    float luck = 1;
    unusedItem(queue, E_g_explore_item_type::lucky, &luck);
    const auto weightOf = [luck](const g_explore_event& row) {
        return E_g_explore_event_type(row.type) == E_g_explore_event_type::lucky ? row.weight * luck : row.weight;
    };
    std::vector<const g_explore_event*> events;
    float total = 0;
    for (const g_explore_event& row : g_explore_event_k) {
        if (row.need_player_level > player.state.player_info.level || row.weight <= 0) continue;
        events.push_back(&row);
        total += weightOf(row);
    }
    if (events.empty()) return nullptr;
    float pick = player.data<ExploreData>().random.value() * total;
    for (const g_explore_event* row : events) {
        if ((pick -= weightOf(*row)) < 0) return row;
    }
    return events.back();
}

/// The lucky charm is spent on the lucky event it brought; a bandage softens the first loss of health. Whether an
/// item was used.
bool useItemsOn(cs_queue& queue, const g_explore_event& event, uint8_t& lost) {
    bool used = false;
    if (E_g_explore_event_type(event.type) == E_g_explore_event_type::lucky) {
        if (uint8_t* charm = unusedItem(queue, E_g_explore_item_type::lucky)) {
            *charm = 1;
            used = true;
        }
    }
    float share = 0;
    uint8_t* bandage = lost != 0 ? unusedItem(queue, E_g_explore_item_type::hp_resist, &share) : nullptr;
    if (bandage) {
        lost = static_cast<uint8_t>(static_cast<float>(lost) * std::clamp(1 - share, 0.0f, 1.0f));
        *bandage = 1;
        used = true;
    }
    return used;
}

/// Once the party has lost health, a ration restores up to its value, as a record without event.
void rest(Player& player, cs_queue& queue) {
    float amount = 0;
    uint8_t* ration =
        queue.current_hp < kFullHealth ? unusedItem(queue, E_g_explore_item_type::hp_rise, &amount) : nullptr;
    if (!ration) return;
    const auto restored =
        static_cast<uint8_t>(std::min<float>(amount, static_cast<float>(kFullHealth - queue.current_hp)));
    *ration = 1;
    queue.current_hp += restored;
    const cs_queue_record record{
        .guid = player.newGuid(), .queue_type = queue.queue_type, .creat_ts = player.now(), .hp_zj = restored};
    queue.record_list.push_back(record);
    player.push<Push::update_explore_record>(record);
}

/// What a party brings to an event: its heroes' templates, the strongest of each attribute among them, and its power.
struct Party {
    std::vector<uint16_t> heroes;
    std::map<E_g_hero_nature_type, float> best;
    uint32_t power = 0;
};

E_g_battle_prop propertyOf(E_g_hero_nature_type nature) {
    switch (nature) {
        case E_g_hero_nature_type::force: return E_g_battle_prop::force;
        case E_g_hero_nature_type::intelligence: return E_g_battle_prop::intelligence;
        case E_g_hero_nature_type::morality: return E_g_battle_prop::morality;
        case E_g_hero_nature_type::lead: return E_g_battle_prop::lead;
        default: return E_g_battle_prop::luck;
    }
}

Party partyOf(const Player& player, const cs_queue& queue) {
    Party party{.heroes = heroesOf(queue)};
    for (const uint64_t guid :
         {queue.hero01_guid, queue.hero02_guid, queue.hero03_guid, queue.hero04_guid, queue.hero05_guid}) {
        const auto hero = std::ranges::find(player.state.heros, guid, &cs_hero::guid);
        if (guid == 0 || hero == player.state.heros.end()) continue;
        const PropertyMap properties = propertiesOf(player, *hero, party.heroes);
        party.power += powerOf(*hero, properties);
        for (const auto nature :
             {E_g_hero_nature_type::force, E_g_hero_nature_type::intelligence, E_g_hero_nature_type::morality,
              E_g_hero_nature_type::lead, E_g_hero_nature_type::luck}) {
            party.best[nature] = std::max(party.best[nature], properties.valueOr0(propertyOf(nature)));
        }
    }
    return party;
}

/// Whether the party meets the event, by its strategy: `average` asks the whole party, so its health is its chance;
/// `prop` names up to three attributes (values 0, 2 and 4), each with the least that the party's best must reach
/// (values 1, 3 and 5); `power` the party's least power (value 0); `hero` the heroes who must go (values 0 to 5).
bool meets(Random& random, const g_explore_event& event, const Party& party, uint32_t health) {
    const std::array<uint32_t, 6> values{event.strategy_value0, event.strategy_value1, event.strategy_value2,
                                         event.strategy_value3, event.strategy_value4, event.strategy_value5};
    switch (Strategy(event.strategy)) {
        case Strategy::prop:
            for (size_t pair = 0; pair < values.size(); pair += 2) {
                if (values[pair] == 0) continue;
                const auto best = party.best.find(E_g_hero_nature_type(values[pair]));
                if (best == party.best.end() || best->second < static_cast<float>(values[pair + 1])) return false;
            }
            return true;
        case Strategy::power: return party.power >= values[0];
        case Strategy::hero:
            return std::ranges::all_of(values, [&](uint32_t hero) {
                return hero == 0 || std::ranges::find(party.heroes, hero) != party.heroes.end();
            });
        default: return random.value() * kFullHealth < static_cast<float>(health) * 0.8f + 20;
    }
}

/// Won when the party meets what the event asks; now and then by a wide margin, or lost badly.
Result settleEvent(Player& player, const g_explore_event& event, const cs_queue& queue) {
    Random& random = player.data<ExploreData>().random;
    const bool won = meets(random, event, partyOf(player, queue), queue.current_hp);
    const bool big = random.value() < kBigShare;
    if (won) return big ? Result::big_victory : Result::victory;
    return big ? Result::big_failure : Result::failure;
}

/// The lucky events of every player of the server, oldest first, as each player's snapshot takes them.
struct LuckFeed {
    std::vector<cs_explore_global_luck_rank> entries;
};

/// Everyone online hears of another's luck; the player also gets its own history anew.
void tellLuck(Player& player, const g_explore_event& event) {
    const cs_explore_global_luck_rank entry{.player_name = player.state.player_info.name, .event_guid = event.guid};
    auto& global = player.world().data<LuckFeed>().entries;
    global.push_back(entry);
    keepLatest(global, globalOf(Var::explore_global_luck_rank_sum));
    for (Player* other : player.world().players()) {
        if (other->online() && !other->isBot()) other->push<Push::explore_global_luck_rank>(entry);
    }
    if (player.isBot()) return;
    auto& history = player.state.explore_history_luck_rank;
    history.push_back({event.guid});
    keepLatest(history, globalOf(Var::explore_history_luck_rank_sum));
    player.push<Push::explore_history_luck_rank>({history});
}

/// Now and then a bot comes home with a stroke of luck.
void botLuck(Player& bot) {
    std::vector<const g_explore_event*> lucky;
    for (const g_explore_event& row : g_explore_event_k) {
        if (E_g_explore_event_type(row.type) == E_g_explore_event_type::lucky) lucky.push_back(&row);
    }
    Random& random = botOf(bot).random;
    if (lucky.empty() || random.range(0, 4) != 0) return;
    tellLuck(bot, *lucky[static_cast<size_t>(random.range(0, static_cast<int>(lucky.size())))]);
}

/// One step of the way: an event, settled, with its health lost; then the next is armed until the end.
void step(Player& player, uint8_t type, int generation) {
    cs_queue* queue = queueOf(player, type);
    if (!queue || player.data<ExploreData>().generation[type] != generation || hasEnded(player, *queue)) return;
    // A rest comes at a step of its own, so that its line follows that of the loss.
    const uint32_t rested = queue->current_hp;
    rest(player, *queue);
    if (queue->current_hp != rested) player.push<Push::update_explore_info_update>(*queue);
    const g_explore_event* event = drawEvent(player, *queue);
    if (!event) return;
    const Result result = settleEvent(player, *event, *queue);
    uint8_t lost = 0;
    if (result == Result::failure) lost = event->fail_hp_reduce;
    if (result == Result::big_failure) lost = event->fail_most_hp_reduce;
    const bool itemUsed = useItemsOn(*queue, *event, lost);
    lost = static_cast<uint8_t>(std::min<uint32_t>(lost, queue->current_hp));
    queue->current_hp -= lost;
    const cs_queue_record record{.guid = player.newGuid(),
                                 .queue_type = type,
                                 .creat_ts = player.now(),
                                 .result = static_cast<uint8_t>(result),
                                 .event_guid = event->guid,
                                 .hp_zj = lost,
                                 .use_heroL = heroesOf(*queue)};
    queue->record_list.push_back(record);
    player.push<Push::update_explore_record>(record);
    if (lost != 0 || itemUsed) player.push<Push::update_explore_info_update>(*queue);
    if (E_g_explore_event_type(event->type) == E_g_explore_event_type::lucky) tellLuck(player, *event);
    const double interval = static_cast<double>(queue->end_timer.dur) / kEventsPerExploration;
    player.after(interval, [type, generation](Player& self) { step(self, type, generation); });
}

void buyTimes(Player& player, const cs_uint8& count) {
    require(count.value > 0);
    cs_daily_appointed& today = countersToday(player);
    const g_vip* vip = g_vip_k.find(player.state.player_info.vip);
    require(vip != nullptr && today.explore_buy_time + count.value <= vip->buy_explore_times,
            cs_error::explore_not_buy);
    spend(player, {Goods::resource(E_g_res_type(globalOf(Var::explore_buy_consumption_res_type)),
                                   globalOf(Var::explore_buy_consumption_res_sum))
                       .times(count.value)});
    countersToday(player).explore_buy_time += count.value;
    pushCounters(player);
}

/// The function that opens a queue; the first is open with exploring.
E_g_function functionOf(uint8_t queueType) {
    switch (E_g_explore_queue_type(queueType)) {
        case E_g_explore_queue_type::queue_02: return E_g_function::hangup_queue_02;
        case E_g_explore_queue_type::queue_03: return E_g_function::hangup_queue_03;
        default: return E_g_function::hangup_queue_01;
    }
}

cs_queue start(Player& player, const cs_request_explore& order) {
    requireFunction(player, functionOf(order.queue_type));
    require(g_explore_queue_type_k.contains(order.queue_type) && queueOf(player, order.queue_type) == nullptr);
    const cs_daily_appointed& today = countersToday(player);
    require(today.explore_time < globalOf(Var::explore_times) + today.explore_buy_time);
    const g_explore_set_out_type& setOut = requireRow(g_explore_set_out_type_k.find(order.type));
    const std::vector guids{order.hero01_guid, order.hero02_guid, order.hero03_guid, order.hero04_guid,
                            order.hero05_guid};
    requireFighters(player, guids, guids.size());
    // The start window lets one item fill several slots, while the player holds enough of it.
    const std::vector items{order.item01_id, order.item02_id, order.item03_id};
    requireList(items, ListRule<uint16_t>{.most = items.size(),
                                          .admits = [](uint16_t item) { return g_explore_item_k.contains(item); },
                                          .blank = 0,
                                          .repeats = true});
    std::array<uint16_t, 5> ids{};
    for (size_t place = 0; place < guids.size(); ++place) {
        require(guids[place] != 0);
        for (const cs_queue& other : player.state.explore.queue_list) {
            require(other.hero01_guid != guids[place] && other.hero02_guid != guids[place] &&
                    other.hero03_guid != guids[place] && other.hero04_guid != guids[place] &&
                    other.hero05_guid != guids[place]);
        }
        ids[place] = heroOf(player, guids[place]).id;
    }
    // The client asks the player before it lets real diamonds stand in for diamonds.
    const auto priceType = E_g_res_type(setOut.need_res_type);
    std::vector<Goods> costs{priceType == E_g_res_type::diamond ? diamonds(player, setOut.need_res_sum)
                                                                : Goods::resource(priceType, setOut.need_res_sum)};
    for (const uint16_t item : items) {
        if (item != 0) costs.push_back(Goods::item(item, 1));
    }
    spend(player, costs);
    countersToday(player).explore_time += 1;
    pushCounters(player);
    countSkyEyeDeed(player, guids, SkyEyeDeed::exploration);
    countAmassAims(player, E_g_amass_aim_type::explore);
    const cs_queue queue{.end_timer = player.timer(setOut.time),
                         .hero01_guid = guids[0],
                         .hero01_temp_id = ids[0],
                         .hero02_guid = guids[1],
                         .hero02_temp_id = ids[1],
                         .hero03_guid = guids[2],
                         .hero03_temp_id = ids[2],
                         .hero04_guid = guids[3],
                         .hero04_temp_id = ids[3],
                         .hero05_guid = guids[4],
                         .hero05_temp_id = ids[4],
                         .type = order.type,
                         .queue_type = order.queue_type,
                         .item01_id = order.item01_id,
                         .item02_id = order.item02_id,
                         .item03_id = order.item03_id,
                         .current_hp = kFullHealth,
                         .map = std::clamp<uint8_t>(order.map, 1, 3)};
    player.state.explore.queue_list.push_back(queue);
    const cs_explore_save_ba saved{order.queue_type, guids[0], guids[1], guids[2], guids[3], guids[4]};
    auto& lineUps = player.state.explore.save_bal;
    std::erase_if(lineUps, [&](const cs_explore_save_ba& old) { return old.queue_type == order.queue_type; });
    lineUps.push_back(saved);
    player.push<Push::update_save_ba>(saved);
    const int generation = ++player.data<ExploreData>().generation[order.queue_type];
    const double interval = static_cast<double>(setOut.time) / kEventsPerExploration;
    player.after(interval, [type = order.queue_type, generation](Player& self) { step(self, type, generation); });
    return queue;
}

/// The heroes come home early, for a price.
void recall(Player& player, const cs_uint8& type) {
    cs_queue& queue = requireQueue(player, type.value);
    require(!hasEnded(player, queue), cs_error::explore_is_end);
    spend(player, {Goods::resource(E_g_res_type(globalOf(Var::explore_return_neeed_res_type)),
                                   globalOf(Var::explore_return_neeed_res_sum))});
    queue.is_end = 1;
    player.push<Push::update_explore_info_update>(queue);
}

uint32_t rewardOf(const cs_queue_record& record) {
    const g_explore_event* event = g_explore_event_k.find(record.event_guid);
    if (!event) return 0;
    if (record.result == static_cast<uint8_t>(Result::victory)) return event->win_rewards_id;
    if (record.result == static_cast<uint8_t>(Result::big_victory)) return event->win_most_rewards_id;
    return 0;
}

cs_rewards claim(Player& player, const cs_uint8& type) {
    cs_queue& queue = requireQueue(player, type.value);
    require(hasEnded(player, queue), cs_error::explore_not_end);
    std::vector<Goods> rewards;
    for (const cs_queue_record& record : queue.record_list) {
        const std::vector<Goods> set = rewardSet(rewardOf(record));
        rewards.insert(rewards.end(), set.begin(), set.end());
    }
    std::erase_if(player.state.explore.queue_list, [&](const cs_queue& one) { return one.queue_type == type.value; });
    return grant(player, rewards);
}

/// A failure remedied pays what a victory would have.
cs_rewards remedy(Player& player, cs_queue& queue, cs_queue_record& record) {
    const g_explore_event& event = g_explore_event_k.at(record.event_guid);
    spend(player, {Goods::resource(E_g_res_type::diamond, event.reget_rewards_need_res_value)});
    record.is_get = 1;
    player.push<Push::update_explore_record>(record);
    (void)queue;
    return grantRewardSet(player, event.win_rewards_id);
}

bool remediable(const cs_queue_record& record) {
    const g_explore_event* event = g_explore_event_k.find(record.event_guid);
    const bool failed = record.result == static_cast<uint8_t>(Result::failure) ||
                        record.result == static_cast<uint8_t>(Result::big_failure);
    return event && event->reget_rewards_need_res_value != 0 && failed && record.is_get == 0;
}

cs_rewards fillOne(Player& player, const cs_request_fill_reward& order) {
    for (cs_queue& queue : player.state.explore.queue_list) {
        for (cs_queue_record& record : queue.record_list) {
            if (record.guid != order.record_guid) continue;
            require(hasEnded(player, queue), cs_error::explore_not_end);
            require(remediable(record));
            return remedy(player, queue, record);
        }
    }
    refuse(cs_error::COMMON_TIPS_invalid_request);
}

cs_rewards fillAll(Player& player, const cs_uint8& type) {
    cs_queue& queue = requireQueue(player, type.value);
    require(hasEnded(player, queue), cs_error::explore_not_end);
    uint32_t price = 0;
    for (const cs_queue_record& record : queue.record_list) {
        if (remediable(record))
            price = addedCount(price, g_explore_event_k.at(record.event_guid).reget_rewards_need_res_value);
    }
    require(price != 0);
    spend(player, {Goods::resource(E_g_res_type::diamond, price)});
    std::vector<Goods> rewards;
    for (cs_queue_record& record : queue.record_list) {
        if (!remediable(record)) continue;
        record.is_get = 1;
        player.push<Push::update_explore_record>(record);
        const std::vector<Goods> set = rewardSet(g_explore_event_k.at(record.event_guid).win_rewards_id);
        rewards.insert(rewards.end(), set.begin(), set.end());
    }
    return grant(player, rewards);
}

/// The veteran's first queue remembers five of its heroes, and it has a few of each buff item.
void seedLineUp(Player& player) {
    for (const g_explore_item& row : g_explore_item_k) {
        if (std::ranges::count(player.state.items, row.item_id, &cs_item::id) == 0)
            player.state.items.push_back({row.item_id, 5});
    }
    if (player.state.heros.size() < 5) return;
    const auto& heroes = player.state.heros;
    player.state.explore.save_bal.push_back(
        {1, heroes[0].guid, heroes[1].guid, heroes[2].guid, heroes[3].guid, heroes[4].guid});
}

std::array<uint64_t*, 5> heroesOf(cs_explore_save_ba& lineUp) {
    return {&lineUp.hero01_guid, &lineUp.hero02_guid, &lineUp.hero03_guid, &lineUp.hero04_guid, &lineUp.hero05_guid};
}

bool sends(const cs_queue& queue, uint64_t hero) {
    return std::ranges::count(std::array{queue.hero01_guid, queue.hero02_guid, queue.hero03_guid, queue.hero04_guid,
                                         queue.hero05_guid},
                              hero) > 0;
}

/// A queue keeps its heroes until its rewards are claimed; a queue type's remembered line-up lets a hero go.
const HeroPlace queues("an exploration queue", [](Player& player, uint64_t hero) {
    return std::ranges::any_of(player.state.explore.queue_list,
                               [&](const cs_queue& queue) { return sends(queue, hero); });
});
const HeroPlace savedQueueLineUps(
    "an exploration queue's saved line-up",
    [](Player& player, uint64_t hero) {
        return std::ranges::any_of(player.state.explore.save_bal, [&](cs_explore_save_ba lineUp) {
            return std::ranges::any_of(heroesOf(lineUp), [&](const uint64_t* guid) { return *guid == hero; });
        });
    },
    [](Player& player, uint64_t hero) {
        for (cs_explore_save_ba& lineUp : player.state.explore.save_bal) {
            bool named = false;
            for (uint64_t* guid : heroesOf(lineUp)) {
                if (*guid == hero) *guid = 0, named = true;
            }
            if (named) player.push<Push::update_save_ba>(lineUp);
        }
    });

const Feature exploring("idle exploration", [](Feature& feature) {
    feature.seedVeteran(seedLineUp);
    feature.seedBot([](Player& bot) {
        botLuck(bot);
        actEvery(bot, kBotLuckSeconds, botLuck);
    });
    feature.beforeLogin(
        [](Player& player) { player.state.explore_global_luck_rank = player.world().data<LuckFeed>().entries; });
    feature.serve<Request::request_buy_explore_time>(buyTimes, E_g_function::hangup);
    feature.serve<Request::request_start_explore>(start, E_g_function::hangup);
    feature.serve<Request::request_explore_return>(recall, E_g_function::hangup);
    feature.serve<Request::request_explore_get_reward>(claim, E_g_function::hangup);
    feature.serve<Request::request_explore_fill_reward>(fillOne, E_g_function::hangup);
    feature.serve<Request::request_explore_fill_all_reward>(fillAll, E_g_function::hangup);
});

}  // namespace
}  // namespace legions::localserver
