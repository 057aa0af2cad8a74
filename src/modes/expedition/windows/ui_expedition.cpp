// The expedition's map: the levels of the run's difficulty, joined by paths, with the final box and the reset.
#include <algorithm>
#include <cmath>

#include "core/text/string_util.h"
#include "engine/graphics/sprite_set.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/ui_rect.h"
#include "modes/expedition/expedition_launch.h"
#include "modes/expedition/expedition_state.h"
#include "modes/expedition/windows/expedition_level.h"
#include "modes/expedition/windows/ui_expedition_level_red_dot.h"
#include "player/activities/ui_double.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Kind = E_g_expedition_battle_type;
using Level = UI_Expedition_Level;

const FunctionRoute route(E_g_function::expedition, "UI_Expedition");

/// How a path between two levels is turned: up or down the map, and level every sixth.
float lineAngle(int number, float fromY, float toY) {
    // Only the direction counts, not the height: a rise of 10 and one of 200 both give 36. Paths
    // 6, 12, 18 and so on lie flat.
    if (number % 6 == 0 || fromY == toY) return 0;
    return fromY < toY ? 36 : -36;
}

/// Where the map scrolls to show the level at this place of the list; none to leave it.
std::optional<float> scrollFor(size_t place) {
    // Places count from 0: the first six leave the map alone, 6 to 11 ask for 0.65 of the way, and
    // later ones for the far end. scrollTo then adjusts this to whole places.
    if (place >= 12) return 1.0f;
    if (place >= 6) return 0.65f;
    return std::nullopt;
}

/// Where the levels stand across the map. The table's distances are stretched a little, so that the view holds a
/// whole number of places: a view that begins at a place then ends at one, and shows no level cut at its edge.
struct MapPlaces {
    float first = 0;
    float scale = 1;
    float spacing = 0;
    int shown = 1;

    // The rows must be in order of pos_x, since the first and last give the average distance. For
    // x of 100, 300 and 500 and a view of 660, that distance is 200; 660 / 200 rounds to 3 places
    // of 220 and a scale of 1.1. The level at 300 then stands at 200 * 1.1 + 110 = 330.
    MapPlaces(const std::vector<const g_expedition_battle*>& rows, float view) {
        // Without rows or width the defaults stay, and a spacing of 0 tells placeAt and scrollTo
        // that there is nothing to measure.
        if (rows.empty() || view <= 0) return;
        first = rows.front()->pos_x;
        // A single level counts as one place as wide as the view.
        const float designed = rows.size() > 1 ? (rows.back()->pos_x - first) / float(rows.size() - 1) : view;
        shown = std::max(1, static_cast<int>(std::lround(view / std::max(designed, 1.0f))));
        spacing = view / static_cast<float>(shown);
        scale = rows.size() > 1 ? spacing / designed : 1;
    }

    /// The middle of the place of a level at this x of the table.
    float x(float posX) const { return (posX - first) * scale + spacing / 2; }
    // Levels stand in the middle of their places, so cutting off the fraction finds the right one:
    // 330 / 220 is 1.5, which is place 1.
    int placeAt(float x) const { return spacing > 0 ? static_cast<int>(x / spacing) : 0; }
};

std::vector<const g_expedition_battle*> rowsOf(E_g_expedition_battle_type kind) {
    std::vector<const g_expedition_battle*> rows;
    // Table order is kept, and it matters: it becomes the order of levels_, whose neighbours are
    // joined by paths.
    for (const g_expedition_battle& row : g_expedition_battle_k) {
        if (row.type == kind) rows.push_back(&row);
    }
    return rows;
}

// The map window. onCreate fills the fixed parts, subscribes to the run and calls Refresh, which
// starts build to lay out the levels over several frames. While the window is open, update polls
// what no event announces, such as the reset timer running out. A new run goes through
// Event_Reset, which takes the old map down before Refresh builds the next.
class UI_Expedition final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Resources", resources_);
        f.field("_curExpeditionCount", curExpeditionCount_);
        f.field("m_ScrollRect", scrollRect_);
        f.field("m_LargeLevel", largeLevel_);
        f.field("m_SmallLevel", smallLevel_);
        f.field("m_Line", line_);
        f.field("m_Grid", grid_);
        f.field("m_Grid_Line", gridLine_);
        f.field("easyTitle", easyTitle_);
        f.field("hardTitle", hardTitle_);
        f.field("hardLevelBottomBg", hardLevelBottomBg_);
        f.field("expdition", hardLevelUpBg_);
        f.field("m_resetTime", resetTime_);
        f.field("m_BtnReset", btnReset_);
        f.field("m_TagHard", tagHard_);
        f.field("Effect", effect_);
        f.field("Double", double_);
        f.field("m_Content", content_);
        f.field("m_LevelRedDot", levelRedDot_);
        f.method("OnButtonReset", &UI_Expedition::OnButtonReset);
        f.method("OnButtonFinalBox", &UI_Expedition::OnButtonFinalBox);
    }

private:
    void onCreate() override {
        resources_->Add(E_g_res_type::money, true);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
        resetTime_->setText(StringUtil::ToLocal("ui_expedition_reset_time",
                                                TableUtil::GetGlobalVarInt(E_g_global_var::expedition_reset_time)));
        ExpeditionState& state = ExpeditionState::current();
        state.eventReset.subscribe(this, &UI_Expedition::Event_Reset);
        // Only the counter is renewed here, because each level has its own subscription to the
        // same event.
        state.eventUpdateInfo.subscribe(this, &UI_Expedition::RefreshCurLvInfo);
        double_->Initialized(E_g_activity_type::hero_expedition_double_activity);
        Refresh();
    }

    void update() override {
        const ExpeditionState& state = ExpeditionState::current();
        // Polled because taking the final box arrives through updateGet, which raises no event.
        effect_->setActive(state.isFinish() && state.CanGetFinal() &&
                           state.canGetRwd(true) == ExpeditionState::E_CanGetRwd::OK);
        const bool timedOut = state.resetTimer().isTimeout();
        // The button is touched only when the answer changes. canReset_ begins as true, so a timer
        // that has already run out leaves the button as the window came with it.
        if (timedOut == canReset_) return;
        canReset_ = timedOut;
        btnReset_->setInteractable(timedOut);
    }

    void Refresh() {
        const ExpeditionState& state = ExpeditionState::current();
        const bool isHard = state.type() == Kind::hard;
        hardLevelUpBg_->setActive(isHard);
        hardLevelBottomBg_->setActive(isHard);
        easyTitle_->setActive(!isHard);
        hardTitle_->setActive(isHard);
        if (const auto sheet = SpriteSet::find("expedition")) {
            tagHard_->setSprite(sheet->sprite(isHard ? "expedition_hard" : "expedition_easy"));
        }
        start(build(state.type()));
    }

    /// One step a frame: the nodes, then the paths and the count, then the scroll.
    Routine build(Kind kind) {
        const std::vector<const g_expedition_battle*> rows = rowsOf(kind);
        places_ = MapPlaces(rows, UiRect::of(*scrollRect_).width());
        float width = 0;
        for (const g_expedition_battle* row : rows) {
            const float x = places_.x(row->pos_x);
            // The content ends half a place beyond the furthest level, which completes that
            // level's place. Three places of 220 give 660.
            width = std::max(width, x + places_.spacing / 2);
            Level& level = addCell(*grid_, row->is_big == 1 ? *largeLevel_ : *smallLevel_);
            level.node().setName(std::to_string(row->index));
            UiRect::of(level).setAnchoredPosition({x, row->pos_y});
            level.Init(*row);
            levels_.emplace_back(&level);
        }
        UiRect::of(*content_).setSize(AxisX, width);
        co_await nextFrame();
        // Needs the finished list of levels and their positions; the counter after it takes its
        // total from the same list.
        layLines();
        RefreshCurLvInfo();
        levelRedDot_->Refresh();
        co_await nextFrame();
        // Comes last because it measures the content's width and asks the levels for their states,
        // both set in the first step.
        scrollToCurrent();
    }

    void layLines() {
        // Path n joins places n - 1 and n and belongs to the latter, so counting starts at 1 and
        // the first level has none.
        for (size_t place = 1; place < levels_.size(); ++place) {
            UI_Expedition_Line& line = addCell(*gridLine_, *line_);
            const auto number = static_cast<int>(place);
            line.node().setName(std::to_string(number));
            const Vec2 from = UiRect::of(*levels_[place - 1]).anchoredPosition();
            const Vec2 to = UiRect::of(*levels_[place]).anchoredPosition();
            UiRect::of(line).setAnchoredPosition((from + to) / 2.0f);
            line.node().setLocalEuler({0, 0, lineAngle(number, from.y, to.y)});
            // Lights the path at once, as the level already went through Init in the first step.
            levels_[place]->setLine(line);
        }
    }

    void RefreshCurLvInfo() {
        const ExpeditionState& state = ExpeditionState::current();
        const size_t count = levels_.size();
        // A finished run reports index 0, which would read as no progress. With 18 levels, index 5
        // shows 5/18 and a finished run 18/18.
        const size_t current = state.isFinish() ? count : state.index();
        curExpeditionCount_->setText(fmt::format("{}<size=24>/</size>{}", current, count));
    }

    void scrollToCurrent() {
        for (size_t place = 0; place < levels_.size(); ++place) {
            const auto kind = levels_[place]->levelType();
            // The first match wins, so a waiting box is shown ahead of the fight that follows it.
            // When neither exists, the map stays where it is.
            if (kind != Level::LevelType::RwdBox && kind != Level::LevelType::Fighting) continue;
            return scrollTo(place, scrollFor(place).value_or(scrollRect_->horizontalNormalizedPosition()));
        }
    }

    /// Scrolls near the position, to the nearest place that begins the view, and never so far that the level at the
    /// place of the list falls outside it.
    void scrollTo(size_t place, float position) {
        // The range is the hidden part of the content. Take 18 places of 220 with 3 in view: 3960
        // - 660 = 3300. For place 6 at 0.65, 0.65 * 3300 / 220 = 9.75 rounds to 10, is held to 4
        // through 6 so that the level stays in view, and becomes 6. The map goes to 6 * 220 / 3300
        // = 0.4.
        const float range = UiRect::of(*content_).width() - UiRect::of(*scrollRect_).width();
        // Content that fits the view has nowhere to scroll, and the divisions below need both
        // values above zero.
        if (range <= 0 || places_.spacing <= 0) return;
        const int level = places_.placeAt(UiRect::of(*levels_[place]).anchoredPosition().x);
        // The added half place absorbs rounding in the width: 3959.9 / 220 alone would be cut to
        // 17 places, not 18.
        const int last =
            std::max(places_.placeAt(UiRect::of(*content_).width() + places_.spacing / 2) - places_.shown, 0);
        int first = static_cast<int>(std::lround(position * range / places_.spacing));
        first = std::clamp(first, level - places_.shown + 1, level);
        first = std::clamp(first, 0, last);
        scrollRect_->setNormalizedPosition(AxisX, std::min(static_cast<float>(first) * places_.spacing / range, 1.0f));
    }

    void Event_Reset() {
        // Must come first: a build still waiting for its next frame would otherwise go on and lay
        // its paths over the new map.
        stopRoutines();
        for (const Ref<Level>& level : levels_) {
            if (level) level->node().destroy();
        }
        // build appends to this list, so levels left in it would be counted and joined again.
        levels_.clear();
        clearCells(*gridLine_, line_->node());
        Refresh();
    }

    void OnButtonReset() { UIWindowMgr::open("UI_ExpeditionSelectDiff"); }

    void OnButtonFinalBox() {
        const ExpeditionState& state = ExpeditionState::current();
        // The same test as for the effect in update(), so the box pays out just when it glows.
        // CanGetFinal() adds that no level's box may still be waiting. Otherwise the click opens
        // the box's window.
        if (state.isFinish() && state.CanGetFinal() && state.canGetRwd(true) == ExpeditionState::E_CanGetRwd::OK) {
            return state.getRwd(true,
                                whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards); })));
        }
        UIWindowMgr::open("UI_Expedition_FinalBox", ExpeditionFinalBoxData());
    }

    Ref<UI_PlayerState> resources_;
    Ref<UIText> curExpeditionCount_, resetTime_;
    Ref<ScrollView> scrollRect_;
    Ref<Level> largeLevel_, smallLevel_;
    Ref<UI_Expedition_Line> line_;
    Ref<Node> grid_, gridLine_, easyTitle_, hardTitle_, hardLevelBottomBg_, hardLevelUpBg_, effect_;
    Ref<Control> btnReset_;
    Ref<Image> tagHard_;
    Ref<UIDouble> double_;
    Ref<Node> content_;
    Ref<UI_Expedition_LevelRedDot> levelRedDot_;
    std::vector<Ref<Level>> levels_;
    // Holds no places until build measures the view; its spacing of 0 makes scrollTo return early.
    MapPlaces places_{{}, 0};
    bool canReset_ = true;
};
LEGIONS_COMPONENT(UI_Expedition);

}  // namespace
}  // namespace legions
