#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/failure.h"
#include "core/session/svr_push_msg.h"
#include "player/state/player_state.h"
#include "protocol/messages/values.h"

namespace legions {

/// A step of building the player's state from the snapshot, as a static object in the feature's own file, at its
/// place and under a name of its own: `const PlayerStep markHeroes(lineUpsMarked, "markHeroes", ...)`.
class PlayerStep {
public:
    using Run = std::function<void(PlayerState&, const cs_player_state&)>;

    PlayerStep(StatePlace place, std::string name, Run run);

    static void runAll(PlayerState& player, const cs_player_state& snapshot);

    struct Entry {
        StatePlace place;
        std::string name;  ///< That of the state's class, for a state.
    };
    /// The steps in the order they run: by place, then by name.
    static std::vector<Entry> order();
    /// The same order, of steps registered in any order.
    static void sort(std::vector<Entry>& entries);

    struct Read {
        std::string reader;
        std::string read;
    };
    /// The states that each step read while the latest player was built.
    static const std::vector<Read>& readsOfLastBuild();
    /// Notes that the step running reads the state `type`; nothing outside a build.
    static void noteRead(const std::type_info& type);
};

/// Gives every player a `T`, made at `T::place` by `T(PlayerState&, const cs_player_state&)` and reached by
/// `player.feature<T>()`:
///
///     const PlayerFeature<ClimbState> climb;
template <class T>
class PlayerFeature : PlayerStep {
    static_assert(T::place < everyStateBuilt, "the steps that read every state come after it");

public:
    PlayerFeature()
        : PlayerStep(T::place, readableName(typeid(T)), [](PlayerState& player, const cs_player_state& snapshot) {
              std::shared_ptr<void> state = std::make_shared<T>(player, snapshot);
              player.features_.push_back({&typeid(T), std::move(state)});
          }) {}
};

// The one value of a record that only wraps one.
inline bool wrappedValue(const cs_bool& record) {
    return record.b;
}
inline uint8_t wrappedValue(const cs_uint8& record) {
    return record.value;
}
inline uint16_t wrappedValue(const cs_uint16& record) {
    return record.value;
}
inline uint32_t wrappedValue(const cs_uint32& record) {
    return record.value;
}
inline uint64_t wrappedValue(const cs_ulong& record) {
    return record.ul;
}
inline const std::string& wrappedValue(const cs_string& record) {
    return record.s;
}

/// The handler of a push that one operation of a feature takes as it comes, or takes the one value that it wraps, as
/// a static object in the feature's file:
///
///     const FeaturePush<cs_s_push_type::update_item> handle_item_update(&Items::updateItem);
///     const FeaturePush<cs_s_push_type::hero_equip_delete> handle_hero_equip_delete(&HeroGear::deleteHeroEquip);
template <cs_s_push_type Type>
class FeaturePush : public SvrPushMsg<Type> {
    using Body = PushBody<Type>;

public:
    template <class Feature, class Result>
    explicit FeaturePush(Result (Feature::*update)(const Body&))
        : SvrPushMsg<Type>(
              [update](PlayerState& player, const Body& record) { (player.feature<Feature>().*update)(record); }) {}

    template <class Feature, class Result, class Value>
        requires(!std::is_same_v<std::remove_cvref_t<Value>, Body>)
    explicit FeaturePush(Result (Feature::*update)(Value))
        : SvrPushMsg<Type>([update](PlayerState& player, const Body& record) {
              (player.feature<Feature>().*update)(wrappedValue(record));
          }) {}
};

/// A resource that a feature keeps itself, such as vouchers. Without `store`, pushes of the type are passed over.
class ResourceSource {
public:
    using Amount = uint32_t (*)(const PlayerState&);
    using Store = void (*)(PlayerState&, uint32_t);

    ResourceSource(E_g_res_type type, Amount amount, Store store = nullptr);

    /// Null when no feature keeps this type.
    static const ResourceSource* find(E_g_res_type type);

    const Amount amount;
    const Store store;
};

}  // namespace legions
