// The achievements to collect, and the next goal of each type.

#include <map>

#include "base/containers/sort.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tasks/achievements/achievement_state.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Can = Achievement::E_CanGetRewards;

const FunctionRoute route(E_g_function::achievement, [] { UIWindowMgr::open("UI_Achievement"); });

const Color kReachedButton = Color::fromBytes(255, 255, 255, 255);
const Color kUnreachedButton = Color::fromBytes(98, 95, 95, 255);

/// The first title that a reward set grants, if any.
const g_rewards* titleRewardOf(uint32_t rewardsId) {
    return g_rewards_k.findIf([rewardsId](const g_rewards& row) {
        return row.id == rewardsId && E_g_reward_type{row.reward_type} == E_g_reward_type::title;
    });
}

/// The row of the title's granted level; a normal title has one level, whatever the reward says.
const g_title* titleRowOf(const g_rewards& reward) {
    const auto id = static_cast<uint16_t>(reward.reward_id);
    const g_title* row = g_title_k.findIf([id](const g_title& title) { return title.id == id; });
    // This first row serves only to tell the title's type. A title that is not a stair is settled
    // here, and an unknown id leaves with null and without a log. A stair title is keyed by level
    // as well, so the row found by id alone may belong to another level.
    if (!row || E_g_title_type{row->type} != E_g_title_type::stair) return row;
    // The reward's number is read as the level: a stair title with a reward_num of 3 takes the row
    // keyed by its id and 3.
    const g_title* level = g_title_k.find(id, static_cast<uint8_t>(reward.reward_num));
    if (!level) {
        logError("g_title not find g_reward id:{} reward_id:{}   index:{}", reward.id, reward.reward_id,
                 reward.reward_num);
    }
    return level;
}

class UI_Achievement;

/// One achievement: its type's icon, name, goal, score, rewards, progress and the collect button.
class UI_Achievement_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Item", item_);
        f.field("m_Grid", grid_);
        f.field("m_Icon", icon_);
        f.field("m_Title", title_);
        f.field("m_Desc", desc_);
        f.field("m_ScoreGo", scoreGo_);
        f.field("m_Score", score_);
        f.field("m_TitleGo", titleGo_);
        f.field("m_TitleIcon", titleIcon_);
        f.field("m_Tips", tips_);
        f.field("m_GetImage", getImage_);
        f.field("m_GetText", getText_);
        f.field("m_RedText", redText_);
        f.method("GetRewards", &UI_Achievement_Cell::GetRewards);
    }

    void Init(std::shared_ptr<Achievement> achievement);
    const std::shared_ptr<Achievement>& achievement() const { return a_; }

private:
    // Adds reward cells and clears none, so it is meant to run once for a cell, from Init.
    void showRewards(const g_achievement& row) {
        const cs_rewards rewards = RwdUtil::RwdId2CSRwds(row.rewards_id);
        // The score and the title stand in the same row, after the rewards.
        for (const ListingRwd& reward : RwdUtil::ToListingRwd(rewards, true, true)) {
            addCell(*grid_, *item_).InitByReward(reward);
        }
        const g_rewards* title = titleRewardOf(row.rewards_id);
        titleGo_->moveToLast();
        titleGo_->setActive(title != nullptr);
        // The node and its icon are switched by different tests: a title reward whose row is not
        // found still turns the node on, but with its icon hidden.
        const g_title* titleRow = title ? titleRowOf(*title) : nullptr;
        titleIcon_->setActive(titleRow != nullptr);
        if (titleRow) titleIcon_->setSprite(Sprite::named(titleRow->icon));
    }

    // Tells apart only reached and unreached, because showType makes no row for a reward already
    // taken.
    void showButton() {
        const bool reached = a_->isReach();
        if (Image* image = getImage_->Icon()) image->setColor(reached ? kReachedButton : kUnreachedButton);
        getImage_->ChangeState(reached);
        getText_->setText(reached ? "UI_Achievement_btn_reach" : "UI_Achievement_btn_notReach");
        getText_->setColor(reached ? Color::white() : redText_);
    }

    // Fills the type's pattern with the current value and then the goal's: 7 of 10 passes 7 and
    // 10, and a type that the client cannot count passes 0. It is read once, from Init, so the
    // line stays as it was while the window is open. Without a type row the text is left
    // untouched.
    void SetTips() {
        const g_achievement& row = a_->stat();
        const g_achievement_type* type = g_achievement_type_k.find(E_g_achievement_type{row.type});
        if (!type) return logError("g_achievement_type not find type id:{}", row.type);
        tips_->setText(StringUtil::ToLocal(type->tips, a_->currentValue(), row.need_value));
    }

    void GetRewards();

    Ref<UIItem> item_;
    Ref<Node> grid_, scoreGo_, titleGo_;
    Ref<Image> icon_, titleIcon_;
    Ref<UIText> title_, desc_, score_, tips_, getText_;
    Ref<UIComButton> getImage_;
    Color redText_ = Color::fromBytes(233, 61, 44, 255);
    std::shared_ptr<Achievement> a_;
};
LEGIONS_COMPONENT(UI_Achievement_Cell);

// The achievement is stored before anything else, since showButton and SetTips read it through the
// member.
void UI_Achievement_Cell::Init(std::shared_ptr<Achievement> achievement) {
    a_ = std::move(achievement);
    const g_achievement& row = a_->stat();
    node().setName(fmt::format("achievement_{}_{}", row.type, row.index));
    showRewards(row);
    if (const g_achievement_type* type = g_achievement_type_k.find(E_g_achievement_type{row.type})) {
        icon_->setSprite(Sprite::named(type->icon));
    } else {
        logError("g_achievement_type_k not find type : {}", row.type);
    }
    title_->setText(row.name);
    desc_->setText(StringUtil::ToLocal(row.desc, row.need_value));
    // The reward cells are in place by now, so moving the score to the end and then the title
    // gives rewards, score, title. Swapping the two moves would swap the two nodes. A score of 0
    // hides its node.
    scoreGo_->setActive(row.score != 0);
    scoreGo_->moveToLast();
    titleGo_->moveToLast();
    score_->setText(std::to_string(row.score));
    showButton();
    SetTips();
}

// Asks for the reward and drops this row on success. An unreached goal needs no test here: the
// achievement's own check refuses it, and the refusal comes back by the same path as an answer.
void UI_Achievement_Cell::GetRewards() {
    a_->GetRewards(whileWaiting(onSuccess(
        [self = keep(this)](const cs_rewards& rewards) {
            // The window may have closed while the answer was on its way, so the row goes only if
            // it still exists. The rewards are shown either way, and nothing after this line
            // touches the cell.
            if (self) self->node().destroy();
            // A title flies to the player's head from the town afterwards: the box shows the rest of the bundle.
            cs_rewards shown = rewards;
            shown.title = {};
            // A bundle that held a title alone is empty by now and opens no box.
            if (!RwdUtil::IsEmpty(shown)) RwdUtil::LootRwds(shown, true, false);
        },
        serverWords, FailureAs::Box)));
}

/// Collectable achievements first, then the next goal of every type. It shows the state as it was at opening, but
/// for the rows collected meanwhile, which go.
class UI_Achievement final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Scrollbar", scrollbar_);
        f.field("m_Cell", cell_);
        f.field("m_Grid", grid_);
        f.field("m_AllScore", allScore_);
        f.method("OnOpen", &UI_Achievement::OnOpen);
    }

private:
    void OnOpen() {
        const AchievementState& state = ps().feature<AchievementState>();
        allScore_->setText(std::to_string(state.allScore()));
        for (const auto& achievements : byType(state)) showType(achievements);
    }

    void update() override {
        // Counted every frame because collected rows leave the grid while the window is open:
        // going from four children to three hides the scrollbar.
        if (scrollbar_) scrollbar_->setActive(grid_->childCount() > 3);
    }

    /// Grouped by type in ascending order, each group by index.
    static std::vector<std::vector<std::shared_ptr<Achievement>>> byType(const AchievementState& state) {
        // The map keeps its keys sorted, so the groups come out by ascending type without a sort
        // of their own.
        std::map<uint8_t, std::vector<std::shared_ptr<Achievement>>> groups;
        for (const auto& [key, achievement] : state.achievements())
            groups[achievement->stat().type].push_back(achievement);
        std::vector<std::vector<std::shared_ptr<Achievement>>> ordered;
        for (auto& [type, group] : groups) {
            // showType stops at the first unreached goal and so depends on this order; with the
            // indices mixed it could show a farther goal and leave out the next one.
            stableSort(group, [](const auto& a, const auto& b) { return a->stat().index < b->stat().index; });
            ordered.push_back(std::move(group));
        }
        return ordered;
    }

    /// Every collectable one goes up among the collectable rows; the first unreached one ends the type.
    void showType(const std::vector<std::shared_ptr<Achievement>>& achievements) {
        // With index 1 taken, 2 and 3 collectable, and 4 and 5 unreached, 1 is skipped, 2 and 3
        // get rows at the top, 4 gets a row where it was added, and 5 gets none. A type whose
        // rewards are all taken adds no row.
        for (const auto& achievement : achievements) {
            const Can can = achievement->CanGetRewards();
            if (can == Can::AlreadyGot) continue;
            UI_Achievement_Cell& cell = InstantiateCell(achievement);
            if (can == Can::NotReach) return;
            // The counter is the next place at the top. Collectable rows placed earlier keep their
            // places before it, and the unreached rows of earlier types slide down, so a
            // collectable row of a later type still stands above them.
            cell.node().setSiblingIndex(collectable_++);
        }
    }

    UI_Achievement_Cell& InstantiateCell(std::shared_ptr<Achievement> achievement) {
        UI_Achievement_Cell& cell = addCell(*grid_, *cell_);
        cell.Init(std::move(achievement));
        return cell;
    }

    Ref<Node> scrollbar_, grid_;
    Ref<UI_Achievement_Cell> cell_;
    Ref<UIText> allScore_;
    // Collectable rows placed so far. It is not lowered when one is collected, because it is used
    // only while OnOpen fills the list.
    int collectable_ = 0;
};
LEGIONS_COMPONENT(UI_Achievement);

}  // namespace
}  // namespace legions
