// The jade page of "UI_HeroEducate": a hero's three settings for jades, each locked, open and empty, or holding a jade.
#include <map>

#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "growth/details/hero_tab_page.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/jades/jade_windows_data.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/model/hero_state.h"
#include "player/items/items.h"
#include "player/widgets/ui_power_show.h"
#include "resources/asset_bundle_mgr.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/effects/ui_breathe.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const HeroTabPage page(HeroPageHost::educate, E_g_function::hero_magic_item);

// The whole time an effect stands, in seconds. play() takes its first half second out of this, so
// a value below 0.5 would leave a negative interval.
constexpr float kOpenSeconds = 2.5f;
constexpr float kSwapSeconds = 1.0f;

using Hole = E_g_hero_magic_item_hole_type;

/// One setting: its lock, the plus that chooses a jade, or the jade with its bonus.
class UI_HeroMagicItem_ItemState final : public Component {
public:
    void describe(Fields& f) override {
        f.field("LockImage", LockImage);
        f.field("LockBorder", LockBorder);
        f.field("UnlockSprite", UnlockSprite);
        f.field("UnlockBorderSprite", UnlockBorderSprite);
        f.field("LockedSprite", LockedSprite);
        f.field("LockedBorderSprite", LockedBorderSprite);
        f.field("Plus", Plus);
        f.field("LockedPanel", LockedPanel);
        f.field("JadeIcon", JadeIcon);
        f.field("BonusName", BonusName);
        f.field("BonusValue", BonusValue);
        f.field("OpenEffect", OpenEffect);
        f.field("SwapEffect", SwapEffect);
        f.method("OnPlusOnClick", &UI_HeroMagicItem_ItemState::OnPlusOnClick);
        f.method("OnMagicItemClick", &UI_HeroMagicItem_ItemState::OnMagicItemClick);
        f.method("OnLockClick", &UI_HeroMagicItem_ItemState::OnLockClick);
    }

    // Runs on each update of the page. The setting is copied into a shared constant, so windows
    // and callbacks that received the earlier copy keep a valid one after the next call.
    void Init(Hole type, const HeroMagicItemHoleState& hole, HeroPtr hero) {
        type_ = type;
        hole_ = std::make_shared<const HeroMagicItemHoleState>(hole);
        hero_ = std::move(hero);
        // Must come before showLock, which reads both isOpen and hole_.
        isOpen = hole_->isUnlock();
        showLock();
        const bool set = hole_->isSetJade();
        BonusValue->node().setActive(set && isOpen);
        BonusName->node().setActive(set && isOpen);
        // The texts are written only when there is a jade; otherwise they keep their old content,
        // hidden by the lines above. A value of 15 reads "+15".
        if (set) {
            BonusValue->setText("+" + std::to_string(hole_->prop_value()));
            BonusName->setTranslateText(hole_->jadeBonusTypeName());
        }
        // A refresh hides both effect panels, even while play() has one on show.
        OpenEffect->setActive(false);
        SwapEffect->setActive(false);
    }

    // A locked setting does nothing, not even show the power. For an open one the change of power
    // appears when the effect has ended, not when the answer arrives.
    void ShowSwapEffect() {
        if (!isOpen) return;
        play(*SwapEffect, "UI/HeroItemMagic/Camera-Effect_Magic_Swap", kSwapSeconds, [] { PowerCacher::Show(); });
    }

    // Has no test of isOpen, because only Init renews that flag and it may still be false when the
    // dispelling window reports the opening.
    void ShowOpenEffect() {
        play(*OpenEffect, "UI/HeroItemMagic/Camera-Effect_Magic_Open", kOpenSeconds, [] {});
    }

private:
    void showLock() {
        LockImage->setSprite(isOpen ? UnlockSprite : LockedSprite);
        LockBorder->setSprite(isOpen ? UnlockBorderSprite : LockedBorderSprite);
        // The plus needs an open setting without a jade, while the jade's icon below follows the
        // jade alone, whatever the lock says.
        const bool empty = isOpen && !hole_->isSetJade();
        Plus->setActive(empty);
        if (empty) Plus->get<UI_Breathe>().StartBreathe(true);
        LockedPanel->setActive(!isOpen);
        JadeIcon->node().setActive(hole_->isSetJade());
        // Without an item row the old sprite stays in place.
        if (const g_item* item = hole_->item()) JadeIcon->setSprite(Sprite::named(item->icon));
    }

    /// The effect stands in its panel for its time, and goes with it.
    void play(Node& panel, const char* effect, float seconds, std::function<void()> after) {
        panel.setActive(true);
        const Ref<Node> shown = AssetBundleMgr::Load<Template>(effect)->instantiate(&panel);
        // The two intervals add up to the given time: 0.5 and 2.0 for opening, 0.5 and 0.5 for a
        // swap.
        Sequence(*this)
            .appendInterval(0.5f)
            .appendInterval(seconds - 0.5f)
            .onComplete([panel = Ref<Node>(panel), shown, after = std::move(after)] {
                // The effect or its panel may be gone by the time the sequence ends, so each is
                // tested; the follow-up runs in either case.
                if (shown) shown->destroy();
                if (panel) panel->setActive(false);
                after();
            });
    }

    // Also reached through ChangeCB of the details window, so the setting may already hold a jade
    // when the list opens.
    void OnPlusOnClick() {
        UI_HeroMagicItemSelect::Options options;
        options.Hero = hero_;
        options.Mode = SeMode::SingleSelect;
        options.holeState = hole_;
        // Takes every jade the player holds, without regard to this setting; holeState travels
        // beside it in the options.
        options.Filter = [](const ItemState& item) {
            return item.type() == E_g_item_type::magic_jade && item.IsHave();
        };
        // The choice comes back long after this method has returned, hence the component is
        // carried along by keep(this).
        options.SelectedCallback = [self = keep(this)](const std::vector<ThingPtr>& chosen) {
            // A chosen thing that is not an item is ignored, but the list of chosen things must
            // not be empty.
            if (const auto jade = std::dynamic_pointer_cast<ItemState>(chosen.front())) self->WearMagicItem(*jade);
        };
        UIWindowMgr::open("UI_HeroEquipWear", options);
    }

    void WearMagicItem(const ItemState& jade) {
        // Cached before the request, so that the old power is known. The matching Show comes at
        // the end of the swap effect, and after a refusal there is none.
        PowerCacher::Cache();
        hole_->herokMagicItemSetJade(jade.id(),
                                     whileWaiting(onSuccess([self = keep(this)] { self->ShowSwapEffect(); })));
    }

    void unWearMagicItem() {
        PowerCacher::Cache();
        // Taking out plays no effect, so the power is shown as soon as the answer succeeds.
        hole_->herokMagicItemUnsnatchJade(whileWaiting(onSuccess([] { PowerCacher::Show(); })));
    }

    void OnMagicItemClick() {
        if (!hole_->isSetJade()) return;
        UI_HeroMagicItem_Details::OpenParam param;
        // The details window wants the jade as a magic item, so a state is built from the current
        // player and the id in the setting. The guard above makes sure that there is one.
        param.State = std::make_shared<const MagicItemState>(PlayerState::current(), hole_->jadeId());
        param.ChangeCB = [self = keep(this)] { self->OnPlusOnClick(); };
        param.UnWearCB = [self = keep(this)] { self->unWearMagicItem(); };
        UIWindowMgr::open("UI_HeroMagicItem_Details", param);
    }

    void OnLockClick() {
        UI_HeroMagicItem_Dispelling::OpenParam param;
        param.HoleState = hole_;
        param.ShowEffect = [self = keep(this)] { self->ShowOpenEffect(); };
        UIWindowMgr::open("UI_HeroMagicItem_Dispelling", param);
    }

    Hole type_{};
    std::shared_ptr<const HeroMagicItemHoleState> hole_;
    HeroPtr hero_;
    // Set only by Init; until the first one the setting counts as locked and ShowSwapEffect stays
    // silent.
    bool isOpen = false;

    Ref<Image> LockImage, LockBorder, JadeIcon;
    std::shared_ptr<Sprite> UnlockSprite, UnlockBorderSprite, LockedSprite, LockedBorderSprite;
    Ref<Node> Plus, LockedPanel, OpenEffect, SwapEffect;
    Ref<UIText> BonusName, BonusValue;
};
LEGIONS_COMPONENT(UI_HeroMagicItem_ItemState);

class UI_HeroMagicItem final : public UI_HeroDetails_Base {
public:
    void describe(Fields& f) override {
        f.field("Container", Container);
        f.method("OnEquipAllClick", &UI_HeroMagicItem::OnEquipAllClick);
        f.method("OnUnEquipAllClick", &UI_HeroMagicItem::OnUnEquipAllClick);
    }

private:
    void FirstAppear() override {
        UI_HeroDetails_Base::FirstAppear();
        uint8_t index = 0;
        // The index is raised before use, so the first child becomes setting 1, the second 2, the
        // third 3. The order of the children in Container therefore decides which cell shows which
        // setting.
        for (Node* child : Container->children()) cells_[Hole{++index}] = child->get<UI_HeroMagicItem_ItemState>();
    }

    void OnUpdate() override {
        for (const auto& [type, hole] : heroState->magicItem()) {
            // A setting without a cell is skipped. Looking it up with find matters: operator[]
            // would insert a null reference, which the loop in OnEquipAllClick would then
            // dereference.
            if (const auto cell = cells_.find(type); cell != cells_.end()) cell->second->Init(type, hole, heroState);
        }
    }

    void OnEquipAllClick() {
        const HeroWearing wearing = heroState->growth<HeroWearing>();
        PowerCacher::Cache();
        wearing.herokMagicItemGoustSetJade(whileWaiting(onSuccess([self = keep(this)] {
            // Each open setting plays the effect, whether or not its own jade changed, and locked
            // ones drop out inside ShowSwapEffect.
            for (const auto& [type, cell] : self->cells_) cell->ShowSwapEffect();
        })));
    }

    void OnUnEquipAllClick() {
        const HeroWearing wearing = heroState->growth<HeroWearing>();
        // The same order as for a single setting: cache, send, and show the power on success, with
        // no effect in between.
        PowerCacher::Cache();
        wearing.herokMagicItemGoustUnsnatchJade(whileWaiting(onSuccess([] { PowerCacher::Show(); })));
    }

    Ref<Node> Container;
    // Filled once by FirstAppear and only read afterwards, so OnUpdate finds no cell to fill
    // before that.
    std::map<Hole, Ref<UI_HeroMagicItem_ItemState>> cells_;
};
LEGIONS_COMPONENT(UI_HeroMagicItem);

}  // namespace
}  // namespace legions
