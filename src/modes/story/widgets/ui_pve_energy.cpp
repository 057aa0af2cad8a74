/*
 * Shows the story energy as an amount beside its maximum and opens the energy purchase window on a
 * tap. The maximum is written once at creation, while the amount is read again in every update, so
 * no event subscription is needed.
 */
#include "player/energy/energy_state.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// A counter of the story's energy, which leads to buying more.
class UI_PVEEnergy final : public Component {
public:
    void describe(Fields& f) override {
        f.field("curEnergy", curEnergy_);
        f.field("energyMax", energyMax_);
        f.method("OnAdd", &UI_PVEEnergy::OnAdd);
    }

private:
    // Looked up anew on every call, so the widget keeps no reference to the player's state.
    static const EnergyState& pool() { return PlayerState::current().feature<EnergyManager>().pveEnergy(); }

    void onCreate() override { energyMax_->setText(fmt::format("/{}", pool().energyMax())); }
    void update() override { curEnergy_->setText(pool().energy()); }
    void OnAdd() { UIWindowMgr::open("UI_EnergyBuy"); }

    Ref<UIText> curEnergy_;
    Ref<UIText> energyMax_;
};
LEGIONS_COMPONENT(UI_PVEEnergy);

}  // namespace
}  // namespace legions
