// The gift box of a new role on the main screen, and its window: the box stays shut with its countdown until the
// timer runs out, then opens; the window shows what it holds and, once open, takes it.
#include "activities/events/create_role_bonus/create_role_bonus_state.h"
#include "core/text/display_names.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/interface_panel.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/open_data.h"
#include "ui/windows/ui_scene.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const InterfacePanel panel(InterfacePanel::Host::Main, "UI_CreateRoleBonus");

/// The hero shown when the box holds none.
constexpr uint16_t kDefaultHero = 1254;
/// Ids above this one name no hero.
constexpr uint16_t kLastHeroId = 65529;

CreateRoleBonusState& bonusState() {
    return PlayerState::current().feature<CreateRoleBonusState>();
}

/// Opens "UI_CreateRoleBonus_Show".
struct CreateRoleBoxdata : OpenData {
    const g_createRoleBonus* state = nullptr;

    explicit CreateRoleBoxdata(const g_createRoleBonus* bonus = nullptr) : state(bonus) {}
};

/// The box on the main screen. It stands under the windows, and only in the town.
class UI_CreateRoleBonus final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Panel", Panel);
        f.field("Countdown", Countdown);
        f.field("CountdownText", CountdownText);
        f.field("CanGetRwd", CanGetRwd);
        f.field("Box", Box);
        f.field("CloseBox", CloseBox);
        f.field("OpenBox", OpenBox);
        f.field("BoxAnima1", BoxAnima1);
        f.field("BoxAnima2", BoxAnima2);
        f.method("showRwdOnClick", &UI_CreateRoleBonus::showRwdOnClick);
    }

private:
    void onStart() override {
        Panel->setActive(false);
        init_bonus();
        bonusState().eventCreateRoleBonusUpdate.subscribe(this, &UI_CreateRoleBonus::init_bonus);
    }

    void init_bonus() { state_ = bonusState().bonus(); }

    static bool onTheMainScreen() {
        const Ref<UIWindowMgr> windows = UIWindowMgr::inst();
        if (!windows || windows->getTopWindow()) return false;
        const Ref<UIScene> town = windows->townScene();
        return town && windows->getTopScene() == &town->node();
    }

    void update() override {
        const bool shown = state_ && onTheMainScreen();
        Panel->setActive(shown);
        if (shown) refresh();
    }

    void refresh() {
        const ServerTimer& timer = bonusState().create_role_bonus_timer();
        const bool open = timer.isTimeout();
        Box->setSprite(open ? OpenBox : CloseBox);
        BoxAnima1->setActive(open);
        BoxAnima2->setActive(open);
        CanGetRwd->setActive(open);
        Countdown->setActive(!open);
        if (!open) CountdownText->setText(timer.remainDayStr());
    }

    void showRwdOnClick() {
        if (state_) UIWindowMgr::open("UI_CreateRoleBonus_Show", CreateRoleBoxdata(state_));
    }

    Ref<Node> Panel, Countdown, CanGetRwd, BoxAnima1, BoxAnima2;
    Ref<UIText> CountdownText;
    Ref<Image> Box;
    std::shared_ptr<Sprite> CloseBox, OpenBox;
    const g_createRoleBonus* state_ = nullptr;
};
LEGIONS_COMPONENT(UI_CreateRoleBonus);

/// What the box holds, its hero, and the countdown or the button that takes it.
class UI_CreateRoleBox_Show final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("ItemCell", ItemCell);
        f.field("CellGroup", CellGroup);
        f.field("FrameRwdBtn", FrameRwdBtn);
        f.field("FrameText", FrameText);
        f.field("ShowCountdownText", ShowCountdownText);
        f.field("HeroName", HeroName);
        f.field("HeroIcon", HeroIcon);
        f.field("Desc", Desc);
        f.method("OnOpen", &UI_CreateRoleBox_Show::OnOpen);
        f.method("rwdOnClick", &UI_CreateRoleBox_Show::rwdOnClick);
    }

private:
    void OnOpen(const CreateRoleBoxdata& data) {
        state_ = data.state ? data.state : bonusState().bonus();
        if (!state_) return UIWindowMgr::close();
        const cs_rewards rewards = RwdUtil::RwdId2CSRwds(state_->reward_id);
        fillCells(*CellGroup, *ItemCell, RwdUtil::ToListingRwd(rewards, true, true),
                  [](UIItem& cell, const ListingRwd& reward) { cell.InitByReward(reward); });
        showHero(rewards.heros.empty() ? 0 : rewards.heros.front().id);
        showFrame();
    }

    void showHero(uint16_t heroId) {
        const bool named = heroId >= 1 && heroId <= kLastHeroId && g_hero_k.find(heroId);
        HeroName->node().setActive(named);
        if (named) HeroName->setText(StringUtil::GetHeroFullName(heroId));
        if (const g_hero* hero = g_hero_k.find(named ? heroId : kDefaultHero))
            HeroIcon->setSprite(Sprite::loadAsset("UI/HeroPortrait_337424/" + hero->icon));
    }

    // Set once, as the window opens: a box that opens meanwhile is taken from the main screen's box again.
    void showFrame() {
        const ServerTimer& timer = bonusState().create_role_bonus_timer();
        const bool open = timer.isTimeout();
        FrameText->setActive(!open);
        FrameRwdBtn->setActive(open);
        Desc->setTranslateText(open ? "ui_createRoleBonus_desc_open" : "ui_createRoleBonus_desc");
        if (!open) ShowCountdownText->setText(timer.remainDayStr());
    }

    void rwdOnClick() {
        bonusState().getCreateRoleBnousRwd(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            if (self) UIWindowMgr::close();
            RwdUtil::LootRwds(rewards, true, false);
        })));
    }

    Ref<UIItem> ItemCell;
    Ref<Node> CellGroup, FrameRwdBtn, FrameText;
    Ref<UIText> ShowCountdownText, HeroName, Desc;
    Ref<Image> HeroIcon;
    const g_createRoleBonus* state_ = nullptr;
};
LEGIONS_COMPONENT(UI_CreateRoleBox_Show);

}  // namespace
}  // namespace legions
