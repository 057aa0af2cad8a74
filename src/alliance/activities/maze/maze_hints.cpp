/*
 * Turns the state of the alliance's maze into a tree of hints, with past rounds and their boxes in
 * one branch and the bosses in the other. The root builds both branches anew when
 * EventAllianceMazeInit is raised, and the boss branch also refills itself on the maze's
 * resetEvent. The leaves hold their box or boss and ask it whether its reward can be taken now;
 * the nodes between have no check of their own.
 */
#include "alliance/activities/maze/maze_hints.h"

#include <algorithm>

#include "alliance/activities/maze/maze_home.h"
#include "alliance/economy/economy_hints.h"

namespace legions {
namespace {

const ActivityHint::Item<ActivityMazeHint> mazeItem(E_g_function::alliance_maze);

}  // namespace

ActivityMazeHint::ActivityMazeHint(std::shared_ptr<AllianceState> alliance) : AllianceBaseHint(std::move(alliance)) {
    SetFunction(E_g_function::alliance_maze, true);
    // Called once by hand because the maze may have arrived before this node was made; the
    // subscription brings only later ones.
    EventAllianceMazeInit();
    // Ends with this node, so that a node dropped with its alliance hears no later maze.
    PlayerState::current().feature<MazeHome>().EventAllianceMazeInit.subscribe(this,
                                                                               [this] { EventAllianceMazeInit(); });
}

void ActivityMazeHint::EventAllianceMazeInit() {
    const std::shared_ptr<AllianceMazeState> maze = mazeOf(PlayerState::current());
    if (!maze) return;
    // The old children go first, or the tile would still be lit by the rewards of the replaced
    // maze.
    DisposeChilds();
    HistoryRwdsHint = std::make_shared<MazeHistoryRwdsHint>(*maze);
    BossRwdsHint = std::make_shared<MazeBossRwdsHint>(maze);
    AddChildSystems({HistoryRwdsHint, BossRwdsHint});
}

bool ActivityMazeHint::ShouldCheck() {
    return mazeOf(PlayerState::current()) != nullptr;
}

std::optional<bool> ActivityMazeHint::Check() {
    const std::shared_ptr<AllianceMazeState> maze = mazeOf(PlayerState::current());
    if (!maze || maze->wints() != 0) return false;
    const uint32_t me = PlayerState::current().playerId();
    const auto& members = maze->all_playerL();
    // The count comes from the player's own record among the maze's members, not from MazeEntries.
    // Without such a record the tile is not lit by entries.
    const auto mine = std::ranges::find_if(members, [me](const auto& member) { return member->player_id().id == me; });
    return mine != members.end() && (*mine)->Times() != 0;
}

MazeHistoryRwdItemHint::MazeHistoryRwdItemHint(std::shared_ptr<HistoryItem> item)
    : HintSystem(CheckMode::WhenReceiveNetworkMsg), state_(std::move(item)) {}

std::optional<bool> MazeHistoryRwdItemHint::Check() {
    return state_->can_get_reward() == HistoryItem::can_get::ok;
}

MazeHistoryRwdHint::MazeHistoryRwdHint(const std::shared_ptr<rewardHistory>& round)
    : HintSystem(CheckMode::WhenReceiveNetworkMsg) {
    for (const auto& [box, item] : round->historyL()) {
        // The leaf shares the box itself, so a box opened later by a push is seen at the next
        // check without rebuilding the tree.
        RwdItemHints[box] = std::make_shared<MazeHistoryRwdItemHint>(item);
        AddChildSystems({RwdItemHints[box]});
    }
}

MazeHistoryRwdsHint::MazeHistoryRwdsHint(const AllianceMazeState& maze) : HintSystem(CheckMode::WhenReceiveNetworkMsg) {
    for (const auto& [round, history] : maze.historyDic()) {
        HistoryRwdHints[round] = std::make_shared<MazeHistoryRwdHint>(history);
        AddChildSystems({HistoryRwdHints[round]});
    }
}

MazeBossRwdHint::MazeBossRwdHint(std::shared_ptr<MazeBoss> boss)
    : HintSystem(CheckMode::WhenReceiveNetworkMsg), state_(std::move(boss)) {}

std::optional<bool> MazeBossRwdHint::Check() {
    return state_->canGetBossReward() == MazeBoss::can_get_boss_reward::ok;
}

MazeBossRwdsHint::MazeBossRwdsHint(const std::shared_ptr<AllianceMazeState>& maze)
    : HintSystem(CheckMode::WhenReceiveNetworkMsg), maze_(maze) {
    eventReset();
    maze->resetEvent.subscribe(this, [this] { eventReset(); });
}

void MazeBossRwdsHint::eventReset() {
    // Held weakly, so this node does not keep a replaced maze alive. If the maze is gone, the
    // branch is left empty.
    const std::shared_ptr<AllianceMazeState> maze = maze_.lock();
    DisposeChilds();
    // The map holds the nodes too, so it must be emptied along with the children, or bosses of the
    // last round would stay in it.
    BossRwdHints.clear();
    if (!maze) return;
    for (const std::shared_ptr<MazeBoss>& boss : maze->AllbossL()) {
        BossRwdHints[boss->Gboss().id] = std::make_shared<MazeBossRwdHint>(boss);
        AddChildSystems({BossRwdHints[boss->Gboss().id]});
    }
}

}  // namespace legions
