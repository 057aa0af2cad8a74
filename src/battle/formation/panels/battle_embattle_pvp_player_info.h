#pragma once

#include <memory>
#include <string>

#include "engine/object/component.h"

namespace legions {

class Battle_Embattle;
class Image;
class PvpBanPickLink;
class SpriteDatabase;
class UIText;
class UI_PlayerIcon;

/// One player's panel during a duel's ban and pick: icon, name, rank title and progress, and the bubble of the
/// emoticon he sent. A tap on the player's own panel opens the emoticons.
class Battle_Embattle_PVP_PlayerInfo final : public Component {
public:
    void describe(Fields& f) override;

    /// Fills the panel of the player himself, or of the rival; `state` is the duel's, null when there is none.
    void Init(Battle_Embattle& screen, bool isMine, const PvpBanPickLink* state);
    /// The score the level needs: that of the next level's row, or the level's own at the top.
    static uint32_t needExp(uint8_t level);
    /// The level's name; empty for a level without a row.
    static std::string title(uint8_t level);
    /// An emoticon of the rival's.
    void push_pvp_chat(uint8_t emoticon);
    /// The bubble with the emoticon, for three seconds.
    void ShowPhiz(uint8_t id);
    bool isMine() const { return isMine_; }

private:
    void OnClick();
    /// The code of the first part missing for the panel; null when everything is there.
    const char* missingPart(const PvpBanPickLink* state) const;
    Routine doShowPhiz();

    Ref<UI_PlayerIcon> m_PlyaerIcon_;
    Ref<Image> m_PlyaerExpBar_;
    Ref<UIText> m_PlyaerName_;
    Ref<UIText> m_PlyaerTitle_;
    Ref<UIText> m_PlayerExp_;
    std::shared_ptr<SpriteDatabase> m_PhizDB_;
    Ref<Node> m_PhizGo_;
    Ref<Image> m_PhizImage_;
    Ref<UIText> m_PhizText_;
    Ref<Node> m_Mask_;
    Ref<Battle_Embattle> be_;
    bool isMine_ = false;
    RoutineHandle doShowPhizRoutine_;
};

}  // namespace legions
