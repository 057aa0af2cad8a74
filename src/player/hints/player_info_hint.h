#pragma once

#include "ui/hints/hint_system.h"

namespace legions {

/// The dot of the player's own window. It is lit only through its children, which windows find by their functions.
class PlayerInfoHint final : public HintSystem {
public:
    /// In the order of the children.
    enum class Entry { achievementHint, playerFriendInvite, playerTitle, playerMount, battleStudy };

    /// In the node's own file: `const PlayerInfoHint::Child<PlayerMount> hint(PlayerInfoHint::Entry::playerMount);`.
    template <class T>
    struct Child {
        explicit Child(Entry entry) {
            addKind(entry, []() -> std::shared_ptr<HintSystem> { return std::make_shared<T>(); });
        }
    };

    PlayerInfoHint();

private:
    using Make = std::shared_ptr<HintSystem> (*)();
    static void addKind(Entry entry, Make make);
};

}  // namespace legions
