#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"

namespace legions {

class UI_PowerShow;
class UIText;

/// One line of a result's panel: a label with its value, a rank's change, or a power.
class BattleStopping_InfoCell final : public Component {
public:
    enum class type { text, rankings, exps, power, jinDu };

    void describe(Fields& f) override;
    /// The values, already in words: the label, then the value, or the ranks before and after.
    void Initialize(type t, const std::vector<std::string>& param);

private:
    Color expColor_, jinDuColor_;
    Ref<UIText> descText_, rightText_, rank1_, rank2_;
    Ref<Node> rightTips_;
    Ref<UI_PowerShow> power_;
};

/// Adds lines to a panel from its line template. A mode's report adds its own lines through it.
class ResultLines {
public:
    ResultLines(Node& parent, Node& line) : parentT_(&parent), line_(&line) {}

    /// Instantiates the line under the panel, fills and shows it.
    BattleStopping_InfoCell& InstantiateInfoCell(BattleStopping_InfoCell::type t, std::vector<std::string> param);

private:
    Node* parentT_;
    Node* line_;
};

}  // namespace legions
