#pragma once

#include <optional>

#include "engine/object/component.h"
#include "protocol/records_fwd.h"

namespace legions {

class ScrollView;
class UIItem;

/// A battle's rewards, which appear one after another.
class BattleStopping_ScrollRect final : public Component {
public:
    void describe(Fields& f) override;
    /// Ends when the last has appeared. Experience is not listed, and a list without entries stays hidden.
    Routine Initialize(cs_rewards rewards);
    /// Whether the rewards give the list an entry: experience alone does not.
    static bool Lists(const cs_rewards& rewards);

private:
    void update() override;
    /// The light that plays about an entry while it appears.
    Node& shineOf(Node& cell);

    Ref<UIItem> ui_item_;
    Ref<Node> m_Grid_, m_BtnUp_, m_BtnDown_, shine_;
    Ref<ScrollView> m_scrollbar_;
    size_t count_ = 0;
    /// Taken from the scroll view when the list first runs.
    std::optional<bool> isVertical_;
};

}  // namespace legions
