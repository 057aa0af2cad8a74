#pragma once

#include <filesystem>
#include <optional>

#include "engine/object/component.h"
#include "protocol/messages/values.h"

namespace legions {

class Image;
class Sprite;

/// A player's head: the role's picture, or a photo from the file server. The block is `PlayerIcon`.
class UI_PlayerIcon final : public Component {
public:
    static bool hasCustomIcon(const cs_player_id& id) { return id.icon_index != 0; }

    /// Where the platform leaves the photo that the player has chosen.
    static std::filesystem::path cropedPhotoFile();

    /// Null when the bytes are no picture.
    static std::shared_ptr<Sprite> decodePhoto(std::string_view bytes);

    /// The logged-in player's latest photo, which all of that player's icons share.
    static void setOwnPhoto(std::shared_ptr<Sprite> photo, uint8_t iconIndex);

    void Initialize(const cs_player_id& id);

    /// The player also sees a photo that still waits for review.
    void initializeSelf();
    void initializeOther(const cs_player_id& id);
    void initializeWithIconName(std::string_view name);
    void changeBorder_Color(Color color);

    void describe(Fields& f) override;

private:
    void reuse(bool self, std::optional<cs_player_id> id);
    void showDefaultIcon();
    void showCustomIcon(uint8_t iconIndex);
    void showPhoto(std::string_view bytes, uint8_t iconIndex);
    void onTakePhotoSuccess(uint8_t iconIndex);

    Ref<Image> headIcon_;
    Ref<Image> border_;
    std::optional<cs_player_id> playerId_;
    Owner listening_;
    bool self_ = false;
};

}  // namespace legions
