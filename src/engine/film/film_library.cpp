/*
 * Opens the FFmpeg libraries at run time and fills a table with the addresses of their functions.
 * `filmLibrary` calls `load` once, which opens the five libraries and then expands the header's
 * function list into one `resolve` call per entry. A missing library or function ends the loading
 * with an exception that names it.
 */
#include "engine/film/film_library.h"

#include <dlfcn.h>

#include <string>

#include "base/failure.h"

namespace legions {
namespace {

/// The names under which the system knows the versions that the program was built against.
#define LEGIONS_SONAME(library, major) "lib" #library ".so." AV_STRINGIFY(major)
// The major version belongs in the name because the decoder reads the library's structs directly:
// a major version of 60 gives `libavcodec.so.60`.
constexpr const char* avutilName = LEGIONS_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR);
constexpr const char* avcodecName = LEGIONS_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR);
constexpr const char* avformatName = LEGIONS_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* swscaleName = LEGIONS_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR);
constexpr const char* swresampleName = LEGIONS_SONAME(swresample, LIBSWRESAMPLE_VERSION_MAJOR);
#undef LEGIONS_SONAME

/// Kept open for the rest of the program, as the functions are.
void* open(const char* name) {
    // `RTLD_NOW` reports unresolved functions here instead of at a later call.
    void* library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library) fail("the film library {} cannot be opened: {}", name, ::dlerror());
    return library;
}

template <class Function>
void resolve(void* library, const char* libraryName, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function) fail("the film library {} has no {}", libraryName, name);
}

FilmLibrary load() {
    struct {
        void* avutil;
        void* avcodec;
        void* avformat;
        void* swscale;
        void* swresample;
    } const libraries{open(avutilName), open(avcodecName), open(avformatName), open(swscaleName), open(swresampleName)};
    FilmLibrary film;
// The member names of `libraries` must match the first column of the list, which also forms the
// `Name` constants.
#define LEGIONS_FILM_FUNCTION(library, name) resolve(libraries.library, library##Name, #name, film.name);
    LEGIONS_FILM_FUNCTIONS(LEGIONS_FILM_FUNCTION)
#undef LEGIONS_FILM_FUNCTION
    return film;
}

}  // namespace

const FilmLibrary& filmLibrary() {
    // When `load` throws, the static stays uninitialised and the next call tries again.
    static const FilmLibrary film = load();
    return film;
}

}  // namespace legions
