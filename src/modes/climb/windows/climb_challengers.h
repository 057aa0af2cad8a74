#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routines/routine.h"
#include "tables/rows_fwd.h"

namespace legions {

class Image;
class UIText;
class UI_Climb_ChallengerList;

/// One floor's figure on the tower's strip, which now and then says a line.
class UI_Climb_Challenger final : public Component {
public:
    void describe(Fields& f) override;

    void Init(const g_climb& row, bool isCurrent, uint8_t passed, UI_Climb_ChallengerList& parent);
    const g_climb& sta() const { return *sta_; }
    bool isTalking() const { return isTalking_; }
    /// Shows the line after the delay, for a while; a cell that talks already ignores it.
    void Talk(const g_climb_talk& line, float delay);

private:
    void onDisable() override;
    void OnClick();
    Routine speak(float delay);
    void hideBubble();

    Ref<Node> cover_, box_, bubble_, figure_, smallMarker_, selected_;
    Ref<UIText> number_, name_, bubbleText_;
    Ref<Image> icon_, numberBack_;

    const g_climb* sta_ = nullptr;
    UI_Climb_ChallengerList* parent_ = nullptr;
    bool isTalking_ = false;
    const g_climb_talk* talkContent_ = nullptr;
};

/// The five floors about the current one, whose figures talk in turns while the strip is shown.
class UI_Climb_ChallengerList final : public Component {
public:
    void describe(Fields& f) override;

    void Init(const std::vector<const g_climb*>& floors, const g_climb& current, uint8_t passed);

    /// A line that no cell shows or waits to show: of the waiting ones for a floor not beaten, else of the beaten.
    const g_climb_talk* pickLine(const g_climb& floor) const;
    /// A cell tapped while no batch of talkers is being chosen says a line at once.
    Routine talkNow(Ref<UI_Climb_Challenger> cell);
    void finished(const UI_Climb_Challenger& cell, const g_climb_talk* line);

private:
    void onDisable() override;
    void initTalk();
    Routine talking();

    Ref<Node> grid_;
    Ref<UI_Climb_Challenger> cell_;

    std::vector<Ref<UI_Climb_Challenger>> list_challenger_;
    const g_climb* curChallenge_ = nullptr;
    std::vector<const g_climb_talk*> list_talk_wait_, list_talk_over_;
    bool isInitTalk_ = false;
    std::vector<const g_climb_talk*> list_content_;
    std::vector<const UI_Climb_Challenger*> list_talker_;
};

/// The floors that the strip shows about the current one: the one below and those above, or more below near the top.
std::vector<const g_climb*> stripFloors(uint8_t current);

}  // namespace legions
