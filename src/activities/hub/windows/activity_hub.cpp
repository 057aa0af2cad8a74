// The two hubs of the activities' pages share one window: a list of tabs beside the page of the tab that is checked.
#include <algorithm>
#include <optional>

#include "activities/hub/hub_hints.h"
#include "activities/hub/hub_records.h"
#include "activities/hub/hub_tabs.h"
#include "base/text/enum_names.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/activities/activity_state.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "town/town_hooks.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_help_button.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// A tab: the activity's icon and name, and the dot of its page.
class UI_ActiviteCell final : public Component {
public:
    void describe(Fields& f) override {
        f.needs<UIToggle>();
        f.field("Icon", icon_);
        f.field("Redot", redot_);
        f.optional("HelpButton", help_);
    }

    // The dot is set here at once, so it is right before the first lateUpdate. A null hint is
    // allowed and leaves it unlit.
    void init(Type type, std::shared_ptr<HintSystem> hint) {
        const g_activity_type& row = g_activity_type_k.at(type);
        node().setName("tab_" + std::string(enumName(type)));
        icon_->setSprite(Sprite::named(row.icon));
        node().get<UIToggle>().SetText(Localization::findLocText(row.name));
        hint_ = std::move(hint);
        showDot();
    }

    /// Whether the dot changed.
    bool showDot() {
        const bool lit = hint_ && hint_->IsHint;
        // Compared with the node's own state, so there is no second copy to keep in step. The
        // result tells the hub whether its markers must be worked out again.
        if (lit == redot_->activeSelf()) return false;
        redot_->setActive(lit);
        return true;
    }

    bool lit() const { return redot_->activeSelf(); }

    /// The rules of the tab's page, on the tab itself; none hides the button.
    void showHelp(const std::optional<HelpText>& help) {
        if (!help_) return;
        help_->setActive(help.has_value());
        if (help) help_->Init(*help);
        keepNameClearOfHelp(help.has_value());
    }

private:
    /// The button sits over the right end of the name: while it shows, the name is centred in what is left.
    void keepNameClearOfHelp(bool helpShown) {
        UIToggle& toggle = node().get<UIToggle>();
        if (!toggle.Text) return;
        UiRect& label = UiRect::of(toggle.Text->node());
        // Read once, before the first change. Read later, it could be the widened margin, and the
        // name would never get its room back. With a margin of 10 and a button 30 wide at offset
        // -5, the margin becomes 35 while the button shows and 10 again after.
        if (!nameMargin_) nameMargin_ = label.placement().margin.right;
        RectPlacement placement = label.placement();
        const RectPlacement& button = UiRect::of(help_->node()).placement();
        const float besideButton = button.length[AxisX].value - button.offset.x;
        placement.margin.right = helpShown ? std::max(*nameMargin_, besideButton) : *nameMargin_;
        label.setPlacement(placement);
    }

    Ref<Image> icon_;
    Ref<UI_HelpButton> help_;
    std::optional<float> nameMargin_;
    Ref<Node> redot_;
    std::shared_ptr<HintSystem> hint_;
};
LEGIONS_COMPONENT(UI_ActiviteCell);

// The shared part of both hubs; a derived class says which tabs there are and what goes with them.
// It calls fill on opening, which builds the tabs and checks one; a switch of tab then reaches
// Load, which shows the page. Pages are instantiated when first needed and kept in pages_, hidden
// while another is shown. The dots are polled each frame in lateUpdate.
class ActivityHub : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("TitlePanel", titlePanel_);
        f.field("Title", title_);
        f.field("TopReddot", topReddot_);
        f.field("BottomReddot", bottomReddot_);
        f.field("toggleContainer", tabList_);
        f.field("tabScroll", tabScroll_);
        f.field("ActiviteBody", body_);
    }

protected:
    virtual Hub hub() const = 0;
    virtual std::vector<HubTab> tabs() const = 0;
    virtual bool titleShown(Type type) const = 0;
    virtual std::shared_ptr<HintSystem> hintOf(Type type) const = 0;
    /// A tab more than half scrolled out counts as out of view.
    virtual bool roundsUp() const = 0;
    /// The rules that the checked tab of that type offers, if any.
    virtual std::optional<HelpText> helpOf(Type) const { return std::nullopt; }

    void fill(Type wanted) {
        tabs_ = tabs();
        tabList_->ResetAll();
        for (size_t i = 0; i < tabs_.size(); ++i) {
            // Hidden tabs get a toggle as well, so a toggle's index is also its index in tabs_.
            // Load, showTab and select rely on this.
            UIToggle& toggle = tabList_->CreateOne(static_cast<int>(i));
            toggle.node().get<UI_ActiviteCell>().init(tabs_[i].type, hintOf(tabs_[i].type));
            toggle.node().setActive(tabs_[i].shown);
        }
        // Handlers are keyed by this window and replaced, so opening it again adds no second one.
        // They are set before select, so that the first check can already reach Load.
        tabList_->EventSwitched.replace(this, [this](int index) { Load(tabs_[static_cast<size_t>(index)].type); });
        tabScroll_->onValueChanged.replace(this, [this](Vec2) { markersDirty_ = true; });
        markersDirty_ = true;
        select(wanted);
    }

    /// Checks the tab of that type, or the first shown; closes the window when none is.
    void select(Type wanted) {
        const std::optional<size_t> chosen = chosenTab(tabs_, wanted);
        if (!chosen) return closeSelf();
        tabList_->SetChecked(static_cast<int>(*chosen), true);
    }

    // A type with no tab in tabs_ changes nothing: the list is made in fill and not extended here.
    void showTab(Type type, bool shown) {
        for (size_t i = 0; i < tabs_.size(); ++i) {
            if (tabs_[i].type != type) continue;
            tabs_[i].shown = shown;
            tabList_->GetOne(static_cast<int>(i))->node().setActive(shown);
            markersDirty_ = true;
        }
    }

    // The entry goes along with the node, so the next Load of this type instantiates and binds a
    // new copy. A page never opened has no entry, and nothing happens.
    void dropPage(Type type) {
        if (auto page = pages_.find(type); page != pages_.end()) {
            if (page->second) page->second->destroy();
            pages_.erase(page);
        }
    }

    Type shownType() const { return shown_; }

private:
    void closeSelf() {
        UIWindowMgr::closeUntilSelf(node());
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    void Load(Type type) {
        for (size_t i = 0; i < tabs_.size(); ++i) {
            // Runs over all the tabs, so the one left behind loses its help button when another is
            // checked.
            const auto help = tabs_[i].type == type ? helpOf(type) : std::nullopt;
            tabList_->GetOne(static_cast<int>(i))->node().get<UI_ActiviteCell>().showHelp(help);
        }
        titlePanel_->setActive(titleShown(type));
        title_->setTranslateText(g_activity_type_k.at(type).name);
        if (const auto kept = pages_.find(type); kept != pages_.end()) {
            if (!kept->second) return;
            // Hiding must come before showing: when the window opens again at the same tab, both
            // act on the same page, and the other order would leave it hidden.
            hideShown();
            kept->second->setActive(true);
        } else if (const HubPage* page = HubPage::find(hub(), type)) {
            hideShown();
            Node& made = Template::loadAsset(page->pageTemplate())->instantiate(body_.get());
            // Reached only for a new copy, which keeps to one bind per instance; a kept page is
            // just made active again.
            page->bind(made);
            pages_.emplace(type, &made);
        }
        // Set last, since hideShown still needs the type of the page being left.
        shown_ = type;
    }

    // Finds nothing before the first page is made, or after dropPage has removed the shown one;
    // both are fine.
    void hideShown() {
        if (const auto page = pages_.find(shown_); page != pages_.end() && page->second) page->second->setActive(false);
    }

    void lateUpdate() override {
        std::vector<bool> lit;
        // Each cell is asked in each frame, with no early exit, as showDot is also what updates
        // it. Hidden tabs are left out of lit, since they take no room in the list.
        for (UIToggle* toggle : tabList_->items()) {
            auto& cell = toggle->node().get<UI_ActiviteCell>();
            if (cell.showDot()) markersDirty_ = true;
            if (toggle->node().activeSelf()) lit.push_back(cell.lit());
        }
        // The markers are worked out again only after a scroll, a changed dot, or a tab shown or
        // hidden.
        if (!markersDirty_) return;
        markersDirty_ = false;
        const float offset = tabScroll_->content().anchoredPosition().y;
        // Rounded down: a view 400 high holds 6 tabs of 58, and the seventh, cut off at 406,
        // counts as out of view.
        const int inView = static_cast<int>(tabScroll_->viewport().height()) / cellheight_;
        const DotsOutOfView dots = dotsOutOfView(lit, offset, cellheight_, inView, roundsUp());
        topReddot_->setActive(dots.above);
        bottomReddot_->setActive(dots.below);
    }

    Ref<Node> titlePanel_, topReddot_, bottomReddot_, body_;
    Ref<UIText> title_;
    Ref<UIToggleContainer> tabList_;
    Ref<ScrollView> tabScroll_;
    /// A tab and the gap after it.
    static constexpr int cellheight_ = 58;

    std::vector<HubTab> tabs_;
    // The pages made so far, by type. The node lives in the scene, so a Ref here can be empty and
    // is tested before use.
    std::map<Type, Ref<Node>> pages_;
    Type shown_{};
    bool markersDirty_ = true;
};

/// The timed activities: their tabs come and go with their runs.
class UI_Activity final : public ActivityHub {
public:
    void describe(Fields& f) override {
        ActivityHub::describe(f);
        f.method("OnOpen", &UI_Activity::OnOpen);
    }

private:
    void OnOpen(const ActivityData& data) {
        Activities& activities = ps().feature<Activities>();
        // A run may be announced before it begins: its tab shows once it has, when the window opens again.
        activities.eventActivityNew.replace(this, [this](Type type) {
            const auto state = ps().feature<Activities>().find(type);
            // The state may be missing or not yet started; the tab stays as it is then.
            if (state && state->IsStart()) showTab(type, true);
        });
        activities.eventActivityClose.replace(this, &UI_Activity::onClose);
        fill(data.type);
    }

    // The tab is hidden first, so that select cannot choose it again, and its page is dropped
    // before another is loaded. If the closed activity was the one shown, the first remaining tab
    // is checked, or the window closes when none is left. Another activity's end leaves the shown
    // page alone.
    void onClose(Type type) {
        showTab(type, false);
        dropPage(type);
        if (type == shownType()) select({});
    }

    Hub hub() const override { return Hub::activity; }
    std::vector<HubTab> tabs() const override { return activityTabs(ps().feature<Activities>()); }
    // Both ranges include their ends: 24 and 28 hide the title, while 23 and 29 show it.
    bool titleShown(Type type) const override {
        const auto id = static_cast<int>(type);
        return !(id >= 24 && id <= 28) && !(id >= 65 && id <= 66);
    }
    // Gives null without a hint manager, without the hub's hint, or for a type that has no dot;
    // the cell then stays unlit.
    std::shared_ptr<HintSystem> hintOf(Type type) const override {
        const Ref<HintMgr> hints = HintMgr::Instance();
        const auto hub = hints ? hints->GetHintSystem<ActivitiesHint>() : nullptr;
        return hub ? hub->child(type) : nullptr;
    }
    bool roundsUp() const override { return true; }
};
LEGIONS_COMPONENT(UI_Activity);

/// The standing benefits, in a fixed order.
class UI_Benefit final : public ActivityHub {
public:
    void describe(Fields& f) override {
        ActivityHub::describe(f);
        f.method("OnOpen", &UI_Benefit::OnOpen);
    }

private:
    void OnOpen(const BenefitData& data) { fill(data.type); }

    Hub hub() const override { return Hub::benefit; }
    std::vector<HubTab> tabs() const override { return benefitTabs(); }
    bool titleShown(Type type) const override { return type != Type::new_turnplate; }
    std::shared_ptr<HintSystem> hintOf(Type type) const override {
        const Ref<HintMgr> hints = HintMgr::Instance();
        const auto hub = hints ? hints->GetHintSystem<BenefitHint>() : nullptr;
        return hub ? hub->child(type) : nullptr;
    }
    bool roundsUp() const override { return false; }
    // Load asks this for the checked tab only, so the help button appears on the login bonus while
    // it is checked and on no other benefit.
    std::optional<HelpText> helpOf(Type type) const override {
        if (type != Type::login_bonus) return std::nullopt;
        return HelpText{"ui_LoginBonus_help_title", "ui_LoginBonus_help_des"};
    }
};
LEGIONS_COMPONENT(UI_Benefit);

// The player is looked up at each call, so the answer follows the state of that moment.
const auto eventsShown =
    TownHooks::hasEventsToShow.fill([] { return showsAnActivityTab(PlayerState::current().feature<Activities>()); });

// No type is named here, so the window opens at the first tab shown, which is the heaviest
// activity that runs.
const FunctionRoute activityRoute(E_g_function::activity_bonus, [] { HubPage::open(Hub::activity, {}); });
const FunctionRoute benefitRoute(E_g_function::benefit, [] { HubPage::open(Hub::benefit, Type::energy); });

}  // namespace
}  // namespace legions
