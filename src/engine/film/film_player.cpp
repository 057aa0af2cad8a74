/*
 * Plays a film by decoding pictures into one lasting texture as real time passes. `play` creates
 * the decoder, shows the first picture and starts the sound; `update` then advances the clock and
 * fetches pictures until the shown one is still due. A decoder exists only while a film plays,
 * which is what `isPlaying` tests.
 */
#include "engine/film/film_player.h"

#include "base/failure.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_source.h"
#include "engine/film/film_decoder.h"
#include "engine/graphics/texture.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/image.h"

namespace legions {

LEGIONS_COMPONENT(FilmPlayer);

std::shared_ptr<FilmClip> FilmClip::loadAsset(const std::string& path) {
    // The endings are tried in this order, so an `.mp4` wins over other files of the same name.
    for (const char* ending : {".mp4", ".webm", ".avi", ".y4m"}) {
        if (auto bytes = Assets::read(path + ending))
            return std::make_shared<FilmClip>(FilmClip{path + ending, std::move(*bytes)});
    }
    return nullptr;
}

FilmPlayer::FilmPlayer() : texture_(std::make_shared<Texture>(Picture({1, 1}))) {}

FilmPlayer::~FilmPlayer() = default;

void FilmPlayer::describe(Fields& f) {
    f.field("clip", clip_);
    f.field("playOnEnable", playOnEnable);
}

void FilmPlayer::onEnable() {
    if (const Ref<TextureImage> screen = node().find<TextureImage>()) screen->setTexture(texture_);
    if (playOnEnable) play();
}

void FilmPlayer::setClip(std::shared_ptr<FilmClip> clip) {
    // The decoder reads from the bytes of the old clip, so it has to go before the clip is
    // released.
    stop();
    clip_ = std::move(clip);
    if (playOnEnable) play();
}

void FilmPlayer::play() {
    stop();
    if (!clip_ || !running()) return;
    time_ = 0;
    const bool started = guarded(clip_->file, [this] {
        decoder_ = std::make_unique<FilmDecoder>(clip_->bytes);
        // The first picture also sets `shownUntil_`, which `update` compares with the clock.
        if (!showNext()) fail("it has no pictures");
        playSound();
    });
    if (started) return;
    stop();
    texture_->setPicture(placeholderPicture());
}

void FilmPlayer::playSound() {
    std::shared_ptr<SoundClip> track = FilmDecoder::soundTrack(clip_->bytes);
    if (!track) return;
    speaker_ = node().find<SoundSource>();
    if (!speaker_) speaker_ = node().add<SoundSource>();
    speaker_->clip = std::move(track);
    speaker_->play();
}

void FilmPlayer::stop() {
    decoder_.reset();
    if (speaker_) speaker_->stop();
}

bool FilmPlayer::showNext() {
    std::optional<FilmDecoder::Frame> frame = decoder_->next();
    if (!frame) return false;
    texture_->setPicture(std::move(frame->picture));
    shownUntil_ = frame->until;
    return true;
}

void FilmPlayer::update() {
    if (!decoder_) return;
    time_ += Time::realDelta();
    // Late pictures are decoded and replaced at once: at 25 per second, a clock at 0.1 passes
    // those ending at 0.04 and 0.08 and stays on the one ending at 0.12.
    while (time_ >= shownUntil_) {
        if (showNext()) continue;
        // Stopping comes before the event, so that a listener may call `play` again without its
        // new film being stopped.
        stop();
        return eventEnded.raise();
    }
}

}  // namespace legions
