#pragma once

#include <array>

#include "modes/story/story_battle_state.h"
#include "protocol/messages/story.h"

namespace legions {

class StoryStageState;

/// A box that opens once enough stars have been won on one tab of a chapter.
class StoryStageBonus {
public:
    StoryStageBonus(const StoryStageState& mgr, uint8_t slot, E_g_story_battle_type type);

    E_g_story_battle_type Type() const { return type_; }
    /// From 1.
    uint8_t slot() const { return slot_; }
    RewardBoxState boxState() const { return boxState_; }
    int needStar() const { return needStar_; }
    uint32_t rewardsId() const { return rewardsId_; }
    cs_rewards csRewards() const;
    const StoryStageState& chapter() const { return mgr_; }

    void UpdateBoxState();
    Event<> eventBonusStateUpdate;

    /// Claims it, under the waiting screen. The caller shows the rewards.
    void getStageBonus(Answer answered) const;

private:
    const StoryStageState& mgr_;
    E_g_story_battle_type type_;
    uint8_t slot_;
    int needStar_ = 0;
    uint32_t rewardsId_ = 0;
    RewardBoxState boxState_ = RewardBoxState::Close;
};

/// One chapter: its battles, stars and star boxes, each by tab.
class StoryStageState {
public:
    using Kind = E_g_story_battle_type;
    using Battles = std::vector<std::shared_ptr<StoryBattleState>>;
    using Boxes = std::vector<std::shared_ptr<StoryStageBonus>>;

    static constexpr std::array kinds{Kind::normal, Kind::elite, Kind::hard};

    /// `bonuses` are the chapter's claimed boxes.
    StoryStageState(const StoryState& story, const g_story_stage& stage, std::vector<cs_story_stage_bonus> bonuses);
    StoryStageState(const StoryStageState&) = delete;

    const g_story_stage& stage() const { return stage_; }

    /// In the order of their indexes.
    const Battles& battles(Kind kind) const { return tab(kind).battles; }
    const Boxes& boxes(Kind kind) const { return tab(kind).boxes; }
    int curStar(Kind kind) const;
    int totalStar(Kind kind) const { return StoryBattleState::maxStars * static_cast<int>(battles(kind).size()); }

    int curNormalStar() const { return curStar(Kind::normal); }
    int totalNormalStar() const { return totalStar(Kind::normal); }
    bool passedNormal() const { return curNormalStar() == totalNormalStar(); }
    bool passedElite() const { return curStar(Kind::elite) == totalStar(Kind::elite); }

    /// The claim of that box, or null.
    const cs_story_stage_bonus* FindBox(Kind type, uint8_t slot) const;

    /// Whether a star box or a battle's box of that tab can be claimed.
    bool CanRewardBox(Kind type) const;

    void StarUpdate(Kind type);
    void StageBonusAdd(const cs_story_stage_bonus& bonus);
    Event<> eventStarUpdate;

private:
    struct Tab {
        Battles battles;
        Boxes boxes;
    };

    /// An empty one for an unknown kind.
    const Tab& tab(Kind kind) const;

    const g_story_stage& stage_;
    std::vector<cs_story_stage_bonus> bonuses_;
    std::array<Tab, kinds.size()> tabs_;
};

}  // namespace legions
