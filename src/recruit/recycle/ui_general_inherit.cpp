// The inheritance tab of "UI_GeneralRecycle": a hero's training passes to another of its rarity, for items.

#include <array>

#include "core/text/display_names.h"
#include "heroes/cards/ui_hero_small_card.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/growth/hero_training.h"
#include "heroes/picker/select_options.h"
#include "player/cells/ui_item.h"
#include "player/items/item_hooks.h"
#include "player/items/item_needs.h"
#include "resources/caches/ui_awake_load.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Also the limit of what is shown: a hero's destiny entries past the fifth get no row.
constexpr int kRows = 5;

HeroRoster& roster() {
    return PlayerState::current().feature<HeroRoster>();
}

/// Hears the events of an animation and passes them on.
class UI_GeneralRecycle_GeneralInherit_Event final : public Component {
public:
    void EventAction(std::function<void()> action) { action_ = std::move(action); }
    void EventAction1(std::function<void()> action) { action1_ = std::move(action); }

    void describe(Fields& f) override {
        f.method("Event", &UI_GeneralRecycle_GeneralInherit_Event::Event);
        f.method("Event1", &UI_GeneralRecycle_GeneralInherit_Event::Event1);
        f.method("Event2", &UI_GeneralRecycle_GeneralInherit_Event::Event2);
    }

private:
    // The node is switched off before the action runs, so a later setActive(true) turns it on
    // afresh for the next inheritance.
    void Event() {
        node().setActive(false);
        if (action_) action_();
    }
    // Unlike Event, this leaves the node on; the row's own action switches it off.
    void Event1() {
        if (action1_) action1_();
    }
    void Event2() {}

    std::function<void()> action_, action1_;
};
LEGIONS_COMPONENT(UI_GeneralRecycle_GeneralInherit_Event);

/// One row of destiny: the source's entry on the left, the target's on the right.
class UI_GeneralRecycle_GeneralInherit_Attribute final : public Component {
public:
    enum class Column { Source, Target };

    void describe(Fields& f) override {
        f.field("Rname", rName_);
        f.field("Rcount", rCount_);
        f.field("Lname", lName_);
        f.field("Lcount", lCount_);
        f.field("Arrows", arrows_);
        f.field("RowAnimationEvent", rowAnimationEvent_);
        f.field("GoalAnimation", goalAnimation_);
    }

    // Everything animated starts hidden. When the row's animation reports Event1, it is hidden,
    // the texts are redrawn, and only then does the goal animation appear, so it plays over the
    // new values.
    void start(std::function<void()> redraw) {
        for (const Ref<Node>& arrow : arrows_) arrow->setActive(false);
        rowAnimationEvent_->setActive(false);
        goalAnimation_->setActive(false);
        rowAnimationEvent_->get<UI_GeneralRecycle_GeneralInherit_Event>().EventAction1(
            [self = keep(this), redraw = std::move(redraw)] {
                self->rowAnimationEvent_->setActive(false);
                redraw();
                self->goalAnimation_->setActive(true);
            });
    }

    // Only starts the chain; the redraw and the goal animation follow from Event1.
    void playRow() { rowAnimationEvent_->setActive(true); }

    void blank(Column column) { show(column, " ", " ", false); }

    // The hero is needed beside the entry because the attribute's name depends on the attack type.
    void write(Column column, const HeroState& hero, const cs_hero_destiny& entry) {
        show(column, StringUtil::BattleAttrName(entry.prop, idOf(hero.atkType())), std::to_string(entry.value), true);
    }

private:
    void show(Column column, const std::string& name, const std::string& count, bool arrow) {
        // The source uses the R texts and arrow 0, the target the L texts and arrow 1.
        const bool source = column == Column::Source;
        (source ? rName_ : lName_)->setText(name);
        (source ? rCount_ : lCount_)->setText(count);
        // at() throws on a bad index, so the field must hold at least two arrows.
        arrows_.at(source ? 0 : 1)->setActive(arrow);
    }

    Ref<UIText> rName_, rCount_, lName_, lCount_;
    std::vector<Ref<Node>> arrows_;
    Ref<Node> rowAnimationEvent_, goalAnimation_;
};
LEGIONS_COMPONENT(UI_GeneralRecycle_GeneralInherit_Attribute);

using Column = UI_GeneralRecycle_GeneralInherit_Attribute::Column;

class UI_GeneralRecycle_GeneralInherit final : public Component {
public:
    void describe(Fields& f) override {
        f.field("MainCard", mainCard_);
        f.field("GoalCard", goalCard_);
        f.field("Item", item_);
        f.field("Group", group_);
        f.field("Attribute", attribute_);
        f.field("MainAnimationEvent", mainAnimationEvent_);
        f.method("OnClickisMaterials", &UI_GeneralRecycle_GeneralInherit::OnClickisMaterials);
        f.method("OnClickGoal", &UI_GeneralRecycle_GeneralInherit::OnClickGoal);
        f.method("OnClickButton", &UI_GeneralRecycle_GeneralInherit::OnClickButton);
        f.method("Add", &UI_GeneralRecycle_GeneralInherit::Add);
        f.method("Updata", &UI_GeneralRecycle_GeneralInherit::Updata);
    }

private:
    // The main animation's Event sets the rows going, and each row's Event1 then leads to Updata.
    // The rows are looked up when the event comes, so those built anew by onEnable are the ones
    // that play.
    void onStart() override {
        mainAnimationEvent_->get<UI_GeneralRecycle_GeneralInherit_Event>().EventAction([self = keep(this)] {
            for (const Ref<UI_GeneralRecycle_GeneralInherit_Attribute>& row : self->Attributes) row->playRow();
        });
    }

    // Runs each time the page is shown and builds the rows anew, blank on both sides. Cards and
    // cost stay hidden until a hero is chosen, since onDisable has forgotten both.
    void onEnable() override {
        mainAnimationEvent_->setActive(false);
        mainCard_->setActive(MainH != nullptr);
        item_->setActive(MainH != nullptr);
        goalCard_->setActive(GoalH != nullptr);
        clearCells(*group_, attribute_->node());
        Attributes.clear();
        for (int i = 0; i < kRows; ++i) {
            auto& row = addCell(*group_, *attribute_);
            // Each row redraws both columns in full, so one inheritance can call Updata once per
            // row.
            row.start([self = keep(this)] { self->Updata(); });
            row.blank(Column::Source);
            row.blank(Column::Target);
            Attributes.emplace_back(row);
        }
    }

    // Leaving the tab drops the choice, so coming back starts with no heroes.
    void onDisable() override {
        MainH = nullptr;
        GoalH = nullptr;
        item_->setActive(false);
        Attributes.clear();
    }

    void OnClickisMaterials() {
        // Set before the picker opens, because OnSelectDone has nothing else to tell it which side
        // the hero is for.
        isMaterials = true;
        choose([self = keep(this)](const HeroPtr& hero) {
            // The target's rarity is not compared here. With a target of rarity 4, a source of
            // rarity 5 can still be picked, and OnSelectDone then drops the target.
            return hero->isNormal() && hero != self->GoalH && hero->rarity() > 3 && !hero->isProtect() &&
                   hero->growth<HeroTraining>().HasEducated();
        });
    }

    void OnClickGoal() {
        isMaterials = false;
        choose([self = keep(this)](const HeroPtr& hero) {
            // Once a source is chosen, only heroes of its rarity are offered; before that, any
            // rarity above 3 will do.
            return hero->isNormal() && hero != self->MainH &&
                   (!self->MainH || hero->rarity() == self->MainH->rarity()) && hero->rarity() > 3;
        });
    }

    void choose(SeRsItemCheck<HeroPtr> filter) {
        SelectOptions options(SeMode::SingleSelect);
        options.Filter = std::move(filter);
        options.SelectedCallback = SeResultSingle<HeroPtr>([self = keep(this)](const HeroPtr& hero) {
            // Without a hero the earlier choice stays as it was.
            if (hero) self->OnSelectDone(hero);
        });
        UIWindowMgr::open("UI_HeroSelect", options);
    }

    void OnSelectDone(const HeroPtr& hero) {
        if (isMaterials) {
            // Must come before showCost, since cost() reads the rarity and stage of MainH without
            // a test for null.
            MainH = hero;
            mainCard_->setActive(true);
            item_->setActive(true);
            showCost();
        } else {
            GoalH = hero;
            goalCard_->setActive(true);
        }
        // The target's filter already holds to the source's rarity, so this matters when a new
        // source is picked after the target. The target's card and column go too, and
        // OnClickButton asks for a choice again.
        if (MainH && GoalH && MainH->rarity() != GoalH->rarity()) {
            GoalH = nullptr;
            goalCard_->setActive(false);
            for (const auto& row : Attributes) row->blank(Column::Target);
        }
        (isMaterials ? mainCard_ : goalCard_)->Get<UI_HeroSmallCard>()->Initialize(hero);
        drawColumn(isMaterials ? Column::Source : Column::Target, *hero);
    }

    void drawColumn(Column column, const HeroState& hero) {
        // Blanking comes first, or a shorter list would leave the former hero's entries standing.
        // After a hero with five entries, one with three fills rows 0 to 2 and leaves rows 3 and 4
        // blank.
        for (const auto& row : Attributes) row->blank(column);
        const auto& destiny = hero.destinyList();
        for (size_t i = 0; i < destiny.size() && i < Attributes.size(); ++i)
            Attributes[i]->write(column, hero, destiny[i]);
    }

    /// Redraws both columns from what the heroes now hold.
    void Updata() {
        // The heroes may be null here, for the animation's event can arrive when nothing is
        // chosen.
        if (MainH) drawColumn(Column::Source, *MainH);
        if (GoalH) drawColumn(Column::Target, *GoalH);
    }

    /// That of the source's rarity and present stage.
    const g_hero_inherit& cost() const { return g_hero_inherit_k.at(MainH->rarity(), MainH->stage()); }

    /// The cell follows the player's stock from here on.
    void showCost() {
        UIItem& cell = *item_;
        // Tips are off because a click on the cell goes to Add, which shows where the item can be
        // had.
        cell.Setting().ShowTips = false;
        cell.InitByItem(ItemNeed(PlayerState::current(), cost().need_item_id, cost().need_item_cnt));
        cell.Events().AddEvent(PointerEventKind::Click, [self = keep(this)] { self->Add(); });
    }

    void Add() {
        if (MainH) ItemHooks::openSourceTrace(E_g_trace_type::item, cost().need_item_id);
    }

    void OnClickButton() {
        if (!MainH || !GoalH) return UIDlgMgr::showMessage("ui_generalrecycel_generalinherit_notselect");
        // The question comes only before an inheritance that may be made.
        if (!allowed(roster().mayInherit(MainH->hero_guid(), GoalH->hero_guid()))) return;
        // Asked again although the filter asked it, because the source stays chosen after an
        // inheritance and may have no training left by the next click.
        if (!MainH->growth<HeroTraining>().HasEducated()) return UIDlgMgr::showMessage("ui_hero_inherit_not_develop");
        UIDlgMgr::messageBoxYN(
            [self = keep(this)](bool yes) {
                if (yes) self->Apply();
            },
            "ui_generalrecycel_generalinherit_hitdesc");
    }

    // Nothing is redrawn here. Success only starts the main animation, and the columns change when
    // the rows' animations get to their Event1; a failed request leaves the page as it is.
    void Apply() {
        roster().HeroInherit(
            MainH->hero_guid(), GoalH->hero_guid(),
            whileWaiting(onSuccess([self = keep(this)] { self->mainAnimationEvent_->setActive(true); })));
    }

    Ref<UIAwakeLoad> mainCard_, goalCard_;
    Ref<UIItem> item_;
    Ref<Node> group_, mainAnimationEvent_;
    Ref<UI_GeneralRecycle_GeneralInherit_Attribute> attribute_;
    // Holds kRows rows while the page is shown and none while it is hidden, so loops over it do
    // nothing then.
    std::vector<Ref<UI_GeneralRecycle_GeneralInherit_Attribute>> Attributes;
    // Which side the picker was last opened for: true for the source, false for the target.
    bool isMaterials = false;
    // The source and the target; when both are set, their rarities are equal.
    HeroPtr MainH, GoalH;
};
LEGIONS_COMPONENT(UI_GeneralRecycle_GeneralInherit);

}  // namespace
}  // namespace legions
