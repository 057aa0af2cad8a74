// A boss's cell, the choice between fighting and sweeping it, and the dialog that buys the cooldown off.
#include "modes/world_boss/windows/ui_world_boss_boss.h"

#include "base/log.h"
#include "base/math/random.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/ui_rect.h"
#include "modes/world_boss/windows/world_boss_open_data.h"
#include "modes/world_boss/windows/world_boss_window.h"
#include "modes/world_boss/world_boss_launch.h"
#include "modes/world_boss/world_boss_state.h"
#include "player/rewards/loots.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Draws one boss's cell and turns a tap on it into a talk bubble, a battle, a sweep or the
// cooldown dialog. initWorldBossCell hands a boss to the cell, which keeps its own copy and works
// out its state from that copy and the live cooldown. A boss that may be swept goes through the
// choice panel first; otherwise the cell refreshes the shared WorldBossState and launches the
// battle. Both routes carry the boss's id across the refresh and look the boss up again
// afterwards, because the shared list may have changed meanwhile.
constexpr double kTalkSeconds = 5;

WorldBossState& bossState() {
    return PlayerState::current().feature<WorldBossState>();
}

// Returns a pointer into the shared boss list, or null when no boss has the id. Use it at once: a
// change to that list, such as the sort done by the killers' window, can leave the pointer at
// another boss.
const WorldBoss* findBoss(uint8_t id) {
    for (const WorldBoss& boss : bossState().bosses()) {
        if (boss.id() == id) return &boss;
    }
    return nullptr;
}

// Called once a refresh has answered, so the score is checked on refreshed data. An id that is no
// longer listed ends silently, and a boss with no score left gets a message instead of a request.
void sweep(uint8_t bossId) {
    const WorldBoss* boss = findBoss(bossId);
    if (!boss) return;
    if (boss->surplus_score() == 0) return UIDlgMgr::showMessage("ui_worldboss_boss_isKll_message");
    const auto swept = [](const cs_worldBoss_battle_result& result) {
        // A sweep can succeed and still bring no reward; a message then takes the place of a loot
        // window with nothing in it.
        if (RwdUtil::IsEmpty(result.battle_rwd)) return UIDlgMgr::showMessage("ui_worldBoss_activity_killzero_message");
        Loots loots;
        loots.InitBy_WorldBoss(result.battle_rwd);
        UIWindowMgr::openWithoutFade("UI_Loot", std::make_shared<Loots>(std::move(loots)));
    };
    bossState().start(bossId, whileWaiting(onSuccess(swept)));
}

/// The choice between a fight and a sweep, over a boss that may be swept.
class UI_WorldBossChooseType final : public Component {
public:
    void describe(Fields& f) override {
        f.method("PK", &UI_WorldBossChooseType::PK);
        f.method("OnButtonFighting", &UI_WorldBossChooseType::OnButtonFighting);
    }

    // Keeps the id rather than the boss, because the shared list can change before a button is
    // pressed. The callback is the cell's way to bring back the info it hid when it opened the
    // choice.
    void Init(const WorldBoss& boss, std::function<void()> cb) {
        bossId_ = boss.id();
        // The panel stands over its own cell, which is placed where the boss's row says.
        CB_ = std::move(cb);
    }

private:
    // The first step of both buttons: the cell's callback runs, then the parent node is hidden,
    // and the panel with it. The check is needed because calling an empty std::function throws.
    void OnClick() {
        if (CB_) CB_();
        node().parent()->setActive(false);
    }

    void PK() {
        OnClick();
        // The callback holds a copy of the id and nothing of the panel, which is already hidden by
        // now. A boss missing from the refreshed list launches nothing.
        refreshWorldBoss([id = bossId_] {
            if (const WorldBoss* boss = findBoss(id)) launchWorldBoss(*boss);
        });
    }

    void OnButtonFighting() {
        OnClick();
        refreshWorldBoss([id = bossId_] { sweep(id); });
    }

    uint8_t bossId_ = 0;
    std::function<void()> CB_;
};
LEGIONS_COMPONENT(UI_WorldBossChooseType);

/// Buys the cooldown off, at the price of the attempts made.
class UI_WorldBoss_ResetCD final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_RemainCD", remainCD_);
        f.field("m_ResLoad", resLoad_);
        f.method("OnButtonYes", &UI_WorldBoss_ResetCD::OnButtonYes);
        f.method("OnButtonNo", &UI_WorldBoss_ResetCD::OnButtonNo);
    }

private:
    static E_g_res_type needResType() { return E_g_res_type(bossState().resetPrice().need_res_type); }
    static uint32_t needResNum() { return bossState().resetPrice().need_res_num; }

    // The price is read again at each showing, since it can differ from the last time the dialog
    // was open.
    void onEnable() override { resLoad_->InitByRes(needResType(), needResNum()); }

    void update() override {
        const ServerTimer& cooldown = bossState().worldBossCoolDownTimer();
        remainCD_->setPlainText(std::to_string(cooldown.remain()));
        // Closes the dialog when the timer runs out, so that it does not go on offering to end a
        // cooldown that is over.
        if (cooldown.isTimeout()) node().setActive(false);
    }

    void OnButtonNo() { node().setActive(false); }

    // Two routes lead to the same request: directly when CanRemove(false) agrees, otherwise
    // through TryCostByDiamondReal, which takes the request as its callback.
    void OnButtonYes() {
        node().setActive(false);
        if (bossState().CanRemove(false)) return RequestRemoveCD();
        UITools::TryCostByDiamondReal(RequestRemoveCD, DlgTypeWithIgnore::ResetWorldBossCD_diamondReal, needResType(),
                                      needResNum());
    }

    static void RequestRemoveCD() {
        bossState().RemoveCollDown(whileWaiting(onSuccess([] {})));
    }

    Ref<UIText> remainCD_;
    Ref<UI_ComRes> resLoad_;
};
LEGIONS_COMPONENT(UI_WorldBoss_ResetCD);

/// One boss of the open panel: its portrait, score bar and state; a tap attacks it, or offers to end the cooldown.
class UI_WorldBoss_Boss final : public Component {
public:
    LEGIONS_MEMBER_ENUM(E_BossStat, int, Lock, Fighting, Kill, CD, None);

    void describe(Fields& f) override {
        f.field("m_Icon", icon_);
        f.field("m_Fill_Full", fillFull_);
        f.field("m_Fill_Remain", fillRemain_);
        f.field("m_RemainHp", remainHp_);
        f.field("m_name", name_);
        f.field("m_level", level_);
        f.field("m_talkContent", talkContent_);
        f.field("m_ObjTalk", objTalk_);
        f.field("m_ObjFighting", objFighting_);
        f.field("m_ObjCD", objCD_);
        f.field("m_ObjKill", objKill_);
        f.field("m_Box", box_);
        f.field("SpriteBoxClose", spriteBoxClose_);
        f.field("SpriteBoxOpen", spriteBoxOpen_);
        f.field("m_ComButton", comButton_);
        f.field("m_ResetWorldBossCD", resetCD_);
        f.field("Choose", choose_);
        f.field("ChooseType", chooseType_);
        f.field("HideInfo", hideInfo_);
        f.method("OnButtonClick", &UI_WorldBoss_Boss::OnButtonClick);
        f.method("OnButtonLock", &UI_WorldBoss_Boss::talk);
        f.method("OnButtonCD", &UI_WorldBoss_Boss::OnButtonCD);
        f.method("OnButtonClickBox", &UI_WorldBoss_Boss::OnButtonClickBox);
    }

    // Resets the markers, grey tint, box sprite and button before the switch applies the new
    // state. Without that, a cell that last showed a killed boss would stay grey and refuse taps.
    void init(const WorldBoss& boss) {
        // The copy has to be made before stat() is called below, because stat() reads it and
        // answers None while it is empty.
        sta_ = boss;
        for (const Ref<Node>& marker : {objCD_, objFighting_, objKill_}) marker->setActive(false);
        const g_world_boss& row = boss.gWorldBoss();
        icon_->setSprite(Sprite::loadAsset("UI/HeroPortrait_337424/" + g_hero_k.at(row.hero_id).icon));
        icon_->setGrey(false);
        // The share of the score that is left: 250 of 1000 gives 0.25, where integer division
        // would give 0. A maximum of 0 yields an empty bar instead of a division by zero.
        const float value = boss.max_score() == 0
                                ? 0.0f
                                : static_cast<float>(boss.surplus_score()) / static_cast<float>(boss.max_score());
        fillFull_->setActive(value >= 1);
        fillRemain_->setFillAmount(value);
        remainHp_->setPlainText(std::to_string(boss.surplus_score()));
        name_->setPlainText(StringUtil::ToLocal(g_battle_k.at(boss.battle_id()).name));
        level_->format("ui_worldBoss_level", row.level);
        box_->setSprite(spriteBoxClose_);
        comButton_->setInteractable(true);
        switch (stat()) {
            case E_BossStat::Kill:
                box_->setSprite(spriteBoxOpen_);
                icon_->setGrey(true);
                objKill_->setActive(true);
                comButton_->setInteractable(false);
                break;
            case E_BossStat::CD: objCD_->setActive(true); break;
            case E_BossStat::Fighting: objFighting_->setActive(true); break;
            case E_BossStat::Lock:
            case E_BossStat::None: break;
        }
        UiRect::of(node()).setAnchoredPosition(Vec2(row.x, row.y));
    }

    // The order of the tests decides. A lock outranks the rest, and a score of 0 is tested before
    // the cooldown, so a killed boss counts as killed even while the cooldown runs. The cooldown
    // is read from the shared state at each call, so CD can turn into Fighting without a new init.
    E_BossStat stat() const {
        if (!sta_) return E_BossStat::None;
        if (sta_->isLock()) return E_BossStat::Lock;
        if (sta_->surplus_score() == 0) return E_BossStat::Kill;
        if (bossState().isCoolDown()) return E_BossStat::CD;
        return E_BossStat::Fighting;
    }

private:
    // Hides a bubble left from an earlier showing; talk() refuses to start while one is active.
    void onEnable() override {
        objTalk_->setActive(false);
        start([self = keep(this)] { return self->shakeNowAndThen(); });
    }

    Routine shakeNowAndThen() {
        while (true) {
            co_await seconds(Random::shared().range(10, 16));
            const E_BossStat now = stat();
            // The state is read after the pause, so it is current. Skipping goes back to the
            // pause, which keeps the loop from spinning, and a later init can still make the cell
            // shake again.
            if (now != E_BossStat::Fighting && now != E_BossStat::CD) continue;
            // Awaiting the tween makes the next pause begin after the 0.8-second shake, so two
            // shakes of this loop never overlap.
            co_await tweenShake(icon_->node(), 0.8f,
                                {.strength = Vec3(5, 3, 0), .vibrato = 100, .randomness = 1, .fadeOut = false});
        }
    }

    void OnButtonClick() {
        switch (stat()) {
            case E_BossStat::Lock: return talk();
            case E_BossStat::Fighting: return OnClickChoose();
            case E_BossStat::CD: return resetCD_->setActive(true);
            case E_BossStat::Kill:
            case E_BossStat::None: return;
        }
    }

    void OnButtonCD() { resetCD_->setActive(true); }

    // Serves both the lock button and a tap on a locked cell. While a bubble is up, further taps
    // change nothing, and an empty table shows no bubble because there is no row to pick.
    void talk() {
        if (objTalk_->activeSelf() || g_world_boss_talk_k.empty()) return;
        const auto pick = static_cast<size_t>(Random::shared().range(0, static_cast<int>(g_world_boss_talk_k.size())));
        talkContent_->setText(std::next(g_world_boss_talk_k.begin(), static_cast<ptrdiff_t>(pick))->content);
        objTalk_->setActive(true);
        start([self = keep(this)]() -> Routine {
            co_await seconds(kTalkSeconds);
            self->objTalk_->setActive(false);
        });
    }

    // Needs a boss in sta_. OnButtonClick calls it in the Fighting state, which stat() returns
    // only when one is set.
    void OnClickChoose() {
        if (sta_->isSweep()) {
            hideInfo_->setActive(false);
            choose_->setActive(true);
            chooseType_->Init(*sta_, [self = keep(this)] { self->hideInfo_->setActive(true); });
            return;
        }
        refreshWorldBoss([id = sta_->id()] {
            if (const WorldBoss* boss = findBoss(id)) launchWorldBoss(*boss);
        });
    }

    void OnButtonClickBox() {
        if (sta_) UIWindowMgr::open("UI_WorldBoss_KillBossBox", std::make_shared<KillBossBoxData>(*sta_));
    }

    Ref<Image> icon_, fillRemain_, box_;
    Ref<Node> fillFull_, objTalk_, objFighting_, objCD_, objKill_, resetCD_, choose_, hideInfo_;
    Ref<UIText> remainHp_, name_, level_, talkContent_;
    std::shared_ptr<Sprite> spriteBoxClose_, spriteBoxOpen_;
    Ref<Control> comButton_;
    Ref<UI_WorldBossChooseType> chooseType_;
    std::optional<WorldBoss> sta_;
};
LEGIONS_COMPONENT(UI_WorldBoss_Boss);

}  // namespace

void initWorldBossCell(Node& cell, const WorldBoss& boss) {
    cell.setName("m_Boss_" + std::to_string(boss.id()));
    cell.get<UI_WorldBoss_Boss>().init(boss);
}
}  // namespace legions
