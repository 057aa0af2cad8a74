#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "protocol/messages/decisive_war.h"
#include "tables/enums.h"

namespace legions {

class Image;
class UIText;
class UI_PlayerIcon;

/// One row of the war's feed: a streak, a win over a player, a camp joined, an advance or a loss to the computer.
class UI_JueZhan_MessageObj final : public Component {
public:
    void describe(Fields& f) override;

    void Init(const cs_jueZhan_msg& message);
    E_g_jueZhan_msg MineType() const { return mineType_; }

private:
    void InitByLianSheng();
    void InitByBeatPlayer();
    void InitByJoinCamp();
    void InitByJinJun();
    void changeIconBorderColor(bool withRival);
    void OnClickShowPlayerMsg();
    void OnClickShowRivalMsg();
    static void showPlayer(const cs_player_id& player);

    Ref<UIText> killDesc_, desc_, playerName_, rivalName_;
    Ref<UI_PlayerIcon> player_, rival_;
    Ref<Node> rivalPanel_, vsIcon_;
    Ref<Image> campFlag_, battleField_, die_;
    E_g_jueZhan_msg mineType_{};
    std::optional<std::string> lianshaLocText_;
    cs_jueZhan_msg mymsg_;
    Color redColor_{1, 0, 0, 1};
    Color blueColor_{0, 0, 1, 1};
};

}  // namespace legions
