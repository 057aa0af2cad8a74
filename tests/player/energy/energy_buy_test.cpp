// The energy purchase window as a player meets it from the energy counter of the top bar.
#include "localserver/features/player/progress.h"
#include "player/energy/energy_state.h"
#include "player/items/items.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

class EnergyBuyJourney : public Journey {
protected:
    // Read from the energy table, so the tests follow the table if another item becomes the flask.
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
    // Holding flasks decides which form the window takes: with them it offers their use, without
    // them a purchase.
    state.items = {{flask(), 3}};
    logIn();
    openFromTheTopBar();
    EXPECT_TRUE(showsText("In your backpack"));
    EXPECT_TRUE(isShown("UI_EnergyBuy/BtnMax"));
    EXPECT_TRUE(isShown("UI_EnergyBuy/BtnMin"));
    EXPECT_FALSE(isShown("UI_EnergyBuy/BtnBuyAndUse"));
    // Each flask gives 60, so the most is 3 x 60 = 180 and the least is 60.
    tap("UI_EnergyBuy/BtnMax");
    EXPECT_EQ(textOf("UI_EnergyBuy/RewardEnergyNum"), "180");
    tap("UI_EnergyBuy/BtnMin");
    EXPECT_EQ(textOf("UI_EnergyBuy/RewardEnergyNum"), "60");
    // The least was chosen last, so one flask is used and two remain.
    tap("UI_EnergyBuy/BtnUse");
    dismissLoot();
    EXPECT_FALSE(isShown("UI_EnergyBuy"));
    EXPECT_EQ(player().feature<Items>().count(flask()), 2u);
}

TEST_F(EnergyBuyJourney, WithoutFlasksEnergyIsBoughtWithoutTheLeastAndTheMost) {
    cs_player_state& state = server.player().state;
    state.pve_energy.audit_val = 10;
    // Removes the flasks along with everything else, which turns the same window into the purchase
    // form.
    state.items.clear();
    logIn();
    openFromTheTopBar();
    EXPECT_TRUE(showsText("Purchases left today"));
    EXPECT_TRUE(isShown("UI_EnergyBuy/BtnBuyAndUse"));
    EXPECT_FALSE(isShown("UI_EnergyBuy/BtnMax")) << "the least and the most are for using flasks";
    EXPECT_FALSE(isShown("UI_EnergyBuy/BtnMin"));
}

/// Each refused by the pool's own check, in its words, before anything is sent.
TEST_F(EnergyBuyJourney, AskingPastThePoolsRoomOrTheDaysPurchasesOrOfAPoolWithoutFlasksSendsNothing) {
    server.player().state.pve_energy.audit_val = 10;
    // Takes out the flasks alone, so that using one can later be refused as not held.
    std::erase_if(server.player().state.items, [](const cs_item& item) { return item.id == flask(); });
    logIn();
    const int allowed = player().feature<EnergyManager>().pveEnergy().BuyTimesLimit();
    // The first case needs a purchase that is within the allowance, so that its refusal can come
    // from the missing price.
    ASSERT_GT(allowed, 0);
    const auto refusalOf = [this](const std::function<void(Answer)>& ask) {
        // Three outcomes can be told apart: no value when nobody answered, an empty key when the
        // request was accepted, and the refusal's key otherwise. The answer writes into this
        // local, so it has to arrive by the time settle returns.
        std::optional<std::string> key;
        ask([&](const Verdict& verdict) { key = verdict.done() ? "" : refusalKey(verdict.refusal()); });
        settle();
        return key;
    };
    // BuyEnergy answers with rewards as well; this drops them so that purchases fit the same check
    // as the use of flasks.
    const auto buying = [&](uint32_t count) {
        return refusalOf([&](Answer done) {
            player().feature<EnergyManager>().pveEnergy().BuyEnergy(
                count, [done](const Verdict& verdict, const cs_rewards&) { done(verdict); });
        });
    };
    // A day's purchase within the allowance whose price the table lacks.
    const g_energy_cost_number firstPrice = g_energy_cost_number_k.at(E_g_energy_type::pve, 1);
    g_energy_cost_number_k.erase(E_g_energy_type::pve, 1);
    EXPECT_EQ(buying(1), "ui_failTips_energyPool_notEnoughCnt") << "a purchase without its price";
    // Restored before the other cases, since a missing price and a used up allowance give the same
    // key and could not be told apart.
    g_energy_cost_number_k.put(firstPrice);

    // The day's counter is raised to the limit on the server, and the reconnect brings it to the
    // client.
    localserver::countersToday(server.player()).pve_energy_buy_times = static_cast<uint8_t>(allowed);
    reconnect();
    EnergyManager& pools = player().feature<EnergyManager>();
    // One more than there is room for. The purchases are used up too, yet the overflow is what
    // gets reported, so the room is checked first.
    EXPECT_EQ(buying(pools.pveEnergy().CanUseEnergyCnt() + 1), "ui_failTips_energyPool_energyOverflow")
        << "more than the pool has room for";
    EXPECT_EQ(buying(1), "ui_failTips_energyPool_notEnoughCnt") << "past the day's purchases";
    // Zero is refused for its count although no purchases are left, so the count is checked before
    // the allowance.
    EXPECT_EQ(buying(0), "ui_failTips_common_InvalidCnt") << "no energy at all, which costs nothing";
    EXPECT_EQ(refusalOf([&](Answer done) { pools.hegemonyEnergy().useEnergy(std::move(done), 1); }),
              "ui_failTips_energyPool_TypeNotEnergy")
        << "a pool that takes no flasks";
    EXPECT_EQ(refusalOf([&](Answer done) { pools.pveEnergy().useEnergy(std::move(done), 1); }),
              "ui_failTips_energyPool_NotEnoughItem")
        << "a flask that he does not hold";
    // He holds no flask here either, but a count of zero is named as the reason ahead of the
    // missing item.
    EXPECT_EQ(refusalOf([&](Answer done) { pools.pveEnergy().useEnergy(std::move(done), 0); }),
              "ui_failTips_common_InvalidCnt")
        << "no flasks at all, which a dialog left open on a pool grown full could ask";
    EXPECT_EQ(server.requestCount(cs_request_type::buy_energy), 0);
    EXPECT_EQ(server.requestCount(cs_request_type::item_use_energy), 0);
}

}  // namespace
}  // namespace legions
