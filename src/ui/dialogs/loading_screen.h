#pragma once

#include <optional>

#include "base/events/hook.h"
#include "engine/object/component.h"

namespace legions {

class Image;
class TextureLoader;
class UIText;

/// How far the scenes of the change under way are loaded, from 0 to 1; none while no scene is loading.
LEGIONS_HOOK(sceneLoadingProgress, std::optional<float>());

/// A picture with a tip and a progress bar, over everything but the boxes.
class LoadingScreen final : public Component {
public:
    void describe(Fields& f) override;

    /// Ends once the picture is there or has turned out to be missing; at once if the screen is up already.
    Routine show(std::string forcedPicture);
    void hide();

private:
    void update() override;
    void showTip();
    void showProgress(float share);
    std::string randomPicture() const;

    Ref<UIText> tips_;
    Ref<TextureLoader> picture_;
    Ref<Node> progress_;
    Ref<Image> progressFill_;
    Ref<UIText> progressText_;
    std::vector<std::string> builtInPictures_;
};

}  // namespace legions
