#pragma once

#include <functional>
#include <memory>

#include "engine/object/component.h"

namespace legions {

class Image;
class SpriteDatabase;

/// The emoticons that a duel's player can send from his panel: one entry a row of the emoticons' table.
class Battle_Embattle_Phiz final : public Component {
public:
    void describe(Fields& f) override;

    /// Opens; `cb` hears the emoticon chosen, or 0 when the picker is closed without one.
    void Show(std::function<void(uint8_t)> cb);
    void Hide(uint8_t id);

private:
    void onCreate() override;
    void onEnable() override;
    /// The background closes without a choice.
    void OnClick();
    void makeEntries();

    std::shared_ptr<SpriteDatabase> m_PhizDB_;
    Ref<Image> m_Icon_;
    Ref<Node> m_Grid_;
    std::function<void(uint8_t)> cb_;
    bool made_ = false;
};

}  // namespace legions
