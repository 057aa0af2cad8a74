#pragma once

#include <map>

#include "ui/hints/hint_system.h"

namespace legions {

/// The dot of the lasting activities' button. It is lit only through its children, one a page of the window.
class RoutineHint final : public HintSystem {
public:
    /// In the order of the children.
    enum class Entry { routin, reward, AmassSeasonHint };

    /// In the node's own file: `const RoutineHint::Child<Routin> hint(RoutineHint::Entry::routin);`.
    template <class T>
    struct Child {
        explicit Child(Entry entry) {
            addKind(entry, []() -> std::shared_ptr<HintSystem> { return std::make_shared<T>(); });
        }
    };

    RoutineHint();

    /// Null when no feature has registered it.
    std::shared_ptr<HintSystem> child(Entry entry) const;

private:
    using Make = std::shared_ptr<HintSystem> (*)();
    static void addKind(Entry entry, Make make);

    std::map<Entry, std::shared_ptr<HintSystem>> children_;
};

/// A task or a box of the day's routine can be claimed.
class Routin final : public HintSystem {
public:
    Routin();

protected:
    std::optional<bool> Check() override;
};

}  // namespace legions
