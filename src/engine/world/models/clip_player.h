#pragma once

#include <deque>

#include "engine/object/listed.h"
#include "engine/world/models/model.h"

namespace legions {

/// Plays the clips of a model on its joints, in game time. It is on the root of every model.
///
/// A name that the model lacks changes nothing and gives false. Deactivating the node stops the player.
class ClipPlayer final : public Listed<ClipPlayer> {
public:
    enum class Wrap { Once, Loop };

    static constexpr float usualFade = 0.25f;

    /// Starts a clip from its beginning and forgets the queue.
    bool play(std::string_view name, Wrap wrap = Wrap::Once);
    /// The same, blending from the present pose. A clip that is already playing goes on where it is.
    bool crossFade(std::string_view name, Wrap wrap = Wrap::Once, float fadeSeconds = usualFade);
    /// Plays a clip when those before it have ended; a looping one ends with its present round.
    bool queue(std::string_view name, Wrap wrap = Wrap::Once, float fadeSeconds = 0);
    /// Leaves the pose as it is.
    void stop();

    bool hasClip(std::string_view name) const { return model_->findClip(name) != nullptr; }
    /// In seconds; 0 for a clip that the model lacks.
    float length(std::string_view name) const;
    bool isPlaying() const { return playing_; }
    bool isPlaying(std::string_view name) const { return playing_ && current_.clip->name == name; }

    /// Seconds into the present clip.
    float time() const { return time_; }
    void setTime(float seconds);

    void attach(std::shared_ptr<const Model> model, std::vector<Ref<Node>> parts);
    void describe(Fields& f) override;
    static void advanceAll();

    float speed = 1;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Request {
        const Model::Clip* clip = nullptr;
        Wrap wrap = Wrap::Once;
        float fadeSeconds = 0;
    };

    void begin(const Request& request);
    void advance(float seconds);
    void applyPose();

    std::shared_ptr<const Model> model_;
    std::vector<Ref<Node>> parts_;
    Request current_;
    std::deque<Request> queued_;
    bool playing_ = false;
    float time_ = 0;
    float faded_ = 0;
    Model::Pose pose_;
    Model::Pose fadeFrom_;
};

}  // namespace legions
