#pragma once

#include <map>
#include <memory>

#include "alliance/activities/maze/maze_history.h"
#include "alliance/activities/maze/maze_point.h"
#include "alliance/state/alliance_hint.h"

namespace legions {

class MazeHistoryRwdsHint;
class MazeBossRwdsHint;

/// The maze's tile: lit while the player has entries left in a maze not yet cleared, and through its rewards. Its two
/// children are made anew from each maze that the alliance is told of.
class ActivityMazeHint final : public AllianceBaseHint {
public:
    explicit ActivityMazeHint(std::shared_ptr<AllianceState> alliance);

    std::shared_ptr<MazeHistoryRwdsHint> HistoryRwdsHint;
    std::shared_ptr<MazeBossRwdsHint> BossRwdsHint;

protected:
    bool ShouldCheck() override;
    std::optional<bool> Check() override;

private:
    void EventAllianceMazeInit();
};

/// A box of a past round that the player may open.
class MazeHistoryRwdItemHint final : public HintSystem {
public:
    explicit MazeHistoryRwdItemHint(std::shared_ptr<HistoryItem> item);

protected:
    std::optional<bool> Check() override;

private:
    std::shared_ptr<HistoryItem> state_;
};

/// A past round, through its boxes.
class MazeHistoryRwdHint final : public HintSystem {
public:
    explicit MazeHistoryRwdHint(const std::shared_ptr<rewardHistory>& round);

    std::map<uint32_t, std::shared_ptr<MazeHistoryRwdItemHint>> RwdItemHints;
};

/// The past rounds of the maze as it was told, by round.
class MazeHistoryRwdsHint final : public HintSystem {
public:
    explicit MazeHistoryRwdsHint(const AllianceMazeState& maze);

    std::map<uint64_t, std::shared_ptr<MazeHistoryRwdHint>> HistoryRwdHints;
};

/// A slain boss whose reward the player has not taken.
class MazeBossRwdHint final : public HintSystem {
public:
    explicit MazeBossRwdHint(std::shared_ptr<MazeBoss> boss);

protected:
    std::optional<bool> Check() override;

private:
    std::shared_ptr<MazeBoss> state_;
};

/// The bosses of the round, by boss id; made again when a new round opens.
class MazeBossRwdsHint final : public HintSystem {
public:
    explicit MazeBossRwdsHint(const std::shared_ptr<AllianceMazeState>& maze);

    std::map<uint16_t, std::shared_ptr<MazeBossRwdHint>> BossRwdHints;

private:
    void eventReset();

    std::weak_ptr<AllianceMazeState> maze_;
};

}  // namespace legions
