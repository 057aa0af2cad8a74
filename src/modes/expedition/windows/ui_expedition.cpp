// The expedition's map: the levels of the run's difficulty, joined by paths, with the final box and the reset.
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

/// Room on the map beyond the last level.
constexpr float endMargin = 150;

const FunctionRoute route(E_g_function::expedition, "UI_Expedition");

/// How a path between two levels is turned: up or down the map, and level every sixth.
float lineAngle(int number, float fromY, float toY) {
    if (number % 6 == 0 || fromY == toY) return 0;
    return fromY < toY ? 36 : -36;
}

/// Where the map scrolls to show the level at this place of the list; none to leave it.
std::optional<float> scrollFor(size_t place) {
    if (place >= 12) return 1.0f;
    if (place >= 6) return 0.65f;
    return std::nullopt;
}

class UI_Expedition final : public Component {
public:
    void describe(Fields& f) override {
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
        resetTime_->setText(StringUtil::ToLocal("ui_expedition_reset_time",
                                                TableUtil::GetGlobalVarInt(E_g_global_var::expedition_reset_time)));
        ExpeditionState& state = ExpeditionState::current();
        state.eventReset.subscribe(this, &UI_Expedition::Event_Reset);
        state.eventUpdateInfo.subscribe(this, &UI_Expedition::RefreshCurLvInfo);
        double_->Initialized(E_g_activity_type::hero_expedition_double_activity);
        Refresh();
    }

    void update() override {
        const ExpeditionState& state = ExpeditionState::current();
        effect_->setActive(state.isFinish() && state.CanGetFinal() &&
                           state.canGetRwd(true) == ExpeditionState::E_CanGetRwd::OK);
        const bool timedOut = state.resetTimer().isTimeout();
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
        float width = 0;
        for (const g_expedition_battle& row : g_expedition_battle_k) {
            if (row.type != kind) continue;
            width = std::max(width, row.pos_x + endMargin);
            Level& level = addCell(*grid_, row.is_big == 1 ? *largeLevel_ : *smallLevel_);
            level.node().setName(std::to_string(row.index));
            UiRect::of(level).setAnchoredPosition({row.pos_x, row.pos_y});
            level.Init(row);
            levels_.emplace_back(&level);
        }
        UiRect::of(*content_).setSize(AxisX, width);
        co_await nextFrame();
        layLines();
        RefreshCurLvInfo();
        levelRedDot_->Refresh();
        co_await nextFrame();
        scrollToCurrent();
    }

    void layLines() {
        for (size_t place = 1; place < levels_.size(); ++place) {
            UI_Expedition_Line& line = addCell(*gridLine_, *line_);
            const auto number = static_cast<int>(place);
            line.node().setName(std::to_string(number));
            const Vec2 from = UiRect::of(*levels_[place - 1]).anchoredPosition();
            const Vec2 to = UiRect::of(*levels_[place]).anchoredPosition();
            UiRect::of(line).setAnchoredPosition((from + to) / 2.0f);
            line.node().setLocalEuler({0, 0, lineAngle(number, from.y, to.y)});
            levels_[place]->setLine(line);
        }
    }

    void RefreshCurLvInfo() {
        const ExpeditionState& state = ExpeditionState::current();
        const size_t count = levels_.size();
        const size_t current = state.isFinish() ? count : state.index();
        curExpeditionCount_->setText(fmt::format("{}<size=24>/</size>{}", current, count));
    }

    void scrollToCurrent() {
        for (size_t place = 0; place < levels_.size(); ++place) {
            const auto kind = levels_[place]->levelType();
            if (kind != Level::LevelType::RwdBox && kind != Level::LevelType::Fighting) continue;
            if (const auto position = scrollFor(place)) scrollRect_->setNormalizedPosition(AxisX, *position);
            return;
        }
    }

    void Event_Reset() {
        stopRoutines();
        for (const Ref<Level>& level : levels_) {
            if (level) level->node().destroy();
        }
        levels_.clear();
        clearCells(*gridLine_, line_->node());
        Refresh();
    }

    void OnButtonReset() { UIWindowMgr::open("UI_ExpeditionSelectDiff"); }

    void OnButtonFinalBox() {
        const ExpeditionState& state = ExpeditionState::current();
        if (state.isFinish() && state.CanGetFinal() && state.canGetRwd(true) == ExpeditionState::E_CanGetRwd::OK) {
            return state.getRwd(true,
                                whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards); })));
        }
        UIWindowMgr::open("UI_Expedition_FinalBox", ExpeditionFinalBoxData());
    }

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
    bool canReset_ = true;
};
LEGIONS_COMPONENT(UI_Expedition);

}  // namespace
}  // namespace legions
