#pragma once

#include <functional>

#include "engine/object/component.h"

namespace legions {

/// The text of the user agreement. Whoever shows it says what the two answers do.
class UI_Protocol final : public Component {
public:
    std::function<void()> EventAcceptAction;
    std::function<void()> EventRefuseAction;
    void describe(Fields& f) override;

private:
    void EventAccept();
    void EventRefuse();
};

}  // namespace legions
