#pragma once

#include "engine/animation/animated_property.h"
#include "engine/object/component.h"

namespace legions {

/// Plays keyframed states that the template gives, starting with the first whenever its node becomes active:
///
///     <Node with="Animator">
///       <state name="open" next="idle">
///         <track node="panel" property="scale" keys="0:0.5 0.2:1.1 0.3:1"/>
///         <event time="0.3" call="opened"/>
///       </state>
///       <state name="idle"/>
///       <state name="close" trigger="leave" length="0.5"/>
///
/// Properties: x, y (anchored), alpha, fill, width, height, scale, scaleX, scaleY, rotation, pitch, yaw, localX,
/// localY, localZ and active. Disabling the animator holds it where it is.
class Animator final : public Component {
public:
    struct Track {
        Ref<Node> node;  ///< The animator's own when empty.
        AnimatedProperty property;
        Curve keys;

        void describe(Fields& f);
    };

    struct Cue {
        float time = 0;
        Binding call;

        void describe(Fields& f);
    };

    struct State {
        std::string name;
        std::string next;     ///< Played when this one ends.
        std::string trigger;  ///< `setTrigger` with this name plays the state.
        float least = 0;      ///< The length, unless a key or event lies later.
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Cue> cues;

        float length() const;
        void describe(Fields& f);
    };

    void describe(Fields& f) override;

    /// Shows the state's pose at that share of its length now. An unknown name is logged.
    void play(std::string_view state, float normalisedTime = 0);
    void playDefault();
    void setTrigger(std::string_view trigger);

    bool hasState(std::string_view state) const { return indexOf(state, &State::name) >= 0; }

    /// Empty when there are no states.
    std::string_view currentState() const;

    /// Of the current state, in seconds.
    float length() const;

    /// 0 for an unknown state.
    float lengthOf(std::string_view state) const;

    /// Lengths played; it goes on past 1.
    float normalisedTime() const;

    /// The current state has played to its end; a routine can `co_await` the animator.
    bool isDone() const { return normalisedTime() >= 1; }

    float speed = 1;
    bool realTime = false;

private:
    friend struct AnimatorClock;

    void onEnable() override;
    void onDisable() override;
    int indexOf(std::string_view text, std::string State::* field) const;
    void enter(int state, float normalisedTime);
    void advance(float seconds);
    void pose() const;

    std::vector<State> states_;
    int current_ = 0;
    double time_ = 0;
    double cuedUpTo_ = -1;
    unsigned entries_ = 0;  ///< Tells when an event has played another state.
    bool listed_ = false;
};

}  // namespace legions
