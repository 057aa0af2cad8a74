/*
 * Runs the window that shows where a player can still gain power, with one page for heroes and one
 * for things to open. Turning on a tab calls Init of its page, which takes its data afresh from
 * StrongWays and fills its cells. On the hero page a tapped card tells the page, which changes the
 * highlighted hero and rebuilds the ways below. On the other page a row picks its text, button and
 * action from the condition that its function or place in the line-up needs. The taps then lead on
 * to other windows or to the current guide task.
 */
#include "core/text/display_names.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "growth/details/hero_details_data.h"
#include "growth/details/windows_built.h"
#include "growth/education/hero_educate_data.h"
#include "growth/strong/strong_open_param.h"
#include "growth/strong/strong_ways.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/model/hero_state.h"
#include "modes/story/story_open_data.h"
#include "modes/story/story_state.h"
#include "modes/study/study_open_data.h"
#include "player/functions/func_util.h"
#include "player/guide_line/guide_line.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// An object at namespace scope, so it is built during static initialization, without a call from
// the code below. It pairs the function with the name of this window.
const FunctionRoute route(E_g_function::stronger, "UI_Strong");

// Declared ahead because card and page refer to each other: the page creates cards, and a card
// calls ChangeHero. The card methods that need the full page or fill the card therefore follow the
// page's class.
class UI_Strong_Hero;

/// One place of the hero page: a hero of the line-up, or an empty place.
class UI_Strong_HeroCard final : public Component {
public:
    void describe(Fields& f) override {
        f.field("HeroIcon", heroIcon_);
        f.field("Shade", shade_);
        f.field("Highlight", highlight_);
        f.field("Empty", empty_);
        f.method("OnClick", &UI_Strong_HeroCard::OnClick);
    }

    void Init(UI_Strong_Hero& page, HeroPtr hero, bool highlighted);
    const HeroPtr& hero() const { return hero_; }
    // Called by the page when another hero takes the highlight. The card does not tell the page,
    // so no loop arises.
    void ShadeOpen() { showHighlighted(false); }

private:
    void OnClick();
    // For a card with a hero, the highlight and the shade are opposites. An empty place does not
    // come through here; Init sets its three nodes itself.
    void showHighlighted(bool on) {
        isHighlight_ = on;
        highlight_->setActive(on);
        shade_->setActive(!on);
        empty_->setActive(!on);
    }

    Ref<Image> heroIcon_;
    Ref<Node> shade_, highlight_, empty_;
    Ref<UI_Strong_Hero> mgr_;
    HeroPtr hero_;
    // Lets OnClick ignore a tap on the hero already shown, which would rebuild the page for
    // nothing.
    bool isHighlight_ = false;
};
LEGIONS_COMPONENT(UI_Strong_HeroCard);

/// One way of growing the highlighted hero: how far it has gone, and a button that leads there.
class UI_Strong_Hero_Way final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Icon", icon_);
        f.field("Name", name_);
        f.field("FillAmount", fill_);
        f.field("Schedule", schedule_);
        f.field("Btn", btn_);
        f.method("OnClick", &UI_Strong_Hero_Way::OnClick);
    }

    // The hero and the way are stored first, because every step after the name and icon reads
    // them. The values are computed once here and then again whenever follow reports a change.
    void Init(HeroPtr hero, E_g_function way) {
        hs_ = std::move(hero);
        type_ = way;
        name_->setText(StringUtil::FuncName(way));
        FuncUtil::SetSprite(*icon_, way);
        RefreshValue();
        follow();
        // The button depends on whether the window that OnClick would open for this way is built.
        showIfItLeads(*btn_, windowBuilt(educates() ? "UI_HeroEducate" : "UI_HeroDetails"));
    }

private:
    /// A way redraws when what it counts changes.
    void follow() {
        // The gear events belong to the player rather than to this hero, so they can fire for
        // other heroes too. RefreshValue simply recomputes from hs_.
        auto& gear = hs_->owner().feature<HeroGear>();
        switch (type_) {
            case E_g_function::hero_equip_intensify:
            case E_g_function::hero_equip_inlay:
                return gear.eventSevenDayHeroEquipUpdate.subscribe(this, &UI_Strong_Hero_Way::RefreshValue);
            case E_g_function::hero_treasure_promote:
            case E_g_function::hero_treasure_break:
                return gear.eventSevenDayHeroMagicWeaponUpdate.subscribe(this, &UI_Strong_Hero_Way::RefreshValue);
            // Level and stage are values of the hero, so the hero's own event covers them.
            default: hs_->eventUpdate.subscribe(this, [this](HeroState&) { RefreshValue(); });
        }
    }

    void RefreshValue() {
        // Kept in a member because OnClick tests the same values for being finished.
        values_ = StrongWays::GetValues(*hs_, type_);
        schedule_->setTranslate(false);
        schedule_->setText(fmt::format("(<color=#302F2DFF>{}</color>/{})", values_.current, values_.maximum));
        // 30 of 60 fills half the bar. A maximum of 0 would divide by zero, so the bar is left
        // empty.
        fill_->setFillAmount(
            values_.maximum == 0 ? 0.f : static_cast<float>(values_.current) / static_cast<float>(values_.maximum));
    }

    /// Training and breakthrough have a window of their own; the gear is reached through the hero's details.
    bool educates() const { return type_ == E_g_function::hero_promote || type_ == E_g_function::hero_break; }

    // The order of the tests decides what the player sees: a finished way gives a message, a
    // locked function its own tip, and only then does a window open.
    void OnClick() {
        if (values_.finished()) return UIDlgMgr::showMessage("ui_failTips_common_HeroIntensifyEquip");
        // The list is built from unlocked ways, but the function is tested again at the moment of
        // the tap.
        if (!FuncUtil::GetFuncUnlocked(type_)) return FuncUtil::FunctionIsCloseTip(type_, true);
        if (educates()) return UIWindowMgr::open("UI_HeroEducate", UI_HeroEducate::Data(hs_, type_, false));
        UIWindowMgr::open("UI_HeroDetails", UI_HeroDetails::Data(hs_, true, E_g_function::hero_details_tab_stat));
    }

    Ref<Node> btn_;
    Ref<Image> icon_, fill_;
    Ref<UIText> name_, schedule_;
    HeroPtr hs_;
    E_g_function type_{};
    StrongProgress values_;
};
LEGIONS_COMPONENT(UI_Strong_Hero_Way);

/// The heroes of the line-up, and how far each way of growing the highlighted one has gone.
class UI_Strong_Hero final : public Component {
public:
    void describe(Fields& f) override {
        f.field("HerosGroup", herosGroup_);
        f.field("HeroCard", heroCard_);
        f.field("CurPowerPanel", curPowerPanel_);
        f.field("HeroName", heroName_);
        f.field("StrongWayGroup", strongWayGroup_);
        f.field("StrongHeroWay", strongHeroWay_);
        f.field("EmptyTips", emptyTips_);
    }

    // The cards come first because they choose highlightHero_, which the text and the ways then
    // read.
    void Init() {
        InitHeroCards();
        InitHeroText();
        InitStrongWays();
    }

    void ChangeHero(const HeroPtr& hero) {
        for (const Ref<UI_Strong_HeroCard>& card : heroCards_) {
            // Must run before highlightHero_ changes, as it finds the card to shade by the old
            // hero. Empty places are skipped; the tapped card lights itself once this method
            // returns.
            if (card && card->hero() && card->hero() == highlightHero_) card->ShadeOpen();
        }
        highlightHero_ = hero;
        InitHeroText();
        InitStrongWays();
    }

private:
    void InitHeroCards() {
        // The list holds at least nine entries, padded with nulls, so front() is always valid.
        // Being sorted by power, it starts with the strongest hero.
        showHeros_ = StrongWays::heroes(PlayerState::current());
        // An empty line-up has no hero to highlight: nine empty places and no ways.
        highlightHero_ = showHeros_.front();
        // Lights the first card alone, which is the card of highlightHero_.
        bool first = true;
        heroCards_ =
            fillCells(*herosGroup_, *heroCard_, showHeros_, [&](UI_Strong_HeroCard& card, const HeroPtr& hero) {
                card.Init(*this, hero, first);
                first = false;
            });
    }

    void InitHeroText() {
        heroName_->setTranslate(false);
        // Without a hero the name is emptied, so that the name from an earlier visit does not
        // remain.
        heroName_->setText(highlightHero_ ? StringUtil::GetHeroFullName(highlightHero_->hero_id()) : std::string());
        curPowerPanel_->setActive(highlightHero_ != nullptr);
        if (highlightHero_) curPowerPanel_->Initialize(highlightHero_->power(), UI_PowerShow::DescType::Power);
    }

    void InitStrongWays() {
        // Without a hero the list is empty, so no row is ever given a null hero.
        const auto ways = highlightHero_ ? StrongWays::ways(*highlightHero_) : std::vector<E_g_function>{};
        fillCells(*strongWayGroup_, *strongHeroWay_, ways,
                  [this](UI_Strong_Hero_Way& row, E_g_function way) { row.Init(highlightHero_, way); });
        emptyTips_->setActive(!highlightHero_);
    }

    Ref<Node> herosGroup_, strongWayGroup_, emptyTips_;
    Ref<UI_Strong_HeroCard> heroCard_;
    Ref<UI_PowerShow> curPowerPanel_;
    Ref<UIText> heroName_;
    Ref<UI_Strong_Hero_Way> strongHeroWay_;
    // The heroes as they stood when the page was last built; a later change of the line-up shows
    // after the next Init.
    std::vector<HeroPtr> showHeros_;
    std::vector<Ref<UI_Strong_HeroCard>> heroCards_;
    // Null when the line-up is empty. The text, the power panel and the ways all hang on it.
    HeroPtr highlightHero_;
};
LEGIONS_COMPONENT(UI_Strong_Hero);

void UI_Strong_HeroCard::Init(UI_Strong_Hero& page, HeroPtr hero, bool highlighted) {
    mgr_ = &page;
    hero_ = std::move(hero);
    heroIcon_->setActive(hero_ != nullptr);
    // Returns before the icon is read from the hero, and ignores the highlighted flag: the first
    // place of an empty line-up is not lit.
    if (!hero_) {
        isHighlight_ = false;
        highlight_->setActive(false);
        shade_->setActive(false);
        empty_->setActive(true);
        return;
    }
    heroIcon_->setSprite(Sprite::named(hero_->heroStat().icon));
    showHighlighted(highlighted);
}

void UI_Strong_HeroCard::OnClick() {
    // An empty place and the card already lit take no tap.
    if (!hero_ || isHighlight_ || !mgr_) return;
    mgr_->ChangeHero(hero_);
    // Comes after ChangeHero, which shades the previous card and rebuilds the page for this hero.
    showHighlighted(true);
}

/// Takes the player to the next story battle that still has stars to win.
void goToNextStage() {
    const uint8_t stage = StoryState::current().getMinStageNoPass(false);
    // Stage 0 means that there is no such stage to go to, so a message appears instead of the
    // battle window.
    if (stage == 0) return UIDlgMgr::showMessage("ui_battleInfo_stage_isLock");
    UIWindowMgr::open("UI_Story_Battle", StoryStageParam(stage));
}

/// Leads along the main guide line towards the task that opens a function.
void followGuide(const g_guide& target) {
    const GuideLine& line = PlayerState::current().feature<GuideLine>();
    const GuideState* current = line.curGuideState();
    // With no current task there is nothing to follow, and the window stays as it is.
    if (!current) return;
    // When the player's level is too low for the current task, the tap leads to the story stage of
    // the target, provided that guide_is_passed accepts it; otherwise a message explains why not.
    if (!current->isEnoughPlayerLevel()) {
        if (!line.guide_is_passed(target.stage)) return UIDlgMgr::showMessage("ui_battleInfo_stage_isLock");
        return UIWindowMgr::open("UI_Story_Battle", StoryStageParam(target.stage));
    }
    // From here the current task decides where the player goes, not the target, because the tasks
    // before the target have to be done first.
    switch (current->type()) {
        case E_g_guide_type::battle: current->guideBattle(); break;
        case E_g_guide_type::npc: FuncUtil::moveToNpc(static_cast<uint16_t>(current->guide().value0)); break;
        case E_g_guide_type::study: UIWindowMgr::open("UI_Battle_Study", BattleStudyData(true)); break;
    }
    UIWindowMgr::close();
}

/// One function or place in the line-up still to open, or already open, and the way towards it.
class UI_Strong_Open_Way final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Name", name_);
        f.field("Icon", icon_);
        f.field("Content", content_);
        f.field("GuideText", guideText_);
        f.field("LevelText", levelText_);
        f.field("Btn", btn_);
        f.field("BtnText", btnText_);
        f.method("OnClick", &UI_Strong_Open_Way::OnClick);
    }

    // Fills the row for one of two kinds of advice. The fields way_, func_ and isLock_ must be set
    // before the steps below, which read them.
    void Init(const g_strong_way& way, bool locked) {
        way_ = &way;
        isLock_ = locked;
        if (way.type == E_g_strong_way_type::need_level) {
            func_ = &g_function_unlock_k.at(E_g_function::battle_array);
            // The value is a number of heroes here: a row with value 5 shows the lowest player
            // level that allows 5 heroes.
            InitLevel(StrongWays::needLevel(way.value));
            FuncUtil::SetSprite(*icon_, E_g_function::battle_array);
        } else if (way.type == E_g_strong_way_type::function) {
            const auto function = E_g_function{way.value};
            // A function without an unlock row of its own takes the conditions of its root
            // function, while the icon below stays its own.
            func_ = g_function_unlock_k.find(function);
            if (!func_) func_ = &g_function_unlock_k.at(FuncUtil::GetFuncRoot(function));
            // Each step redraws the row, so the last condition that applies is the one shown.
            if (func_->unlock_vip != 0) InitLevelOrVip();
            // With both a level and a guide stage set, the level is drawn first and the guide then
            // replaces its text and action.
            if (func_->unlock_player_level != 0) InitLevel(func_->unlock_player_level);
            if (func_->unlock_guide_stage != 0)
                InitGuide(g_guide_k.at(func_->unlock_guide_stage, func_->unlock_guide_index));
            FuncUtil::SetSprite(*icon_, function);
        } else {
            // Rows of other kinds are not drawn; openPageRows does not deliver them.
            return;
        }
        content_->setText(way.desc);
    }

private:
    std::string functionName() const { return StringUtil::FuncName(way_->value); }

    // Serves both kinds of row. The text for a place in the line-up is already localized with its
    // number, so translation is off; a function name is handed over as a key, so translation is
    // on.
    void InitLevel(uint8_t level) {
        if (way_->type == E_g_strong_way_type::need_level) {
            name_->setTranslate(false);
            name_->setText(StringUtil::ToLocal("ui_strong_open_battleArray", way_->value));
        } else {
            name_->setTranslate(true);
            name_->setText(functionName());
        }
        levelText_->format("ui_strong_open_level", level);
        showButton(levelText_, "ui_strong_upgrade_level", &goToNextStage);
    }

    // The text names both the player level and the VIP level, either of which opens the function.
    // The button leads to the story, as it does for a plain level.
    void InitLevelOrVip() {
        name_->setTranslate(true);
        name_->setText(functionName());
        guideText_->format("ui_strong_open_need_vip_or_level", func_->unlock_player_level, func_->unlock_vip);
        showButton(guideText_, "ui_strong_upgrade_level", &goToNextStage);
    }

    // The action keeps a reference to the guide and runs at a later tap, so the argument has to be
    // a table row and never a temporary.
    void InitGuide(const g_guide& guide) {
        name_->setTranslate(true);
        name_->setText(functionName());
        guideText_->format("ui_strong_open_guide", StringUtil::ParseCN_Num(guide.stage),
                           StringUtil::ToLocal(StringUtil::GetGuideName(guide)));
        showButton(guideText_, "ui_strong_finish_task", [&guide] { followGuide(guide); });
    }

    /// Shows one of the two texts, and the button's look and action for a locked or an open row.
    void showButton(const Ref<UIText>& shown, const char* lockedKey, std::function<void()> action) {
        // The two texts take turns, so whichever condition was drawn last is the one that stays
        // visible.
        guideText_->setActive(shown == guideText_);
        levelText_->setActive(shown == levelText_);
        // What is open already leads nowhere more: the button takes no tap.
        btn_->SetEnabled(isLock_);
        btnText_->setText(isLock_ ? lockedKey : "ui_strong_already_open");
        // An open row gets an empty action. This also clears the action that a reused cell may
        // still hold from the row it showed before.
        onClick_ = isLock_ ? std::move(action) : std::function<void()>();
    }

    void OnClick() {
        // The action is empty for an open row and before the first Init, and calling an empty
        // std::function would throw.
        if (onClick_) onClick_();
    }

    Ref<UIText> name_, content_, guideText_, levelText_, btnText_;
    Ref<Image> icon_;
    Ref<UIComButton> btn_;
    const g_strong_way* way_ = nullptr;
    const g_function_unlock* func_ = nullptr;
    bool isLock_ = false;
    std::function<void()> onClick_;
};
LEGIONS_COMPONENT(UI_Strong_Open_Way);

/// What is still to open, and what has opened, at which level or task.
class UI_Strong_Open final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Scroller", scroller_);
        f.field("StrongWay", strongWay_);
    }

    void Init() {
        // The rows must be ready before Reload, because the callback below looks them up by index.
        datas_ = StrongWays::openPageRows();
        scroller_->Initialize(*strongWay_, [this](UI_Strong_Open_Way& cell, int index) {
            const g_strong_way& way = *datas_.at(static_cast<size_t>(index));
            // Whether a row is locked is asked again when its cell is drawn. A row that opens
            // after the list was built then reads as open, though it keeps its place among the
            // locked ones until the next Init.
            cell.Init(way, !StrongWays::GetUnlocked(way));
        });
        scroller_->Reload(static_cast<int>(datas_.size()));
    }

private:
    Ref<RecycleScroller> scroller_;
    Ref<UI_Strong_Open_Way> strongWay_;
    // Points into the table of advice and copies nothing. The order is the one shown: locked rows
    // first, then open ones.
    std::vector<const g_strong_way*> datas_;
};
LEGIONS_COMPONENT(UI_Strong_Open);

/// Where power can still be gained: the line-up's heroes, and what is still to open.
class UI_Strong final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Strong_Hero", strongHero_);
        f.field("Strong_Open", strongOpen_);
        f.field("toggleContainer", toggleContainer_);
        f.method("OnOpen", &UI_Strong::OnOpen);
    }

private:
    /// Opened without a record too. It always starts on the hero page.
    void OnOpen(const UI_Strong_OpenParam&) {
        // Each entry ties a caption key to the node of a page and to the call that builds it. The
        // hero page is the first entry.
        toggleContainer_->showTabs({
            {"ui_strong_hero_toggle", strongHero_->node(), [this] { OnClickHero(); }},
            {"ui_strong_open_toggle", strongOpen_->node(), [this] { OnClickOpen(); }},
        });
    }

    // Each page is built anew whenever its tab is turned on.
    void OnClickHero() { strongHero_->Init(); }
    // Building anew sorts the rows again, so whatever has opened since the last visit moves from
    // the locked part to the open one.
    void OnClickOpen() { strongOpen_->Init(); }

    Ref<UI_Strong_Hero> strongHero_;
    Ref<UI_Strong_Open> strongOpen_;
    Ref<UIToggleContainer> toggleContainer_;
};
LEGIONS_COMPONENT(UI_Strong);

}  // namespace
}  // namespace legions
