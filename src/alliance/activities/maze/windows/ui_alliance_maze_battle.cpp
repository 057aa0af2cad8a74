// A point of the maze before its fight: its boss, its feature, how far a win at the chosen difficulty takes it, what
// a win gives, and the start, which asks first when another member fights there now.
#include <algorithm>

#include "alliance/activities/maze/maze_battle_launch.h"
#include "alliance/activities/maze/maze_entries.h"
#include "alliance/activities/maze/maze_home.h"
#include "alliance/activities/maze/maze_words.h"
#include "alliance/activities/maze/windows/maze_window_data.h"
#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Difficulty = E_g_alliance_maze_battle_type;

std::string difficultyKey(Difficulty difficulty) {
    return "g_alliance_maze_battle_type_" + std::string(enumName(difficulty));
}

/// The difficulty chosen last, by player.
std::string difficultyPreference() {
    // The player's id is part of the key, so accounts sharing one device each keep their own last
    // choice.
    return "UI_Alliance_Maze_Battle_" + std::to_string(PlayerState::current().playerId());
}

// The saved number is looked up in the table before it is used: 1 is read when nothing was saved
// yet, and a number without a row falls back to easy. The selector can therefore count on a
// difficulty that has a cell to light.
Difficulty GetBattleType() {
    const int saved = Preferences::getInt(difficultyPreference(), 1);
    return g_alliance_maze_battle_type_k.find(static_cast<uint8_t>(saved)) ? Difficulty(saved) : Difficulty::easy;
}

/// Kept when a battle is launched, not when it is picked.
void SetBattleType(Difficulty difficulty) {
    Preferences::setInt(difficultyPreference(), static_cast<int>(difficulty));
}

/// One difficulty of the selector.
class UI_Alliance_Maze_Battle_Select_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Icon", icon_);
        f.field("m_Text", text_);
        f.field("m_EnableColor", enableColor_);
        f.field("m_DisableColor", disableColor_);
        f.method("OnClick", &UI_Alliance_Maze_Battle_Select_Cell::OnClick);
    }

    // The action receives the cell itself and not just its difficulty, because the owner has to
    // repaint the tapped cell as well as read its type.
    void init(Difficulty difficulty, std::function<void(UI_Alliance_Maze_Battle_Select_Cell&)> action) {
        type = difficulty;
        action_ = std::move(action);
        node().setName("nd_" + std::string(enumName(difficulty)));
        text_->setText(difficultyKey(difficulty));
        // A difficulty without a row keeps whatever icon the cell was built with.
        if (const g_alliance_maze_battle_type* row = g_alliance_maze_battle_type_k.find(static_cast<uint8_t>(type)))
            icon_->setSprite(Sprite::named(row->icon));
    }

    // Both calls only recolour the cell. A cell painted as disabled still takes taps, which is how
    // the player moves the choice to it.
    void Enable() { paint(enableColor_); }
    void Disable() { paint(disableColor_); }

    Difficulty type = Difficulty::easy;

private:
    void paint(Color colour) {
        icon_->setColor(colour);
        text_->setColor(colour);
    }

    void OnClick() {
        // The action is empty until init has run, and calling an empty std::function throws.
        if (action_) action_(*this);
    }

    Ref<Image> icon_;
    Ref<UIText> text_;
    Color enableColor_ = Color::fromBytes(255, 255, 255, 255);
    Color disableColor_ = Color::fromBytes(111, 111, 111, 255);
    std::function<void(UI_Alliance_Maze_Battle_Select_Cell&)> action_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Battle_Select_Cell);

/// The four difficulties, one of them chosen.
class UI_Alliance_Maze_Battle_Select final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_cell", cell_);
        f.field("m_Grid", grid_);
    }

    // Adds one cell for each row of the table and removes none, so it is meant to run once per
    // selector. The callback is not called for the starting choice, since the caller supplied it.
    void init(Difficulty current, std::function<void(Difficulty)> chosen) {
        chosen_ = std::move(chosen);
        for (const g_alliance_maze_battle_type& row : g_alliance_maze_battle_type_k) {
            UI_Alliance_Maze_Battle_Select_Cell& cell = addCell(*grid_, *cell_);
            // The callback holds a plain pointer to this selector, so the cells must not outlive
            // it.
            cell.init(Difficulty(row.id), [this](UI_Alliance_Maze_Battle_Select_Cell& tapped) { OnClick(tapped); });
            // If no row equals the current difficulty, nothing is lit and select_ stays empty,
            // which OnClick allows for.
            if (cell.type == current) {
                select_ = &cell;
                cell.Enable();
            } else {
                cell.Disable();
            }
        }
    }

private:
    // The cell placed in the layout is only the pattern that init copies, so it stays hidden
    // itself.
    void onCreate() override { cell_->node().setActive(false); }

    void OnClick(UI_Alliance_Maze_Battle_Select_Cell& cell) {
        // The old cell is greyed before the new one is lit. In this order a tap on the cell
        // already chosen leaves it lit; the other way round it would end up grey.
        if (select_) select_->Disable();
        select_ = &cell;
        cell.Enable();
        // The owner is told last, once the selector already shows the new choice. It is told even
        // when the same difficulty is tapped again.
        chosen_(cell.type);
    }

    Ref<UI_Alliance_Maze_Battle_Select_Cell> cell_;
    Ref<Node> grid_;
    Ref<UI_Alliance_Maze_Battle_Select_Cell> select_;
    std::function<void(Difficulty)> chosen_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Battle_Select);

// The window of one point. OnOpen turns the table row it is given into the live point, subscribes
// to its changes and draws everything; from then on UpdateEvent redraws on a change of the point,
// OnSelect on a change of difficulty, and update follows the clock and the layout. StartBattle
// runs the checks, may ask a question, and hands over to launch.
class UI_Alliance_Maze_Battle final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_BossBg", bossBg_);
        f.field("m_BigBoss", bigBoss_);
        f.field("m_SmallBoss1", smallBoss1_);
        f.field("m_SmallBoss2", smallBoss2_);
        f.field("m_SmallBoss3", smallBoss3_);
        f.field("m_score", score_);
        f.field("m_select", select_);
        f.field("m_UIItem", item_);
        f.field("m_RewList", rewards_);
        f.field("m_FeaturesBg", featuresBg_);
        f.field("m_FeaturesTitleText", featuresTitle_);
        f.field("m_FeaturesDescText", featuresDesc_);
        f.field("m_RewardsDesc", rewardsDesc_);
        f.field("m_CurBar", curBar_);
        f.field("m_AddBar", addBar_);
        f.field("startBtn", startBtn_);
        f.field("startLabel", startLabel_);
        f.method("OnOpen", &UI_Alliance_Maze_Battle::OnOpen);
        f.method("StartBattle", &UI_Alliance_Maze_Battle::StartBattle);
        f.method("OpenBattleLog", &UI_Alliance_Maze_Battle::OpenBattleLog);
    }

private:
    void onCreate() override {
        // Every picture starts hidden, so SetBoss only has to switch on the one it needs.
        for (const Ref<Node>& picture : {bigBoss_, smallBoss1_, smallBoss2_, smallBoss3_, bossBg_})
            picture->setActive(false);
        item_->node().setActive(false);
    }

    void OnOpen(const UI_Alliance_Maze_BattleData& data) {
        cell_ = data.m;
        maze_ = mazeOf(ps());
        // A missing maze, a missing row and an unknown index all end in a null point and leave by
        // the same exit. Past the next line maze_, cell_ and point_ are all set, and the handlers
        // below use them without asking again.
        point_ = maze_ && cell_ ? maze_->getPoint(cell_->index) : nullptr;
        if (!point_) return pointMissing("GameMgr.inst.playerState.allianceMazeState.MazeMap not find index:");
        // What the bars leave of their track, before any bar is sized.
        inset_ = UiRect::of(*curBar_->parent()).width() - UiRect::of(*curBar_).width();
        // Set before the drawing below, since the rewards and the score are both worked out for
        // t_.
        t_ = GetBattleType();
        select_->init(t_, [this](Difficulty chosen) { OnSelect(chosen); });
        point_->UpdateEvent.subscribe(this, [this] { UpdateEvent(); });
        // A reset only raises a flag. The window stays open and readable, and StartBattle refuses
        // from then on, because nothing lowers the flag again.
        maze_->resetEvent.subscribe(this, [this] { isReset = true; });
        // This first pass sizes the bars to nothing, as width_ is still 0; update gives them their
        // real length.
        UpdateEvent();
        SetBoss();
    }

    /// The window cannot work without its point: it says so and closes.
    void pointMissing(std::string_view logged) {
        logWarning("{}{}", logged, cell_ ? cell_->index : 0);
        UIDlgMgr::showMessage("UI_Alliance_Maze_Point_Missing");
        UIWindowMgr::close();
    }

    void UpdateEvent() {
        // The boss's picture is not part of this refresh: it is chosen once, in OnOpen.
        UpdateStateDesc();
        UpdateRewards();
        UpdateScore();
        UpdateStart();
    }

    /// What the start says: a fight, or why there is none. A cleared point and a round that is over are no fight,
    /// whatever the line-up or the entries, so the start says so and takes no tap, rather than refuse once tapped.
    const char* startKey() const {
        // Cleared is tested first, so a cleared point still reads as cleared after the round has
        // ended.
        if (point_->PointIsEnd()) return "UI_Alliance_Maze_Battle_Cleared";
        if (maze_->EndTimer().isTimeout()) return "UI_Alliance_Maze_Battle_Over";
        return "UI_Alliance_Maze_Battle_Start";
    }

    void UpdateStart() {
        const char* key = startKey();
        // Comparing addresses is enough here, because startKey returns the same literal for the
        // same state. It spares the button and the label a repaint on each update.
        if (key == shownStart_) return;
        shownStart_ = key;
        // Here the text is compared, not the address: equal literals in two functions need not be
        // one object.
        startBtn_->SetEnabled(std::string_view(key) == "UI_Alliance_Maze_Battle_Start");
        startLabel_->setText(key);
    }

    // Only the rewards and the score depend on the difficulty; the feature and the start do not.
    // The choice is not saved yet, so closing the window without a fight forgets it.
    void OnSelect(Difficulty chosen) {
        t_ = chosen;
        UpdateRewards();
        UpdateScore();
    }

    // A boss standing on this cell brings its own feature, which takes the place of the one in the
    // cell's row.
    uint16_t featureId() const {
        for (const auto& [id, boss] : maze_->bossL())
            if (boss->index1 == cell_->index) return boss->features;
        return cell_->features;
    }

    void UpdateStateDesc() {
        const g_alliance_maze_features_type* feature = g_alliance_maze_features_type_k.find(featureId());
        // Without a feature row the background, title and description are hidden together, so no
        // earlier text stays on screen.
        for (Node* part : {featuresBg_.get(), &featuresTitle_->node(), &featuresDesc_->node()})
            part->setActive(feature != nullptr);
        if (!feature) return;
        featuresTitle_->setText(feature->title);
        featuresDesc_->setText(feature->desc);
    }

    /// A plain point leaves out the boss's place.
    void SetBoss() {
        // Hidden first, so that each way out below, including a boss with an unusable icon, leaves
        // the place empty.
        bossBg_->parent()->setActive(false);
        const Ref<Node> pictures[] = {bigBoss_, smallBoss1_, smallBoss2_, smallBoss3_};
        for (const auto& [id, boss] : maze_->bossL()) {
            if (boss->map_id != maze_->Map() || boss->index1 != cell_->index) continue;
            // The icon is a single digit that indexes the array above: "0" gives the big boss and
            // "2" the second small one. An empty or longer string gives -1 and shows nothing. The
            // order of the array is therefore part of the data's meaning.
            const int picture = boss->hero_icon.size() == 1 ? boss->hero_icon[0] - '0' : -1;
            if (picture < 0 || picture > 3) return;
            pictures[picture]->setActive(true);
            bossBg_->setActive(true);
            bossBg_->parent()->setActive(true);
            return;
        }
    }

    void UpdateRewards() {
        const std::vector<ListingRwd> listed = RwdUtil::ToListingRwd(point_->get_cs_rewards(uint8_t(t_)), true, true);
        fillCells(*rewards_, *item_, listed, [](UIItem& cell, const ListingRwd& reward) { cell.InitByReward(reward); });
        // The difficulty's name is translated first and then placed inside the translated
        // sentence.
        rewardsDesc_->setText(
            StringUtil::ToLocal("UI_Alliance_Maze_Battle_Rew_Desc", StringUtil::ToLocal(difficultyKey(t_))));
    }

    void update() override {
        // There is no point before OnOpen has run, nor after it has failed.
        if (!point_) return;
        // The round may end while the window is open.
        UpdateStart();
        // The bars' full length is known once the layout has run, and follows the window's.
        const float full = UiRect::of(*curBar_->parent()).width() - inset_;
        // An exact comparison of floats works here, since an unchanged layout repeats the same
        // subtraction and gives the same value. The bars are resized only when the track's width
        // has really changed.
        if (full == width_) return;
        width_ = full;
        UpdateScore();
    }

    void UpdateScore() {
        const float cur = static_cast<float>(point_->CurrentHp());
        const float gain = static_cast<float>(point_->get_score(uint8_t(t_)));
        const float max = static_cast<float>(point_->MaxHp());
        score_->setText(StringUtil::ToLocal("UI_Alliance_Maze_Battle_Score", cur, gain, max));
        const float height = UiRect::of(*curBar_).height();
        // A maximum of 0 counts as full, which also avoids dividing by zero. A sum beyond the
        // maximum is held at the full length.
        const auto share = [max](float value) { return max <= 0 ? 1.0f : std::clamp(value / max, 0.0f, 1.0f); };
        UiRect::of(*curBar_).setSize({width_ * share(cur), height});
        // The second bar runs from the same start and covers the present value plus the gain. With
        // 30 held, 20 to gain, a maximum of 100 and a full length of 490, the bars are 147 and 245
        // long, and the stretch between them is what a win adds.
        UiRect::of(*addBar_).setSize({width_ * share(cur + gain), height});
    }

    // The checks that need no answer from the server come first: reset, entries left, then the
    // line-up. Only a start that passes them sends the request about another fighter.
    void StartBattle() {
        if (isReset) return UIDlgMgr::messageBox({}, "ui_failTips_maze_reset");
        if (ps().feature<MazeEntries>().CanTImes() <= 0)
            return UIDlgMgr::messageBox({}, "ui_failTips_maze_notEnoughTimes");
        const MazePointPtr point = maze_->getPoint(cell_->index);
        if (!point) return pointMissing("error :");
        const MazePoint::can_battle check = point->Can_battle(ps().feature<BattleArrays>().BAOffensive());
        if (!allowed(check, MazePoint::can_battle::ok, mazeBattleWords, FailureAs::Box)) return;
        // Nobody is named when the server cannot say who fights there: the fight goes on without a question.
        point->request_lookup_player(whileWaiting([self = keep(this)](const Verdict&, const cs_player_id& fighter) {
            // The answer may come after the window has gone, so the window is tested before
            // anything of it is touched.
            if (!self) return;
            if (fighter.id == 0) return self->launch();
            const AskedOver asked(self->node());
            UIDlgMgr::messageBoxYN(
                [self](bool yes) {
                    // Tested a second time, because the window may also go while the question is
                    // waiting for its answer.
                    if (yes && self) self->launch();
                },
                "UI_Alliance_Maze_Battle_Tips", true, {RichTextUtil::Inert(fighter.name)});
        }));
    }

    void launch() {
        // The point is looked up again, since a request and perhaps a question lie between the tap
        // and this line.
        const MazePointPtr point = maze_->getPoint(cell_->index);
        if (!point) return pointMissing("error :");
        const uint16_t battleId = point->getBattleId(uint8_t(t_));
        // Checked before anything is saved or closed, so a battle without a row leaves the window
        // open and the saved difficulty as it was.
        if (!g_battle_k.find(battleId)) {
            logWarning("g_battle not find keu=y:{}", battleId);
            return UIDlgMgr::showMessage("UI_Alliance_Maze_Point_Missing");
        }
        SetBattleType(t_);
        UIWindowMgr::close();
        launchMazeBattle(*point, uint8_t(t_), battleId);
    }

    // The log is given the point alone, without the chosen difficulty.
    void OpenBattleLog() { UIWindowMgr::open("UI_Alliance_Maze_Battle_Log", UI_Alliance_Maze_Battle_LogData(point_)); }

    Ref<Node> bossBg_, bigBoss_, smallBoss1_, smallBoss2_, smallBoss3_;
    Ref<UIText> score_;
    Ref<UI_Alliance_Maze_Battle_Select> select_;
    Ref<UIItem> item_;
    Ref<Node> rewards_;
    Ref<Node> featuresBg_;
    Ref<UIText> featuresTitle_, featuresDesc_, rewardsDesc_;
    Ref<Node> curBar_, addBar_;
    Ref<UIComButton> startBtn_;
    Ref<UIText> startLabel_;
    // Null matches no key, so the first UpdateStart paints the button and the label.
    const char* shownStart_ = nullptr;
    /// The bars' full length, and what they leave of their track.
    float width_ = 0;
    float inset_ = 0;
    Difficulty t_ = Difficulty::easy;
    const g_alliance_maze_map* cell_ = nullptr;
    std::shared_ptr<AllianceMazeState> maze_;
    MazePointPtr point_;
    bool isReset = false;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Battle);

}  // namespace
}  // namespace legions
