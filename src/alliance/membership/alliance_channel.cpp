// The alliance's channel is its members' alone: what was said on it leaves the player's chat with his membership.
#include "alliance/state/alliance_home.h"
#include "social/contacts/social_state.h"

namespace legions {
namespace {

/// A part of each alliance, so that its lines leave the chat when he leaves it or is expelled, and the tab of an
/// alliance he joins later shows none of them.
class AllianceChannel final {
public:
    AllianceChannel(AllianceState& alliance, const cs_alliance&) {
        alliance.player().feature<AllianceHome>().eventAllianceEnding.subscribe(
            &alliance, [](const std::shared_ptr<AllianceState>& ending) {
                ending->player().feature<SocialState>().ForgetGroupMsgs(cs_groupchat_channel::union_);
            });
    }
};
const AlliancePart<AllianceChannel> part;

}  // namespace
}  // namespace legions
