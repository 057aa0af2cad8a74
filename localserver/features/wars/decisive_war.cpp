// The decisive war of the whole world: its campaigns, each with two camps that contend over three battle fields.
// Every player is told the campaigns at login and asks for one's camps and fields when he opens it.

#include "protocol/messages/decisive_war.h"

#include <map>

#include "localserver/feature.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

struct DecisiveWar {
    cs_jueZhan_mgr mgr;
    std::map<uint8_t, cs_jueZhan> campaigns;
};

cs_jueZhan_battlefield fieldOf(const g_jueZhan& row, uint8_t fieldId) {
    cs_jueZhan_battlefield field{.id = fieldId, .state = cs_jueZhan_state::open};
    for (const uint8_t campId : {row.camp1_id, row.camp2_id}) field.camps_info.push_back({.camp_id = campId});
    return field;
}

cs_jueZhan campaignOf(const g_jueZhan& row) {
    cs_jueZhan campaign{.id = row.id};
    for (const uint8_t campId : {row.camp1_id, row.camp2_id}) campaign.camps.push_back({.id = campId});
    for (const uint8_t fieldId : {row.battlefield1_id, row.battlefield2_id, row.battlefield3_id}) {
        campaign.battlefields.push_back(fieldOf(row, fieldId));
    }
    return campaign;
}

/// Every campaign of the tables, with no one in its camps yet. The war stays closed until its schedule opens it.
DecisiveWar& warOf(World& world) {
    DecisiveWar& war = world.data<DecisiveWar>();
    if (war.campaigns.empty()) {
        war.mgr.state = cs_jueZhan_state::close;
        for (const g_jueZhan& row : g_jueZhan_k) {
            war.campaigns.emplace(row.id, campaignOf(row));
            war.mgr.id_list.push_back(row.id);
        }
    }
    return war;
}

cs_jueZhan info(Player& player, const cs_uint8& id) {
    const DecisiveWar& war = warOf(player.world());
    const auto found = war.campaigns.find(id.value);
    require(found != war.campaigns.end(), cs_error::COMMON_TIPS_invalid_request);
    return found->second;
}

const Feature decisiveWar("decisive war", [](Feature& feature) {
    feature.seed([](Player& player) { player.state.jueZhan_list = warOf(player.world()).mgr; });
    feature.serve<cs_request_type::jueZhan_info>(info);
});

}  // namespace
}  // namespace legions::localserver
