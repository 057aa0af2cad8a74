#pragma once

#include "engine/object/component.h"

namespace legions {

/// The base of views that keep themselves current by listening to the model. A view appears once it has its data and
/// its node is active, and stays subscribed while hidden. Giving it data goes:
///
///     TryClear();
///     MarkBeReady();
///     hero_ = std::move(hero);
///     TryListen();
class EventBehaviour : public Component {
public:
    void MarkBeReady() { beReady_ = true; }
    void TryListen();
    void TryClear();

protected:
    /// One-time set-up. Overrides of these three call the base.
    virtual void FirstAppear() { firstAppeared_ = true; }

    /// Overrides refresh the view and `listen` to the model.
    virtual void Appear() { appeared_ = true; }

    /// Ends what `listen` began.
    virtual void ClearState();

    bool appeared() const { return appeared_; }

    /// Subscribes until the next `ClearState`. `listener` is a function, or a method of the view without parameters.
    template <class... Args, class Listener>
    void listen(Event<Args...>& event, Listener listener) {
        event.subscribe(&appearance_, std::move(listener));
    }
    template <class... Args, class View>
    void listen(Event<Args...>& event, void (View::*method)()) {
        listen(event, [view = static_cast<View*>(this), method] { (view->*method)(); });
    }

    void onEnable() override { TryListen(); }
    void onDestroy() override { TryClear(); }

private:
    Owner appearance_;
    bool appeared_ = false;
    bool beReady_ = false;
    bool firstAppeared_ = false;
};

}  // namespace legions
