#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace legions {

/// The functions that the film decoder calls, each with the library that holds it.
#define LEGIONS_FILM_FUNCTIONS(X)             \
    X(avutil, av_channel_layout_default)      \
    X(avutil, av_frame_alloc)                 \
    X(avutil, av_frame_free)                  \
    X(avutil, av_freep)                       \
    X(avutil, av_log_set_level)               \
    X(avutil, av_malloc)                      \
    X(avutil, av_strdup)                      \
    X(avcodec, av_packet_alloc)               \
    X(avcodec, av_packet_free)                \
    X(avcodec, av_packet_unref)               \
    X(avcodec, avcodec_alloc_context3)        \
    X(avcodec, avcodec_free_context)          \
    X(avcodec, avcodec_open2)                 \
    X(avcodec, avcodec_parameters_to_context) \
    X(avcodec, avcodec_receive_frame)         \
    X(avcodec, avcodec_send_packet)           \
    X(avformat, av_find_best_stream)          \
    X(avformat, av_guess_frame_rate)          \
    X(avformat, av_read_frame)                \
    X(avformat, avformat_alloc_context)       \
    X(avformat, avformat_close_input)         \
    X(avformat, avformat_find_stream_info)    \
    X(avformat, avformat_open_input)          \
    X(avformat, avio_alloc_context)           \
    X(avformat, avio_context_free)            \
    X(swscale, sws_freeContext)               \
    X(swscale, sws_getCachedContext)          \
    X(swscale, sws_scale_frame)               \
    X(swresample, swr_alloc)                  \
    X(swresample, swr_convert_frame)          \
    X(swresample, swr_free)

/// The film libraries, opened when the first film is read rather than with the program: with the codecs that they
/// bring along they are over a hundred libraries, whose loading would slow down every start of every program.
struct FilmLibrary {
#define LEGIONS_FILM_FUNCTION(library, name) decltype(&::name) name = nullptr;
    LEGIONS_FILM_FUNCTIONS(LEGIONS_FILM_FUNCTION)
#undef LEGIONS_FILM_FUNCTION
};

/// Opens the libraries the first time; throws when they or a function of theirs cannot be found.
const FilmLibrary& filmLibrary();

}  // namespace legions
