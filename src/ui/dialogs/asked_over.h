#pragma once

#include <optional>

#include "engine/object/component.h"

namespace legions {

/// While it lives, every question that is put (a box of Yes and No) asks about `raiser`: once that is destroyed or
/// switched off, the box goes unanswered, for a question about a cell, a window or a phase that has gone is no
/// question. A question put by the answer of such a one asks about the same; a box that only tells stands for itself.
///
///     void Cheer() {
///         const AskedOver asked(*buttonCheer_);   // the cheering's button, which goes when the cheering ends
///         UIDlgMgr::messageBoxWithIgnore(...);
///     }
class AskedOver {
public:
    explicit AskedOver(Node& raiser);
    ~AskedOver();
    AskedOver(const AskedOver&) = delete;
    AskedOver& operator=(const AskedOver&) = delete;

    /// What the boxes shown now ask about, which may be gone already; none when they stand for themselves.
    static std::optional<Ref<Node>> current();

private:
    std::optional<Ref<Node>> previous_;
};

}  // namespace legions
