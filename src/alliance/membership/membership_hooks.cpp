// What the features below ask of the player's alliance: whether he has one, its name, and inviting another player.
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_invite_state.h"
#include "modes/ranks/rank_hooks.h"
#include "platform/sdk/for_sdk.h"
#include "social/social_hooks.h"

namespace legions {
namespace {

std::shared_ptr<AllianceState> current() {
    return allianceOf(PlayerState::current());
}

const auto hasAlliance = SocialHooks::hasAlliance.fill([] { return current() != nullptr; });

const auto invite = SocialHooks::allianceInvite.fill([](const cs_player_info& target, Answer answered) {
    PlayerState::current().feature<AllianceInviteState>().AllianceInvite(target, std::move(answered));
});

const auto party = ForSDK::currentParty.fill([]() -> std::optional<ForSDK::Party> {
    const std::shared_ptr<AllianceState> alliance = current();
    if (!alliance) return std::nullopt;
    return ForSDK::Party{alliance->guid(), alliance->name()};
});

const auto ownAlliance = RankHooks::ownAllianceGuid.fill([]() -> uint32_t {
    const std::shared_ptr<AllianceState> alliance = current();
    return alliance ? alliance->guid() : 0;
});

}  // namespace
}  // namespace legions
