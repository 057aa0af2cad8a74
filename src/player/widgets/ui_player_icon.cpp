/*
 * Shows a player's head in one image and swaps the sprite as a better one is found. Each
 * initialiser goes through `reuse`, which drops the old subscription and puts up the role's
 * picture first; a nonzero icon index then leads to the shared own photo, the cache or a download,
 * tried in that order. The logged-in player's photo sits in one file-level slot, so a second icon
 * of that player takes the ready sprite without decoding it again.
 */
#include "player/widgets/ui_player_icon.h"

#include "base/log.h"
#include "base/system/files.h"
#include "core/config/client_settings.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/runtime/engine.h"
#include "engine/ui/canvas/image.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "resources/pictures/file_manager.h"
#include "resources/pictures/player_icon_cache_mgr.h"
#include "tables/rows/role.h"

namespace legions {
namespace {

constexpr int kLargestPhotoSide = 1024;

struct OwnPhoto {
    std::shared_ptr<Sprite> sprite;
    uint32_t playerId = 0;
    uint8_t iconIndex = 0;
} ownPhoto;

// Empties the slot in the reset phase, which drops its hold on the sprite; nothing matches until a
// new photo is set.
const FrameHook forgetPhoto(Phase::Reset, [] { ownPhoto = {}; });

// The stored player id is compared with the current one, so a photo kept from one login does not
// match once another player is logged in.
bool ownPhotoIs(uint8_t iconIndex) {
    return ownPhoto.sprite && ownPhoto.iconIndex == iconIndex && ownPhoto.playerId == PlayerState::current().playerId();
}

}  // namespace

LEGIONS_COMPONENT(UI_PlayerIcon);

void UI_PlayerIcon::describe(Fields& f) {
    f.field("headIcon", headIcon_);
    f.field("border", border_);
}

std::filesystem::path UI_PlayerIcon::cropedPhotoFile() {
    return ClientSettings::current().dataFolderInUse() / "photo_croped.png";
}

std::shared_ptr<Sprite> UI_PlayerIcon::decodePhoto(std::string_view bytes) {
    try {
        return std::make_shared<Sprite>(std::make_shared<Texture>(decodePicture(bytes, kLargestPhotoSide)));
    } catch (const std::exception& failure) {
        logWarning("tex.LoadImage result is:{}", failure.what());
        return nullptr;
    }
}

void UI_PlayerIcon::setOwnPhoto(std::shared_ptr<Sprite> photo, uint8_t iconIndex) {
    ownPhoto = {std::move(photo), PlayerState::current().playerId(), iconIndex};
}

void UI_PlayerIcon::Initialize(const cs_player_id& id) {
    id.id == PlayerState::current().playerId() ? initializeSelf() : initializeOther(id);
}

void UI_PlayerIcon::initializeSelf() {
    const MineInfo& me = PlayerState::current().playerInfo();
    reuse(true, me.raw());
    // A nonzero `playerIconIndex_check` wins: with 2 there and 1 in `icon_index()`, photo 2 is
    // shown; with 0 there, photo 1.
    showCustomIcon(me.playerIconIndex_check != 0 ? me.playerIconIndex_check : me.icon_index());
}

void UI_PlayerIcon::initializeOther(const cs_player_id& id) {
    reuse(false, id);
    showCustomIcon(id.icon_index);
}

void UI_PlayerIcon::initializeWithIconName(std::string_view name) {
    reuse(false, std::nullopt);
    const auto sprite = Sprite::find(name);
    if (!sprite) return logError("UI_PlayerIcon.showWithIconName: can not find iconName:{}", name);
    headIcon_->setSprite(sprite);
    headIcon_->setEnabled(true);
}

void UI_PlayerIcon::changeBorder_Color(Color color) {
    border_->setColor(color);
}

void UI_PlayerIcon::reuse(bool self, std::optional<cs_player_id> id) {
    self_ = self;
    playerId_ = std::move(id);
    // Without this, a widget used again would keep its earlier subscription and go on taking the
    // own player's updates while it shows somebody else.
    listening_.cancelOwned();
    if (self)
        PlayerState::current().playerInfo().eventPlayerIconIndexCheckUpdate.subscribe(
            &listening_, [this](uint8_t index) { onTakePhotoSuccess(index); });
    showDefaultIcon();
}

void UI_PlayerIcon::showDefaultIcon() {
    const g_role_info* role = playerId_ ? g_role_info_k.find(playerId_->role_id) : nullptr;
    headIcon_->setSprite(role ? Sprite::find(role->player_icon) : nullptr);
    headIcon_->setEnabled(headIcon_->sprite() != nullptr);
}

void UI_PlayerIcon::showCustomIcon(uint8_t iconIndex) {
    if (iconIndex == 0) return;
    // Needs an id in `playerId_`, which both callers set through `reuse` just before.
    const uint32_t id = playerId_->id;
    // No bytes are needed here, because `showPhoto` repeats the same test and takes the sprite
    // from the slot.
    if (self_ && ownPhotoIs(iconIndex)) return showPhoto({}, iconIndex);
    if (const auto cached = PlayerIconCacheMgr::get(id, iconIndex)) return showPhoto(*cached, iconIndex);
    FileManager::Download(id, iconIndex,
                          [self = Ref(this), id, iconIndex](const Verdict& verdict, const std::string& bytes) {
                              // A picture that cannot be had leaves the role's own icon, untold: nobody asked for it.
                              if (verdict.refused()) return;
                              PlayerIconCacheMgr::cache(id, iconIndex, bytes);
                              // By the time the bytes arrive the widget may be gone or may show
                              // another player. They are cached either way, but shown only while
                              // the id still matches.
                              if (self && self->playerId_ && self->playerId_->id == id)
                                  self->showPhoto(bytes, iconIndex);
                          });
}

void UI_PlayerIcon::showPhoto(std::string_view bytes, uint8_t iconIndex) {
    const auto photo = self_ && ownPhotoIs(iconIndex) ? ownPhoto.sprite : decodePhoto(bytes);
    if (!photo) return showDefaultIcon();
    if (self_) setOwnPhoto(photo, iconIndex);
    headIcon_->setSprite(photo);
    headIcon_->setEnabled(true);
}

void UI_PlayerIcon::onTakePhotoSuccess(uint8_t iconIndex) {
    if (iconIndex != 1 && iconIndex != 2) return logError("onTakePhotoSuccess: index is {}", iconIndex);
    // The file is read only when the slot does not hold this index. The conditional yields a
    // `std::string` that lives until `showPhoto` returns, so the view into it stays valid.
    if (alive()) showPhoto(ownPhotoIs(iconIndex) ? "" : readFile(cropedPhotoFile()).value_or(""), iconIndex);
}

}  // namespace legions
