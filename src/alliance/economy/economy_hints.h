#pragma once

#include <map>
#include <memory>

#include "alliance/economy/alliance_member_task_box.h"
#include "alliance/state/alliance_hint.h"

namespace legions {

/// The welfare tab's dot: lit through its benefits' own, which its cards show, by their functions.
class WealHint final : public AllianceBaseHint {
public:
    explicit WealHint(std::shared_ptr<AllianceState> alliance);

    const std::map<E_g_function, std::shared_ptr<HintSystem>>& WealItemHints() const { return items_; }

private:
    template <class Hint>
    void addItem(E_g_function function) {
        items_[function] = addChild<Hint>(allianceState);
    }

    std::map<E_g_function, std::shared_ptr<HintSystem>> items_;
};

/// The dot of one benefit, which stays out while its function is shut.
class WealItemHint : public AllianceBaseHint {
protected:
    WealItemHint(std::shared_ptr<AllianceState> alliance, E_g_function function)
        : AllianceBaseHint(std::move(alliance)) {
        SetFunction(function, true);
    }
};

/// A salary can be claimed.
class WealSalaryHint final : public WealItemHint {
public:
    explicit WealSalaryHint(std::shared_ptr<AllianceState> alliance)
        : WealItemHint(std::move(alliance), E_g_function::alliance_salary) {}

protected:
    std::optional<bool> Check() override;
};

/// The day's sign-in, an activity's reward or a box waits.
class WealActiveHint final : public WealItemHint {
public:
    explicit WealActiveHint(std::shared_ptr<AllianceState> alliance)
        : WealItemHint(std::move(alliance), E_g_function::alliance_active) {}

protected:
    std::optional<bool> Check() override;
};

/// A red packet can be taken from.
class WealRedPacketHint final : public WealItemHint {
public:
    explicit WealRedPacketHint(std::shared_ptr<AllianceState> alliance)
        : WealItemHint(std::move(alliance), E_g_function::alliance_red_packet) {}

protected:
    std::optional<bool> Check() override;
};

class ActivityTaskHint;

/// The activities tab's dot: lit through the donation's, the task's (with its boxes') and the wishes' own.
class ActivityHint final : public AllianceBaseHint {
public:
    explicit ActivityHint(std::shared_ptr<AllianceState> alliance);
    /// The alliance's, or null without one.
    static std::shared_ptr<ActivityHint> current();

    std::shared_ptr<HintSystem> donateHint, wishingHint;
    std::shared_ptr<ActivityTaskHint> taskHint;
};

/// A donation is left today.
class ActivityDonateHint final : public AllianceBaseHint {
public:
    using AllianceBaseHint::AllianceBaseHint;

protected:
    std::optional<bool> Check() override;
};

/// The box of one passed round waits.
class ActivityTaskBoxHint final : public HintSystem {
public:
    explicit ActivityTaskBoxHint(std::shared_ptr<AllianceMemberTaskBox> box) : state(std::move(box)) {}

    const std::shared_ptr<AllianceMemberTaskBox> state;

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

/// The player may wish, or fill another's wish.
class ActivityWishingHint final : public AllianceBaseHint {
public:
    using AllianceBaseHint::AllianceBaseHint;

protected:
    std::optional<bool> Check() override;
};

}  // namespace legions
