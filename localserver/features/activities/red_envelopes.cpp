// The red envelopes: one bought a day, each holding an amount of diamonds drawn, and the record of the latest opened
// on the server, which the bots keep company.
#include <algorithm>

#include "base/math/random.h"
#include "localserver/features/activities/pay_activities.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tier_activities/runs.h"
#include "localserver/world/latest.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using tiers::midnightOf;

/// The latest envelopes opened on the server, the newest last, and the draws of what they hold.
struct EnvelopeRecords {
    std::vector<cs_expansion_record> records;
    Random random{76};
};

/// How often one of the bots opens an envelope.
constexpr double kBotEnvelopeSeconds = 600;

/// One group of the envelope's system, drawn by the groups' weights: its first item's amount.
uint32_t drawEnvelope(Random& random, const g_expansion_red_envelope& row) {
    const g_rewards_groupedRandom* group = drawnGroup(random, static_cast<uint16_t>(row.system_id));
    if (!group) return 0;
    const auto items = g_rewards_groupedRandom_items_k.rowsOf(group->group_id);
    return items.empty() ? 0 : items.front()->reward_num;
}

void noteEnvelope(World& world, const std::string& name, uint32_t amount) {
    auto& records = world.data<EnvelopeRecords>().records;
    records.push_back({name, amount});
    keepLatest(records, globalCount(E_g_global_var::expansion_red_envelope_record_sum));
}

/// The most diamonds that any draw of the envelope holds.
uint32_t mostInEnvelope(const g_expansion_red_envelope& row) {
    uint32_t most = 0;
    for (const auto* group : g_rewards_groupedRandom_k.rowsOf(static_cast<uint16_t>(row.system_id))) {
        const auto items = g_rewards_groupedRandom_items_k.rowsOf(group->group_id);
        if (!items.empty()) most = std::max(most, items.front()->reward_num);
    }
    return most;
}

cs_rewards deliverEnvelope(Player& player, const g_expansion_red_envelope& row) {
    const uint32_t amount = drawEnvelope(player.world().data<EnvelopeRecords>().random, row);
    player.state.expansion_red_envelope = {row.id, player.now()};
    player.push<Push::update_expansion_red_envelope>(player.state.expansion_red_envelope);
    gainVipExp(player, row.vip_exp);
    noteEnvelope(player.world(), player.state.player_info.name, amount);
    return grant(player, {Goods::resource(E_g_res_type::diamond, amount)});
}

/// None has been bought today, of any kind.
bool envelopeFits(const Player& player) {
    const uint32_t bought = player.state.expansion_red_envelope.buy_ts;
    return bought == 0 || bought < midnightOf(player.world(), player.now());
}

PaidOrder orderOfEnvelope(Player& player, uint8_t id) {
    const g_expansion_red_envelope* row = g_expansion_red_envelope_k.find(id);
    require(row != nullptr && row->pay_channel == kStoreChannel);
    require(envelopeFits(player));
    return {
        .type = cs_pay_type::expansion_red_envelope,
        .id = id,
        .price = row->currency,
        .deliver = [row](Player& buyer) { return deliverEnvelope(buyer, *row); },
        .fits = envelopeFits,
        .brings = [row](Player&) { return std::vector{Goods::resource(E_g_res_type::diamond, mostInEnvelope(*row))}; }};
}

cs_ulong buyEnvelope(Player& player, const cs_uint8& id) {
    return {openOrder(player, orderOfEnvelope(player, id.value))};
}

cs_expansion_record_list envelopeRecords(Player& player) {
    return {player.world().data<EnvelopeRecords>().records};
}

const Payable envelopes(cs_pay_type::expansion_red_envelope, orderOfEnvelope);

/// One of the bots opens an envelope. The world draws which, so that the bots' own draws stay as the other features
/// expect them.
void botOpensEnvelope(World& world) {
    const std::vector<Player*> bots = world.bots();
    auto& envelopes = world.data<EnvelopeRecords>();
    if (bots.empty() || g_expansion_red_envelope_k.empty()) return;
    Player& bot = *bots[static_cast<size_t>(envelopes.random.range(0, static_cast<int>(bots.size())))];
    const auto& rows = g_expansion_red_envelope_k;
    const auto& row = *std::next(rows.begin(), envelopes.random.range(0, static_cast<int>(rows.size())));
    noteEnvelope(world, bot.state.player_info.name, drawEnvelope(envelopes.random, row));
}

/// Now and then one of the bots opens an envelope, so that the record has company.
void botsOpenEnvelopes(World& world) {
    world.after(kBotEnvelopeSeconds, [&world] {
        botOpensEnvelope(world);
        botsOpenEnvelopes(world);
    });
}

/// A server that has run a while has a record already.
constexpr int kEnvelopesOpenedBefore = 3;

void startTheRecord(World& world) {
    for (int i = 0; i < kEnvelopesOpenedBefore; ++i) botOpensEnvelope(world);
    botsOpenEnvelopes(world);
}

const Feature redEnvelopes("red envelopes", [](Feature& feature) {
    feature.atStart(startTheRecord);
    feature.serve<Request::buy_expansion_red_envelope>(buyEnvelope);
    feature.serve<Request::get_expansion_red_envelope_record>(envelopeRecords);
});

}  // namespace
}  // namespace legions::localserver
