#pragma once

#include <functional>

#include "engine/object/component.h"

namespace legions {

/// The advice on the players' age.
class UI_AgeTips final : public Component {
public:
    std::function<void()> EventAcceptAction;
    void describe(Fields& f) override;

private:
    void EventAccept();
};

}  // namespace legions
