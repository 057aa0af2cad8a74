#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"

namespace legions {

class Label;

/// Gives the shown labels of the names under its node one font size: the largest at which each of them fits its box,
/// but not below `least`, so that a row of captions does not mix sizes. The size is found again whenever one comes,
/// goes or changes.
class UniformFontSize final : public Component {
public:
    /// The names of the labels' nodes: of the captions of its tabs or buttons, which a block may name apart.
    std::vector<std::string> labels;
    /// The smallest size that all of them take.
    int least = 12;

    void describe(Fields& f) override;

private:
    void lateUpdate() override;
    std::vector<Ref<Label>> shownLabels() const;

    /// What the present size was found for: each label's text and width.
    std::string measured_;
    /// The size that the labels have before this shrinks them.
    int largest_ = 0;
};

}  // namespace legions
