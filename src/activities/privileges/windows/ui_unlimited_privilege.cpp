/*
 * Sells two privileges, hands out the daily reward of each, and gives one more reward for holding
 * both. The window fills two panels from one cell, and each panel fills its own lines of rewards.
 * Neither level keeps a copy of what the player holds: both read PrivilegeState and draw again on
 * its UpdateUI event, the panels also when the daily counters change. Purchases and claims go out
 * through static calls of PrivilegeState, and the widgets rely on those events to show the result.
 * A panel's type and table row must be set before its changing part is drawn.
 */
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/layout_group.h"
#include "platform/sdk/for_sdk.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/pay/price_text.h"
#include "player/pay/privilege_state.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/daily_counters.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/colorful_text.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::unlimited_privilege, "UI_Unlimited_Privilege");

using RewardType = PrivilegeState::RewardType;

constexpr const char* superGmColor = "#6A130B";
constexpr const char* unlimitedAmountColor = "#694C0D";
/// The double reward, once got, is faded; any fainter and its title no longer reads on the parchment.
constexpr float kDoubleGotOpacity = 0.75f;

PrivilegeState& privileges() {
    return PlayerState::current().feature<PrivilegeState>();
}

/// The offer of that type on this client's pay channel.
const g_unlimited_privileges* FindDataTableType(RewardType type) {
    // A row must match both the type and the pay channel, so a type that exists only for another
    // channel gives null. The callers that use the row test for that.
    return g_unlimited_privileges_k.findIf([type](const g_unlimited_privileges& row) {
        return row.type == static_cast<uint8_t>(type) && row.pay_channel == ForSDK::PayChannel;
    });
}

std::string coloured(const std::string& text, const char* colour) {
    // The colour is a tag inside the text itself, so the text must already be in the player's
    // language; the labels that get it have their own translation turned off.
    return fmt::format("<color={}>{}</color>", colour, text);
}

/// The bundle's entries, money as an item and equal entries merged.
std::vector<ListingRwd> rewardsOf(uint32_t rewardId) {
    return RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(rewardId), true, true);
}

/// The answer of a claim: the rewards in the loot window, or nothing, as the session shows a refusal itself.
auto showClaimed() {
    return whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); }));
}

/// One line of rewards under its title.
class UI_Unlimited_Privilege_Grand_Child final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Title", m_Title);
        f.field("m_RwdPanel", m_RwdPanel);
        f.field("m_Item", m_Item);
    }

    void Initialize(const std::string& titleKey, uint32_t rewardId, RewardType type) {
        // The title below is finished text with a colour tag, not a key, so the label must not try
        // to translate it.
        m_Title->setTranslate(false);
        m_Title->setText(
            coloured(StringUtil::ToLocal(titleKey), type == RewardType::superGm ? superGmColor : unlimitedAmountColor));
        // The cells are filled from the reward bundle each time, so one line object can serve
        // another entry after a redraw.
        fillCells(*m_RwdPanel, *m_Item, rewardsOf(rewardId),
                  [](UIItem& item, const ListingRwd& reward) { item.InitByReward(reward); });
    }

private:
    Ref<UIText> m_Title;
    Ref<Node> m_RwdPanel;
    Ref<UIItem> m_Item;
};
LEGIONS_COMPONENT(UI_Unlimited_Privilege_Grand_Child);

/// One privilege: what it gives, and its button to buy it or to claim the day's reward.
class UI_Unlimited_Privilege_Child final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_RwdItem", m_RwdItem);
        f.field("m_RwdPanel", m_RwdPanel);
        f.field("m_Privilege", m_Privilege);
        f.field("m_PrivilegeTitle", m_PrivilegeTitle);
        f.field("m_Privilege_Color", m_Privilege_Color);
        f.field("m_PrivilegeText", m_PrivilegeText);
        f.field("m_BtnTextBuy", m_BtnTextBuy);
        f.field("m_BtnTextGet", m_BtnTextGet);
        f.field("m_BtnBuy", m_BtnBuy);
        f.field("m_BtnGet", m_BtnGet);
        f.field("m_Hint", m_Hint);
        f.field("UP_GM_without_line", gmOwned_);
        f.field("UP_GM_with_line", gmOffered_);
        f.field("UP_UA_without_line", uaOwned_);
        f.field("UP_UA_with_line", uaOffered_);
        f.method("GetDailyRwd", &UI_Unlimited_Privilege_Child::GetDailyRwd);
        f.method("GetBuyingRwd", &UI_Unlimited_Privilege_Child::GetBuyingRwd);
    }

    void Initialize(RewardType type) {
        // A wrong type stops here with the panel untouched: the row stays null, nothing is
        // subscribed, and a press on the buy button does nothing.
        if (type != RewardType::superGm && type != RewardType::unlimited_amount) {
            return logError("privilege:{0} cannot not be anything but  superGm  or  unlimited_amount !!!",
                            static_cast<int>(type));
        }
        // Stored first, as the methods called below choose their texts, colours and sprites by it.
        privilege_ = type;
        node().setName(type == RewardType::superGm ? "superGm" : "unlimited_amount");
        // The static part finds the table row that the dynamic part needs, so the two cannot
        // change places.
        InitStaticData();
        InitDynamicData();
        privileges().UpdateUI.subscribe(this, &UI_Unlimited_Privilege_Child::InitDynamicData);
        // Two sources can change the panel: UpdateUI for what the player holds, and the daily
        // counters for whether today's reward was claimed. Without the second the button could
        // still offer a reward already taken.
        ps().daily().EventUpdateDailyAppointed.subscribe(this, &UI_Unlimited_Privilege_Child::InitDynamicData);
    }

private:
    bool isSuperGm() const { return privilege_ == RewardType::superGm; }

    bool IsType() const { return isSuperGm() ? privileges().IsSuperGm() : privileges().IsUnlimitedAmount(); }

    bool IsGetRwd() const {
        // The counter means claimed only at exactly 1; any other value counts as not claimed.
        return (isSuperGm() ? ps().daily().IsAlreadySuperGm() : ps().daily().IsAlreadyUnlimitedPrivileges()) == 1;
    }

    void InitStaticData() {
        m_Privilege->setText("ui_up_privilege");
        row_ = FindDataTableType(privilege_);
        // Without a row the price and titles stay unset, and InitDynamicData() and GetBuyingRwd()
        // return at once because they test row_ too.
        if (!row_)
            return logError("table: g_unlimited_privileges_k has no row of type {0}", static_cast<int>(privilege_));
        m_BtnTextBuy->format("ui_up_rmb", priceText(row_->currency_symbol, row_->currency));
        m_PrivilegeTitle->setText(isSuperGm() ? "ui_up_super_gm" : "ui_up_unlimited_amount");
        m_Privilege_Color->setStartColor(isSuperGm() ? Color::fromBytes(0xFF, 0x00, 0x00)
                                                     : Color::fromBytes(0xDF, 0xA3, 0x01));
        m_Privilege_Color->setEndColor(isSuperGm() ? Color::black() : Color::fromBytes(0x6A, 0x50, 0x0B));
        // The colours set above are used when the title's mesh is built, so the mesh is marked to
        // be built again.
        m_Privilege_Color->setMeshDirty();
        m_PrivilegeText->setTranslate(false);
        // The text is looked up here and wrapped in the privilege's colour, which is why the
        // label's own translation was just turned off.
        m_PrivilegeText->setText(coloured(StringUtil::ToLocal(isSuperGm() ? "ui_up_super_gm_privilege_text"
                                                                          : "ui_up_unlimited_amount_privilege_text"),
                                          isSuperGm() ? superGmColor : unlimitedAmountColor));
    }

    // Draws all that depends on owning the privilege and on today's claim. It runs at the start
    // and again on both events, so it must set each part for both cases and not count on what an
    // earlier run left.
    void InitDynamicData() {
        if (!row_) return;
        const bool owned = IsType();
        // Four sprites cover two privileges in two states: an unlimited_amount panel not yet owned
        // takes uaOffered_, and after the purchase uaOwned_.
        const auto& bg = isSuperGm() ? (owned ? gmOwned_ : gmOffered_) : (owned ? uaOwned_ : uaOffered_);
        // The panel is its own background.
        if (bg) node().get<Image>().setSprite(bg);
        logInfo("InitBg = {0} {1} {2}", bg ? bg->name() : std::string(), privileges().IsSuperGm(),
                privileges().IsUnlimitedAmount());
        std::vector<std::pair<const char*, uint32_t>> lines;
        if (owned) {
            lines = {{"ui_up_daily_get", row_->daily_reward_id}};
        } else {
            // Before the purchase the panel promises the daily reward and the reward given for
            // buying; an owner sees the daily one alone, under another title. The daily reward is
            // the same row's entry in both cases.
            lines = {{"ui_up_bought_daily_get", row_->daily_reward_id}, {"ui_up_buy_get", row_->reward_id}};
        }
        // The one line of a privilege held stands in the middle of the panel; the two of one offered, at its top.
        m_RwdPanel->get<Column>().setAlignment(owned ? Vec2{0.5f, 0.5f} : Vec2{0, 1});
        fillCells(*m_RwdPanel, *m_RwdItem, lines,
                  [this](UI_Unlimited_Privilege_Grand_Child& line, const std::pair<const char*, uint32_t>& entry) {
                      // The type is handed on only to choose the colour of the line's title.
                      line.Initialize(entry.first, entry.second, privilege_);
                  });
        const bool claimed = IsGetRwd();
        m_BtnTextGet->setText(claimed ? "ui_up_got" : "ui_up_get");
        // There are three outcomes: not owned shows the buy button alone; owned and unclaimed
        // shows the claim button enabled with the red dot; owned and claimed shows it disabled
        // with the "got" text and no dot.
        m_Hint->setActive(owned && !claimed);
        m_BtnGet->SetEnabled(!claimed);
        m_BtnBuy->node().setActive(!owned);
        m_BtnGet->node().setActive(owned);
    }

    void GetDailyRwd() {
        // Stops a second press once the day's claim is known, before a request is sent. Ownership
        // is not tested here: the claim button is shown only to an owner.
        if (IsGetRwd()) return;
        PrivilegeState::getPrivilegeRewards(privilege_, showClaimed());
    }

    /// The treasury is sold only to a holder of the seal.
    void GetBuyingRwd() {
        if (!row_) return;
        // The button stays visible to a player without superGm, so the condition is explained on
        // the press and no purchase is started.
        if (privilege_ == RewardType::unlimited_amount && !privileges().IsSuperGm())
            return UIDlgMgr::showMessage("ui_up_UA_unlocked");
        // Success needs no action here, as UpdateUI redraws the panel; whileWaiting covers the
        // time until the answer.
        PrivilegeState::requestBuy(*row_, whileWaiting(onSuccess([] {})));
    }

    Ref<UI_Unlimited_Privilege_Grand_Child> m_RwdItem;
    Ref<Node> m_RwdPanel, m_Hint;
    Ref<UIText> m_Privilege, m_PrivilegeTitle, m_PrivilegeText, m_BtnTextBuy, m_BtnTextGet;
    /// The title's own gradient.
    Ref<ColorfulText> m_Privilege_Color;
    Ref<UIComButton> m_BtnBuy, m_BtnGet;
    std::shared_ptr<Sprite> gmOwned_, gmOffered_, uaOwned_, uaOffered_;
    RewardType privilege_ = RewardType::none;
    // Null until InitStaticData() finds a row; it points into the table and is not owned.
    const g_unlimited_privileges* row_ = nullptr;
};
LEGIONS_COMPONENT(UI_Unlimited_Privilege_Child);

/// The two privileges side by side, and the reward once for holding both.
class UI_Unlimited_Privilege final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Hero", m_Hero);
        f.field("m_Child", m_Child);
        f.field("m_Group", m_Group);
        f.field("m_DoubleRwdPanel", m_DoubleRwdPanel);
        f.field("m_DoubleRwdItem", m_DoubleRwdItem);
        f.field("m_Cg", m_Cg);
        f.field("m_BtnPanel", m_BtnPanel);
        f.field("m_DoubleBuyBtn", m_DoubleBuyBtn);
        f.field("m_DoubleBuyText", m_DoubleBuyText);
        f.field("m_DoubleBuyTextGo", m_DoubleBuyTextGo);
        f.field("m_DoubleGetText", m_DoubleGetText);
        f.method("OnOpen", &UI_Unlimited_Privilege::OnOpen);
        f.method("GetDoubleRwd", &UI_Unlimited_Privilege::GetDoubleRwd);
    }

private:
    void OnOpen() {
        const RewardType status = privileges().m_CurrentPrivilege();
        // This is only logged and the window opens all the same, since a player without a
        // privilege is the one it has something to sell to.
        if (status == RewardType::none || !FindDataTableType(status))
            logInfo("table: g_unlimited_privileges_k cannot find the correct data or Player have no privilege");
        showHero();
        m_DoubleBuyText->setText("ui_up_get_double_rwd");
        // Looked up by the fixed type and not by the player's status, so the reward for holding
        // both can be seen before it is earned. If the row is missing, the rest of the window is
        // still filled.
        if (const g_unlimited_privileges* both = FindDataTableType(RewardType::double_rewards_will_get)) {
            fillCells(*m_DoubleRwdPanel, *m_DoubleRwdItem, rewardsOf(both->reward_id),
                      [](UIItem& item, const ListingRwd& reward) { item.InitByReward(reward); });
        } else {
            logError("DataTable: g_unlimited_privileges_k cannot find the correct data !!!");
        }
        InitBtnActive();
        // The panels are filled in this order, superGm first, which is also the one that must be
        // bought first.
        const RewardType rts[] = {RewardType::superGm, RewardType::unlimited_amount};
        fillCells(*m_Group, *m_Child, rts,
                  [](UI_Unlimited_Privilege_Child& panel, RewardType type) { panel.Initialize(type); });
        // Only the buttons of the double reward are redrawn from here; the two panels have their
        // own subscriptions.
        privileges().UpdateUI.subscribe(this, &UI_Unlimited_Privilege::InitBtnActive);
    }

    void showHero() {
        const auto heroId = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::launch_benefits_hero_id));
        // If the table has no such hero the image keeps the sprite it had.
        if (const g_hero* hero = g_hero_k.find(heroId))
            m_Hero->setSprite(Sprite::loadAsset("UI/HeroPortrait_7201013/" + hero->icon));
    }

    // Sets the double reward's area by status. While the reward can be claimed, the button shows
    // and the text object is hidden; once it is got, the whole button panel is hidden and the
    // group fades to 0.75; in any other state the panel shows the text object without the button.
    void InitBtnActive() {
        const RewardType status = privileges().m_CurrentPrivilege();
        logInfo("InitBtnActive = {0}", static_cast<int>(status));
        m_BtnPanel->setActive(status != RewardType::double_rewards_got);
        m_DoubleBuyTextGo->setActive(status != RewardType::double_rewards_will_get);
        m_DoubleBuyBtn->node().setActive(status == RewardType::double_rewards_will_get);
        m_DoubleGetText->setText(privileges().IsAlreadyDoubleRewards() ? "ui_up_got" : "ui_up_get");
        // The state also tells whether the reward was already given; if so the button is disabled,
        // even where the status alone would show it.
        m_DoubleBuyBtn->SetEnabled(!privileges().IsAlreadyDoubleRewards());
        AlphaGroup::of(*m_Cg).setAlpha(status == RewardType::double_rewards_got ? kDoubleGotOpacity : 1.f);
    }

    void GetDoubleRwd() {
        // Holding one privilege or none, or having claimed already, makes the press do nothing, so
        // the claim is sent only in the one state that allows it.
        if (privileges().m_CurrentPrivilege() != RewardType::double_rewards_will_get) return;
        PrivilegeState::getPrivilegeRewards(RewardType::double_rewards_will_get, showClaimed());
    }

    Ref<Image> m_Hero;
    Ref<UI_Unlimited_Privilege_Child> m_Child;
    Ref<Node> m_Group, m_DoubleRwdPanel, m_Cg, m_BtnPanel, m_DoubleBuyTextGo;
    Ref<UIItem> m_DoubleRwdItem;
    Ref<UIComButton> m_DoubleBuyBtn;
    Ref<UIText> m_DoubleBuyText, m_DoubleGetText;
};
LEGIONS_COMPONENT(UI_Unlimited_Privilege);

}  // namespace
}  // namespace legions
