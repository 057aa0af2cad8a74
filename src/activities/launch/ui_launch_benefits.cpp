// The welcome gift: offered from the town until it is taken, and once as a scene event.
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/guide_line/guide_line.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "town/main_screen/top_buttons.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_scene.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

bool giftTaken(const PlayerState& player) {
    return player.feature<GuideLine>().OnlineBenefits;
}

/// Marks the gift taken once the server has given it.
void GetOnlineBenefitsReward(VerdictWith<cs_rewards> done) {
    request<cs_request_type::get_online_benefits_reward>(
        {},
        [done = std::move(done)](const Verdict& verdict, const cs_rewards& rewards) {
            if (verdict.done()) PlayerState::current().feature<GuideLine>().OnlineBenefits = true;
            done(verdict, rewards);
        },
        commonWords);
}

/// On the window stack, so that the claim's close takes it away; the town's next event waits until it has closed.
void openLaunchBenefits(const Argument&) {
    if (!giftTaken(PlayerState::current())) UIWindowMgr::open("UI_LaunchBenefits");
}

const UIScene::EventAction sceneEvent{UIScene::EventType::launch_benefits, UIScene::Finished::AtOnce,
                                      openLaunchBenefits};

const TopButtonKind townButton(5, {.icon = "icon_gift",
                                   .CheckShow = [](const PlayerState& player) { return !giftTaken(player); },
                                   .name = [](const PlayerState&) { return std::string("ui_launch_benefits_button"); },
                                   .OnClick = [] { UIWindowMgr::open("UI_LaunchBenefits"); }});

/// The gift's VIP level, its hero and its rewards, and the claim.
class UI_LaunchBenefits final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_VipLvText", m_VipLvText);
        f.field("girlIcon", girlIcon);
        f.field("m_Item", m_Item);
        f.field("m_Items", m_Items);
        f.field("m_Res", m_Res);
        f.field("m_ResParent", m_ResParent);
        f.method("OnOpen", &UI_LaunchBenefits::OnOpen);
        f.method("OnClaim", &UI_LaunchBenefits::OnClaim);
    }

private:
    void OnOpen() {
        m_VipLvText->setText(TableUtil::GetGlobalVarInt(E_g_global_var::launch_benefits_vip_level));
        const auto rewardId =
            static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::launch_benefits_rewards));
        std::vector<ListingRwd> resources, things;
        for (const ListingRwd& reward : RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(rewardId), true, true))
            (reward.RwdType == E_g_reward_type::resource ? resources : things).push_back(reward);
        fillCells(*m_ResParent, *m_Res, resources, [](UI_ComRes& cell, const ListingRwd& reward) {
            cell.InitByRes(reward.TemplateId, reward.RwdCount);
        });
        fillCells(*m_Items, *m_Item, things, [](UIItem& cell, const ListingRwd& reward) { cell.InitByReward(reward); });
        const auto heroId = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::launch_benefits_hero_id));
        if (const g_hero* hero = g_hero_k.find(heroId))
            girlIcon->setSprite(Sprite::loadAsset("UI/HeroPortrait_337424/" + hero->icon));
    }

    void OnClaim() {
        GetOnlineBenefitsReward(whileWaiting(onSuccess(
            // The gift's window goes once the rewards have been looked at.
            [](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, [] { UIWindowMgr::close(); }); })));
    }

    Ref<UIText> m_VipLvText;
    Ref<Image> girlIcon;
    Ref<UIItem> m_Item;
    Ref<UI_ComRes> m_Res;
    Ref<Node> m_Items, m_ResParent;
};
LEGIONS_COMPONENT(UI_LaunchBenefits);

}  // namespace
}  // namespace legions
