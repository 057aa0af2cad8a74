/*
 * Shows which heroes a card pool can yield, gold before purple and each hero once. OnOpen sets
 * title and help from the open record, then walks the hero list once per rarity and gives each
 * accepted hero a cell. The cell keeps its hero, so that a click can open the hero's info window.
 */
#include <set>

#include "heroes/card_hooks.h"
#include "heroes/cards/ui_hero_card.h"
#include "heroes/model/hero_state.h"
#include "heroes/windows/hero_show_data.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_help_button.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

class UI_DrawCard_Card_Cell final : public Component {
public:
    void InitCard(const HeroPtr& hero, E_g_card_set pool) {
        hero_ = hero;
        // The mark depends on the pool as well as the hero, which is why the pool is handed down
        // to each cell.
        limit_->setActive(CardHooks::isLimited(pool, hero->hero_id()));
        card_->Initialize(hero);
    }

    void describe(Fields& f) override {
        f.field("Limit", limit_);
        f.field("HeroCardModel", card_);
        f.method("OnClickCard", &UI_DrawCard_Card_Cell::OnClickCard);
    }

private:
    void OnClickCard() { UIWindowMgr::open("UI_DrawCardHeroInfo", DrawCardHeroInfoParam(hero_, false)); }

    Ref<Node> limit_;
    Ref<UI_HeroCard> card_;
    HeroPtr hero_;
};
LEGIONS_COMPONENT(UI_DrawCard_Card_Cell);

/// Lists the gold and the purple heroes of a pool.
class UI_CardBag_ShowCards final : public Component {
public:
    void describe(Fields& f) override {
        f.field("CardModel", cardModel_);
        f.field("CardGroup", cardGroup_);
        f.method("OnOpen", &UI_CardBag_ShowCards::OnOpen);
    }

private:
    void OnOpen(const ShowCardsParam& param) {
        showTitle(param);
        // Outlives both passes, so a hero_id that the list holds twice gets one cell, for its
        // first accepted entry.
        std::set<uint16_t> listed;
        // The outer loop sets the order: a list of purple A, gold B, purple C gives B, A, C.
        // Heroes of other rarities match neither pass and are left out, as are those of type exp.
        for (const E_g_hero_rarity rarity : {E_g_hero_rarity::gold, E_g_hero_rarity::purple}) {
            for (const HeroPtr& hero : param.heroList) {
                if (hero->type() == E_g_hero_type::exp || hero->rarity() != idOf(rarity)) continue;
                if (listed.insert(hero->hero_id()).second) addCell(*cardGroup_, *cardModel_).InitCard(hero, param.type);
            }
        }
    }

    void showTitle(const ShowCardsParam& param) {
        auto& window = node().get<UI_FullScreenWindow>();
        // Tested first, so the pool's type has no say in the title unless isDiamondReal is set.
        if (!param.isDiamondReal) {
            window.SetTitle(E_g_function::drawCard_show);
            window.InitHelpButton(true, {"ui_drawCardShow_help_title", "ui_drawCardShow_help_content"});
        } else if (param.type == E_g_card_set::diamond_real) {
            window.SetTitle(E_g_function::drawCardReal_Show);
            window.InitHelpButton(true, {"ui_drawCardShowReal_help_title", "ui_drawCardShowReal_help_content"});
        } else {
            window.SetTitle(E_g_function::drawCardReal_activity_Show);
            window.InitHelpButton(true, {"ui_drawCardShowReal_activity_help_title", CardHooks::activityPoolDesc()});
        }
    }

    Ref<UI_DrawCard_Card_Cell> cardModel_;
    Ref<Node> cardGroup_;
};
LEGIONS_COMPONENT(UI_CardBag_ShowCards);

}  // namespace
}  // namespace legions
