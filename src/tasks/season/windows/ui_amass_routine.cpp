// The season's page of the lasting activities: a cell a week, locked until the week opens.

#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "player/state/util_behaviour.h"
#include "tasks/resident/resident_page.h"
#include "tasks/routine/routine_hint.h"
#include "tasks/season/amass_hints.h"
#include "tasks/season/windows/mission_list_data.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Ties the activity type to the window of that name.
const ResidentPage page(E_g_activity_type::amass_activity, "UI_Amass_Routine");

// Null when the hint manager, its routine hints or the season's child of the expected type is
// absent; the cells then go without a dot.
std::shared_ptr<AmassSeasonHint> seasonHint() {
    const Ref<HintMgr> hints = HintMgr::Instance();
    const auto routine = hints ? hints->GetHintSystem<RoutineHint>() : nullptr;
    return routine ? std::dynamic_pointer_cast<AmassSeasonHint>(routine->child(RoutineHint::Entry::AmassSeasonHint))
                   : nullptr;
}

/// One week: how many of its aims are claimed, and the way to them once it is open.
class UI_Amass_Routine_cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("weektext", weektext_);
        f.field("totaltext", totaltext_);
        f.field("currenttext", currenttext_);
        f.field("slider", slider_);
        f.field("btn", btn_);
        f.field("btntext", btntext_);
        f.field("locktarget", locktarget_);
        f.field("lockbg", lockbg_);
        f.field("locktext", locktext_);
        f.field("RedDot", redDot_);
        f.method("GoToOpen", &UI_Amass_Routine_cell::GoToOpen);
    }

    // Must run before the cell's first update, which reads the week and the season without a
    // check.
    void Init(std::shared_ptr<AmassWeek> week, std::shared_ptr<AmassSeason> season) {
        amassSeason_ = std::move(season);
        amassWeek_ = std::move(week);
        node().setName("week_" + std::to_string(amassWeek_->Week()));
        // Set only for a week that has yet to open; a cell made after the opening has no change to
        // wait for.
        isrefersh_ = amassWeek_->StartTimer().remain() > 0;
        initcell();
        if (const auto hints = seasonHint()) weekHint_ = hints->GetHintsDic(amassWeek_->Week());
        // Drawn once by hand, since the subscription below brings only what happens after it.
        setRedDot();
        if (weekHint_) weekHint_->OnHintStateChange.subscribe(this, &UI_Amass_Routine_cell::setRedDot);
    }

    // Takes the season's present object for the week, then redraws texts, bar and lock. The dot is
    // left to its hint's event.
    void Onupdate(std::shared_ptr<AmassWeek> week) {
        amassWeek_ = std::move(week);
        initcell();
    }

private:
    void onDestroy() override {
        // The hint is shared and can outlive the cell, so the cell must leave its event.
        if (weekHint_) weekHint_->OnHintStateChange.unsubscribe(this);
    }

    // Draws the week from scratch. With 3 of 5 aims claimed in an open week the bar stands at 0.6,
    // the 3 is red and the button leads on; at 5 of 5 the count is green and the button says
    // finished.
    void initcell() {
        weektext_->setText(StringUtil::ToLocal("ui_few_weeks", StringUtil::ParseCN_Num(amassWeek_->Week())));
        const int done = amassWeek_->FinishedAimsCnt();
        const int all = amassWeek_->AllAimsCnt();
        totaltext_->setText(std::to_string(all));
        currenttext_->setText(std::to_string(done));
        // A week without aims shows an empty bar instead of dividing by zero.
        slider_->setFillAmount(all == 0 ? 0 : static_cast<float>(done) / static_cast<float>(all));
        // In season week 2 the cell of week 3 is locked; it returns early, so its count keeps the
        // plain text set above.
        if (amassSeason_->Week() < amassWeek_->Week()) {
            btntext_->setText("");
            btn_->ChangeState(false);
            return SetLock(true);
        }
        const bool unfinished = done < all;
        btntext_->setText(unfinished ? "ui_amass_activity_goto" : "ui_amass_activity_already_finish");
        currenttext_->setText(fmt::format("<color={}>{}</color>", unfinished ? "#E93D2CFF" : "#2E7D32FF", done));
        btn_->ChangeState(unfinished);
        SetLock(false);
    }

    void SetLock(bool locked) {
        locktarget_->setActive(!locked);
        btn_->setActive(!locked);
        lockbg_->setActive(locked);
        locktext_->setActive(locked);
    }

    void update() override {
        SetLockText(amassWeek_->StartTimer().remainDayStr());
        Checktimesout();
    }

    /// The time until the week opens.
    void SetLockText(const std::string& remaining) {
        locktext_->setText(StringUtil::ToLocal("ui_amass_activity_remaintimer", remaining));
    }

    /// The week that opens while the page is shown is shown open at once.
    void Checktimesout() {
        // The season's own week number decides, not the timer, so the cell waits until the two
        // agree and then redraws once.
        if (!isrefersh_ || amassSeason_->Week() != amassWeek_->Week()) return;
        isrefersh_ = false;
        initcell();
    }

    void setRedDot() { redDot_->setActive(weekHint_ && weekHint_->IsHint); }

    void GoToOpen() {
        // The same test as in `initcell`, repeated here so that opening the list does not rely on
        // the button being hidden.
        if (amassSeason_->Week() < amassWeek_->Week()) return;
        UIWindowMgr::open("UI_Amass_MissionList", MissionListOpenData(amassWeek_));
    }

    Ref<UIText> weektext_, totaltext_, currenttext_, btntext_, locktext_;
    Ref<Image> slider_;
    Ref<UIComButton> btn_;
    Ref<Node> locktarget_, lockbg_, redDot_;
    std::shared_ptr<AmassSeason> amassSeason_;
    std::shared_ptr<AmassWeek> amassWeek_;
    std::shared_ptr<AmassAimWeekHint> weekHint_;
    bool isrefersh_ = false;
};
LEGIONS_COMPONENT(UI_Amass_Routine_cell);

class UI_Amass_Routine final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("cellParent", cellParent_);
        f.field("itemcell", itemcell_);
        f.field("timestext", timestext_);
    }

private:
    void onStart() override {
        amassSeason_ = AmassState::current().CurrentSeason();
        // Without a season no cell is made, and the null field makes the later updates do nothing.
        if (!amassSeason_) return;
        amassSeason_->EventUpdate.subscribe(this, &UI_Amass_Routine::OnUpdate);
        for (const auto& [number, week] : amassSeason_->Weeks()) {
            UI_Amass_Routine_cell& cell = addCell(*cellParent_, *itemcell_);
            cell.Init(week, amassSeason_);
            dicitemobj_.emplace(number, &cell);
        }
    }

    // Catches up when the page is shown again; while the season is still null this does nothing.
    void onEnable() override { OnUpdate(); }

    void OnUpdate() {
        if (!amassSeason_) return;
        for (const auto& [number, cell] : dicitemobj_) {
            // `at` throws for a missing number, so a week that has a cell must stay in the season.
            if (cell) cell->Onupdate(amassSeason_->Weeks().at(number));
        }
    }

    void update() override {
        if (amassSeason_) timestext_->setText(amassSeason_->EndTimer().remainDayStr());
    }

    Ref<Node> cellParent_;
    Ref<UI_Amass_Routine_cell> itemcell_;
    Ref<UIText> timestext_;
    std::shared_ptr<AmassSeason> amassSeason_;
    std::map<uint8_t, Ref<UI_Amass_Routine_cell>> dicitemobj_;
};
LEGIONS_COMPONENT(UI_Amass_Routine);

}  // namespace
}  // namespace legions
