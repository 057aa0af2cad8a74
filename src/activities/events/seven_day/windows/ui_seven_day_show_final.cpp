// The heroes of the seven days' final reward, shown in the window that also lets a box's reward be chosen: the login
// task of the showing day pays a box, whose heroes are these. A card leads to its hero's page.
#include "activities/events/seven_day/windows/seven_day_show_final.h"
#include "heroes/cards/card_art.h"
#include "heroes/windows/hero_show_data.h"
#include "player/rewards/reward_hooks.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Type = E_g_sevenDay_activity_type;

/// The heroes that the box paid by the showing day's login holds; none where the rows hold no such box.
std::vector<uint16_t> finalHeroes() {
    const auto day = static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::sevenDayactivity_heroshow_day));
    for (const g_sevenDay_activities& row : g_sevenDay_activities_k) {
        if (row.day != day || row.type != idOf(Type::daily_login)) continue;
        const cs_rewards bundle = RwdUtil::RwdId2CSRwds(row.reward_id);
        if (bundle.items.empty()) return {};
        const g_itembox* box = g_itembox_k.find(bundle.items.front().id);
        if (!box) return {};
        std::vector<uint16_t> heroes;
        for (const cs_hero& hero : RwdUtil::RwdId2CSRwds(box->value0).heros) heroes.push_back(hero.id);
        return heroes;
    }
    return {};
}

class UI_SevenDayActivities_ShowFinal final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Desc", desc_);
        f.field("HeroGrid", m_Grid);
        f.field("ItemGrid", itemGrid_);
        f.field("HeroCard", heroCard_);
        f.field("SelectBorder", m_SelectBorder);
        f.field("GoBtn", goBtn_);
        f.method("OnOpen", &UI_SevenDayActivities_ShowFinal::OnOpen);
    }

private:
    void OnOpen(const SevenDay&) {
        if (const Ref<Node> title = node().findDescendant("title"))
            title->get<UIText>().setTranslateText("ui_sevenDayActivities_showFinal_title");
        desc_->setTranslateText("ui_sevenDayActivities_showFinal_desc");
        itemGrid_->setActive(false);
        goBtn_->setActive(false);
        m_Grid->setActive(true);
        for (const uint16_t hero : finalHeroes()) addCard(hero);
    }

    void addCard(uint16_t heroId) {
        Node& card = addCell(*m_Grid, *heroCard_);
        card.setName("hero_" + std::to_string(heroId));
        RewardHooks::showHeroCard(card, heroId);
        UIUtil::EventPointerClick(card, [this, &card, heroId] {
            m_SelectBorder->setActive(true);
            m_SelectBorder->setParent(&card);
            UIWindowMgr::open("UI_DrawCardHeroInfo", DrawCardHeroInfoParam(CardArt::displayHero(heroId), false));
        });
    }

    Ref<UIText> desc_;
    Ref<Node> m_Grid, itemGrid_, heroCard_, m_SelectBorder, goBtn_;
};
LEGIONS_COMPONENT(UI_SevenDayActivities_ShowFinal);

}  // namespace
}  // namespace legions
