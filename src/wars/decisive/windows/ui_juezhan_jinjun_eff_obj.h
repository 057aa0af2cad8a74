#pragma once

#include <functional>

#include "engine/object/component.h"
#include "engine/routines/routine.h"
#include "protocol/messages/decisive_war.h"

namespace legions {

class UIText;

/// The marker of an advance: a player's name, in his camp's colour, moving from the camp's side of the map along three
/// legs to the battle field he advanced onto.
class UI_JueZhan_JinJunEffObj final : public Component {
public:
    void describe(Fields& f) override;

    void Init(const cs_jueZhan_msg& message);
    /// Moves from where the marker stands; `done` hears it when it has arrived. Nothing before `Init`; a field
    /// without a path plays the last one again.
    void PlayMove(std::function<void(Node&)> done);

    /// Where a camp's markers set out from.
    static Vec2 startOf(uint8_t campId);

private:
    Routine move(int path, std::function<void(Node&)> done);

    Ref<Node> camp1Template_, camp2Template_, effObj_camp1_, effObj_camp2_;
    Ref<UIText> name_;
    float speed_ = 150;
    bool isInited_ = false;
    bool isCamp1_ = false;
    uint8_t battlefield_ = 0;
    int seq_ = -1;
    RoutineHandle running_;
};

}  // namespace legions
