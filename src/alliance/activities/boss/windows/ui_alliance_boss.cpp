// The alliance's bosses: a card for each, locked until the trial tower and the player's level reach it; the rewarded
// battles left today; the two daily openings; and what a boss may give.
#include <algorithm>
#include <map>
#include <vector>

#include "alliance/activities/boss/alliance_boss_state.h"
#include "alliance/activities/boss/boss_words.h"
#include "alliance/activities/boss/windows/boss_look.h"
#include "alliance/activities/boss/windows/boss_team_list_data.h"
#include "alliance/economy/alliance_buildings.h"
#include "alliance/state/alliance_home.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "heroes/cards/ui_hero_card_cutter.h"
#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// With more bosses than this the grid gets its scroll bar.
constexpr int kCellsWithoutScrollBar = 5;

AllianceBossState& bossState() {
    return PlayerState::current().feature<AllianceBossState>();
}

/// The minute with a leading zero, as a clock shows it.
std::string minuteText(uint8_t minute) {
    // 5 becomes "05" and 30 stays "30".
    return (minute <= 9 ? "0" : "") + std::to_string(minute);
}

// Declared ahead because the cell keeps a reference to its window, while the window's OnOpen calls
// the cell's Init. For the same reason Init is defined below both classes.
class UI_AllianceBoss;

/// One boss: its portrait, name and difficulty, and its lock.
class UI_AllianceBoss_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_LockGo", lockGo_);
        f.field("m_LockDesc", lockDesc_);
        f.field("m_TL", portrait_);
        f.field("m_HeroIconCut", cutter_);
        f.field("m_DifficultyText", difficulty_);
        f.field("m_HeroName", name_);
        f.field("m_ColorImage", frame_);
        frames_.describe(f);
        f.method("OnClick", &UI_AllianceBoss_Cell::OnClick);
        f.method("ShowRewFrame", &UI_AllianceBoss_Cell::ShowRewFrame);
    }

    // Needs the owner's legions() and buildings() already filled, as it looks this boss up in
    // both. A gap in the tables is logged and ends the set-up, so the portrait, name and lock then
    // stay as the template gave them.
    void Init(const g_alliance_boss_type& row, UI_AllianceBoss& owner);

    /// The trial tower is below the level that opens this boss.
    bool isLock1() const;
    /// The player is below the boss's level.
    bool isLock2() const { return !ps().isEnoughPlayerLevel(t_->need_player_level); }
    // t_ is tested first because isLock2 reads through it; a cell before its Init counts as not
    // locked.
    bool isLock() const { return t_ && (isLock1() || isLock2()); }

private:
    // Sets the lock and its reason once, at the end of Init; OnClick asks isLock again, so a click
    // goes by the state of that moment.
    void showLock();
    void OnClick();
    void ShowRewFrame();

    Ref<Node> lockGo_;
    Ref<UIText> lockDesc_, difficulty_, name_;
    Ref<TextureLoader> portrait_;
    Ref<UI_HeroCardCutter> cutter_;
    Ref<Image> frame_;
    DifficultyFrames frames_;
    // The boss's row, null until Init. It points into the table itself, so it does not depend on
    // the window's life.
    const g_alliance_boss_type* t_ = nullptr;
    // The trial tower's level that opens this boss, taken from the owner's map; null until Init
    // has found it.
    const g_alliance_building_level* b_ = nullptr;
    Ref<UI_AllianceBoss> a_;
};
LEGIONS_COMPONENT(UI_AllianceBoss_Cell);

// The window itself. OnOpen indexes the tables and builds the cells; after that the rewarded
// battles left are redrawn at each update, and the opening times each second and at each push of
// new ones. The cells come back to it through ShowRewFrame to show what their boss may give.
class UI_AllianceBoss final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Cell", cell_);
        f.field("m_Grid", grid_);
        f.field("m_ScrollBar", scrollBar_);
        f.field("m_DescText", descText_);
        f.field("m_RewardList", rewardList_);
        f.field("m_ItemCell", itemCell_);
        f.field("m_BoxShow", boxShow_);
        f.field("m_OpenTime1Text", openTime1_);
        f.field("m_OpenTime2Text", openTime2_);
        f.method("OnOpen", &UI_AllianceBoss::OnOpen);
        f.method("OnBossOpenSetting", &UI_AllianceBoss::OnBossOpenSetting);
        f.method("CloseRewFrame", &UI_AllianceBoss::CloseRewFrame);
    }

    /// The legion rows of each battle, in the table's order.
    const std::map<uint16_t, std::vector<const g_battle_legions*>>& legions() const { return legions_; }
    /// The level of the trial tower that opens each boss type.
    const std::map<uint32_t, const g_alliance_building_level*>& buildings() const { return buildings_; }

    void ShowRewFrame(const g_alliance_boss_type& row) {
        boxShow_->setActive(true);
        const cs_rewards rewards = RwdUtil::RwdId2CSRwds(row.show_rewards);
        // The box is used again for each boss, so the rewards shown before go first, or the lists
        // would pile up.
        clearCells(*rewardList_, itemCell_->node());
        for (const cs_hero& hero : rewards.heros)
            addCell(*rewardList_, *itemCell_).InitByReward(E_g_reward_type::hero, hero.id, 1);
        for (const cs_player_equip& equip : rewards.equipments)
            addCell(*rewardList_, *itemCell_).InitByReward(E_g_reward_type::player_equipment, equip.equip_id, 1);
        for (const cs_item& item : rewards.items)
            addCell(*rewardList_, *itemCell_).InitByReward(E_g_reward_type::item, item.id, item.count);
        for (const cs_resource& res : rewards.resources)
            addCell(*rewardList_, *itemCell_).InitByReward(E_g_reward_type::resource, res.type, res.value);
    }

private:
    void onCreate() override {
        // This cell and the item cell are the patterns handed to addCell, so they are hidden
        // themselves; the reward box waits for ShowRewFrame.
        cell_->node().setActive(false);
        boxShow_->setActive(false);
        itemCell_->node().setActive(false);
    }

    void onStart() override {
        // New times from the server are shown at once instead of at the next tick. A player
        // without an alliance has nothing to subscribe to.
        if (const auto alliance = allianceOf(ps()))
            alliance->updateOpenTimerevent.subscribe(this, [this] { showOpenTimes(); });
        // An opening begins and ends by the clock, without any push, so its open or closed look
        // has to be worked out again each second.
        start([this]() -> Routine {
            while (true) {
                co_await seconds(1);
                showOpenTimes();
            }
        });
    }

    void OnOpen() {
        const auto alliance = allianceOf(ps());
        // An alliance short of funds gets the message and the window closes before any cell is
        // built. A player without an alliance passes this test.
        if (alliance && alliance->notEnoughFunds()) {
            UIDlgMgr::showMessage("ui_alliance_tips_notEnoughFunds");
            return UIWindowMgr::close();
        }
        // Both maps must be complete before the first addCell below, because Init reads them.
        // Several legion rows may share one battle id, hence a list for each.
        for (const g_battle_legions& row : g_battle_legions_k) legions_[row.id].push_back(&row);
        // For the trial tower change_value0 holds the id of the boss type that the level opens: a
        // row of level 4 with the value 2 makes buildings_[2] point to level 4. If two levels name
        // the same boss, the later row stays.
        for (const g_alliance_building_level& row : g_alliance_building_level_k)
            if (row.building == static_cast<uint8_t>(E_g_alliance_building_type::shilianta))
                buildings_[row.change_value0] = &row;
        for (const g_alliance_boss_type& row : g_alliance_boss_type_k) addCell(*grid_, *cell_).Init(row, *this);
        // The hidden pattern cell is a child of the grid too and is taken off: 6 children are 5
        // bosses and need no bar, 7 are 6 bosses and do.
        scrollBar_->setActive(grid_->childCount() - 1 > kCellsWithoutScrollBar);
        showRewardedLeft();
        showOpenTimes();
    }

    // The window subscribes to no event for the day's battles, so the count is simply read again
    // at each update.
    void update() override { showRewardedLeft(); }

    void showRewardedLeft() {
        const uint32_t most = AllianceBossState::maxReward();
        const uint32_t fought = bossState().currentTimesDaily();
        // Both numbers are unsigned, so the test keeps the difference from wrapping: with 3
        // rewarded battles a day, 2 fought leave 1, and 5 fought leave 0 rather than a huge
        // number.
        descText_->format("ui_allianceBoss_residue", fought <= most ? most - fought : 0);
    }

    void showOpenTimes() {
        const auto alliance = allianceOf(ps());
        // With no alliance, or after leaving it, the lines keep their last text.
        if (!alliance) return;
        const cs_alliance_boss_open_time_state& time = alliance->bossOpenTime;
        showOpening(*openTime1_, "UI_AllianceBoss_OpenTime1", time.time_hour1, time.time_minute1,
                    bossState().Boss1State());
        showOpening(*openTime2_, "UI_AllianceBoss_OpenTime2", time.time_hour2, time.time_minute2,
                    bossState().Boss2State());
    }

    /// One that has not begun and one that is over look alike: only a running opening shows as open.
    static void showOpening(UIText& line, const char* key, uint8_t hour, uint8_t minute,
                            AllianceBossState::open_time_state state) {
        const bool open = state == AllianceBossState::open_time_state::open;
        const std::string minutes = minuteText(minute);
        // An opening lasts one hour, so the end has the same minutes and the next hour: 20 and 5
        // give 20:05 to 21:05. The remainder turns an end at hour 24 into 0.
        line.format(
            key, hour, minutes, (hour + 1) % 24, minutes,
            StringUtil::ToLocal(open ? "UI_AllianceBoss_OpenTime_Open_Color" : "UI_AllianceBoss_OpenTime_Close_Color"),
            StringUtil::ToLocal(open ? "UI_AllianceBoss_OpenTime_Open_State" : "UI_AllianceBoss_OpenTime_Close_State"));
    }

    void OnBossOpenSetting() { UIWindowMgr::open("UI_AllianceBossOpenSetting"); }

    void CloseRewFrame() { boxShow_->setActive(false); }

    Ref<UI_AllianceBoss_Cell> cell_;
    Ref<Node> grid_, scrollBar_, rewardList_, boxShow_;
    Ref<UIText> descText_, openTime1_, openTime2_;
    Ref<UIItem> itemCell_;
    std::map<uint16_t, std::vector<const g_battle_legions*>> legions_;
    // Keyed by the boss type's id, not by the tower's level.
    std::map<uint32_t, const g_alliance_building_level*> buildings_;
};
LEGIONS_COMPONENT(UI_AllianceBoss);

void UI_AllianceBoss_Cell::Init(const g_alliance_boss_type& row, UI_AllianceBoss& owner) {
    t_ = &row;
    a_ = &owner;
    // Gives each boss's node a name of its own, such as "boss_3" for id 3.
    node().setName("boss_" + std::to_string(row.id));
    const auto legions = owner.legions().find(row.battle_id);
    if (legions == owner.legions().end()) return logError("The boss battle {} has no legions", row.battle_id);
    // A battle has its boss in one of its legion rows, marked by a hero_isShowkilledAnim above 0;
    // one such row is enough.
    const bool hasBoss = std::ranges::any_of(
        legions->second, [](const g_battle_legions* legion) { return legion->hero_isShowkilledAnim > 0; });
    if (!hasBoss) return logError("The boss battle {} has no boss", row.battle_id);
    const auto building = owner.buildings().find(row.id);
    if (building == owner.buildings().end()) return logError("No level of the trial tower opens boss {}", row.id);
    b_ = building->second;
    // The braces fill BossLook by position, so their order must follow its fields.
    showBoss(row, {*portrait_, *cutter_, *name_, *difficulty_, *frame_, frames_});
    showLock();
}

bool UI_AllianceBoss_Cell::isLock1() const {
    // Without a tower level there is nothing to compare, and only the player's level can lock the
    // cell.
    if (!b_) return false;
    const auto alliance = allianceOf(ps());
    // No alliance means no tower, hence locked. Otherwise a boss opened by level 4 is locked at
    // tower level 3 and free from 4 on.
    return !alliance || alliance->part<AllianceBuildings>().levelOf(
                            static_cast<E_g_alliance_building_type>(b_->building)) < b_->level;
}

void UI_AllianceBoss_Cell::showLock() {
    lockGo_->setActive(isLock());
    // When both locks hold, the tower's is the one told. The other branch also runs for an open
    // boss, whose lock has just been hidden.
    if (isLock1()) {
        const g_alliance_building_type& building =
            g_alliance_building_type_k.at(static_cast<E_g_alliance_building_type>(b_->building));
        lockDesc_->format("ui_alliance_boss_cell_lock", StringUtil::ToLocal(building.name), b_->level);
    } else {
        lockDesc_->format("ui_trial_lock_tip_level", t_->need_player_level);
    }
}

/// A member already in a team goes back to it, whatever boss it fights.
void UI_AllianceBoss_Cell::OnClick() {
    if (!t_ || isLock()) return;
    if (bossState().inTeam()) return UIWindowMgr::open("UI_AllianceBossTeam");
    // The answer comes later, when this cell may be gone, so the lambda takes the pointer to the
    // table's row and not the cell.
    const g_alliance_boss_type* row = t_;
    bossState().teamList(row->id, whileWaiting(onSuccess([row](const cs_alliance_boss_team_list& list) {
                             UI_AllianceBossTeamListData data;
                             data.t = row;
                             data.l = list;
                             UIWindowMgr::open("UI_AllianceBossTeamList", data);
                         })));
}

void UI_AllianceBoss_Cell::ShowRewFrame() {
    // Both are null until Init, and a click before it does nothing.
    if (t_ && a_) a_->ShowRewFrame(*t_);
}

}  // namespace
}  // namespace legions
