// The alliance maze itself: a board of the round's cells, of which only eight rows of cells exist and follow the
// scroll, the time bar cut into the clear-time tiers, the bosses slain and, once cleared, the MVP.
#include <map>

#include "alliance/activities/maze/maze_board.h"
#include "alliance/activities/maze/maze_home.h"
#include "alliance/activities/maze/maze_targets.h"
#include "alliance/activities/maze/windows/maze_effects.h"
#include "alliance/activities/maze/windows/maze_window_data.h"
#include "alliance/economy/economy_hints.h"
#include "alliance/economy/economy_routes.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_player_state.h"
#include "resources/loaders/graphic_loaders.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

using PointType = AllianceMazeState::PointType;

void openMaze() {
    const std::shared_ptr<AllianceMazeState> maze = mazeOf(PlayerState::current());
    // Without a maze the alliance has not been told of one yet: to the player it is as closed.
    if (!maze || maze->Map() == 0) return UIDlgMgr::showMessage("UI_Alliance_Maze_NotOpen");
    UIWindowMgr::open("UI_Alliance_Maze");
}
const AllianceRoute route(E_g_function::alliance_maze, &openMaze, true);

class UI_Alliance_Maze;

/// One pooled cell of the board, showing whichever point the scroll gives it, with the glow that its point has.
class UI_Alliance_Maze_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Center", center_);
        f.field("m_Effect", m_Effect);
        f.field("m_UnknownNormalSprite", unknownNormal_);
        f.field("m_FinishNormalSprite", finishNormal_);
        f.field("m_UnknownBossSprite", unknownBoss_);
        f.field("m_FinishBossSprite", finishBoss_);
        f.field("m_FinishColor", finishColor_);
        f.field("m_VisibleColor", visibleColor_);
        f.method("OnClick", &UI_Alliance_Maze_Cell::OnClick);
    }

    void Init(const std::shared_ptr<AllianceMazeState>& maze, UI_Alliance_Maze& window,
              UI_Alliance_Maze_Effect_Mgr& effects, const g_alliance_maze_map& cell,
              std::function<void()> pointChanged) {
        ams_ = maze;
        window_ = &window;
        effects_ = &effects;
        m_ = &cell;
        pointChanged_ = std::move(pointChanged);
        subscription_ = std::make_unique<Owner>();
        mp_ = maze->getPoint(cell.index);
        if (mp_) mp_->UpdateEvent.subscribe(subscription_.get(), [this] { pointChanged_(); });
        node().setName("cell_" + std::to_string(cell.index));
        m_Effect->node().setName(node().name() + "_glow");
        Initialize();
    }

    void Initialize() {
        const std::shared_ptr<AllianceMazeState> maze = ams_.lock();
        if (!maze || !m_) return;
        const PointType type = maze->getPointType(*m_);
        center_->node().setActive(type != PointType::obstacles);
        const bool known = type != PointType::unknown_normal && type != PointType::unknown_boss;
        const Color colour = known ? finishColor_ : visibleColor_;
        if (isBossType(type)) {
            SetBossCenter(known ? finishBoss_ : unknownBoss_, colour);
        } else if (type != PointType::obstacles) {
            SetNormalCenter(known ? finishNormal_ : unknownNormal_, colour);
        }
        UpdateEffect(type);
    }

    const g_alliance_maze_map* cell() const { return m_; }

private:
    void SetNormalCenter(const std::shared_ptr<Sprite>& sprite, Color colour) {
        center_->setSprite(sprite);
        center_->setColor(colour);
        UiRect::of(node()).setSize({65, 65});
    }

    /// A boss's picture on its first cell covers its two by two cells.
    void SetBossCenter(const std::shared_ptr<Sprite>& sprite, Color colour) {
        center_->setSprite(sprite);
        center_->setColor(colour);
        UiRect::of(node()).setSize({145, 145});
    }

    /// A point that opens while the board is hidden plays its burst when the board is seen again.
    void UpdateEffect(PointType type) {
        type_ = type;
        if (!effects_) return;
        const bool notFought = mp_ && mp_->CurrentHp() == 0;
        effects_->DepriveEffect(effect_);
        effect_ = effects_->GetEffect(type, notFought);
        texture_ = effect_ ? effect_->texture() : nullptr;
        if (!isOpen_ && texture_ && isHidden()) {
            isNeedPlayEffect_ = true;
        } else {
            SetTexture();
        }
        isOpen_ = texture_ != nullptr;
    }

    void SetTexture() {
        stopRoutines();
        releaseBurst();
        SetEffectPos();
        m_Effect->setTexture(texture_);
        m_Effect->setColor(Color(1, 1, 1, 1));
        m_Effect->setActive(texture_ != nullptr);
    }

public:
    /// The board is seen again, the cell shown or its window no longer covered: an opening owed plays now.
    void OnSeenAgain() {
        if (isHidden()) return;
        if (std::exchange(isNeedPlayEffect_, false) && texture_)
            start([this]() -> Routine { return doUpdateEffect(); });
    }

    /// A window covers the board: what it shows stands still until it is seen again.
    void OnCovered() {
        if (m_Effect) SetTexture();
    }

private:
    /// Switched off with the board, or drawn by no canvas while a window covers the board.
    bool isHidden() const;

    void onEnable() override {
        isOnDisable_ = false;
        OnSeenAgain();
    }

    void onDisable() override {
        isOnDisable_ = true;
        OnCovered();
    }

    void onDestroy() override {
        subscription_.reset();
        // The glow lives among the board's glows, outside the cell.
        if (m_Effect) m_Effect->node().destroy();
        if (!effects_) return;
        effects_->DepriveEffect(effect_);
        releaseBurst();
    }

    /// Half a second of the burst alone, on an image of its own over the glow; then the steady glow beneath it, until
    /// the burst has played out a second later.
    Routine doUpdateEffect() {
        m_Effect->setActive(true);
        releaseBurst();
        SetEffectPos();
        img_ = &copyOf(*m_Effect, &m_Effect->node());
        img_->node().setName("burst");
        UiRect& rect = UiRect::of(img_->node());
        rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.setAnchoredPosition({0, 0});
        Color hidden = m_Effect->color();
        hidden.a = 0;
        m_Effect->setColor(hidden);
        burst_ = effects_ ? effects_->GetOpenEffect(type_) : nullptr;
        img_->setTexture(burst_ ? burst_->texture() : nullptr);
        co_await seconds(0.5);
        m_Effect->setTexture(texture_);
        m_Effect->setColor(Color(1, 1, 1, 1));
        co_await seconds(1);
        releaseBurst();
    }

    /// Centres the glow on the cell, among the board's other glows of the same texture.
    void SetEffectPos();

    /// Unlike the steady glows, a burst is let go once it has played, or cut short.
    void releaseBurst() {
        // At once: the next burst copies the glow, which must not carry this one along.
        if (img_) std::exchange(img_, nullptr)->node().destroyNow();
        if (effects_) effects_->DepriveEffect(std::exchange(burst_, nullptr));
    }

    void OnClick() {
        const std::shared_ptr<AllianceMazeState> maze = ams_.lock();
        if (!maze || !m_) return;
        const g_alliance_maze_map& target = mazeTapTarget(*maze, *m_);
        if (isFightable(maze->getPointType(target)))
            UIWindowMgr::open("UI_Alliance_Maze_Battle", UI_Alliance_Maze_BattleData(target));
    }

    Ref<Image> center_;
    Ref<TextureImage> m_Effect;
    std::shared_ptr<Sprite> unknownNormal_, finishNormal_, unknownBoss_, finishBoss_;
    Color finishColor_ = Color::fromBytes(255, 255, 255, 255);
    Color visibleColor_ = Color::fromBytes(111, 111, 111, 255);
    std::weak_ptr<AllianceMazeState> ams_;
    Ref<UI_Alliance_Maze> window_;
    Ref<UI_Alliance_Maze_Effect_Mgr> effects_;
    const g_alliance_maze_map* m_ = nullptr;
    MazePointPtr mp_;
    std::unique_ptr<Owner> subscription_;
    std::function<void()> pointChanged_;
    PointType type_ = PointType::obstacles;
    UI_Alliance_Maze_Effect* effect_ = nullptr;
    UI_Alliance_Maze_Effect* burst_ = nullptr;
    /// The image that shows the burst while it plays.
    Ref<TextureImage> img_;
    std::shared_ptr<RenderTexture> texture_;
    bool isOpen_ = true;
    bool isNeedPlayEffect_ = false;
    bool isOnDisable_ = false;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Cell);

/// The board, its time bar, the bosses slain and the MVP, all read from the alliance's maze.
class UI_Alliance_Maze final : public Component {
public:
    /// Where the images of one glow go: a container of the board's size, made at its first use. The containers stand
    /// right behind the cells, whose pictures a glow in front would wash out.
    Node& GetEffectRT(const std::shared_ptr<RenderTexture>& texture) {
        const auto found = effectsMap_.find(texture.get());
        if (found != effectsMap_.end() && found->second) return *found->second;
        Node& container = Node::create(texture->name() + "_" + std::to_string(effectsMap_.size()), board_.get());
        UiRect& rect = UiRect::of(container);
        rect.setAnchors({0, 1}, {0, 1});
        rect.setPivot({0, 1});
        rect.setAnchoredPosition({0, 0});
        rect.setSize(UiRect::of(*board_).size());
        container.setSiblingIndex(picture_->node().siblingIndex() + 1);
        effectsMap_[texture.get()] = &container;
        return container;
    }

    void describe(Fields& f) override {
        f.field("padding", padding_);
        f.field("cellSize", cellSize_);
        f.field("spacing", spacing_);
        f.field("m_cell", cell_);
        f.field("m_bg", board_);
        f.field("m_Scroll", scroll_);
        f.field("m_ResidueText", residue_);
        f.field("m_MaskBar", mask_);
        f.field("m_BossInfoGo", bossPanel_);
        f.field("m_MvpGo", mvpPanel_);
        f.field("m_MvpPlayer", mvpHead_);
        f.field("m_MvpPlayerName", mvpName_);
        f.field("m_MvpPlayerName1", mvpName1_);
        f.field("m_Release", release_);
        f.field("m_BossInfo", bossMarks_);
        f.field("m_MapBg", picture_);
        f.field("m_TopBg", topBg_);
        f.field("m_MaskBarCopy", maskCopy_);
        f.field("m_Bars", bars_);
        f.field("m_Lines", lines_);
        f.field("m_Texts", tierTexts_);
        f.field("m_Res", resources_);
        f.field("RwdHSHandler", rewardDot_);
        f.field("m_EffectMgr", m_EffectMgr);
        f.method("OnOpen", &UI_Alliance_Maze::OnOpen);
        f.method("OnButtonRule", &UI_Alliance_Maze::OnButtonRule);
        f.method("OnClickRewardBtn", &UI_Alliance_Maze::OnClickRewardBtn);
        f.method("OnClickMembersBtn", &UI_Alliance_Maze::OnClickMembersBtn);
    }

    /// Whether the board is on the screen: switched on, and its canvas drawn.
    bool isDrawn() const {
        const Ref<Canvas> canvas = node().findUp<Canvas>();
        return node().activeInTree() && (!canvas || canvas->isShown());
    }

private:
    void onCreate() override {
        cell_->node().setActive(false);
        resources_->Add(NumberType::maze, true);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
    }

    // The glows live outside the window, and come and go with it.
    void onEnable() override {
        if (m_EffectMgr) m_EffectMgr->setFilming(true);
    }
    void onDisable() override {
        drawn_ = false;
        if (m_EffectMgr) m_EffectMgr->setFilming(false);
    }
    void onDestroy() override {
        if (m_EffectMgr) m_EffectMgr->node().destroy();
    }

    void OnOpen() {
        state_ = mazeOf(PlayerState::current());
        if (!state_) return;
        state_->resetEvent.subscribe(this, [this] { rebuild(); });
        state_->UpdateEvent.subscribe(this, [this] {
            UpdatBossInfo();
            UpdateMVP();
            updateCells();
        });
        scroll_->onValueChanged.subscribe(this, [this](Vec2) { OnValueChanged(); });
        if (const auto activity = ActivityHint::current()) {
            const auto& items = activity->ActivityItemHints();
            if (items.contains(E_g_function::alliance_maze))
                rewardDot_->ListenHint(items.at(E_g_function::alliance_maze));
        }
        build();
    }

    void build() {
        InitData();
        hideTiers();
        InitCell();
        UpdatBossInfo();
        UpdateMVP();
        InitForceGuide();
    }

    /// A new round, perhaps on another map: the board is built again from nothing.
    void rebuild() {
        for (const Ref<UI_Alliance_Maze_Cell>& cell : cells_)
            if (cell) cell->node().destroy();
        cells_.clear();
        extents_ = {};
        tiersWidth_ = -1;
        build();
    }

    /// The tiers are laid along the bar once the layout has given its length, which the first frame is drawn before.
    void hideTiers() {
        for (const auto* parts : {&bars_, &lines_, &tierTexts_})
            for (const Ref<Node>& part : *parts) part->setActive(false);
    }

    /// The tiers of the map's clear-time rewards along the bar: the first at its right end, the last at its left, each
    /// with a divider at its right edge and its time limit above it.
    void layTiers() {
        std::vector<const g_alliance_maze_map_reward*> tiers;
        float total = 0;
        for (const g_alliance_maze_map_reward& tier : g_alliance_maze_map_reward_k) {
            if (tier.map_id != state_->Map() || tier.need_time_end == 0) continue;
            tiers.push_back(&tier);
            total += static_cast<float>(tier.need_time_end - tier.need_time_start);
        }
        UiRect& copy = UiRect::of(*maskCopy_);
        copy.setAnchoredPosition(UiRect::of(*mask_).anchoredPosition());
        copy.setSize({mask_width_, UiRect::of(*mask_).height()});
        float right = mask_width_;
        for (size_t i = 0; i < bars_.size() && i < lines_.size(); ++i) {
            const bool shown = i < tiers.size() && total > 0;
            bars_[i]->setActive(shown);
            lines_[i]->setActive(shown);
            if (i < tierTexts_.size()) tierTexts_[i]->setActive(shown);
            if (!shown) continue;
            const float width =
                mask_width_ * static_cast<float>(tiers[i]->need_time_end - tiers[i]->need_time_start) / total;
            UiRect::of(*lines_[i]).setAnchoredPosition({right, 0});
            right -= width;
            UiRect::of(*bars_[i]).setAnchoredPosition({right, 0});
            UiRect::of(*bars_[i]).setWidth(width);
            if (i < tierTexts_.size()) showTierText(*tierTexts_[i], *tiers[i], right + width / 2);
        }
    }

    /// A tier's label names the days within which the maze must be cleared to earn it.
    static void showTierText(Node& label, const g_alliance_maze_map_reward& tier, float centre) {
        UiRect::of(label).setPivot({0.5f, 0.5f});
        UiRect::of(label).setAnchoredPosition({centre, 0});
        const uint32_t days = (tier.need_time_end + 86399) / 86400;
        label.get<UIText>().setPlainText(StringUtil::ToLocal("UI_Alliance_Maze_Tier_Days", days));
    }

    void InitData() {
        mask_->setActive(true);
        mvpPanel_->setActive(false);
        mvpName1_->node().parent()->setActive(false);
        bossPanel_->setActive(true);
        picture_->SetPath("UI/Maze/Map/" + std::to_string(state_->Map()));
        extents_ = mazeExtents(state_->Map());
        UiRect& board = UiRect::of(*board_);
        const float columns = extents_.empty() ? 0 : static_cast<float>(extents_.maxY + 1);
        const float rows = extents_.empty() ? 0 : static_cast<float>(extents_.maxX + 1);
        board.setSize({columns * cellSize_.y + padding_.x + padding_.y + (columns - 1) * spacing_.y,
                       rows * cellSize_.x + padding_.z + padding_.w + (rows - 1) * spacing_.x});
        for (const auto& [texture, container] : effectsMap_)
            if (container) UiRect::of(*container).setSize(board.size());
        placeTopFrame();
    }

    /// The frame along the board's top, in front of the cells, moving with the board.
    void placeTopFrame() {
        UiRect& frame = UiRect::of(*topBg_);
        frame.setAnchors({0, 1}, {0, 1});
        frame.setPivot({0, 1});
        frame.setAnchoredPosition(m_TopBgAnchoredPosition_);
        frame.setWidth(std::max(0.0f, UiRect::of(*board_).width() - 2 * kTopFrameInset));
    }

    Vec2 slotOf(uint32_t x, uint32_t y) const {
        return {static_cast<float>(y) * (cellSize_.y + spacing_.y) + padding_.x,
                -static_cast<float>(x) * (cellSize_.x + spacing_.x) - padding_.z};
    }

    /// Makes the pool: eight rows of cells, or the whole of a shorter map.
    void InitCell() {
        topIndex_ = -1;
        picture_->node().moveToFirst();
        topBg_->moveToLast();
        if (extents_.empty()) return;
        const auto [first, last] = mazePooledRows(0, extents_);
        for (uint32_t x = first; x <= last; ++x)
            for (uint32_t y = extents_.minY; y <= extents_.maxY; ++y) CreateCell(x, y);
        OnValueChanged();
    }

    void CreateCell(uint32_t x, uint32_t y) {
        auto& cell = copyOf(*cell_, board_.get());
        cell.node().setActive(true);
        UiRect& rect = UiRect::of(cell.node());
        rect.setAnchors({0, 1}, {0, 1});
        rect.setPivot({0, 1});
        cells_.emplace_back(&cell);
        if (const g_alliance_maze_map* row = cellAt(x, y)) place(cell, *row);
    }

    const g_alliance_maze_map* cellAt(uint32_t x, uint32_t y) const { return state_->cellAt(x, y); }

    void place(UI_Alliance_Maze_Cell& cell, const g_alliance_maze_map& row) {
        UiRect::of(cell.node()).setAnchoredPosition(slotOf(row.point_x, row.point_y));
        cell.Init(state_, *this, *m_EffectMgr, row, [self = keep(this)] { self->updateCells(); });
    }

    /// Gives the pool to the rows in view when the top row has changed.
    void OnValueChanged() {
        if (cells_.empty() || extents_.empty()) return;
        const float rowHeight = UiRect::of(*board_).height() / static_cast<float>(extents_.maxX + 1);
        const auto top = static_cast<int32_t>(UiRect::of(*board_).anchoredPosition().y / rowHeight);
        if (top == topIndex_) return;
        const auto [first, last] = mazePooledRows(top, extents_);
        size_t index = 0;
        for (uint32_t x = first; x <= last; ++x) {
            for (uint32_t y = extents_.minY; y <= extents_.maxY && index < cells_.size(); ++y, ++index) {
                const g_alliance_maze_map* row = cellAt(x, y);
                if (row && cells_[index]) place(*cells_[index], *row);
            }
        }
        topIndex_ = top;
    }

    /// A point's change can change its neighbours' looks: every cell looks again.
    void updateCells() {
        for (const Ref<UI_Alliance_Maze_Cell>& cell : cells_)
            if (cell) cell->Initialize();
    }

    void UpdatBossInfo() {
        size_t slain = 0;
        for (const std::shared_ptr<MazeBoss>& boss : state_->AllbossL()) slain += boss->PointIsEnd() ? 1 : 0;
        for (size_t i = 0; i < bossMarks_.size(); ++i) {
            bossMarks_[i]->setActive(i < state_->AllbossL().size());
            bossMarks_[i]->child("lit").setActive(i < slain);
        }
    }

    void UpdateMVP() {
        if (state_->wints() == 0) return;
        bossPanel_->setActive(false);
        mvpPanel_->setActive(true);
        // The mark of the tier that the clear earned, the same that its rewards come from.
        const g_alliance_maze_map_reward* earned = state_->get_score();
        for (size_t i = 0; i < release_.size(); ++i) release_[i]->setActive(earned && earned->index == i + 1);
        const cs_player_id& mvp = state_->get_mvp();
        if (mvp.id == PlayerState::current().playerId()) {
            mvpHead_->initializeSelf();
        } else {
            mvpHead_->initializeOther(mvp);
        }
        mvpName_->setPlainText(mvp.name);
        mvpName1_->setPlainText(mvp.name);
        mvpName1_->node().parent()->setActive(true);
    }

    void update() override {
        if (!state_) return;
        tellCellsWhetherSeen();
        // The bar's length is known once the layout has run.
        mask_width_ = UiRect::of(*mask_->parent()).width();
        if (mask_width_ != tiersWidth_) {
            tiersWidth_ = mask_width_;
            layTiers();
        }
        const ServerTimer& timer = state_->EndTimer();
        residue_->setPlainText(timer.remainDayStr());
        const float passed = timer.duration() == 0 ? 1 : static_cast<float>(state_->dur()) / timer.duration();
        UiRect::of(*mask_).setWidth(mask_width_ * std::clamp(1 - passed, 0.0f, 1.0f));
        residue_->node().parent()->setActive(state_->wints() == 0 && !timer.isTimeout());
    }

    /// A window that covers this one switches off its canvas, not its nodes; the cells learn of it here.
    void tellCellsWhetherSeen() {
        const bool drawn = isDrawn();
        if (drawn == std::exchange(drawn_, drawn)) return;
        // A window over the maze hides it whole: its glows need not be filmed meanwhile.
        if (m_EffectMgr) m_EffectMgr->setFilming(drawn);
        for (const Ref<UI_Alliance_Maze_Cell>& cell : cells_) {
            if (!cell) continue;
            drawn ? cell->OnSeenAgain() : cell->OnCovered();
        }
    }

    /// The first visit shows where the maze starts, its time and its bosses.
    void InitForceGuide() {
        const std::string key = "UI_Alliance_Maze_" + std::to_string(PlayerState::current().playerId());
        if (Preferences::has(key)) return;
        Preferences::setInt(key, 1);
        mask_->setName(getName_UI_Alliance_Maze(1));
        for (const Ref<UI_Alliance_Maze_Cell>& cell : cells_) {
            if (cell && cell->cell() && cell->cell()->is_stat_point == 1) {
                cell->node().setName(getName_UI_Alliance_Maze(2));
                break;
            }
        }
        if (state_->wints() != 0) {
            mvpHead_->node().setName(getName_UI_Alliance_Maze(4));
        } else {
            bossPanel_->setName(getName_UI_Alliance_Maze(3));
        }
        windowHooks::startForceGuide("Maze");
    }

    void OnButtonRule() {
        UIWindowMgr::open("UI_Rule", Ruledata("UI_Alliance_Maze_Rule_Title", "UI_Alliance_Maze_Rule_Center"));
    }
    void OnClickRewardBtn() { UIWindowMgr::open("UI_Alliance_Maze_Reward"); }
    void OnClickMembersBtn() { UIWindowMgr::open("UI_Alliance_Maze_Members"); }

    /// How far the top frame stands in from the board's sides.
    static constexpr float kTopFrameInset = 35;

    Vec4 padding_{10, 10, 10, 10};
    Vec2 cellSize_{70, 70};
    Vec2 spacing_{5, 5};
    Ref<UI_Alliance_Maze_Cell> cell_;
    Ref<Node> board_;
    Ref<ScrollView> scroll_;
    Ref<UIText> residue_;
    Ref<Node> mask_;
    Ref<Node> bossPanel_;
    Ref<Node> mvpPanel_;
    Ref<UI_PlayerIcon> mvpHead_;
    Ref<UIText> mvpName_, mvpName1_;
    std::vector<Ref<Node>> release_;
    std::vector<Ref<Node>> bossMarks_;
    Ref<TextureLoader> picture_;
    Ref<Node> topBg_, maskCopy_;
    /// One container a glow's texture, which holds every cell's image of it.
    std::map<const RenderTexture*, Ref<Node>> effectsMap_;
    std::vector<Ref<Node>> bars_;
    std::vector<Ref<Node>> lines_;
    std::vector<Ref<Node>> tierTexts_;
    Ref<UI_PlayerState> resources_;
    Ref<UIHintHandler> rewardDot_;
    Ref<UI_Alliance_Maze_Effect_Mgr> m_EffectMgr;
    std::shared_ptr<AllianceMazeState> state_;
    MazeExtents extents_;
    std::vector<Ref<UI_Alliance_Maze_Cell>> cells_;
    float mask_width_ = 0;
    /// Where the top frame stands on the board: in from its left side, along its top.
    Vec2 m_TopBgAnchoredPosition_{kTopFrameInset, 0};
    float tiersWidth_ = -1;
    int32_t topIndex_ = -1;
    bool drawn_ = false;
};
LEGIONS_COMPONENT(UI_Alliance_Maze);

bool UI_Alliance_Maze_Cell::isHidden() const {
    return isOnDisable_ || (window_ && !window_->isDrawn());
}

void UI_Alliance_Maze_Cell::SetEffectPos() {
    if (!texture_ || !window_) return;
    Node& glow = m_Effect->node();
    glow.setParent(&window_->GetEffectRT(texture_));
    UiRect& rect = UiRect::of(glow);
    rect.setAnchors({0, 1}, {0, 1});
    rect.setPivot({0.5f, 0.5f});
    rect.setSize(isBossType(type_) ? Vec2(400, 400) : Vec2(128, 128));
    const UiRect& cell = UiRect::of(node());
    rect.setAnchoredPosition(cell.anchoredPosition() + Vec2(cell.width() / 2, -cell.height() / 2));
}

}  // namespace
}  // namespace legions
