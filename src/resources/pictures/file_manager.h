#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/text/enum_names.h"
#include "core/refusals/refusal.h"

/// Players' own pictures, to and from the file server. Callbacks run on the main thread, whatever scene is up by then.
namespace legions::FileManager {

inline constexpr size_t CustonHeadIconFileLength = 65536;

LEGIONS_ENUM(E_CanUpload, int, OK, DataTooLarge, BufferError, Error);
LEGIONS_ENUM(E_CanDownload, int, OK, NotFound_404, WasDefault);

/// The words of a picture that did not travel, for the codes of `E_CanUpload` and `E_CanDownload`.
inline constexpr RefusalWords pictureWords{"ui_failTips_picture_", "TakePhoto_CustomFailed"};

E_CanUpload CanUpload(std::string_view buffer);

/// The logged-in player's picture: done once the file server has it, else refused in `pictureWords`.
void Upload(std::string buffer, std::function<void(const Verdict&)> done);

/// Index 0 is the role's own icon, which is not on the server.
E_CanDownload CanDownload(uint8_t iconIndex);
/// The picture's bytes, empty unless the verdict is done.
void Download(uint32_t playerId, uint8_t iconIndex, std::function<void(const Verdict&, const std::string& bytes)> done);

}  // namespace legions::FileManager
