#pragma once

#include <type_traits>

#include "alliance/state/alliance_home.h"
#include "base/log.h"
#include "base/text/enum_names.h"
#include "player/state/player_feature.h"

namespace legions {

/// The handler of a push that one operation of the player's alliance, or of one of its parts, takes as it comes, or
/// takes the one value that it wraps, as a static object in the feature's file:
///
///     const AlliancePush<cs_s_push_type::alliance_mb_join> handle_alliance_mb_join(&AllianceState::memberJoin);
///     const AlliancePush<cs_s_push_type::alliance_building_update> handle(&AllianceBuildings::buildingUpdate);
///
/// One that comes while the player is in no alliance is logged and passed over.
template <cs_s_push_type Type>
class AlliancePush : public SvrPushMsg<Type> {
    using Body = PushBody<Type>;

public:
    template <class Target, class Result, class Value>
    explicit AlliancePush(Result (Target::*apply)(Value))
        : SvrPushMsg<Type>([apply](PlayerState& player, const Body& record) {
              const std::shared_ptr<AllianceState> alliance = allianceOf(player);
              if (!alliance) return logWarning("The push {} came without an alliance", enumName(Type));
              Target* target;
              if constexpr (std::is_same_v<Target, AllianceState>) {
                  target = alliance.get();
              } else {
                  target = &alliance->part<Target>();
              }
              if constexpr (std::is_same_v<std::remove_cvref_t<Value>, Body>) {
                  (target->*apply)(record);
              } else {
                  (target->*apply)(wrappedValue(record));
              }
          }) {}
};

}  // namespace legions
