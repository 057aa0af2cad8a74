#pragma once

// What the chapter window is made of: the nodes of its strip and the boxes on its star bar.

#include "engine/object/component.h"
#include "modes/story/story_hints.h"

namespace legions {

class Chest;
class Image;
class UIText;

/// One of the four ways in which a battle's node looks.
class UI_Story_Battle_Cell_Look final : public Component {
public:
    void Init(const StoryBattleState& state, int id, bool isCurBattle);
    void describe(Fields& f) override;

private:
    Ref<Image> icon_;
    Ref<UIText> numText_, curText_;
    Ref<Node> numPlate_, lockGo_, starParent_, arrawGo_;
    std::vector<Ref<Node>> starOns_;
};

/// A node of the strip: a battle, or the box that follows it.
class UI_Story_Battle_Cell final : public Component {
public:
    /// `id` is its number on the strip.
    void InitBattle(std::shared_ptr<StoryBattleState> state, int id, bool isCurBattle);
    /// The box that the battle numbered `id` on the strip earns.
    void InitBox(std::shared_ptr<StoryBattleState> state, int id, std::shared_ptr<HintSystem> hint);

    const StoryBattleState& state() const { return *state_; }
    bool isRewardBox() const { return isRewardBox_; }

    /// Makes it the battle to fight next.
    void SetHighlight();

    /// Its battle has changed; true when it was the one to fight next and has now been won.
    Event<bool> eventChanged;

    void describe(Fields& f) override;

private:
    void UpdateBattle();
    void showLook();
    void InitRewardBox();
    void OnClick();
    const char* lockReason() const;

    Ref<UI_Story_Battle_Cell_Look> normal_, elite_, normalBoss_, eliteBoss_;
    Ref<Chest> box_;
    Ref<Node> reddot_;
    std::shared_ptr<StoryBattleState> state_;
    int id_ = 0;
    bool isRewardBox_ = false;
    bool isCurBattle_ = false;
};

/// A star box.
class UI_Story_Battle_Box final : public Component {
public:
    void Init(std::shared_ptr<StoryStageBonus> bonus, std::shared_ptr<HintSystem> hint);
    void describe(Fields& f) override;

private:
    void UpdateBoxState();
    void OnClick();

    Ref<Chest> box_;
    Ref<UIText> needstars_;
    Ref<Node> reddot_;
    std::shared_ptr<StoryStageBonus> bonus_;
};

}  // namespace legions
