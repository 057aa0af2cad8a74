#pragma once

#include <map>
#include <memory>

#include "heroes/hints/hero_hints.h"

namespace legions {

/// The top of the heroes' red dots: lit while another hero would fit into the attacking line-up, with the subtree of
/// each hero who stands in it.
class HerosHint final : public HintSystem {
public:
    /// By hero guid.
    std::map<uint64_t, std::shared_ptr<HeroHint>> HeroHints;

    HerosHint();

private:
    std::optional<bool> Check() override;
    void OnBattleArrayUpdate();
};

}  // namespace legions
