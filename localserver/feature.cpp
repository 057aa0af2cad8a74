/*
 * Collects what the local server's features offer into one program-wide registry. Constructing a
 * Feature calls its describe function, which registers steps and handlers under the feature's
 * name. Steps are kept sorted and run later for a player or the world, while handlers sit in
 * tables where a key can be taken only once. A request is turned down by throwing a Refusal.
 */
#include "localserver/feature.h"

#include "base/failure.h"
#include "base/text/names.h"

namespace legions::localserver {
namespace {

template <class Table, class Handler>
void addOnce(Table& table, const typename Table::key_type& key, Handler handler, const std::string& feature,
             const std::string& what) {
    // emplace leaves an existing entry alone, so without this check the later handler would be
    // dropped silently.
    if (!table.emplace(key, std::move(handler)).second)
        fail("the local server's feature \"{}\" registers {}, which is taken", feature, what);
}

}  // namespace

void refuse(cs_error error) {
    throw Refusal{error};
}

// The parentheses around the name keep a function-like macro of that name, if one is defined, from
// expanding here.
void(require)(bool allowed, cs_error otherwise) {
    if (!allowed) refuse(otherwise);
}

void requireShowsSomething(std::string_view text, cs_error otherwise) {
    require(!showsNothing(text), otherwise);
}

void PlayerSteps::add(int order, const std::string& feature, Step step) {
    // The key sorts by number, then by feature name, so the sequence does not hang on who
    // registered first: (1, "b") runs after (1, "a") and before (2, "a").
    steps_.emplace(std::pair(order, feature), std::move(step));
}

void PlayerSteps::run(Player& player) const {
    for (const auto& entry : steps_)
        guardedStep("the local server's feature " + entry.first.second, [&] { entry.second(player); });
}

void WorldSteps::add(int order, const std::string& feature, Step step) {
    steps_.emplace(std::pair(order, feature), std::move(step));
}

void WorldSteps::run(World& world) const {
    for (const auto& entry : steps_)
        guardedStep("the local server's feature " + entry.first.second, [&] { entry.second(world); });
}

Features& Features::all() {
    // Made on the first call, so that a feature constructed during static initialization, in
    // whatever file, finds it ready.
    static Features features;
    return features;
}

Feature::Feature(std::string name, void (*describe)(Feature&)) : name_(std::move(name)) {
    // The name must be set before this call, as the registrations made in it file their entries
    // under that name.
    describe(*this);
}

void Feature::seed(PlayerSteps::Step step, int order) {
    Features::all().seeds.add(order, name_, std::move(step));
}

void Feature::seedVeteran(PlayerSteps::Step step, int order) {
    Features::all().veteranSeeds.add(order, name_, std::move(step));
}

void Feature::seedBot(PlayerSteps::Step step, int order) {
    Features::all().botSeeds.add(order, name_, std::move(step));
}

void Feature::atStart(WorldSteps::Step step, int order) {
    Features::all().starts.add(order, name_, std::move(step));
}

void Feature::beforeLogin(PlayerSteps::Step step, int order) {
    Features::all().beforeLogin.add(order, name_, std::move(step));
}

void Feature::afterLogin(PlayerSteps::Step step, int order) {
    Features::all().afterLogin.add(order, name_, std::move(step));
}

void Feature::afterLogout(PlayerSteps::Step step, int order) {
    Features::all().afterLogout.add(order, name_, std::move(step));
}

void Feature::afterRequest(PlayerSteps::Step step, int order) {
    Features::all().afterRequest.add(order, name_, std::move(step));
}

void Feature::goods(E_g_reward_type type, GoodsKind kind) {
    addOnce(Features::all().goods, type, std::move(kind), name_, enumName(type));
}

void Feature::currency(E_g_res_type type, GoodsKind kind) {
    addOnce(Features::all().currencies, type, std::move(kind), name_, enumName(type));
}

void Feature::route(HttpHost host, const std::string& path, HttpHandler handler) {
    // The key is host and path together, so two hosts may each serve the same path.
    addOnce(Features::all().routes, {host, path}, std::move(handler), name_, path);
}

void Feature::addRequest(cs_request_type type, MessageHandler handler) {
    addOnce(Features::all().requests, type, std::move(handler), name_, enumName(type));
}

void Feature::addFunctionGate(cs_request_type type, E_g_function function) {
    // Gates have a table of their own, so a type's gate and its handler may be added in either
    // order.
    addOnce(Features::all().functionGates, type, function, name_, enumName(type) + "'s function");
}

void Feature::addClientPush(cs_c_push_type type, MessageHandler handler) {
    addOnce(Features::all().clientPushes, type, std::move(handler), name_, enumName(type));
}

}  // namespace legions::localserver
