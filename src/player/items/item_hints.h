#pragma once

// The red dots of items: one for each item, each type and each tab of the backpack.

#include <map>

#include "ui/hints/hint_system.h"

namespace legions {

class ItemState;

/// Lit while the item can be opened, used or made into something.
class ItemHint final : public HintSystem {
public:
    explicit ItemHint(std::shared_ptr<ItemState> item) : itemState_(std::move(item)) {}

private:
    std::optional<bool> Check() override;

    std::shared_ptr<ItemState> itemState_;
};

class ItemTypeHint final : public HintSystem {
public:
    std::map<uint16_t, std::shared_ptr<ItemHint>> ItemHints;

    explicit ItemTypeHint(uint8_t typeId);
    void AddItem(const std::shared_ptr<ItemState>& item);
};

class ItemTagHint final : public HintSystem {
public:
    std::map<uint8_t, std::shared_ptr<ItemTypeHint>> TypeHints;

    void AddHint(uint8_t typeId, const std::shared_ptr<ItemTypeHint>& hint);
};

class BackpackHint final : public HintSystem {
public:
    /// By page.
    std::map<uint8_t, std::shared_ptr<ItemTagHint>> TagHints;

    BackpackHint();
    /// Hands it to the tab that lists this type, if one does.
    void AddTypeHint(uint8_t typeId, const std::shared_ptr<ItemTypeHint>& hint);
};

class ItemsHint final : public HintSystem {
public:
    std::shared_ptr<BackpackHint> backpackHint;
    std::map<uint8_t, std::shared_ptr<ItemTypeHint>> TypeHints;

    ItemsHint();
    static ItemsHint& current();

    /// Null for an item whose type has no row.
    std::shared_ptr<ItemHint> hintOf(const ItemState& item) const;
};

}  // namespace legions
