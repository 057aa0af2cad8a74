// The season pass: the season around the clock, its experience and levels, the aims of its weeks, the advance pass
// bought with money or vouchers, the advance box, and the exchange of surplus experience.

#include "localserver/features/tasks/season_pass.h"

#include <algorithm>

#include "localserver/features/player/payments.h"
#include "localserver/features/tier_activities/runs.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

// These three values are used only by seedVeteran. At level 12 with levels 1 to 3 marked as
// claimed, the rewards of levels 4 to 12 are left for the player to claim.
constexpr uint16_t kVeteranLevel = 12;
constexpr uint32_t kVeteranExp = 30;
constexpr uint16_t kVeteranClaimed = 3;

uint32_t globalInt(E_g_global_var id) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(id));
}

// The end is exclusive: at the second of end_ts a season is already over, so one that starts at
// that same second takes its place without overlap. Null means that no season is on.
const g_amass_season* seasonAt(uint32_t now) {
    return g_amass_season_k.findIf(
        [now](const g_amass_season& row) { return row.start_ts <= now && now < row.end_ts; });
}

/// The player's part in the running season, begun afresh when another season has begun; null between seasons.
cs_amass* amassOf(Player& player) {
    // The rest of the file reaches the record through this call so that the season check comes
    // first. Reading player.state.amass directly can show a season that has ended, as passFits has
    // to allow for.
    const g_amass_season* season = seasonAt(static_cast<uint32_t>(player.now()));
    if (!season) return nullptr;
    cs_amass& amass = player.state.amass;
    // The whole record is replaced, not only its info: claimed levels, aims, weeks and both bought
    // flags go with the old season. Levels count from 1.
    if (amass.info.season_id != season->id) amass = {.info = {.season_id = season->id, .level = 1}};
    return &amass;
}

// Carries one fact across the login: noteTheDay sets it before the login, and the afterLogin step
// reads and clears it.
struct SeasonData {
    /// The login under way is the first of its day.
    bool firstOfTheDay = false;
};

cs_amass& runningAmass(Player& player) {
    cs_amass* amass = amassOf(player);
    require(amass != nullptr, cs_error::amass_season_timeout);
    return *amass;
}

void pushInfo(Player& player) {
    player.push<Push::amass_info_update>(player.state.amass.info);
}

// Weeks count from 1. With a week length of 100 and 250 passed, 250 / 100 gives 2 and the open
// week is 3. A length of zero keeps week 1 open instead of dividing by zero. The season must have
// started, or the unsigned subtraction would wrap.
uint8_t openWeek(Player& player, const g_amass_season& season) {
    const uint32_t length = globalInt(E_g_global_var::amass_week_dur);
    const auto passed = static_cast<uint32_t>(player.now()) - season.start_ts;
    return cappedTo<uint8_t>((length == 0 ? 0 : passed / length) + 1);
}

// Only looks: an aim without a record counts as not claimed, and none is added for it, unlike in
// aimOf.
bool aimClaimed(const cs_amass& amass, uint32_t id) {
    const auto found = std::ranges::find(amass.aims, id, &cs_amass_aim::id);
    return found != amass.aims.end() && found->got_rewards;
}

// Adds a record with no progress when the aim has none yet. An insertion may move the other
// records, so don't hold the reference across another call.
cs_amass_aim& aimOf(cs_amass& amass, uint32_t id) {
    auto found = std::ranges::find(amass.aims, id, &cs_amass_aim::id);
    if (found == amass.aims.end()) found = amass.aims.insert(amass.aims.end(), {.id = id});
    return *found;
}

// Each level has two separate claims, the normal one and the advance one, so both parts must
// match.
bool levelClaimed(const cs_amass& amass, uint16_t level, bool advance) {
    return std::ranges::any_of(
        amass.levels, [&](const cs_amass_level& got) { return got.level == level && got.is_advance == advance; });
}

/// Experience fills the levels in turn; what is left beyond the last level stays as experience to exchange.
void giveExp(Player& player, const Goods& goods, cs_rewards& shown) {
    // Between seasons there is no level to fill, so the experience is dropped and nothing is shown
    // for it.
    cs_amass* amass = amassOf(player);
    if (!amass) return;
    cs_amass_info& info = amass->info;
    info.exp = cappedSum(info.exp, goods.count);
    // need_exp is the price of leaving the current level, and one grant may climb several. If
    // level 1 needs 100 and level 2 needs 150, then 270 experience at level 1 leaves the player at
    // level 3 with 20. The loop stops at the last level because the table has no row after it.
    for (const g_amass_level* level = g_amass_level_k.find(info.season_id, info.level);
         level && g_amass_level_k.contains(info.season_id, info.level + 1) && info.exp >= level->need_exp;
         level = g_amass_level_k.find(info.season_id, info.level)) {
        info.exp -= level->need_exp;
        ++info.level;
    }
    pushInfo(player);
    // Shows the full amount granted, including what the levels have just used up.
    shown.amass_exp = cappedSum(shown.amass_exp, goods.count);
}

cs_rewards claimLevel(Player& player, const cs_amass_get_rewards_level& order) {
    cs_amass& amass = runningAmass(player);
    // The running season may have changed since the client last looked. Without this check, an
    // order meant for the old season would be weighed against the new season's record.
    require(order.season_id == amass.info.season_id, cs_error::amass_season_timeout);
    const g_amass_level* row = g_amass_level_k.find(order.season_id, order.level);
    require(row != nullptr && order.level <= amass.info.level);
    // The two tracks share one row. A reward id of zero means that this track has nothing at this
    // level, which is refused with its own error.
    const uint32_t rewards = order.is_advance ? row->advance_rewards_id : row->normal_rewards_id;
    require(rewards != 0, cs_error::amass_rewards_level_notneed);
    require(!order.is_advance || amass.info.bought_advance, cs_error::amass_advance_notbuy);
    require(!levelClaimed(amass, order.level, order.is_advance), cs_error::amass_rewards_level_got);
    const cs_amass_level claimed{.season_id = order.season_id, .level = order.level, .is_advance = order.is_advance};
    amass.levels.push_back(claimed);
    player.push<Push::amass_level_add>(claimed);
    return grantRewardSet(player, rewards);
}

cs_rewards claimAim(Player& player, const cs_amass_get_rewards_aim& order) {
    cs_amass& amass = runningAmass(player);
    const g_amass_aim* row = g_amass_aim_k.find(order.id);
    // An unknown aim and an aim of another season get the same error.
    require(row != nullptr && row->season_id == amass.info.season_id, cs_error::amass_season_timeout);
    // Only the value 1 ties an aim to the advance pass. Progress is still counted without the
    // pass, since moveAims doesn't look at this column; only the claim waits for it.
    require(row->need_advance != 1 || amass.info.bought_advance, cs_error::amass_advance_notbuy);
    cs_amass_aim& aim = aimOf(amass, order.id);
    require(!aim.got_rewards, cs_error::amass_rewards_aim_got);
    require(aim.value >= row->need_times, cs_error::amass_aim_notneed);
    aim.got_rewards = true;
    player.push<Push::amass_aim_update>(aim);
    return grantRewardSet(player, row->rewards_id);
}

cs_rewards claimWeek(Player& player, const cs_amass_get_rewards_week& order) {
    cs_amass& amass = runningAmass(player);
    const g_amass_week* row = g_amass_week_k.find(order.season_id, order.week);
    require(row != nullptr && order.season_id == amass.info.season_id, cs_error::amass_season_timeout);
    // Comparing the week alone is enough, because amassOf empties this list when the season
    // changes.
    require(std::ranges::none_of(amass.weeks, [&](const cs_amass_week& got) { return got.week == order.week; }),
            cs_error::amass_rewards_week_got);
    // Each aim of the week must have been claimed, not merely reached. So a week that holds an aim
    // with need_advance 1 can't be claimed without the pass. A week with no aims passes the loop
    // at once.
    for (const g_amass_aim& aim : g_amass_aim_k) {
        if (aim.season_id == order.season_id && aim.week == order.week) require(aimClaimed(amass, aim.id));
    }
    amass.weeks.push_back({order.season_id, order.week});
    player.push<Push::amass_week_add>(amass.weeks.back());
    return grantRewardSet(player, row->rewards_id);
}

/// The items for so many exchanges of surplus experience.
std::vector<Goods> exchanged(uint32_t count) {
    return {Goods::item(globalInt(E_g_global_var::amass_exp_exchange_item),
                        globalInt(E_g_global_var::amass_exp_exchange_item_count))
                .times(count)};
}

/// Surplus experience turns into so many items each.
cs_rewards exchange(Player& player, const cs_uint16& count) {
    cs_amass& amass = runningAmass(player);
    const uint32_t each = globalInt(E_g_global_var::amass_exchange_item_need_exp);
    // The level needed comes from a global setting, not from the end of the level table. A price
    // of zero turns the exchange off here, and in claimAll it also prevents a division by zero.
    require(count.value > 0 && each > 0 &&
            amass.info.level >= globalInt(E_g_global_var::amass_exchange_item_need_level));
    // If each exchange needs 100, a count of 3 costs 300: a player with 350 gets three times the
    // items and keeps 50.
    const uint32_t cost = timesCount(each, count.value);
    require(amass.info.exp >= cost);
    const std::vector<Goods> items = exchanged(count.value);
    // Room is checked before the experience is taken, so a refusal here costs the player nothing.
    requireRoomFor(player, items);
    amass.info.exp -= cost;
    pushInfo(player);
    return grant(player, items);
}

/// Every level reward that can be claimed, and the exchange.
cs_rewards claimAll(Player& player) {
    // Works in two passes: it first gathers goods and claims without touching the record, then
    // writes the claims once the goods are known to fit. Marking levels inside the first loop
    // would lose their rewards if the room check refused.
    cs_amass& amass = runningAmass(player);
    std::vector<Goods> goods;
    std::vector<cs_amass_level> claims;
    for (const g_amass_level& row : g_amass_level_k) {
        if (row.season_id != amass.info.season_id || row.level > amass.info.level) continue;
        for (const bool advance : {false, true}) {
            const uint32_t rewards = advance ? row.advance_rewards_id : row.normal_rewards_id;
            // These are the conditions of claimLevel, but here a reward that fails them is skipped
            // instead of refusing the whole request.
            if (rewards == 0 || levelClaimed(amass, row.level, advance) || (advance && !amass.info.bought_advance))
                continue;
            claims.push_back({.season_id = row.season_id, .level = row.level, .is_advance = advance});
            std::ranges::copy(rewardSet(rewards), std::back_inserter(goods));
        }
    }
    const uint32_t each = globalInt(E_g_global_var::amass_exchange_item_need_exp);
    const bool exchanges = each > 0 && amass.info.level >= globalInt(E_g_global_var::amass_exchange_item_need_level) &&
                           amass.info.exp >= each;
    // Takes as many whole exchanges as the experience allows: 350 at 100 each gives 3, and the
    // remainder taken below keeps 50. Both steps must use the same price and the same untouched
    // experience.
    if (exchanges) std::ranges::copy(exchanged(amass.info.exp / each), std::back_inserter(goods));
    // With nothing to claim and nothing to exchange, the request is refused rather than answered
    // with empty rewards.
    require(!goods.empty());
    requireRoomFor(player, goods);
    for (const cs_amass_level& claimed : claims) {
        amass.levels.push_back(claimed);
        player.push<Push::amass_level_add>(claimed);
    }
    if (exchanges) {
        amass.info.exp %= each;
        pushInfo(player);
    }
    return grant(player, goods);
}

cs_rewards buyBox(Player& player, const cs_uint16& seasonId) {
    cs_amass& amass = runningAmass(player);
    require(seasonId.value == amass.info.season_id, cs_error::amass_season_timeout);
    // The box is an extra for owners of the pass and is sold once a season; both flags are cleared
    // when amassOf starts a new record.
    require(amass.info.bought_advance, cs_error::amass_advance_notbuy);
    require(!amass.info.bought_advance_box, cs_error::amass_advance_box_bought);
    const g_amass_season& season = g_amass_season_k.at(seasonId.value);
    // Payment comes before the flag, so a player who can't pay isn't marked as owning the box.
    spend(player, {Goods::resource(E_g_res_type{season.advance_box_need_res_type}, season.advance_box_need_res_value)});
    amass.info.bought_advance_box = true;
    pushInfo(player);
    return grantRewardSet(player, season.advance_box_rewards_id);
}

/// The pass of the season that is running when it is delivered.
cs_rewards deliverPass(Player& player) {
    // Shared by the voucher purchase and the store order. The rewards are empty because the pass
    // only unlocks the advance track, whose levels are claimed separately. Between seasons nothing
    // changes.
    cs_amass* amass = amassOf(player);
    if (!amass) return {};
    amass->info.bought_advance = true;
    pushInfo(player);
    return {};
}

/// A season is on whose pass the player has not bought: the pass of a season is bought once.
bool passFits(const Player& player) {
    // The player is const here, so the record can't be renewed through amassOf. A record of
    // another season therefore counts as not bought, whatever its flag says.
    const g_amass_season* season = seasonAt(static_cast<uint32_t>(player.now()));
    const cs_amass_info& info = player.state.amass.info;
    return season != nullptr && (info.season_id != season->id || !info.bought_advance);
}

/// With vouchers it is settled at once; otherwise the order waits for the store's payment.
cs_ulong buyPass(Player& player, const cs_buy_advance& order) {
    cs_amass& amass = runningAmass(player);
    require(!amass.info.bought_advance, cs_error::amass_advance_bought);
    // The price row must exist even when paying with vouchers, though the number of vouchers comes
    // from a global setting and not from the row.
    const g_amass_advance* price = g_amass_advance_k.find(amass.info.season_id, order.buy_index);
    require(price != nullptr);
    if (order.use_voucher) {
        spendVouchers(player, globalInt(E_g_global_var::amass_use_voucher));
        deliverPass(player);
        return {};
    }
    // Nothing is unlocked yet: the order carries deliverPass to grant the pass and passFits to
    // tell whether it can still be sold.
    return {openOrder(player, {.type = cs_pay_type::amass_advance,
                               .id = static_cast<uint8_t>(price->index),
                               .price = price->currency,
                               .deliver = deliverPass,
                               .fits = passFits})};
}

/// The players of the world who have the season's hero.
cs_uint32 heroCount(Player& player) {
    // Asks for the season directly instead of through runningAmass, so this query leaves the
    // player's own record alone.
    const g_amass_season* season = seasonAt(static_cast<uint32_t>(player.now()));
    require(season != nullptr, cs_error::amass_season_timeout);
    uint32_t count = 0;
    for (const Player* other : player.world().players()) {
        // A player counts once, however many copies of the hero they hold.
        if (std::ranges::count(other->state.heros, season->count_hero, &cs_hero::id) > 0) ++count;
    }
    return {count};
}

/// Some way into the season, without the pass.
void seedVeteran(Player& player) {
    cs_amass* amass = amassOf(player);
    if (!amass) return;
    amass->info.level = kVeteranLevel;
    amass->info.exp = kVeteranExp;
    // Marks only the normal rewards as claimed.
    for (uint16_t level = 1; level <= kVeteranClaimed; ++level)
        amass->levels.push_back({amass->info.season_id, level, false});
}

/// Before the stamp of the last login moves on to this one.
void noteTheDay(Player& player) {
    // The two stamps are compared by the midnight of their day, not by the hours between them:
    // logins at 23:50 and 00:10 fall on different days. A stamp of zero means no earlier login and
    // counts as a first one.
    const uint32_t last = player.state.login_ts;
    player.data<SeasonData>().firstOfTheDay =
        last == 0 || tiers::midnightOf(player.world(), last) != tiers::midnightOf(player.world(), player.now());
}

/// The diamonds spent, real or not, wherever they are spent.
const AfterSpending spent([](Player& player, const std::vector<Goods>& costs) {
    // A spending without diamonds gives zero, and countAmassAims returns on zero before it looks
    // at the season.
    countAmassAims(player, E_g_amass_aim_type::consume_diamond, tiers::diamondsIn(costs));
});

const Feature seasonPass("season pass", [](Feature& feature) {
    feature.seedVeteran(seedVeteran);
    // The order matters: the day is judged before login_ts is overwritten, while the login aims
    // move, and are pushed, only after the login.
    feature.beforeLogin(noteTheDay, Feature::Possessions);
    // In a season, the call itself renews an outdated record. Between seasons the record is
    // emptied, so the player doesn't log in with the remains of the last one.
    feature.beforeLogin([](Player& player) {
        if (!amassOf(player)) player.state.amass = {};
    });
    feature.afterLogin([](Player& player) {
        // Reading the flag also clears it, so one login can't be counted twice.
        if (std::exchange(player.data<SeasonData>().firstOfTheDay, false))
            countAmassAims(player, E_g_amass_aim_type::cumulative_login);
    });
    feature.goods(E_g_reward_type::amass_exp, {.give = giveExp});
    feature.serve<Request::amass_get_level_rewards>(claimLevel);
    feature.serve<Request::amass_get_aim_rewards>(claimAim);
    feature.serve<Request::amass_get_week_rewards>(claimWeek);
    feature.serve<Request::amass_one_key_get_rewards>(claimAll);
    feature.serve<Request::amass_exchange_item>(exchange);
    feature.serve<Request::amass_buy_advance_box>(buyBox);
    feature.serve<Request::amass_buy_advance>(buyPass);
    feature.serve<Request::get_amass_hero_count>(heroCount);
});

}  // namespace

namespace {

/// Moves each aim of the type that is open, not claimed and fitting, and pushes it.
void moveAims(Player& player, E_g_amass_aim_type type, const AimFits& fits,
              const std::function<uint32_t(uint32_t)>& moved) {
    // Common to countAmassAims and reachAmassAims, which differ only in `moved`. That function is
    // called twice for an aim, so it must have no side effects and give the same result each time.
    cs_amass* amass = amassOf(player);
    if (!amass) return;
    const uint8_t open = openWeek(player, g_amass_season_k.at(amass->info.season_id));
    for (const g_amass_aim& row : g_amass_aim_k) {
        // Aims of past weeks stay open to the end of the season; only those of weeks still to come
        // are passed over.
        if (row.season_id != amass->info.season_id || row.type != type || row.week > open) continue;
        if (fits && !fits(row)) continue;
        cs_amass_aim& aim = aimOf(*amass, row.id);
        // An unchanged value isn't pushed. The value isn't held at need_times: it goes on growing
        // past the goal until the aim is claimed.
        if (aim.got_rewards || moved(aim.value) == aim.value) continue;
        aim.value = moved(aim.value);
        player.push<Push::amass_aim_update>(aim);
    }
}

}  // namespace

void countAmassAims(Player& player, E_g_amass_aim_type type, uint32_t times, const AimFits& fits) {
    if (times == 0) return;
    moveAims(player, type, fits, [times](uint32_t value) { return cappedSum(value, times); });
}

// Keeps the higher of the two values: with 5 stored, a 3 changes nothing and an 8 replaces it.
// Repeating a call with the same value is harmless.
void reachAmassAims(Player& player, E_g_amass_aim_type type, uint32_t value, const AimFits& fits) {
    moveAims(player, type, fits, [value](uint32_t old) { return std::max(old, value); });
}

}  // namespace legions::localserver
