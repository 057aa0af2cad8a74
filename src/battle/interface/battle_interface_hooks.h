#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/events/hook.h"
#include "protocol/records_fwd.h"
#include "tables/enums.h"

namespace legions {

class Node;

/// What a mode must do when the player gives up one of its live battles, as a static object in the mode's own file.
/// It calls `leave` once the server has answered, whatever the answer; a real-time battle instead waits for its result.
/// A battle type without one is left at once.
class BattleRetreat {
public:
    using Action = std::function<void(std::function<void()> leave)>;

    BattleRetreat(E_g_battle_type type, Action retreat);
    ~BattleRetreat();
    BattleRetreat(const BattleRetreat&) = delete;
    BattleRetreat& operator=(const BattleRetreat&) = delete;

    static void run(E_g_battle_type type, std::function<void()> leave);

private:
    E_g_battle_type type_;
    Action retreat_;
};

/// What the battle interface needs of other features.
namespace BattleInterfaceHooks {

// Sharing.
inline constinit Hook<bool()> canShare;
inline constinit Hook<bool()> isSharing;
inline constinit Hook<void(std::function<void()> ended)> showBattlePreview;

/// The text of a hero's active skill at a level.
inline constinit Hook<std::string(std::uint16_t heroId, int level)> activeSkillDesc;
/// Puts a side's own or uploaded picture into `holder`, over the named icon that it shows.
inline constinit Hook<void(Node& holder, const cs_battle_player_info& side)> showPlayerPicture;
/// Fills `holder` with the tip of an item.
inline constinit Hook<void(Node& holder, std::uint16_t itemId)> showItemTip;

/// The other way round: the platform bridge calls this with its back event, and the battle's menu fills it.
inline constinit Hook<void()> applicationBackEvent;

}  // namespace BattleInterfaceHooks
}  // namespace legions
