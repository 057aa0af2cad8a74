#pragma once

// The small panels that the decisive war's windows share: the bar of the two camps' scores and the player's own score.

#include <string>

#include "engine/math/vectors.h"
#include "engine/object/component.h"
#include "wars/decisive/model/juezhan_state.h"

namespace legions {

class Image;
class UIText;
class UiRect;

namespace DecisiveWarPictures {
/// The picture paths of a camp's flag and of its picture; empty for a camp without a row.
std::string flagOf(uint8_t campId);
std::string campOf(uint8_t campId);
/// Shows the picture at the path, or hides the image when there is none.
void show(Image& image, const std::string& path);
}  // namespace DecisiveWarPictures

/// That the war is closed, and when it opens again once the server has said.
void tellDecisiveWarClosed();

/// More war orders, unless the war is closed, which is told instead.
void buyDecisiveWarEnergy();

/// The share of the two camps' scores, as the width of the first camp's part of a bar.
class UI_JueZhan_ScorePercent final : public Component {
public:
    void describe(Fields& f) override;

    void Init(uint32_t camp1Score, uint32_t camp2Score);
    void Init(const JueZhanBattleFieldCampState& camp1, const JueZhanBattleFieldCampState& camp2);
    void Init(const JueZhanCampState& camp1, const JueZhanCampState& camp2);

    /// Half for two empty scores, nothing for an empty first score.
    static float GetCamp1Percent(uint32_t camp1Score, uint32_t camp2Score);
    /// The first camp's part of a bar as wide as `whole`.
    Vec2 GetCamp1SizeDelta(const UiRect& whole, float percent) const;

private:
    void showFlags(uint8_t camp1Id, uint8_t camp2Id);
    void placeBar(float width, bool animated);

    Ref<Image> flag1_, flag2_;
    Ref<Node> camp1Bar_, camp1Max_, centerBar_;
    Ref<UIText> camp1Score_, camp2Score_;
    float tweenBarTime_ = 1.5f;
    bool isInit_ = true;
};

/// The player's camp, name and score, on the whole war or on one battle field.
class UI_JueZhan_OwnInfo final : public Component {
public:
    void describe(Fields& f) override;

    /// The whole score, kept current.
    void InitByMySelf();
    void InitByBattleId(uint8_t battlefieldId);

private:
    static constexpr int wholeWar = -1;

    void Refresh(int battlefieldId);

    Ref<Image> flag_;
    Ref<UIText> playerName_, playerScore_;
    bool isSumScore_ = false;
};

}  // namespace legions
