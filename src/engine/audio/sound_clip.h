#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace legions {

/// A sound in memory, as 16-bit samples of one or two channels. As an asset it is a `.wav` file.
class SoundClip {
public:
    /// A damaged file is logged and gives a silent clip.
    static std::shared_ptr<SoundClip> loadAsset(const std::string& path);
    /// Throws when the file is not 16-bit PCM.
    static SoundClip parse(std::string_view file, std::string name);

    /// In seconds.
    float length() const { return static_cast<float>(samples.size() / channels) / static_cast<float>(rate); }

    std::string name;
    int rate = 22050;
    int channels = 1;
    std::vector<int16_t> samples;
};

}  // namespace legions
