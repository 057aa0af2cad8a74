// The rank activities' pages of the events: the power and the level ranking on one page, bound by the tab's type, and
// the alliances' ranking on another. Each shows the own place, the ranking as the server has it when the page is
// shown, and the ranges of ranks with what each is given at the end.
#include <algorithm>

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
#include "ui/util/edition.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

ActivityPowerRank& ranking() {
    return PlayerState::current().feature<ActivityPowerRank>();
}

// Rank 0 stands for unranked: 7 gives "7", and 0 gives the localized text.
std::string ownRankText(uint16_t rank) {
    return rank != 0 ? std::to_string(rank) : StringUtil::ToLocal("ui_activity_exchange_rank_text");
}

/// A player of the power or level ranking: place, VIP, name, level, power, and his profile.
class UI_PowerRankCell final : public Component {
public:
    void describe(Fields& f) override {
        row_.describe(f, {.medal = "Icon",
                          .number = "RankCount",
                          .medals = "Resource",
                          .vip = "vip",
                          .vipLevel = "Vip",
                          .name = "Name",
                          .level = "Level",
                          .look = "Btn"});
        // Optional, as is the page's own power figure, so both are tested before each use.
        f.optional("PowerCount", power_);
        f.method("LookPlayerInfo", &UI_PowerRankCell::LookPlayerInfo);
    }

    void Init(const cs_activity_rank& info) {
        info_ = info;
        row_.show(node(), info.player_id, info.rank, RankedPlayerRow::Vip::Always);
        if (power_) power_->Initialize(info.power, UI_PowerShow::DescType::None);
    }

private:
    void LookPlayerInfo() { row_.lookAtHim(); }

    cs_activity_rank info_{};
    RankedPlayerRow row_;
    Ref<UI_PowerShow> power_;
};
LEGIONS_COMPONENT(UI_PowerRankCell);

/// The rows of one reward table as range cells.
template <class Table>
void fillRanges(Node& list, UI_RankRangeReward& cell, const Table& table) {
    // The old cells go first, so filling again does not double the ranges. The template fits both
    // reward tables because they share the same column names.
    clearCells(list, cell.node());
    for (const auto& row : table) addCell(list, cell).show(row.id, row.min_rank, row.max_rank, row.reward_id);
}

// Marks the ranges that the rank has reached; it works on the cells already in the list, so
// fillRanges must have run before. Cells that are not active are passed over.
void showReached(Node& list, uint16_t rank) {
    for (Node* cell : list.children())
        if (cell->activeSelf()) cell->get<UI_RankRangeReward>().showReached(rank);
}

// One component serves two tabs, and type_ decides which table, list and own line it reads. The
// ranking itself stays in ActivityPowerRank: ask has it refreshed, and shown then reads it back
// from there, so what was kept from an earlier answer can be drawn before the new one arrives.
class UI_PowerRank final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("PowerRankCell", rankCell_);
        f.field("level", level_);
        f.field("LevelRow", levelRow_);
        f.field("Rank", rank_);
        f.optional("Power", power_);
        f.field("Time", time_);
        f.field("ActivityDesc", desc_);
        f.field("Reward", reward_);
        f.field("Rewardlist", rewardList_);
        f.field("RankList", rankList_);
        f.field("rankPanel", rankPanel_);
        f.field("rewardPanel", rewardPanel_);
        f.field("toggleContainer", toggleContainer_);
    }

    /// The tab's type, 15 or 16, before the first frame.
    void Initialized(Type type) { type_ = type; }

private:
    void onStart() override {
        // A type without a row leaves the description empty.
        const g_rank_activity* row = g_rank_activity_k.find(type_);
        desc_->setText(row ? StringUtil::ToLocal(row->desc, ranking().get_max_reward_rank(type_)) : std::string());
        if (type_ == Type::power_rank)
            fillRanges(*rewardList_, *reward_, g_power_activity_reward_k);
        else
            fillRanges(*rewardList_, *reward_, g_level_activity_reward_k);
        showRankingTabs(*toggleContainer_, rankPanel_, rewardPanel_);
        // The power figure belongs to the power ranking and the level row to the level ranking, so
        // exactly one of them is active for either tab, provided the page has a power figure at
        // all.
        if (power_) power_->node().setActive(type_ == Type::power_rank);
        levelRow_->setActive(type_ == Type::levelUp_rank);
        // Shows the own place from the last answer kept in the state, or as unranked when there is
        // none. It comes after fillRanges, whose cells it marks.
        showOwn();
        ask();
        // From here on each enabling asks again. Before it, onEnable sends nothing, so the first
        // showing does not ask twice.
        started_ = true;
    }

    void onEnable() override {
        if (started_) ask();
    }

    void ask() {
        if (!ranking().IsOpen(type_)) return;  // a page of a closed run asks for nothing, and says nothing
        // The state has stored the new list by the time this callback runs, which is why shown
        // takes no argument. The page may have gone meanwhile, hence the test of self. Only page 1
        // of the ranking is asked for.
        ranking().GetRank(type_, whileWaiting(onSuccess([self = keep(this)] {
                              if (self) self->shown();
                          })),
                          1);
    }

    void shown() {
        // A copy, because listOf returns the state's own list as read-only and the sort works in
        // place. Players with the same rank keep the order in which the server sent them.
        std::vector<cs_activity_rank> list = ranking().listOf(type_);
        stableSort(list, [](const auto& a, const auto& b) { return a.rank < b.rank; });
        clearCells(*rankList_, rankCell_->node());
        for (const auto& entry : list) addCell(*rankList_, *rankCell_).Init(entry);
        showOwn();
    }

    void showOwn() {
        const auto& own = ranking().ownOf(type_);
        // Without an own line the player counts as rank 0: the text says unranked and no range is
        // marked as reached.
        const uint16_t rank = own ? own->rank : 0;
        rank_->setText(ownRankText(rank));
        // Without an own line the figure is left as it stands.
        if (power_ && own) power_->Initialize(own->power, UI_PowerShow::DescType::None);
        showReached(*rewardList_, rank);
    }

    void update() override {
        // Looked at on each update, so the page closes by itself when its run ends.
        if (!ranking().IsOpen(type_)) return node().setActive(false);
        if (const auto& end = ranking().timerOf(type_)) time_->setText(end->remainDayStr());
        // The player's level is read from his state on each update, so a level gained while the
        // page is open shows at once.
        if (type_ == Type::levelUp_rank) level_->setText(ps().level());
    }

    // Replaced through Initialized when the tab is bound. This has to happen before onStart, which
    // picks the reward table by it and does not run again for a later change.
    Type type_ = Type::power_rank;
    bool started_ = false;
    Ref<UI_PowerRankCell> rankCell_;
    Ref<UIText> level_, rank_, time_, desc_;
    Ref<UI_PowerShow> power_;
    Ref<UI_RankRangeReward> reward_;
    Ref<Node> rewardList_, rankList_, rankPanel_, rewardPanel_, levelRow_;
    Ref<UIToggleContainer> toggleContainer_;
};
LEGIONS_COMPONENT(UI_PowerRank);

// Gives the hub a function that tells a page its type. The type is captured by value, so the
// function stays valid after bindTo returns.
HubPage::Bind bindTo(Type type) {
    return [type](Node& page) { page.get<UI_PowerRank>().Initialized(type); };
}

// Both tabs name the same page, "UI_PowerRank"; only the bound type tells them apart.
const HubPage powerPage(Hub::activity, Type::power_rank, "UI_PowerRank", bindTo(Type::power_rank));
const HubPage levelPage(Hub::activity, Type::levelUp_rank, "UI_PowerRank", bindTo(Type::levelUp_rank));

}  // namespace
}  // namespace legions
