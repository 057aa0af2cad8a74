#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "heroes/heroes_fwd.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_draw.h"
#include "protocol/messages/rewards.h"

namespace legions {

/// The refusals of a wish, its check's and the server's.
inline constexpr RefusalWords wishWords{"ui_herowish_wishErrorMessage_"};

/// A slot of the tree: a fixed one with its reward from the table, or a hero slot whose reward follows from the hero
/// put into it. Each knows its weight, its chance of being picked and its share of the price.
class ActivityWishingTreeIndex {
public:
    /// An empty hero slot.
    explicit ActivityWishingTreeIndex(uint8_t index);
    /// A fixed slot.
    ActivityWishingTreeIndex(cs_rewards reward, uint8_t index);

    void setHero(HeroPtr hero);
    /// From the heroes of all hero slots, in slot order, 0 for an empty one.
    void setCoefficientOfRelation(const std::vector<uint16_t>& heroes);
    void setProbability(const std::vector<float>& coefficients, const std::vector<uint32_t>& weights,
                        const std::vector<uint16_t>& heroes);
    void setIndexResNum();
    void closeUI();

    const std::optional<cs_rewards>& reward() const { return reward_; }
    uint8_t index() const { return index_; }
    const HeroPtr& hero() const { return hero_; }
    uint16_t heroId() const;
    uint64_t heroGuid() const;
    uint8_t heroStage() const;
    float probability() const { return probability_; }
    float resNum() const { return resNum_; }
    float coefficientOfRelation() const { return coefficientOfRelation_; }
    bool indexTypeIsBaice() const { return indexTypeIsBaice_; }
    uint32_t heroWeight() const { return heroWeight_; }
    const std::vector<uint16_t>& heroRelationList() const { return relationHeroes_; }
    /// The count of a hero's reward, by its breakthrough stage; 0 without a hero.
    uint16_t rewardNum() const;
    /// The hero's stage gives more than a hero fresh from recruiting.
    bool isStageAddition() const;

    Event<> eventUpdate;

private:
    float probability_ = 0;
    HeroPtr hero_;
    float coefficientOfRelation_ = 1;
    std::optional<cs_rewards> reward_;
    uint8_t index_ = 0;
    float resNum_ = 0;
    bool indexTypeIsBaice_ = false;
    uint32_t heroWeight_ = 0;
    std::vector<uint16_t> relationHeroes_;
};

/// Another player's notable win.
struct ActivityWishingTreeRank {
    std::string PlayerName;
    uint32_t RewardId = 0;
    uint32_t RewardType = 0;
    uint32_t RewardNumber = 0;
};

/// One of the player's own wishes.
struct ActivityWishingTreeRecord {
    uint32_t get_ts = 0;
    uint16_t RewardId = 0;
    uint8_t RewardType = 0;
    uint16_t RewardNumber = 0;

    uint32_t GetDateTime() const { return get_ts; }
};

/// The wishing tree: heroes of the player's own in four slots beside the fixed ones; a wish, priced by the slots'
/// chances, wins one slot's reward by the server's choice, and the first of each period is free.
class ActivityWishingTreeState : public Owner {
public:
    static constexpr StatePlace place = after<Activities>();

    LEGIONS_MEMBER_ENUM(canWishing, int32_t, OK, ActivityNotVaild, ResNotEnough, HeroRepeat, HeroNotEnough);
    LEGIONS_MEMBER_ENUM(canAddHero, int32_t, OK, NotHaveHero, HeroRarityNotEnough, HeroRepeat);

    ActivityWishingTreeState(PlayerState& player, const cs_player_state& snapshot);

    bool IsVaild() const { return run_.isStart(); }
    bool IsFree() const;
    bool TimerIsTimeOut() const { return refTimer_.isTimeout(); }
    const ServerTimer& refTimer() const { return refTimer_; }
    static int ResType();
    const OrderedMap<uint8_t, std::shared_ptr<ActivityWishingTreeIndex>>& indexDict() const { return indexDict_; }
    /// Emptied first once the run is over, so that no window shows those of an earlier run.
    const std::vector<ActivityWishingTreeRank>& luckRank();
    const std::vector<ActivityWishingTreeRecord>& wishingRecord();

    uint32_t getResNum() const;
    uint32_t getContinuityResNum() const;
    bool ResIsEnough() const;
    canWishing IsCanWishing() const;
    canWishing IsCanContinuityWishing() const;
    canAddHero IsCanAddHero(uint8_t index, const HeroPtr& hero) const;
    /// Whether a hero place takes the hero: a normal one, of the tree's least rarity or above.
    static bool placeTakes(const HeroState& hero);
    /// The free wish is due, and the wish's own check lets it be made: with the heroes on the tree, and where places
    /// are empty, the player's others that they take.
    bool canMakeTheFreeWish() const;
    void AddHero(uint8_t index, HeroPtr hero);
    /// The hero slots in slot order, each with its hero's guid or 0.
    cs_activity_wishing_tree_index_list getIndexList() const;

    /// A check that refuses answers at once, and nothing is sent.
    void Wishing(VerdictWith<cs_activity_wishing_tree_reward> answered) const;
    void continuityWishing(VerdictWith<cs_activity_wishing_tree_reward_list> answered) const;
    /// A wish's check in words: the tree's currency that the player lacks is told as such.
    static Verdict wishVerdict(canWishing check);
    void CloseUI();

    void update(const cs_activity_wishing_tree& record);
    void AddRankRecord(const cs_activity_wishing_tree_rank& record);
    void AddWishingRecord(const cs_activity_wishing_tree_record& record);

    Event<> eventRankUpdate;
    Event<> eventRecordUpdate;

private:
    void IndexInfoUpdate();
    /// The fixed slots' shares and the largest hero slot's, at the price factor, rounded.
    uint32_t basePrice() const;
    canWishing checkWishing(uint32_t price, std::vector<uint16_t> heroes) const;
    /// The templates of the heroes on the tree's hero places.
    std::vector<uint16_t> placedHeroes() const;

    std::vector<ActivityWishingTreeRank> luckRank_;
    std::vector<ActivityWishingTreeRecord> wishingRecord_;
    ActivityRun run_;
    OrderedMap<uint8_t, std::shared_ptr<ActivityWishingTreeIndex>> indexDict_;
    PlayerState& ps_;
    bool freeTimes_ = false;
    ServerTimer refTimer_;
};

}  // namespace legions
