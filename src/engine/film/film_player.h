#pragma once

#include "engine/object/component.h"

namespace legions {

class FilmDecoder;
class SoundSource;
class Texture;

/// The bytes of a film file: `.mp4`, `.webm`, `.avi` or `.y4m`.
class FilmClip {
public:
    static std::shared_ptr<FilmClip> loadAsset(const std::string& path);

    std::string file;
    std::string bytes;
};

/// Plays the pictures of a film into a texture, in real time. A `TextureImage` on its node shows that texture.
/// Its sound goes through the `SoundSource` on its node, which is added when there is none.
class FilmPlayer final : public Component {
public:
    FilmPlayer();
    ~FilmPlayer() override;

    const std::shared_ptr<FilmClip>& clip() const { return clip_; }
    /// Stops the film before; the new one starts at once when `playOnEnable` is set.
    void setClip(std::shared_ptr<FilmClip> clip);

    /// From the start. A damaged film is logged, and shows the placeholder picture instead.
    void play();
    void stop();
    bool isPlaying() const { return decoder_ != nullptr; }

    /// The same texture for as long as the player lives.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    void describe(Fields& f) override;

    bool playOnEnable = true;
    /// After the last picture has had its time.
    Event<> eventEnded;

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void update() override;
    bool showNext();
    void playSound();

    std::shared_ptr<FilmClip> clip_;
    std::shared_ptr<Texture> texture_;
    std::unique_ptr<FilmDecoder> decoder_;
    Ref<SoundSource> speaker_;
    float time_ = 0;
    float shownUntil_ = 0;
};

}  // namespace legions
