#pragma once

#include <cstdint>

#include "engine/object/component.h"

namespace legions {

class Image;
class SpriteDatabase;

/// Spells a text with one sprite for each character, named by `prefix` and the character.
class BattleImageText : public Component {
public:
    void describe(Fields& f) override;

    void init(std::string_view text);
    void init(int number) { init(std::to_string(number)); }
    void releaseImages() { init(""); }

private:
    std::shared_ptr<SpriteDatabase> m_TextDB_;
    std::string prefix_;
    Ref<Image> img_;
    std::vector<Ref<Image>> imgs_;
};

class BattleImageNumber final : public BattleImageText {
public:
    /// `isLeft` reverses the digits, for a row that is laid out from the right.
    void init(std::int64_t number, bool isLeft);
    void Refresh(bool isLeft);

private:
    std::int64_t number_ = 0;
};

}  // namespace legions
