/*
 * Plays clips through OpenAL, to the speakers or into memory. The device object and each voice
 * share ownership of one connection, which a new voice finds through a static weak pointer. The
 * connection closes when its last holder goes, so voices may outlive the device object. Clips are
 * uploaded once, and their buffers are shared between voices.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "base/log.h"
#include "engine/audio/sound_clip.h"

namespace legions {

struct SoundDevice::Connection {
    struct Buffer {
        // Weak, so that an uploaded buffer does not keep its clip in memory.
        std::weak_ptr<const SoundClip> clip;
        ALuint name = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Buffer> buffers;

    // Buffers go while the context is still current, and the device is closed last. This also runs
    // after a failed start, when either pointer can be null.
    ~Connection() {
        for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    // `clip` must not be null, or it would match the entry of a clip that is gone.
    ALuint bufferOf(const std::shared_ptr<const SoundClip>& clip) {
        for (const Buffer& buffer : buffers) {
            if (buffer.clip.lock() == clip) return buffer.name;
        }
        // Buffers of dead clips are freed only here, when a new clip is uploaded. A voice holds
        // its clip, so a buffer still playing is not among them.
        std::erase_if(buffers, [](const Buffer& buffer) {
            if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
            return buffer.clip.expired();
        });
        Buffer& buffer = buffers.emplace_back(Buffer{clip});
        alGenBuffers(1, &buffer.name);
        // OpenAL copies the samples. It places only mono sounds in space, so a stereo clip is not
        // moved by a direction.
        alBufferData(buffer.name, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->rate);
        return buffer.name;
    }
};

SoundDevice::SoundDevice(Output output) {
    constexpr ALCint memoryFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, memoryRate, 0};
    const bool toMemory = output == Output::Memory;
    auto connection = std::make_shared<Connection>();
    connection->device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (connection->device)
        connection->context = alcCreateContext(connection->device, toMemory ? memoryFormat : nullptr);
    // On failure the local connection closes whatever was opened, and `connection_` stays null.
    if (!connection->context || !alcMakeContextCurrent(connection->context)) {
        logInfo("There is no sound device; the game runs silent.");
        return;
    }
    // Sources work out their own roll-off.
    alDistanceModel(AL_NONE);
    current_ = connection_ = std::move(connection);
}

// No new voice can start from here on, even while old ones keep the connection open.
SoundDevice::~SoundDevice() {
    current_.reset();
}

// Half a second gives 11025 frames, or 22050 values. Without a connection they are all zero.
std::vector<int16_t> SoundDevice::mix(float seconds) {
    const auto frames = static_cast<ALCsizei>(seconds * memoryRate);
    std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
    if (connection_) alcRenderSamplesSOFT(connection_->device, samples.data(), frames);
    return samples;
}

std::unique_ptr<SoundDevice::Voice> SoundDevice::Voice::start(const std::shared_ptr<const SoundClip>& clip,
                                                              float fromSeconds, float gain, Vec3 direction,
                                                              bool loop) {
    const std::shared_ptr<Connection> connection = current_.lock();
    if (!connection) return nullptr;
    auto voice = std::make_unique<Voice>();
    voice->connection_ = connection;
    voice->clip_ = clip;
    alGenSources(1, &voice->source_);
    alSourcei(voice->source_, AL_BUFFER, static_cast<ALint>(connection->bufferOf(clip)));
    // Positions count from the listener, so a direction can serve as the position.
    alSourcei(voice->source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(voice->source_, AL_SEC_OFFSET, fromSeconds);
    voice->adjust(gain, direction, loop);
    alSourcePlay(voice->source_);
    return voice;
}

// The source is deleted before the members let go of the connection, which it needs to be open.
SoundDevice::Voice::~Voice() {
    alDeleteSources(1, &source_);
}

bool SoundDevice::Voice::hasEnded() const {
    // Starts as stopped, so a query that fails counts as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

void SoundDevice::Voice::adjust(float gain, Vec3 direction, bool loop) const {
    alSourcef(source_, AL_GAIN, gain);
    // OpenAL's listener looks along negative z, so (0, 0, 1) has to become (0, 0, -1) to be heard
    // from ahead.
    alSource3f(source_, AL_POSITION, direction.x, direction.y, -direction.z);
    alSourcei(source_, AL_LOOPING, loop);
}

}  // namespace legions
