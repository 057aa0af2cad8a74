/*
 * Packs and unpacks zlib data held in memory, with stream versions that read their source to the
 * end and then call the string versions.
 */
#include "resources/archives/zip_handler.h"

#define ZLIB_CONST
#include <zlib.h>

#include "base/failure.h"

namespace legions::MyZlibs::ZipHandler {
namespace {

// Bytes moved per step, both when inflating and when copying a stream.
constexpr size_t kPieceSize = 2000;

// The result is opened at its end for writing, so later output is appended instead of overwriting
// the converted bytes; reading still starts at the front.
std::stringstream convertStream(std::istream& source, std::string (*convert)(std::string_view)) {
    std::stringstream whole;
    CopyStream(source, whole);
    return std::stringstream(convert(whole.view()), std::ios::in | std::ios::out | std::ios::ate);
}

}  // namespace

std::string compressBytes(std::string_view bytes) {
    // Room for the worst case. `compress` replaces it with the length really used, to which the
    // string is then cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK)
        fail("cannot compress {} bytes", bytes.size());
    packed.resize(size);
    return packed;
}

std::string deCompressBytes(std::string_view bytes) {
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(bytes.data()),
                    .avail_in = static_cast<uInt>(bytes.size())};
    std::string plain;
    int status = inflateInit(&stream);
    // 4500 plain bytes arrive as pieces of 2000, 2000 and 500. Input that is empty or breaks off
    // makes `inflate` report a status other than Z_OK, so the loop cannot spin.
    while (status == Z_OK) {
        char piece[kPieceSize];
        stream.next_out = reinterpret_cast<Bytef*>(piece);
        stream.avail_out = kPieceSize;
        status = inflate(&stream, Z_NO_FLUSH);
        plain.append(piece, kPieceSize - stream.avail_out);
    }
    // Released before the status is judged, because `fail` leaves the function.
    inflateEnd(&stream);
    if (status != Z_STREAM_END) fail("the data is no whole zlib stream");
    return plain;
}

std::stringstream compressStream(std::istream& source) {
    return convertStream(source, compressBytes);
}

std::stringstream deCompressStream(std::istream& source) {
    return convertStream(source, deCompressBytes);
}

// The last read usually comes up short and sets the fail bit, so the byte count decides whether to
// go on, not the stream's state.
void CopyStream(std::istream& input, std::ostream& output) {
    char piece[kPieceSize];
    while (input.read(piece, kPieceSize).gcount() > 0) output.write(piece, input.gcount());
    output.flush();
}

}  // namespace legions::MyZlibs::ZipHandler
