#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "alliance/economy/alliance_member_active.h"
#include "alliance/economy/alliance_member_salary.h"
#include "alliance/economy/alliance_member_shop.h"
#include "alliance/economy/alliance_member_task_box.h"
#include "alliance/state/alliance_home.h"
#include "player/items/item_needs.h"
#include "player/state/daily_counters.h"
#include "player/state/outcome.h"

namespace legions {

/// The alliance's counters of the player's day, read from his daily records: 0 from the end of the day until the
/// server pushes the next one.
class AllianceMemberDaily {
public:
    explicit AllianceMemberDaily(PlayerState& player) : ps_(player) {}

    uint8_t donate_times() const { return ps_.daily().AllianceDailyDonateTimes(); }
    uint8_t shop_ref_times() const { return ps_.daily().AllianceDailyShopRefTiems(); }
    uint8_t wishing_times() const { return ps_.daily().AllianceDailyWishingTimes(); }
    uint8_t wish_donate_times() const { return ps_.daily().AllianceDailyWishDonateTimes(); }
    uint32_t get_red_packet_num() const { return ps_.daily().AllianceDailyRedPacketNum(); }
    uint8_t boss_times() const { return ps_.daily().AllianceDailyBossTimes(); }
    uint8_t task_times() const { return ps_.daily().AllianceDailyTaskTimes(); }
    uint8_t sign_times() const { return ps_.daily().AllianceDailySignTimes(); }

private:
    PlayerState& ps_;
};

/// The player's own side of the alliance economy, from login to logout whether or not he is in an alliance: his
/// activities and their boxes, his salaries, his boxes of the task rounds and his alliance shop. Reached by
/// `player.feature<AllianceMemberData>()`; the elements are updated in place by the server's pushes, so a window may
/// keep one and listen to it.
class AllianceMemberData final : public RefreshableShop {
public:
    static constexpr StatePlace place = after<AllianceHome>();

    LEGIONS_MEMBER_ENUM(DonateError, int, NotEnoughResource, NotEnoughTimes, OK);

    using Active = std::shared_ptr<AllianceMemberActive>;
    using Salary = std::shared_ptr<AllianceMemberSalary>;
    using TaskBox = std::shared_ptr<AllianceMemberTaskBox>;
    using Shop = std::shared_ptr<AllianceMemberShop>;

    AllianceMemberData(PlayerState& player, const cs_player_state& snapshot);

    /// One entry for each row of `g_alliance_active`, by its id.
    const std::map<uint8_t, Active>& actives() const { return actives_; }
    /// One box for each row of `g_alliance_active_box`, in the order the snapshot and then the table gave them.
    const std::vector<std::pair<uint8_t, Active>>& activeBoxes() const { return activeBoxes_; }
    const std::vector<std::pair<E_g_alliance_salary_type, Salary>>& salaries() const { return salaries_; }
    const std::map<uint8_t, TaskBox>& taskBoxes() const { return taskBoxes_; }
    const AllianceMemberDaily& daily() const { return daily_; }
    /// In the order the server listed them.
    const std::vector<Shop>& shops() const { return shops_; }
    const ServerTimer& shopRefTimer() const { return shopRefTimer_; }

    /// The wait before the player may wish again.
    const ServerTimer& wishingTimer() const { return wishingTimer_; }
    /// From the answer to a wish or its cancelling.
    void setWishingTimer(const cs_timer& timer) { wishingTimer_ = ServerTimer(timer); }

    /// Null for an activity without an entry.
    Active active(E_g_alliance_active type) const;
    Salary salary(E_g_alliance_salary_type type) const;
    Shop findShop(uint64_t guid) const;

    DonateError CanDonate(uint8_t id) const;
    /// Refused, answers at once and sends nothing.
    void Donate(uint8_t id, Answer answered) const;

    // The shop's paid refresh.
    uint8_t MaxRefTimes() const;
    uint8_t CurRefTimes() const { return daily_.shop_ref_times(); }
    E_g_res_type refShopNeedResType() const;
    uint32_t refShopNeedResNum() const;
    ItemNeed refShopNeedItem() const;
    ShopRefreshError canRefreshShop() const;
    /// Sends also when the check refused for the currency alone, which diamonds of the real kind may pay for; any other
    /// refusal is answered at once.
    void RefreshShop(Answer answered) const;

    // The store window's view of the refresh.
    const ServerTimer& timer() const override { return shopRefTimer_; }
    uint8_t RefreshTimesCurrent() const override { return CurRefTimes(); }
    uint8_t RefreshTimesMax() const override { return MaxRefTimes(); }
    E_g_res_type refreshNeedResType() const override { return refShopNeedResType(); }
    ShopRefreshError canRefresh() const override { return canRefreshShop(); }
    void refresh(Answer answered) const override { RefreshShop(std::move(answered)); }

    // The pushes. One that names an element the player does not have is logged and passed over.
    void ActiveUpdate(const cs_alliance_member_active& record);
    void SalaryUpdate(const cs_alliance_member_salary& record);
    void TaskBoxUpdate(const cs_alliance_member_task_box& record);
    void RefreshShop(const cs_alliance_member_shops& record);
    void UpdateShop(const cs_alliance_member_shop& record);

    /// The goods have been replaced.
    Event<> eventShoUpdate;

private:
    PlayerState& ps_;
    AllianceMemberDaily daily_;
    std::map<uint8_t, Active> actives_;
    std::vector<std::pair<uint8_t, Active>> activeBoxes_;
    std::vector<std::pair<E_g_alliance_salary_type, Salary>> salaries_;
    std::map<uint8_t, TaskBox> taskBoxes_;
    std::vector<Shop> shops_;
    ServerTimer shopRefTimer_;
    ServerTimer wishingTimer_;
};

/// The alliance's funds are below 0, or the player has no alliance: then nothing that costs the alliance may be done.
bool allianceInDebt(const PlayerState& player);

}  // namespace legions
