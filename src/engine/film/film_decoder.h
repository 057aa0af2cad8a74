#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/graphics/picture.h"

namespace legions {

class SoundClip;

/// Reads the pictures of a film file in order.
class FilmDecoder {
public:
    struct Frame {
        Picture picture;
        /// When it gives way to the next, in seconds from the start.
        float until = 0;
    };

    /// The bytes must outlive the decoder. Throws when they are no film.
    explicit FilmDecoder(std::string_view file);
    ~FilmDecoder();

    /// None at the end of the film, or where it is damaged.
    std::optional<Frame> next();

    /// The whole sound of a film, in stereo, up to where it is damaged; null for a silent film. Throws like the
    /// constructor.
    static std::shared_ptr<SoundClip> soundTrack(std::string_view file);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace legions
