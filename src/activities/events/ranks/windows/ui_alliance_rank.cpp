// The alliance ranking's page of the events: the own alliance's place, the alliances as the server ranks them when the
// page is shown, and the ranges of ranks with what each is given at the end.
#include "activities/events/rank_ranges/rank_place.h"
#include "activities/events/rank_ranges/ui_rank_range_reward.h"
#include "activities/events/ranks/activity_power_rank.h"
#include "activities/hub/hub_page.h"
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

const HubPage page(Hub::activity, Type::anlliance_rank, "UI_AllianceRank");

ActivityPowerRank& ranking() {
    return PlayerState::current().feature<ActivityPowerRank>();
}

/// An alliance of the ranking: place, name, level and power.
class UI_AllianceRankCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Icon", icon_);
        f.field("RankCount", rankCount_);
        f.field("AllianceName", name_);
        f.field("Level", level_);
        f.field("power", power_);
        f.field("Resouce", medals_);
    }

    // Fills one cell from one entry of the answer. The node is named by the rank, so the alliance
    // in third place is found as "rank_3".
    void Initialized(const cs_rank_alliance& entry) {
        node().setName("rank_" + std::to_string(entry.rank));
        showRankPlace(*icon_, *rankCount_, entry.rank, medals_);
        name_->setPlainText(entry.name);
        level_->format("ui_exchange_activity_level", entry.level);
        power_->Initialize(entry.power, UI_PowerShow::DescType::None);
    }

private:
    Ref<Image> icon_;
    Ref<UIText> rankCount_, name_, level_;
    Ref<UI_PowerShow> power_;
    std::vector<std::string> medals_;
};
LEGIONS_COMPONENT(UI_AllianceRankCell);

// The page keeps no copy of the ranking: each answer is drawn by shown and dropped. The reward
// ranges come from a table and are built once in onStart, while the list of alliances is built
// anew with each answer.
class UI_AllianceRank final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Reward", reward_);
        f.field("Rewardlist", rewardList_);
        f.field("RankCell", rankCell_);
        f.field("RankList", rankList_);
        f.field("Desc", desc_);
        f.field("Name", name_);
        f.field("Rank", rank_);
        f.field("Time", time_);
        f.field("rankPanel", rankPanel_);
        f.field("rewardPanel", rewardPanel_);
        f.field("toggleContainer", toggleContainer_);
    }

private:
    void onStart() override {
        // A type without a row leaves the description empty. With a row, the largest rewarded rank
        // is filled into the localized text.
        const g_rank_activity* row = g_rank_activity_k.find(Type::anlliance_rank);
        desc_->setText(row ? StringUtil::ToLocal(row->desc, ranking().Alliance_max_rank()) : std::string());
        clearCells(*rewardList_, reward_->node());
        for (const auto& range : g_alliance_activity_reward_k)
            addCell(*rewardList_, *reward_).show(range.id, range.min_rank, range.max_rank, range.reward_id);
        showRankingTabs(*toggleContainer_, rankPanel_, rewardPanel_);
        // Until the answer comes, an empty alliance stands in: no name and rank 0, so the page
        // shows the texts for no alliance and no rank. This has to follow the filling of the
        // ranges, because showOwn also marks their cells.
        showOwn({});
        ask();
        // Set last, so that an enabling before the start has run sends nothing, and the first
        // showing asks once instead of twice.
        started_ = true;
    }

    void onEnable() override {
        if (started_) ask();
    }

    void ask() {
        // The page may be gone by the time the answer arrives, so the callback tests its reference
        // before drawing. A failed request leaves the page as it was.
        ActivityPowerRank::rank_alliance(whileWaiting(onSuccess([self = keep(this)](const cs_rank_alliance_list& list) {
            if (self) self->shown(list);
        })));
    }

    void shown(const cs_rank_alliance_list& answer) {
        // Copied because the answer is read-only and the sort works in place.
        std::vector<cs_rank_alliance> list = answer.rank_list;
        // Alliances with the same rank keep the order in which the server sent them.
        stableSort(list, [](const auto& a, const auto& b) { return a.rank < b.rank; });
        clearCells(*rankList_, rankCell_->node());
        for (const auto& entry : list) addCell(*rankList_, *rankCell_).Initialized(entry);
        showOwn(answer.myalliance_list);
    }

    // The own alliance is told by its name in the answer; without one the player is told he has none.
    void showOwn(const cs_rank_alliance& own) {
        if (own.name.empty())
            name_->setTranslateText("ui_alliace_activity_outalliace");
        else
            name_->setPlainText(own.name);
        // Rank 0 means unranked and is shown as a text instead of a number.
        rank_->setText(own.rank != 0 ? std::to_string(own.rank)
                                     : StringUtil::ToLocal("ui_activity_exchange_rank_text"));
        // Cells that are not active are passed over. With rank 3 the ranges 2~3 and 4~10 are
        // marked as reached and 1 is not; with rank 0 none is.
        for (Node* cell : rewardList_->children())
            if (cell->activeSelf()) cell->get<UI_RankRangeReward>().showReached(own.rank);
    }

    void update() override {
        // Looked at on each update, so the page hides itself as soon as the run ends, even while
        // the player is looking at it.
        if (!ranking().IsOpen(Type::anlliance_rank)) return node().setActive(false);
        if (const auto& end = ranking().timerOf(Type::anlliance_rank)) time_->setText(end->remainDayStr());
    }

    bool started_ = false;
    Ref<UI_RankRangeReward> reward_;
    Ref<UI_AllianceRankCell> rankCell_;
    Ref<UIText> desc_, name_, rank_, time_;
    Ref<Node> rewardList_, rankList_, rankPanel_, rewardPanel_;
    Ref<UIToggleContainer> toggleContainer_;
};
LEGIONS_COMPONENT(UI_AllianceRank);

}  // namespace
}  // namespace legions
