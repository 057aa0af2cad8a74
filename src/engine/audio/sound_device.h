#pragma once

#include <memory>
#include <vector>

#include "engine/math/vectors.h"

namespace legions {

class SoundClip;

/// The sound output, open while this object lives. Without one, sources keep their time but nothing is heard.
class SoundDevice {
public:
    enum class Output { Speakers, Memory };

    static constexpr int memoryRate = 22050;

    /// When the machine has no sound output the log says so and the game runs silent.
    explicit SoundDevice(Output output = Output::Speakers);
    ~SoundDevice();

    /// The next stereo samples of a `Memory` output, left and right in turn.
    std::vector<int16_t> mix(float seconds);

    /// One clip that is being heard, until it ends or the voice is destroyed.
    class Voice {
    public:
        /// Null without a device.
        static std::unique_ptr<Voice> start(const std::shared_ptr<const SoundClip>& clip, float fromSeconds, float gain,
                                            Vec3 direction, bool loop);
        ~Voice();

        /// `direction` is where the sound comes from as the listener sees it, or zero for all around.
        void adjust(float gain, Vec3 direction, bool loop) const;
        bool hasEnded() const;

    private:
        unsigned source_ = 0;
        /// Keeps the device, and the clip's buffer, for as long as they are needed.
        std::shared_ptr<const void> connection_;
        std::shared_ptr<const SoundClip> clip_;
    };

private:
    struct Connection;
    static inline std::weak_ptr<Connection> current_;
    std::shared_ptr<Connection> connection_;
};

}  // namespace legions
