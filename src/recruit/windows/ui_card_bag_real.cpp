#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "recruit/pools/card_set.h"
#include "recruit/windows/pool_heroes.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

using Pool = E_g_card_set;

/// The older window's cell of the royal pool: its name, its prices and marks, and the heroes it holds. Its draw buttons
/// are shown as they stand and take no taps, for nothing settles what a draw from here should do.
class UI_CardBagReal_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_TopName", topName_);
        f.field("m_TitleForBag", titleForBag_);
        f.field("Btn_Once", once_);
        f.field("Btn_Times", times_);
        f.field("m_BtnOnceActivity", onceMark_);
        f.field("m_BtnOnceFreeNote", onceFreeNote_);
        f.field("m_BtnOnceDrawTime", onceLabel_);
        f.field("Btn_Once_NeedRes", oncePrice_);
        f.field("Btn_Once_Note", onceNote_);
        f.field("m_BtnTimesDrawTime", timesLabel_);
        f.field("m_BtnTimesNomal", timesNormal_);
        f.field("m_BtnTimesCheng", timesOrange_);
        f.field("Btn_Times_Activity_Nomal", timesNormalBadge_);
        f.field("Btn_Times_Activity_Cheng", timesOrangeBadge_);
        f.field("Btn_Times_NeedRes", timesPrice_);
        f.field("Btn_Times_Note", timesNote_);
        f.required("Sprite_Btn_Suggest", suggestSprite_);
        f.required("Sprite_Title_DiamondReal", royalTitleSprite_);
        f.method("OnButtonShowCardList", &UI_CardBagReal_Cell::OnButtonShowCardList);
    }

    void Init(std::shared_ptr<CardSet> pool) {
        sta_ = std::move(pool);
        topName_->setText(sta_->Name());
        titleForBag_->setSprite(royalTitleSprite_);
        showButtons();
        showMarks();
    }

private:
    void showButtons() {
        tapIfItLeads(*once_, false);
        tapIfItLeads(*times_, false);
        onceLabel_->format("ui_drawCard_open_drawCount", 1);
        timesLabel_->format("ui_drawCard_open_drawCount", CardSet::DrawMoreCnt);
        oncePrice_->node().setActive(sta_->FreeTimes() == 0);
        oncePrice_->InitByRes(sta_->NeedResType_Once(), sta_->NeedResValue_Once());
        timesPrice_->InitByRes(sta_->NeedResType_Zehnmal(), sta_->NeedResValue_Zehnmal());
        onceNote_->setText("ui_drawCard_open_desc_refTime");
        timesNote_->format("ui_drawCard_open_desc_getHero", "#FF9900", StringUtil::ToLocal("ui_colour_gold"));
    }

    /// A free draw marks the single draw as the one to take; the ten-draw keeps its plain look.
    void showMarks() {
        const bool free = sta_->FreeTimes() > 0;
        onceMark_->setActive(free);
        if (free) onceMark_->setSprite(suggestSprite_);
        onceFreeNote_->setActive(free);
        timesNormal_->setActive(true);
        timesNormalBadge_->setActive(true);
        timesOrange_->setActive(false);
        timesOrangeBadge_->setActive(false);
    }

    void OnButtonShowCardList() {
        if (!sta_ || (sta_->Type() == Pool::activity && !sta_->IsStart())) return;
        openPoolHeroes(*sta_, false, Pool::diamond_real);
    }

    Ref<UIText> topName_, onceLabel_, timesLabel_, onceNote_, timesNote_;
    Ref<Image> titleForBag_, onceMark_;
    Ref<Node> once_, times_, onceFreeNote_, timesNormal_, timesOrange_, timesNormalBadge_, timesOrangeBadge_;
    Ref<UI_ComRes> oncePrice_, timesPrice_;
    std::shared_ptr<Sprite> suggestSprite_, royalTitleSprite_;
    std::shared_ptr<CardSet> sta_;
};
LEGIONS_COMPONENT(UI_CardBagReal_Cell);

/// The older window of the royal pool alone, in one cell.
class UI_CardBagReal final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("cell", cell_);
        f.method("OnOpen", &UI_CardBagReal::OnOpen);
    }

private:
    void OnOpen() {
        const std::vector pools{ps().feature<CardSetState>().cardSetDict().at(Pool::diamond_real)};
        fillCells(*cell_->node().parent(), *cell_, pools, &UI_CardBagReal_Cell::Init);
    }

    Ref<UI_CardBagReal_Cell> cell_;
};
LEGIONS_COMPONENT(UI_CardBagReal);

}  // namespace
}  // namespace legions
