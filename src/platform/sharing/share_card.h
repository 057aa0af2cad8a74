#pragma once

#include <string>

#include "engine/object/component.h"

namespace legions {

class TextureImage;
class UIText;

/// What is photographed for sharing: the player's name and server, and where to get the game. Its pictures are only
/// held while it is up.
class ShareCard final : public Component {
public:
    void show();
    void hide();
    /// They are hidden for the photograph.
    void showButtons(bool shown);
    Node& background() const;

    void describe(Fields& f) override;

private:
    Ref<TextureImage> bg_;
    Ref<TextureImage> qr_;
    Ref<TextureImage> logo_;
    Ref<UIText> playerName_;
    Ref<UIText> serverName_;
    Ref<Node> buttons_;
    std::string backgroundPath_;
};

}  // namespace legions
