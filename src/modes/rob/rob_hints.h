#pragma once

#include <map>

#include "ui/hints/hint_system.h"

namespace legions {

/// Lit while the treasure's pieces make one.
class RobMagicWeaponCompound final : public HintSystem {
public:
    explicit RobMagicWeaponCompound(uint16_t id) : ID(id) {}
    const uint16_t ID;

protected:
    std::optional<bool> Check() override;
};

/// One treasure of the rob window's list, lit through its compound.
class RobMagicWeaponList final : public HintSystem {
public:
    explicit RobMagicWeaponList(uint16_t id) : robCompound(addChild<RobMagicWeaponCompound>(id)) {}
    const std::shared_ptr<RobMagicWeaponCompound> robCompound;
};

/// The treasure rob's node under the world map's dot: one node for each treasure that pieces make.
class RobHint final : public HintSystem {
public:
    RobHint();
    /// The node of that treasure in the present tree, or null.
    static std::shared_ptr<RobMagicWeaponList> ofTreasure(uint16_t id);

    std::map<uint16_t, std::shared_ptr<RobMagicWeaponList>> RobListHints;

protected:
    std::optional<bool> Check() override { return false; }
};

}  // namespace legions
