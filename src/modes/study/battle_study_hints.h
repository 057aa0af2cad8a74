#pragma once

#include "ui/hints/hint_system.h"

namespace legions {

/// Lit while a study that is unlocked or played has its reward still. Windows find it by the function `study`.
class BattleStudyHints final : public HintSystem {
public:
    BattleStudyHints();

    /// On every check, for each study: its id, and whether its box can be claimed.
    Event<uint16_t, bool> delegate_box_showTips;

private:
    std::optional<bool> Check() override;
};

}  // namespace legions
