// The benefits' page of free energy: the day's periods with their times, a countdown to the next, and the claim of
// the period that is on.
#include <deque>

#include "activities/events/energy/energy_activite_state.h"
#include "activities/hub/hub_page.h"
#include "base/containers/sort.h"
#include "core/refusals/refusal.h"
#include "core/text/string_util.h"
#include "player/rewards/loots.h"
#include "player/state/util_behaviour.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/text/ui_text_style.h"

namespace legions {
namespace {

const HubPage page(Hub::benefit, E_g_activity_type::energy, "UI_Energy_Activite");

/// The most energy that one period gives, as the introduction tells it.
constexpr int kMostEnergy = 60;

/// One period: its times and name, a countdown while it is still to come, and its claim while it is on.
class UI_Energy_Activite_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("GetButton", GetButton);
        f.field("Time", Time);
        f.field("Timer", Timer);
        f.field("TimerText", TimerText);
        f.field("StartedStyle", StartedStyle);
        f.field("UnstartedStyle", UnstartedStyle);
        f.method("GetActiviteReward", &UI_Energy_Activite_Cell::GetActiviteReward);
    }

    void Init(std::shared_ptr<EnergyActivite> period) {
        activite_ = std::move(period);
        Time->format("{0} ~ {1}   {2}", activite_->StartTime(), activite_->EndTime(),
                     Localization::findLocText(activite_->Name()));
        Time->setStyle(activite_->CanGet() ? StartedStyle : UnstartedStyle);
        if (activite_->NotStarted() || activite_->Over())
            HideTimer();
        else
            ShowTimer();
    }

    const std::shared_ptr<EnergyActivite>& State() const { return activite_; }
    void ShowTimer() { Timer->setActive(true); }
    void HideTimer() { Timer->setActive(false); }

private:
    void update() override {
        if (!activite_) return;
        GetButton->setActive(activite_->Started() && activite_->CanGet());
        Time->setStyle(activite_->Started() ? StartedStyle : UnstartedStyle);
        if (Timer->activeSelf()) TimerText->setText(activite_->StartTimer().remainDayStr());
    }

    void GetActiviteReward() {
        if (!activite_) return;
        activite_->GetActiviteReward(
            whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); })));
    }

    Ref<Node> GetButton, Timer;
    Ref<UIText> Time, TimerText;
    std::shared_ptr<UITextStyle> StartedStyle, UnstartedStyle;
    std::shared_ptr<EnergyActivite> activite_;
};
LEGIONS_COMPONENT(UI_Energy_Activite_Cell);

class UI_Energy_Activite final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Title", Title);
        f.field("Activites", cells_);
    }

private:
    void onStart() override { setInfo(); }

    // A day with fewer periods than cells leaves the others hidden.
    void setInfo() {
        activiteQueue_.clear();
        auto& periods = ps().feature<EnergyActiviteState>().Activites();
        Title->format(Localization::findLocText("ui_energyActivite_introduce"), kMostEnergy, periods.size());
        stableSort(periods, [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
        for (size_t i = 0; i < cells_.size(); ++i) {
            const bool used = i < periods.size();
            cells_[i]->node().setActive(used);
            if (!used) continue;
            cells_[i]->Init(periods[i]);
            if (!periods[i]->Over()) activiteQueue_.push_back(cells_[i]);
        }
    }

    // Only the next period to come counts down; once it is over, the one after it.
    void update() override {
        if (activiteQueue_.empty()) return;
        UI_Energy_Activite_Cell& head = *activiteQueue_.front();
        const EnergyActivite& period = *head.State();
        if (period.NotStarted())
            head.ShowTimer();
        else if (period.Started())
            head.HideTimer();
        else
            activiteQueue_.pop_front();
    }

    Ref<UIText> Title;
    std::vector<Ref<UI_Energy_Activite_Cell>> cells_;
    std::deque<Ref<UI_Energy_Activite_Cell>> activiteQueue_;
};
LEGIONS_COMPONENT(UI_Energy_Activite);

}  // namespace
}  // namespace legions
