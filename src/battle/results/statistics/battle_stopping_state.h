#pragma once

#include "engine/object/component.h"
#include "protocol/messages/battle_result.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class BattleStopping_State_Cell;
class Image;
class Sprite;
class UI_PlayerIcon;
class UI_PowerShow;
class UIText;

/// The two sides of a finished battle, compared legion by legion. The template is `BattleStatistics`: give it the
/// result, and activate its node to show it.
class BattleStopping_State final : public Component {
public:
    void describe(Fields& f) override;

    void init(const BattleField& field, const cs_battle_result& result);
    /// The tabs: damage dealt, and damage taken.
    void initAtk() { setInfo(true); }
    void initDfn() { setInfo(false); }
    void close() { setActive(false); }

private:
    struct Side {
        bool isOffensive;
        Ref<Image> badge{};
        Ref<UI_PowerShow> power{};
        Ref<Node> grid{};
        Ref<UIText> name{};
        Ref<UI_PlayerIcon> icon{};
        /// In the order of the field's statistics.
        std::vector<Ref<BattleStopping_State_Cell>> cells{};
    };

    void onStart() override;
    void build();
    void showBadge(const Side& side);
    void showPower(const Side& side);
    void addRows(Side& side);
    void setInfo(bool isAtk);
    static void SortCells(const Side& side);

    std::shared_ptr<Sprite> m_WinSprite_, m_LoseSprite_, m_DrawSprite_;
    std::shared_ptr<Sprite> m_UnSelectSprite_, m_SelectSprite_;
    Ref<Image> m_Atk_, m_Dfn_;
    Ref<BattleStopping_State_Cell> cell_;
    Side left_{true};
    Side right_{false};

    const BattleField* bf_ = nullptr;
    cs_battle_result_type resultType_{};
    bool init_ = false;
};

}  // namespace legions
