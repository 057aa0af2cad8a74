#pragma once

#include "battle/interface/texts/battle_hud_attachment.h"
#include "battle/interface/tools/battle_ui_tools.h"
#include "battle/interface/tools/view_pool.h"

namespace legions {

/// One word on show: it flashes through three pictures and fades.
class BattleImageWord final : public BattleHUDAttachment {
public:
    void doAnim(ImageWord word);
};

/// Shows the words that scripts flash over a legion as pictures.
class BattleHUD_ImageText final : public Component {
public:
    void describe(Fields& f) override;

    void show(ImageWord word, const BattleLegion& legion);

private:
    Ref<BattleImageWord> img_;
    ViewPool<BattleImageWord> hideImgs_;
};

}  // namespace legions
