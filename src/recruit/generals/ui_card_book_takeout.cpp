/*
 * Lets the player take cards of one hero out of the card book. Filling the CardHooks slot lets
 * other code open the window with nothing but a hero id. Init looks up that hero's CardState and
 * the room left in the roster, and from the two sets the limits of the number picker. OK sends the
 * picked number through the same CardState, and the window closes once the request has succeeded;
 * Cancel closes it without a request.
 */
#include "base/log.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "heroes/card_hooks.h"
#include "heroes/collections/card_book.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_util.h"
#include "player/cells/ui_item.h"
#include "player/widgets/ui_com_num_chg.h"
#include "recruit/generals/generals_data.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/target_names.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const auto takeout = CardHooks::openCardBookTakeout.fill([](uint16_t heroId) {
    auto data = std::make_shared<CardBookTakeoutData>();
    data->heroId = heroId;
    UIWindowMgr::open("UI_Generalis_CardBook_Takeout", data);
});

/// What the hero does, as its kind tells it.
std::string introductionOf(const g_hero& row) {
    // A type that matches none of the named kinds ends in the default, which gives the same text
    // as a normal hero without a bubble of its own.
    switch (E_g_hero_type{row.type}) {
        case E_g_hero_type::skill: return HeroUtil::skillLimint(g_hero_skill_k.at(row.passively_skill));
        case E_g_hero_type::normal:
            // A hero whose bubbles are chosen at random names no text of its own.
            if (Localization::containsKey(row.battle_prepare_skill_bubble))
                return StringUtil::ToLocal(row.battle_prepare_skill_bubble);
            return StringUtil::GetHeroTipsDesc(row.id);
        case E_g_hero_type::monster: return StringUtil::GetHeroDescToLocal(row.id);
        default: return StringUtil::GetHeroTipsDesc(row.id);
    }
}

/// Takes cards of one hero out of the card book, as many as the roster has room for.
class UI_Generals_CardBook_Takeout final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Chg", chg_);
        f.field("ItemCell", itemCell_);
        f.field("HeroName", heroName_);
        f.field("HeroIntruduce", heroIntroduce_);
        f.field("OKBtn", okBtn_);
        f.method("OnOpen", &UI_Generals_CardBook_Takeout::Init);
        f.method("OnOKClick", &UI_Generals_CardBook_Takeout::OnOKClick);
        f.method("OnCancelClick", &UI_Generals_CardBook_Takeout::OnCancelClick);
    }

private:
    void Init(const CardBookTakeoutData& data) {
        card_ = PlayerState::current().feature<CardBook>().card(data.heroId);
        const int room = PlayerState::current().feature<HeroRoster>().remainCanGetHeroCnt();
        // The inner max turns a negative room into 0 before it becomes unsigned; otherwise -1
        // would turn into a huge number and the card count alone would set the limit. With 5 cards
        // and room for 3 the limit is 3. With no room it is 1, so that the range, which starts at
        // 1, does not end below its start.
        const uint32_t most = std::max<uint32_t>(1, std::min<uint32_t>(card_->count(), std::max(room, 0)));
        chg_->Initialize(card_->count(), 1, most, 1);
        const g_hero& row = g_hero_k.at(data.heroId);
        itemCell_->InitByReward(E_g_reward_type::hero, row.id);
        heroName_->setTranslateText(row.name1);
        const std::string introduction = introductionOf(row);
        // Set both ways, so an empty introduction hides its node and a filled one shows it.
        heroIntroduce_->node().setActive(!introduction.empty());
        heroIntroduce_->setText(introduction);
        okBtn_->setName(forceGuide::targetName("CardBookTakeoutBtn"));
    }

    void OnOKClick() {
        const uint32_t count = chg_->CurNum();
        card_->request_get_out(count, whileWaiting(onSuccess([self = keep(this)] {
                                   UIDlgMgr::showMessage("ui_generals_cardbook_takeout_OK");
                                   // The answer arrives later, when another window may lie over
                                   // this one. close() is not told which window is meant, so it is
                                   // called just when this one is on top.
                                   if (UIWindowMgr::isSelfTop(self->node())) UIWindowMgr::close();
                               })));
    }

    void OnCancelClick() { UIWindowMgr::close(); }

    Ref<UIComNumChg> chg_;
    Ref<UIItem> itemCell_;
    Ref<UIText> heroName_, heroIntroduce_;
    Ref<Node> okBtn_;
    std::shared_ptr<CardState> card_;
};
LEGIONS_COMPONENT(UI_Generals_CardBook_Takeout);

}  // namespace
}  // namespace legions
