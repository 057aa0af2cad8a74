// The energy purchase window as a player meets it from the energy counter of the top bar.
#include "player/energy/energy_state.h"
#include "player/items/items.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

class EnergyBuyJourney : public Journey {
protected:
    static uint16_t flask() { return g_energy_type_k.at(E_g_energy_type::pve).item_id; }

    void openFromTheTopBar() {
        tap("pve/add");
        waitFor("UI_EnergyBuy");
        settle();
    }
};

TEST_F(EnergyBuyJourney, FlasksInTheBackpackAreUsedFromTheLeastToTheMost) {
    cs_player_state& state = server.player().state;
    state.pve_energy.audit_val = 10;
    state.items = {{flask(), 3}};
    logIn();
    openFromTheTopBar();
    EXPECT_TRUE(showsText("In your backpack"));
    EXPECT_TRUE(isShown("UI_EnergyBuy/BtnMax"));
    EXPECT_TRUE(isShown("UI_EnergyBuy/BtnMin"));
    EXPECT_FALSE(isShown("UI_EnergyBuy/BtnBuyAndUse"));
    tap("UI_EnergyBuy/BtnMax");
    EXPECT_EQ(textOf("UI_EnergyBuy/RewardEnergyNum"), "180");
    tap("UI_EnergyBuy/BtnMin");
    EXPECT_EQ(textOf("UI_EnergyBuy/RewardEnergyNum"), "60");
    tap("UI_EnergyBuy/BtnUse");
    dismissLoot();
    EXPECT_FALSE(isShown("UI_EnergyBuy"));
    EXPECT_EQ(player().feature<Items>().count(flask()), 2u);
}

TEST_F(EnergyBuyJourney, WithoutFlasksEnergyIsBoughtWithoutTheLeastAndTheMost) {
    cs_player_state& state = server.player().state;
    state.pve_energy.audit_val = 10;
    state.items.clear();
    logIn();
    openFromTheTopBar();
    EXPECT_TRUE(showsText("Purchases left today"));
    EXPECT_TRUE(isShown("UI_EnergyBuy/BtnBuyAndUse"));
    EXPECT_FALSE(isShown("UI_EnergyBuy/BtnMax")) << "the least and the most are for using flasks";
    EXPECT_FALSE(isShown("UI_EnergyBuy/BtnMin"));
}

}  // namespace
}  // namespace legions
