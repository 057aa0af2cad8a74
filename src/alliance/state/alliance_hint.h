#pragma once

#include <map>
#include <memory>
#include <optional>

#include "alliance/state/alliance_state.h"
#include "tables/enums.h"
#include "ui/hints/hint_system.h"

namespace legions {

/// A red dot that reads the alliance it was made for.
class AllianceBaseHint : public HintSystem {
public:
    explicit AllianceBaseHint(std::shared_ptr<AllianceState> alliance)
        : HintSystem(CheckMode::WhenReceiveNetworkMsg), allianceState(std::move(alliance)) {}

    const std::shared_ptr<AllianceState> allianceState;
};

/// The dot of the alliance's button: lit only through one child a tab of the alliance window, made anew for each
/// alliance that the player joins and dropped with it. A tab's dot is registered in its own file:
///
///     const AllianceHint::Tab<ActivityHint> activityTab(E_g_function::alliance_activity);
///
/// where `ActivityHint(std::shared_ptr<AllianceState>)` builds the dots of its items.
class AllianceHint final : public HintSystem {
public:
    using Make = std::shared_ptr<HintSystem> (*)(std::shared_ptr<AllianceState>);

    template <class T>
    struct Tab {
        explicit Tab(E_g_function tab) {
            kinds()[tab] = [](std::shared_ptr<AllianceState> alliance) -> std::shared_ptr<HintSystem> {
                return std::make_shared<T>(std::move(alliance));
            };
        }
    };

    AllianceHint();

    /// The dot of each tab, by the tab's function; empty without an alliance.
    const std::map<E_g_function, std::shared_ptr<HintSystem>>& tabHints() const { return tabHints_; }
    /// Null without an alliance.
    std::shared_ptr<HintSystem> infoHint() const { return tab(E_g_function::alliance_info); }
    std::shared_ptr<HintSystem> buildHint() const { return tab(E_g_function::alliance_building); }

    void EventAllianceInit(std::shared_ptr<AllianceState> alliance);
    void EventAllianceDestroy();

protected:
    bool ShouldCheck() override;

private:
    /// By the tab's function.
    static std::map<E_g_function, Make>& kinds();
    std::shared_ptr<HintSystem> tab(E_g_function function) const;

    std::map<E_g_function, std::shared_ptr<HintSystem>> tabHints_;
};

/// The information tab: lit for an officer while requests to join wait.
class InfoHint final : public AllianceBaseHint {
public:
    using AllianceBaseHint::AllianceBaseHint;

protected:
    std::optional<bool> Check() override;
};

/// The buildings tab lights only through its own children.
class BuildHint final : public AllianceBaseHint {
public:
    using AllianceBaseHint::AllianceBaseHint;
};

}  // namespace legions
