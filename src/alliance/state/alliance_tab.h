#pragma once

#include <memory>

namespace legions {

class HintSystem;

/// The content of a tab of the alliance window, handed the red dot of its tab when the window fills it.
class IAllianceTab {
public:
    virtual ~IAllianceTab() = default;
    virtual void Initialize(std::shared_ptr<HintSystem> hint) = 0;
};

}  // namespace legions
