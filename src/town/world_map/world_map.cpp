/*
 * Runs the world map in one of two modes, the story's chapters or the siege war's cities. Creation
 * sorts the table's rows into open chapters, waiting chapters and cities, and must come before the
 * one Initialize call, which makes the list cells; a cell reaches back through `inst()` to make
 * its marker. In story mode `lateUpdate` moves waiting chapters into the list as they open. Camera
 * glides and list scrolls run as routines, and a new one stops the earlier one of its kind.
 */
#include "town/world_map/world_map.h"

#include <algorithm>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/graphics/texture.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world/drawing/material.h"
#include "engine/world/mesh_renderer.h"
#include "flow/game_flow.h"
#include "modes/modes_targets.h"
#include "modes/story/story_open_data.h"
#include "modes/story/story_state.h"
#include "player/functions/func_util.h"
#include "tables/rows.h"
#include "town/main_screen/ui_func_btn_group.h"
#include "town/world_map/world_map_info_cell.h"
#include "town/world_map/world_map_point.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/popups/ui_rule.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

Ref<WorldMap> instance;

// Null as well while there is no window manager, which `Front` takes for nothing in front.
Ref<Node> topWindow() {
    return UIWindowMgr::inst() ? UIWindowMgr::inst()->getTopWindow() : nullptr;
}

Ref<Node> topScene() {
    return UIWindowMgr::inst() ? UIWindowMgr::inst()->getTopScene() : nullptr;
}

/// What was in front when something began, or that nothing was.
class Front {
public:
    explicit Front(Ref<Node> node) : node_(std::move(node)), was_(static_cast<bool>(node_)) {}

    // `was_` keeps apart "nothing was in front" and "what was in front is gone". In the second
    // case `node_` is empty, and the test fails even if nothing is in front now.
    bool stillIs(const Ref<Node>& now) const { return was_ ? node_ && now == node_ : !now; }

private:
    Ref<Node> node_;
    bool was_;
};

std::shared_ptr<StoryBattleState> firstBattleOf(int64_t stageId) {
    for (const auto& [key, battle] : StoryState::current().storyBattleStates()) {
        if (battle->stage_id() == stageId) return battle;
    }
    return nullptr;
}

}  // namespace

LEGIONS_COMPONENT(WorldMap);

// A chapter without any battle counts as locked.
bool WorldMap::StoryBattleInfo::isLock() const {
    return !s || s->isLock();
}

bool WorldMap::StoryBattleInfo::isOpen() const {
    return PlayerState::current().isEnoughPlayerLevel(b->need_player_level) && !isLock();
}

Ref<WorldMap> WorldMap::inst() {
    return instance;
}

void WorldMap::describe(Fields& f) {
    f.field("m_EventPanel", eventPanel_);
    f.field("m_CloseBtn", closeBtn_);
    f.field("m_xMin", xMin_);
    f.field("m_xMan", xMax_);
    f.field("m_zMin", zMin_);
    f.field("m_zMax", zMax_);
    f.field("m_Camera_AxisYaw", cameraAxisYaw_);
    f.field("m_Camera_DistMax", cameraDistMax_);
    f.field("m_Right", list_);
    f.field("topBar", topBar_);
    f.field("m_RightTitle", rightTitle_);
    f.field("m_scrollbar", scrollbar_);
    f.field("m_Parent", parent_);
    f.field("infoCell", infoCell_);
    f.field("m_Point", point_);
    f.field("m_Rule", rule_);
    f.field("m_Mr", mr_);
    f.field("BottomBtnGroup", bottomBtnGroup_);
    f.method("close", &WorldMap::close);
    f.method("OnClickRule", &WorldMap::OnClickRule);
}

// `instance` and the camera must be there before the Initialize calls, since the cells and markers
// made there use both.
void WorldMap::onCreate() {
    instance = this;
    sortRows();
    closeBtn_->setName(kCloseButtonName);
    camera_ = &Node::create("WorldMap_Camera").add<WorldMap_Camera>();
    camera_->init({{xMin_, zMin_}, {xMax_, zMax_}, cameraAxisYaw_, cameraDistMax_});
    UISoundMgr::Play(UISoundMgr::PlayType::Music, "BGM_World", true);
}

void WorldMap::sortRows() {
    for (const g_world_map& row : g_world_map_k) {
        if (row.type == E_g_world_map_type::city) siegeCombats_.push_back(&row);
        if (row.type != E_g_world_map_type::story_stage) continue;
        // The battle is looked up once, here. Its lock and the player's level are read anew at
        // each `isOpen`, so a waiting chapter can open later.
        const StoryBattleInfo entry{&row, &g_story_stage_k.at(row.value0), firstBattleOf(row.value0)};
        (entry.isOpen() ? stages_ : prepareOpenStage_).push_back(entry);
        // The highest id among the locked rows, whatever the table's order. A chapter held back by
        // the level alone also waits, but is not counted here.
        if (entry.isLock()) lastGuidID_ = std::max<int>(lastGuidID_, row.id);
    }
}

void WorldMap::InitializeWorldMap() {
    rule_->setActive(false);
    rightTitle_->setText("ui_world_map_title");
    bottomBtnGroup_->Initialize(E_g_function_button_group::worldmap_bottom);
    // `addStage` appends to `stages_`, so the loop walks the list taken out of it while the
    // emptied one fills again. Looping over `stages_` itself would grow the vector under its own
    // iterators.
    for (const StoryBattleInfo& entry : std::exchange(stages_, {})) addStage(entry);
    // The mask is that of the last open chapter in table order.
    showMask(stages_.empty() ? "" : stages_.back().b->current_mask_name);
    centreOnProgress();
}

void WorldMap::InitializeSiegeCombat() {
    // Set before any cell is made: each cell reads the mode in its `Initialize` to choose between
    // chapter and city.
    isSiegeCombat_ = true;
    rightTitle_->setText("ui_world_map_SiegeCombat_title");
    showMask("9");
    for (const g_world_map* row : siegeCombats_) cells_.emplace_back(&CreateOneCell(*row));
    if (cells_.empty()) return;
    // The callback is empty, so the glide ends without choosing a city. `cells_` is filled in the
    // order of `siegeCombats_`, so both fronts are the same city.
    playerTeleportToPoint(pointOf(*siegeCombats_.front()), {});
    cells_.front()->showArrow(true);
}

WorldMap_InfoCell& WorldMap::CreateOneCell(const g_world_map& row) {
    WorldMap_InfoCell& cell = addCell(*parent_, *infoCell_);
    cell.Initialize(row);
    return cell;
}

WorldMap_Point& WorldMap::addPoint() {
    return addCell(*point_->node().parent(), *point_);
}

void WorldMap::addStage(const StoryBattleInfo& entry) {
    stages_.push_back(entry);
    // The cell's node is named after the chapter's id, by which a forced guide finds it.
    CreateOneCell(*entry.m).node().setName(forceGuide::getName_Story_Stage(entry.m->value0));
}

void WorldMap::showMask(const std::string& maskName) {
    // A mask that is not found leaves the present one in place.
    if (auto mask = Assets::find<Texture>("UI/WorldMap/WorldMap_MapMask_" + maskName)) {
        mr_->ownMaterial()->set("_Mask", std::move(mask));
    }
}

void WorldMap::centreOnProgress() {
    const g_story_stage* latest = nullptr;
    for (const auto& [id, chapter] : StoryState::current().storyStageStates()) {
        // Later chapters overwrite earlier ones, so the last one in iteration order with at least
        // one normal star wins.
        if (chapter->curNormalStar() > 0) latest = &chapter->stage();
    }
    // Compares addresses, so both sides must point into the same table. With no star anywhere
    // `latest` is null, which matches no entry, and the list and the camera stay where they are.
    const auto entry = std::ranges::find(stages_, latest, &StoryBattleInfo::b);
    if (entry == stages_.end()) return;
    // The chapter's id serves as its list position, which holds while the ids count from 1 in list
    // order.
    ScrollRectCellMoveToCenter(static_cast<int>(entry->m->value0), 0);
    moveToCamera(*entry->m);
}

void WorldMap::lateUpdate() {
    if (isSiegeCombat_) return;
    for (auto entry = prepareOpenStage_.begin(); entry != prepareOpenStage_.end();) {
        if (entry->isOpen()) {
            // The entry is copied into `stages_` before it is erased here; `erase` returns the
            // next one, so none is skipped.
            addStage(*entry);
            entry = prepareOpenStage_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void WorldMap::close() {
    // Ends a glide still under way, so its callback cannot run during the return. The routine
    // would have hidden the panel itself, hence the next line.
    stopRoutines();
    eventPanel_->setActive(false);
    GameFlow::inst().enterHomeTown();
}

Vec2 WorldMap::pointOf(const g_world_map& row) {
    return {row.spawn_pos_x, row.spawn_pos_z};
}

/// The view opens with the row's pin in the middle of the map that the bars and the campaign's list leave in sight,
/// then moves as little as it takes for every chapter's pin to stand whole there, where they all fit: a pin cut under
/// the list or the title bar reads as a chapter that is not there.
void WorldMap::moveToCamera(const g_world_map& row) {
    // Jumps to the row first, so that the pins are measured from a known view. The layout is then
    // flushed, because the bounds read below must be current.
    camera_->moveTo(pointOf(row), 0, true);
    Layout::flush();
    const Rect sight = mapInSight();
    std::optional<Rect> pin, pins;
    for (const Node* child : point_->node().parent()->children()) {
        const Ref<WorldMap_Point> point = child->find<WorldMap_Point>();
        const std::optional<Rect> drawn = point && child->activeSelf() ? point->drawnPin() : std::nullopt;
        if (!drawn) continue;
        if (point->isOf(row)) pin = drawn;
        pins = pins ? bothOf(*pins, *drawn) : *drawn;
    }
    if (!pin) return;
    const Vec2 toTheMiddle = sight.center() - pin->center();
    const Rect all{pins->x + toTheMiddle.x, pins->y + toTheMiddle.y, pins->width, pins->height};
    // Say the sight spans x 0 to 700, the row's pin has its centre at 480 and all pins span 100 to
    // 500. Centring moves by -130 and puts the pins at -30 to 370; the least move back is 30, so
    // the shift is -100 and the pins span 0 to 400.
    const Vec2 shift = toTheMiddle + Vec2(leastMoveInto(all.x, all.width, sight.x, sight.width),
                                          leastMoveInto(all.y, all.height, sight.y, sight.height));
    const Vec2 middle = Screen::size() / 2.0f;
    // To shift the pins on the screen, the camera goes the opposite way over the ground, hence the
    // ground at the middle minus the ground at the shifted point.
    const Vec3 by = camera_->groundAt(middle) - camera_->groundAt(middle + shift);
    const Vec3 focus = camera_->node().position() + by;
    // Still held within the map's limits, so near an edge the view may stop short of the wanted
    // shift.
    camera_->moveTo({focus.x, focus.z}, 0, true);
}

// Screen y grows upwards, so the title bar limits by its lower edge and the buttons by their upper
// one. A missing panel, or a hidden list, gives way to the screen's edge.
Rect WorldMap::mapInSight() const {
    const Vec2 screen = Screen::size();
    const float right = list_ && list_->activeInTree() ? UiRect::of(*list_).worldBounds().x : screen.x;
    const float top = topBar_ ? UiRect::of(*topBar_).worldBounds().y : screen.y;
    const float bottom = bottomBtnGroup_ ? UiRect::of(bottomBtnGroup_->node()).worldBounds().yMax() : 0;
    return {0, bottom, right, std::max(top - bottom, 0.0f)};
}

Rect WorldMap::bothOf(const Rect& a, const Rect& b) {
    const Vec2 low = glm::min(a.min(), b.min());
    const Vec2 high = glm::max(a.max(), b.max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

float WorldMap::leastMoveInto(float from, float length, float roomFrom, float room) {
    // Besides leaving a too long span alone, this keeps the lower limit of the clamp from
    // exceeding the upper one. For a span of 650 to 750 in a room of 0 to 700 the limits are -650
    // and -50, and the result is -50.
    if (length > room) return 0;
    return std::clamp(0.0f, roomFrom - from, roomFrom + room - (from + length));
}

void WorldMap::playerTeleportToPoint(Vec2 to, std::function<void()> cb, float waitDur, float dur) {
    eventPanel_->setActive(true);
    // The stopped routine never reaches its callback, which is how a new move drops the old one's.
    move_.stop();
    move_ = start(moveRoutine(to, std::move(cb), waitDur, dur));
}

Routine WorldMap::moveRoutine(Vec2 to, std::function<void()> cb, float waitDur, float dur) {
    const Front window(topWindow());
    // A restart empties the interface at once, and this map lives on until the town replaces it.
    const Front scene(topScene());
    co_await seconds(waitDur);
    co_await camera_->moveTo(to, dur, true);
    // The map is freed even when the callback is dropped, and before it runs.
    eventPanel_->setActive(false);
    if (cb && window.stillIs(topWindow()) && scene.stillIs(topScene())) cb();
}

void WorldMap::ScrollRectCellMoveToCenter(int index, float dur) {
    scroll_.stop();
    scroll_ = start(scrollRoutine(index, dur));
}

Routine WorldMap::scrollRoutine(int index, float dur) {
    UiRect& content = scrollbar_->content();
    killTweens(content, true);
    // Gives cells added just before the call a frame to count in the content's height.
    co_await nextFrame();
    const int count = static_cast<int>(isSiegeCombat_ ? siegeCombats_.size() : stages_.size());
    const float end = std::max(content.height() - scrollbar_->viewport().height(), 0.0f);
    const float middle = parent_->get<Grid>().cellSize().y * static_cast<float>(index - 3);
    // Leaves two entries above the chosen one. With 10 entries of height 100, positions up to 3
    // scroll to 0, 4 to 6 scroll to 100, 200 and 300, and from 7 on the list goes to its end. A
    // list that fits its viewport has its end at 0.
    tweenAnchoredPosition(content, AxisY, index < 4 ? 0 : index < count - 3 ? middle : end, dur);
}

// A click in the list arrives here after its glide, a tap on a marker at once.
void WorldMap::OpenWindows(const g_world_map& row) {
    const g_story_stage& stage = g_story_stage_k.at(row.value0);
    if (!PlayerState::current().isEnoughPlayerLevel(stage.need_player_level)) {
        return UIDlgMgr::showMessage("ui_battleInfo_stage_isLock");
    }
    UIWindowMgr::open("UI_Story_Battle", StoryStageParam(stage.id));
}

void WorldMap::OnPointClickCity(uint16_t rowId) {
    if (!isSiegeCombat_) return logError("OnPointClickCity error");
    // An id that belongs to no cell hides the buttons of every city.
    for (const auto& cell : cells_) cell->OnPointClickCity(rowId);
}

void WorldMap::OnClickRule() {
    UIWindowMgr::open("UI_Rule", Ruledata("WorldMap_SiegeCombat_Title", "WorldMap_SiegeCombat_Desc"));
}

void WorldMap::openRob() {
    FuncUtil::OpenWindowByFunctionType(E_g_function::rob);
}

}  // namespace legions
