#pragma once

namespace legions {

class AllianceMember;

/// The town's person of a search-person task: chosen once for the player's task, stood in the town while he holds it,
/// and sent away with it.
namespace TaskNpc {

/// Stands the person in the town when he is not there yet, and walks the avatar to him. Outside the town it says
/// where to look instead.
void goTo(AllianceMember& mine);

/// Sends the person away from the town and forgets him.
void dismiss(AllianceMember& mine);

}  // namespace TaskNpc
}  // namespace legions
