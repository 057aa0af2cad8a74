/*
 * Decodes the pictures and the sound of a film held in memory with the FFmpeg libraries. `State`
 * owns the library's objects: `openContainer` has to run first, then `openCodec` chooses one
 * stream, after which `receive` pulls decoded frames and calls `feed` when the decoder wants more
 * packets. The constructor and `next` read the video stream in this way, while `soundTrack` opens
 * a second `State` for the audio stream. Pictures and sound are therefore read independently, each
 * from the start of the bytes.
 */
#include "engine/film/film_decoder.h"

#include "base/failure.h"
#include "engine/audio/sound_clip.h"
#include "engine/film/film_library.h"

namespace legions {
namespace {

constexpr int readBufferSize = 16384;
constexpr float usualFrameRate = 25;
constexpr float highestFrameRate = 240;
constexpr int soundRate = 44100;
constexpr float longestSoundSeconds = 600;
/// Formats such as play lists would have the library open further files and addresses.
constexpr const char* allowedFormats = "mov,matroska,ogg,avi,yuv4mpegpipe";

// Lets the library read from memory through callbacks. `offset` stays between 0 and the size,
// because `string_view::copy` throws for a position beyond the end.
struct MemoryFile {
    std::string_view bytes;
    size_t offset = 0;

    static int read(void* self, uint8_t* buffer, int wanted) {
        auto& file = *static_cast<MemoryFile*>(self);
        const size_t count = file.bytes.copy(reinterpret_cast<char*>(buffer), wanted, file.offset);
        file.offset += count;
        // The library expects the end as an error code, not as a count of 0.
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    }

    static int64_t seek(void* self, int64_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(self);
        const auto size = static_cast<int64_t>(file.bytes.size());
        // Here the library only asks for the size, so the position stays as it was.
        if (whence == AVSEEK_SIZE) return size;
        if (whence == SEEK_CUR) offset += static_cast<int64_t>(file.offset);
        if (whence == SEEK_END) offset += size;
        if (offset < 0 || offset > size) return -1;
        file.offset = static_cast<size_t>(offset);
        return offset;
    }
};

}  // namespace

struct FilmDecoder::State {
    /// First, so that a film cannot be read without it.
    const FilmLibrary& lib = filmLibrary();
    MemoryFile file;
    AVIOContext* input = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* converter = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = lib.av_packet_alloc();
    AVFrame* frame = lib.av_frame_alloc();
    int stream = -1;
    float frameRate = usualFrameRate;
    int framesRead = 0;

    // The library's free functions accept null, so this also cleans up after an opening that
    // failed halfway.
    ~State() {
        lib.av_frame_free(&frame);
        lib.av_packet_free(&packet);
        lib.swr_free(&resampler);
        lib.sws_freeContext(converter);
        lib.avcodec_free_context(&codec);
        lib.avformat_close_input(&format);
        // The library may have replaced the buffer it was given, so the one that the context holds
        // now is freed. Closing the format leaves a caller's own input alone, hence the separate
        // steps.
        if (input) lib.av_freep(&input->buffer);
        lib.avio_context_free(&input);
    }

    void openContainer(std::string_view bytes) {
        lib.av_log_set_level(AV_LOG_QUIET);
        file.bytes = bytes;
        // The context keeps the address of `file`, so a `State` must stay in place once this has
        // run. The 0 makes the input read-only.
        input = lib.avio_alloc_context(static_cast<uint8_t*>(lib.av_malloc(readBufferSize)), readBufferSize, 0, &file,
                                       MemoryFile::read, nullptr, MemoryFile::seek);
        format = lib.avformat_alloc_context();
        format->pb = input;
        // A copy on the library's heap, because the library frees the string together with the
        // format.
        format->format_whitelist = lib.av_strdup(allowedFormats);
        if (lib.avformat_open_input(&format, "", nullptr, nullptr) < 0 ||
            lib.avformat_find_stream_info(format, nullptr) < 0) {
            fail("it is not a film");
        }
    }

    /// False when the film has no stream of that kind that can be decoded.
    bool openCodec(AVMediaType kind) {
        const AVCodec* decoder = nullptr;
        stream = lib.av_find_best_stream(format, kind, -1, -1, &decoder, 0);
        if (stream < 0) return false;
        codec = lib.avcodec_alloc_context3(decoder);
        // The product is formed in 64 bits, and the decoder refuses pictures with more pixels than
        // that.
        codec->max_pixels = int64_t{maxPictureSide} * maxPictureSide;
        return lib.avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) >= 0 &&
               lib.avcodec_open2(codec, decoder, nullptr) >= 0;
    }

    void readFrameRate() {
        const auto rate = static_cast<float>(av_q2d(lib.av_guess_frame_rate(format, format->streams[stream], nullptr)));
        // An unknown rate arrives as 0, or as a quotient that fails both comparisons, and leaves
        // the usual rate in place. `next` divides by the result, so it must stay above 0.
        if (rate > 0 && rate <= highestFrameRate) frameRate = rate;
    }

    /// Hands the decoder the next packet, or tells it that there are no more.
    bool feed() {
        // A null packet makes the decoder give out the frames it still holds back. Read errors
        // count as the end too, so frames before the damage still come out.
        if (lib.av_read_frame(format, packet) < 0) return lib.avcodec_send_packet(codec, nullptr) >= 0;
        // Packets of other streams are dropped but count as accepted, so that `receive` simply
        // asks again.
        const bool accepted = packet->stream_index != stream || lib.avcodec_send_packet(codec, packet) >= 0;
        lib.av_packet_unref(packet);
        return accepted;
    }

    /// Decodes the stream's next piece into `frame`.
    bool receive() {
        // A status of 0 means that a frame is ready. `EAGAIN` asks for another packet, and several
        // may be needed before one frame comes out; other codes, including the end, stop the
        // reading.
        while (const int status = lib.avcodec_receive_frame(codec, frame)) {
            if (status != AVERROR(EAGAIN) || !feed()) return false;
        }
        return true;
    }

    bool appendSound(SoundClip& clip) {
        if (!resampler) resampler = lib.swr_alloc();
        // The resampler refuses channels whose places are not stated.
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            lib.av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        AVFrame* plain = lib.av_frame_alloc();
        lib.av_channel_layout_default(&plain->ch_layout, clip.channels);
        plain->format = AV_SAMPLE_FMT_S16;
        plain->sample_rate = clip.rate;
        // The first call sets the resampler up from the formats of both frames and allocates the
        // samples of `plain`. A later frame in another format makes it fail, which ends the track
        // there.
        const bool resampled = lib.swr_convert_frame(resampler, plain, frame) >= 0;
        if (resampled) {
            const auto* samples = reinterpret_cast<const int16_t*>(plain->data[0]);
            // Stereo samples lie interleaved in one plane, so 1024 samples per channel append 2048
            // numbers.
            clip.samples.insert(clip.samples.end(), samples, samples + ptrdiff_t{plain->nb_samples} * clip.channels);
        }
        lib.av_frame_free(&plain);
        return resampled;
    }

    std::optional<Picture> converted() {
        // The converter is reused until the size or pixel format changes, and is then replaced.
        converter = lib.sws_getCachedContext(converter, frame->width, frame->height,
                                             static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                             AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        // The converter writes whole vectors, so it needs rows with padding of its own.
        AVFrame* rgba = lib.av_frame_alloc();
        std::optional<Picture> picture;
        if (converter && lib.sws_scale_frame(converter, rgba, frame) >= 0) {
            picture.emplace(glm::ivec2(frame->width, frame->height));
            for (int y = 0; y < frame->height; ++y) {
                std::memcpy(&picture->at(0, y).r, rgba->data[0] + ptrdiff_t{y} * rgba->linesize[0],
                            sizeof(Pixel) * frame->width);
            }
        }
        lib.av_frame_free(&rgba);
        return picture;
    }
};

FilmDecoder::FilmDecoder(std::string_view file) : state_(std::make_unique<State>()) {
    state_->openContainer(file);
    if (!state_->openCodec(AVMEDIA_TYPE_VIDEO)) fail("it has no pictures that can be decoded");
    state_->readFrameRate();
}

FilmDecoder::~FilmDecoder() = default;

std::optional<FilmDecoder::Frame> FilmDecoder::next() {
    if (!state_->receive()) return std::nullopt;
    std::optional<Picture> picture = state_->converted();
    if (!picture) return std::nullopt;
    // Times follow from the count of pictures: at 25 per second the first lasts until 0.04 and the
    // second until 0.08.
    return Frame{std::move(*picture), static_cast<float>(++state_->framesRead) / state_->frameRate};
}

std::shared_ptr<SoundClip> FilmDecoder::soundTrack(std::string_view file) {
    State state;
    state.openContainer(file);
    if (!state.openCodec(AVMEDIA_TYPE_AUDIO)) return nullptr;
    auto clip = std::make_shared<SoundClip>(SoundClip{.rate = soundRate, .channels = 2});
    // The length is checked before each frame, so the clip can exceed the limit by part of a
    // frame.
    while (clip->length() < longestSoundSeconds && state.receive()) {
        if (!state.appendSound(*clip)) break;
    }
    return clip;
}

}  // namespace legions
