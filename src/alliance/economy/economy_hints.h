#pragma once

#include <map>
#include <memory>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/alliance_red_packets.h"
#include "alliance/state/alliance_hint.h"

namespace legions {

/// A salary can be claimed.
class WealSalaryItemHint final : public HintSystem {
public:
    explicit WealSalaryItemHint(AllianceMemberData::Salary salary) : state(std::move(salary)) {}

    const AllianceMemberData::Salary state;

protected:
    std::optional<bool> Check() override { return state->CanGetRwd(); }
};

/// An activity can be signed, or its reward claimed.
class WealActiveItemHint final : public HintSystem {
public:
    explicit WealActiveItemHint(AllianceMemberData::Active active) : state(std::move(active)) {}

    const AllianceMemberData::Active state;

protected:
    std::optional<bool> Check() override;
};

/// A box of the day's activity points can be opened.
class WealActiveBoxHint final : public HintSystem {
public:
    explicit WealActiveBoxHint(AllianceMemberData::Active box) : state(std::move(box)) {}

    const AllianceMemberData::Active state;

protected:
    std::optional<bool> Check() override { return state->CanGetBox(); }
};

/// A share of a red packet can be taken.
class WealRedpacketHint final : public HintSystem {
public:
    explicit WealRedpacketHint(AllianceRedPackets::Packet packet) : state(std::move(packet)) {}

    const AllianceRedPackets::Packet state;

protected:
    std::optional<bool> Check() override { return state->CanGet(); }
};

/// The dot of one benefit, which stays out while its function is shut; lit only through its children.
class WealItemHint : public AllianceBaseHint {
protected:
    WealItemHint(std::shared_ptr<AllianceState> alliance, E_g_function function)
        : AllianceBaseHint(std::move(alliance)) {
        SetFunction(function, true);
    }
};

/// One child for each of the player's salaries, by its type.
class WealSalaryHint final : public WealItemHint {
public:
    explicit WealSalaryHint(std::shared_ptr<AllianceState> alliance);

    const std::map<E_g_alliance_salary_type, std::shared_ptr<WealSalaryItemHint>>& SalaryItemHints() const {
        return salaries_;
    }

private:
    std::map<E_g_alliance_salary_type, std::shared_ptr<WealSalaryItemHint>> salaries_;
};

/// One child for each of the day's activities, by its type, then one for each box of the points, by its id.
class WealActiveHint final : public WealItemHint {
public:
    explicit WealActiveHint(std::shared_ptr<AllianceState> alliance);

    const std::map<uint8_t, std::shared_ptr<WealActiveItemHint>>& ActiveItemHints() const { return items_; }
    const std::map<uint8_t, std::shared_ptr<WealActiveBoxHint>>& ActiveBoxHints() const { return boxes_; }

private:
    std::map<uint8_t, std::shared_ptr<WealActiveItemHint>> items_;
    std::map<uint8_t, std::shared_ptr<WealActiveBoxHint>> boxes_;
};

/// One child for each of the alliance's red packets, which come and go with them.
class WealRedpacketsHint final : public WealItemHint {
public:
    explicit WealRedpacketsHint(std::shared_ptr<AllianceState> alliance);

    /// By the packet's guid.
    const std::map<uint32_t, std::shared_ptr<WealRedpacketHint>>& RedpacketHints() const { return packets_; }

private:
    void EventRedPacketAdd(const AllianceRedPackets::Packet& packet);
    void EventRedPacketDelete(const AllianceRedPackets::Packet& packet);

    std::map<uint32_t, std::shared_ptr<WealRedpacketHint>> packets_;
};

/// The welfare tab's dot: lit through its benefits' own, which its cards show, by their functions.
class WealHint final : public AllianceBaseHint {
public:
    explicit WealHint(std::shared_ptr<AllianceState> alliance);
    /// The alliance's, or null without one.
    static std::shared_ptr<WealHint> current();

    const std::map<E_g_function, std::shared_ptr<HintSystem>>& WealItemHints() const { return items_; }

    std::shared_ptr<WealSalaryHint> salaryHint;
    std::shared_ptr<WealActiveHint> activeHint;
    std::shared_ptr<WealRedpacketsHint> redPacketsHint;

private:
    std::map<E_g_function, std::shared_ptr<HintSystem>> items_;
};

class ActivityTaskHint;

/// The activities tab's dot: lit through its items' own, which its cards show, by their functions. The donation's,
/// the task's (with its boxes') and the wishes' are made here; an alliance activity of its own folder adds its item's
/// dot in its own file, made from the alliance:
///
///     const ActivityHint::Item<ActivityMazeHint> mazeItem(E_g_function::alliance_maze);
class ActivityHint final : public AllianceBaseHint {
public:
    using Make = std::shared_ptr<HintSystem> (*)(std::shared_ptr<AllianceState>);

    template <class T>
    struct Item {
        explicit Item(E_g_function item) {
            kinds()[item] = [](std::shared_ptr<AllianceState> alliance) -> std::shared_ptr<HintSystem> {
                return std::make_shared<T>(std::move(alliance));
            };
        }
    };

    explicit ActivityHint(std::shared_ptr<AllianceState> alliance);
    /// The alliance's, or null without one.
    static std::shared_ptr<ActivityHint> current();

    const std::map<E_g_function, std::shared_ptr<HintSystem>>& ActivityItemHints() const { return items_; }

    std::shared_ptr<HintSystem> donateHint, wishingHint;
    std::shared_ptr<ActivityTaskHint> taskHint;

private:
    /// By the item's function.
    static std::map<E_g_function, Make>& kinds();

    std::map<E_g_function, std::shared_ptr<HintSystem>> items_;
};

/// A donation is left today, whether or not the player can pay for one now.
class ActivityDonateHint final : public AllianceBaseHint {
public:
    explicit ActivityDonateHint(std::shared_ptr<AllianceState> alliance);

    const int32_t donateTimesMaxDaily;

protected:
    std::optional<bool> Check() override;
};

/// The box of one passed round waits.
class ActivityTaskBoxHint final : public HintSystem {
public:
    explicit ActivityTaskBoxHint(AllianceMemberData::TaskBox box) : state(std::move(box)) {}

    const AllianceMemberData::TaskBox state;

protected:
    std::optional<bool> Check() override { return state->CanReward(); }
};

/// Tasks are left today, or a round's box waits: one child for each of the player's boxes.
class ActivityTaskHint final : public AllianceBaseHint {
public:
    explicit ActivityTaskHint(std::shared_ptr<AllianceState> alliance);

    /// By the round.
    const std::map<uint8_t, std::shared_ptr<ActivityTaskBoxHint>>& TaskBoxHints() const { return boxes_; }

protected:
    std::optional<bool> Check() override;

private:
    std::map<uint8_t, std::shared_ptr<ActivityTaskBoxHint>> boxes_;
};

/// The player may make a wish: none of his own is open and his wait between wishes has run out.
class ActivityWishingHint final : public AllianceBaseHint {
public:
    using AllianceBaseHint::AllianceBaseHint;

protected:
    std::optional<bool> Check() override;
};

}  // namespace legions
