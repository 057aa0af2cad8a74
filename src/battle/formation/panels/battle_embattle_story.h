#pragma once

#include "engine/input/pointer_events.h"
#include "engine/object/component.h"
#include "tables/rows_fwd.h"

namespace legions {

class TextureLoader;
class UIText;

/// A dialogue of the talk table inside the formation's intro, a line for each tap. The block is `EmbattleStory`.
class Battle_Embattle_Story final : public Component, public TapHandler {
public:
    void describe(Fields& f) override;

    /// Plays the whole dialogue; one without lines shows nothing.
    Routine init(uint32_t talkId);
    /// Shows the panel and plays the dialogue in it.
    void play(uint32_t talkId);
    void End();
    void onTap(const PointerEvent&) override { isClick_ = true; }

private:
    struct Side {
        Ref<TextureLoader> card;
        Ref<Node> nameBox;
        Ref<UIText> name;
    };

    void onCreate() override { End(); }
    Routine Next(const g_talk* line);

    Ref<Node> m_Background_;
    Ref<UIText> m_SpeakText_;
    Side left_;
    Side right_;
    bool isClick_ = false;
};

}  // namespace legions
