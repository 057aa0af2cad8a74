#pragma once

#include <string_view>

#include "engine/object/component.h"

namespace legions {

class Image;

/// A number written in sprites, as copies of the hidden image `digit`, each following the last by its advance (see
/// `Battle_EmBattle_Image_Type`). The block is `DigitRow`.
class DigitRow final : public Component {
public:
    void describe(Fields& f) override;

    /// Digits and slashes.
    void show(std::string_view characters);

private:
    Ref<Image> digit_;
    std::vector<Ref<Image>> images_;
};

}  // namespace legions
