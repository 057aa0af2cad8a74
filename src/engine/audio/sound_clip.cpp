/*
 * Turns a WAV file into 16-bit samples in memory. Parsing finds the format chunk, checks it, then
 * copies the data chunk; each fault throws, and loading as an asset turns the throw into a logged
 * error and an empty clip.
 */
#include "engine/audio/sound_clip.h"

#include "base/failure.h"
#include "engine/assets/assets.h"

namespace legions {
namespace {

constexpr size_t chunkHeaderSize = 8;
constexpr uint32_t plainSamples = 1;
constexpr uint32_t highestRate = 192000;

// Reads a little-endian number of up to four bytes, last byte first: 44 AC 00 00 in hex gives
// 44100.
uint32_t numberAt(std::string_view bytes, size_t offset, size_t size) {
    if (offset + size > bytes.size()) fail("it is cut short");
    uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<uint8_t>(bytes[offset + size]);
    return value;
}

// Chunks start after the 12-byte file header. One of odd size has a padding byte, so size 5 moves
// on by 14. When no chunk has the name, `numberAt` throws at the end of the file.
std::string_view chunkNamed(std::string_view file, std::string_view name) {
    for (size_t offset = 12;;) {
        const size_t size = numberAt(file, offset + 4, 4);
        if (size > file.size() - offset - chunkHeaderSize) fail("it is cut short");
        if (file.substr(offset, 4) == name) return file.substr(offset + chunkHeaderSize, size);
        offset += chunkHeaderSize + size + size % 2;
    }
}

}  // namespace

std::shared_ptr<SoundClip> SoundClip::loadAsset(const std::string& path) {
    const std::optional<std::string> file = Assets::read(path + ".wav");
    if (!file) return nullptr;
    auto clip = std::make_shared<SoundClip>(SoundClip{.name = std::filesystem::path(path).filename()});
    guarded(path + ".wav", [&] { *clip = parse(*file, clip->name); });
    return clip;
}

SoundClip SoundClip::parse(std::string_view file, std::string name) {
    if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") fail("it is not a WAV file");
    const std::string_view format = chunkNamed(file, "fmt ");
    const uint32_t channels = numberAt(format, 2, 2);
    const uint32_t rate = numberAt(format, 4, 4);
    // A rate of 0 must not pass, because `length` divides by it.
    if (numberAt(format, 0, 2) != plainSamples || numberAt(format, 14, 2) != 16 || channels < 1 || channels > 2 ||
        rate == 0 || rate > highestRate) {
        fail("it is not 16-bit mono or stereo");
    }
    const std::string_view data = chunkNamed(file, "data");
    // Keeps whole frames only: 11 bytes of stereo give 4 samples, and the last 3 bytes are
    // dropped.
    std::vector<int16_t> samples(data.size() / sizeof(int16_t) / channels * channels);
    data.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t));
    return {std::move(name), static_cast<int>(rate), static_cast<int>(channels), std::move(samples)};
}

}  // namespace legions
