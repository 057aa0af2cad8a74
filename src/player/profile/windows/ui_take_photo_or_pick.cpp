/*
 * Asks the platform for a photo, reads the cropped file that it leaves, and uploads the picture as
 * the player's icon. The answer comes back as a call to takePhoto_success or takePhoto_failed,
 * addressed to this node by name. The waiting scope doubles as the mark of an open request: ask()
 * sets it, the first answer clears it, and an answer that finds none is dropped. The upload then
 * waits under a scope of its own.
 */
#include "base/log.h"
#include "base/system/files.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "player/identity/player_info.h"
#include "player/identity/profile_operations.h"
#include "player/profile/profile_hooks.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_player_icon.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Each entry is both the platform's failure code and the key of the message shown for it. A code
// missing here is only logged, so a new one needs an entry as well as a text.
constexpr std::string_view kKnownFailures[] = {
    "TakePhoto_AppNotFound_Camera", "TakePhoto_AppNotFound_Pick", "TakePhoto_AppNotFound_Crop",
    "TakePhoto_CannotFound",        "TakePhoto_Failed",           "TakePhoto_SaveFailed",
    "TakePhoto_CropedNotFound",     "TakePhoto_CropFailed",       "TakePhoto_PickedNotFound",
    "TakePhoto_PickFailed",         "NoCameraPermission",         "NoPhotoLibraryPermission"};

/// Has the platform take or pick a photo, and uploads it as the player's picture.
class UI_TakePhotoOrPick final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.method("onButtonClick_takePhoto", &UI_TakePhotoOrPick::onButtonClick_takePhoto);
        f.method("onButtonClick_pickPhoto", &UI_TakePhotoOrPick::onButtonClick_pickPhoto);
        f.method("takePhoto_success", &UI_TakePhotoOrPick::takePhoto_success);
        f.method("takePhoto_failed", &UI_TakePhotoOrPick::takePhoto_failed);
    }

private:
    // The platform addresses its answer to this name.
    void onStart() override { node().setName("UI_TakePhotoOrPick"); }
    // Ends the wait with the window if the platform has not answered by then.
    void onDestroy() override { waiting_.reset(); }

    void onButtonClick_takePhoto() { ask(ProfileHooks::takePhoto); }
    void onButtonClick_pickPhoto() { ask(ProfileHooks::pickPhoto); }

    void ask(const Hook<void()>& platform) {
        const int level = TableUtil::GetGlobalVarInt(E_g_global_var::playerCustomIcon_needPlayerLevel);
        // The level itself is enough: with 10 required, level 9 is refused and level 10 goes on.
        if (ps().level() < level) return UIDlgMgr::showMessage("TakePhoto_needPlayerLevel", true, {level});
        // Must be set before the platform is called, for an answer that came at once would
        // otherwise find no open request and be dropped.
        waiting_.emplace(false);
        platform();
    }

    void takePhoto_failed(std::string_view key) {
        if (!waiting_) return;
        waiting_.reset();
        if (std::ranges::count(kKnownFailures, key) > 0) return UIDlgMgr::showMessage(key);
        logError("javaMessage unknown message:{}", key);
    }

    void takePhoto_success(std::string_view) {
        if (!waiting_) return;
        waiting_.reset();
        // A file that cannot be read becomes an empty string, so a failed read and a failed
        // decoding are meant to end in the same message below.
        const std::string file = readFile(UI_PlayerIcon::cropedPhotoFile()).value_or("");
        const std::shared_ptr<Sprite> photo = UI_PlayerIcon::decodePhoto(file);
        if (!photo) {
            logError("UI_TakePhotoOrPick.doLoadCropedPhoto failed");
            return UIDlgMgr::showMessage("TakePhoto_CustomFailed");
        }
        // A table value of 1 uploads the bytes just as the platform wrote them; any other value
        // encodes the decoded picture as PNG first.
        const bool asRead = TableUtil::GetGlobalVarInt(E_g_global_var::playerCustomIcon_uploadWWWDotBytes) == 1;
        Profile::PlayerIconChange(
            asRead ? file : encodePng(photo->texture()->picture()),
            whileWaiting(onSuccess([self = keep(this), photo] { self->uploaded(photo); }), false));
    }

    void uploaded(const std::shared_ptr<Sprite>& photo) {
        UI_PlayerIcon::setOwnPhoto(photo, ps().playerInfo().playerIconIndex_check);
        // Closes only if this window is still on top, as another may have opened during the
        // upload.
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
        UIDlgMgr::messageBox({}, "TakePhoto_CustomSuccess");
    }

    // Holds a value only between a request and its answer.
    std::optional<WaitingScope> waiting_;
};
LEGIONS_COMPONENT(UI_TakePhotoOrPick);

}  // namespace
}  // namespace legions
