#include "player/state/player_feature.h"

#include <map>

namespace legions {
namespace {

std::multimap<StatePlace, PlayerStep::Run>& steps() {
    static std::multimap<StatePlace, PlayerStep::Run> all;
    return all;
}

std::map<E_g_res_type, const ResourceSource*>& sources() {
    static std::map<E_g_res_type, const ResourceSource*> all;
    return all;
}

}  // namespace

PlayerStep::PlayerStep(StatePlace place, Run run) {
    steps().emplace(place, std::move(run));
}

void PlayerStep::runAll(PlayerState& player, const cs_player_state& snapshot) {
    for (const auto& [place, run] : steps()) run(player, snapshot);
}

ResourceSource::ResourceSource(E_g_res_type type, Amount amount, Store store) : amount(amount), store(store) {
    sources()[type] = this;
}

const ResourceSource* ResourceSource::find(E_g_res_type type) {
    const auto found = sources().find(type);
    return found == sources().end() ? nullptr : found->second;
}

}  // namespace legions
