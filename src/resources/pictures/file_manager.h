#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// Players' own pictures, to and from the file server. Callbacks run on the main thread, whatever scene is up by then.
namespace legions::FileManager {

inline constexpr size_t CustonHeadIconFileLength = 65536;

enum class E_CanUpload { OK, DataTooLarge, BufferError, Error };
enum class E_CanDownload { OK, NotFound_404, WasDefault };

E_CanUpload CanUpload(std::string_view buffer);

/// The logged-in player's picture.
void Upload(std::string buffer, std::function<void(E_CanUpload)> done);

/// Index 0 is the role's own icon, which is not on the server.
E_CanDownload CanDownload(uint8_t iconIndex);
void Download(uint32_t playerId, uint8_t iconIndex, std::function<void(E_CanDownload, const std::string& bytes)> done);

}  // namespace legions::FileManager
