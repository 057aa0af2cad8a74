/*
 * Runs the formation screen from its opening until the battle takes over. Initialize fills the two
 * line-ups in the shared EmbattleInfo, builds a box for each place from them, sets the controls
 * for the mode and then opens the screen, with an intro, a ban and pick or neither; each way ends
 * in emBattleEnd, which fades the parts in. The start button leads through its checks to doStart,
 * which marks the record as started. DestoryObjects takes the screen apart, at once or when the
 * battle arrives.
 */
#include "battle/formation/screen/battle_embattle.h"

#include "base/log.h"
#include "battle/back_key_steps.h"
#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/panels/battle_embattle_phiz.h"
#include "battle/formation/panels/battle_embattle_power.h"
#include "battle/formation/panels/battle_embattle_pvp_player_info.h"
#include "battle/formation/panels/battle_embattle_tips.h"
#include "battle/formation/screen/battle_embattle_hero.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/camera/battle_camera.h"
#include "battle/runtime/battle_data.h"
#include "battle/runtime/battle_mgr.h"
#include "core/config/setting_util.h"
#include "core/game_mgr.h"
#include "core/session/session_identity.h"
#include "core/text/string_util.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_source.h"
#include "engine/runtime/time.h"
#include "engine/services/preferences.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "flow/back_key.h"
#include "flow/game_sound.h"
#include "heroes/collections/hero_roster.h"
#include "simulation/field/battle_field.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/popups/ui_explain.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Type = E_g_battle_type;

// At this rate a full fade takes two thirds of a second.
constexpr float fadePerSecond = 1.5f;
/// The fade of the screen before the intro's talk.
constexpr float talkFadeSeconds = 0.2f;
// Battle ids and the tutorial each one starts; checkGuideBattle looks them up once the screen has
// faded in.
constexpr std::pair<uint16_t, const char*> guidedBattles[] = {
    {10000, "Battle_Guide_1_1"}, {10003, "Battle_Guide_1_4"}, {10004, "Battle_Guide_1_5"}, {10007, "Battle_Guide_2_3"},
    {10014, "Battle_Guide_3_4"}, {10030, "Battle_Guide_5_4"}, {10038, "Battle_Guide_6_4"}};

// The formation now on the screen, set by Initialize and cleared by DestoryObjects. The back key
// and the music switch below are registered apart from any screen, so they have to cope with
// finding it empty.
Ref<Battle_Embattle> instance;

// Server and player are part of the key, so each account on a device has its own mark for the
// description being new.
std::string OpenLegionDescriptionKey() {
    const SessionIdentity who = SessionIdentity::current();
    return fmt::format("{}|{}~OpenLegionDescriptionKey", who.serverID, who.playerId);
}

const BackKeyRule backKey(battleStep, [] {
    if (instance) instance->leave();
    return static_cast<bool>(instance);
});
const auto musicSwitch = GameSound::MuteBattleMusic.fill([](bool mute) {
    if (instance) instance->MuteAllGameBGM(mute);
});

}  // namespace

LEGIONS_COMPONENT(Battle_Embattle);

// Each string is the name under which a part or a handler is bound, and some differ from the
// member: BoxsNode fills emBattleBoxNode_. Renaming a member therefore must not change its string.
void Battle_Embattle::describe(Fields& f) {
    f.field("m_NodeGO", m_NodeGO_);
    f.field("BoxsNode", emBattleBoxNode_);
    f.field("m_EvenPanel", m_EvenPanel_);
    f.field("m_BarGo", m_BarGo_);
    f.field("m_PowerObj", m_PowerObj_);
    f.field("m_NewIcon", m_NewIcon_);
    f.field("legionDescription", legionDescription_);
    f.field("m_Btn_AutoLegion", m_Btn_AutoLegion_);
    f.field("m_Btn_Start", m_Btn_Start_);
    f.field("m_Btn_Explain", m_Btn_Explain_);
    f.field("m_HeroIconGrid", m_HeroIconGrid_);
    f.field("m_EmBattleObjs", m_EmBattleObjs_);
    f.field("m_EmBattleRTs", m_EmBattleRTs_);
    f.field("m_EmBattleInfos", m_EmBattleInfos_);
    f.field("m_Btn_Start_Desc", m_Btn_Start_Desc_);
    f.field("m_Cost", m_Cost_);
    f.field("m_HeroCost", m_HeroCost_);
    f.field("m_MinePower", m_MinePower_);
    f.field("m_EnemyPower", m_EnemyPower_);
    f.field("m_Tips", m_Tips_);
    f.field("m_Box", m_Box_);
    f.field("m_EmbattleHero_Local", m_EmbattleHero_Local_);
    f.field("m_EmbattleHero_Remote", m_EmbattleHero_Remote_);
    f.field("as_0_9", as_0_9_);
    f.field("as_0_9_bgm", as_0_9_bgm_);
    f.field("m_Btn_Close", m_Btn_Close_);
    f.field("m_Rule", m_Rule_);
    f.field("m_JueZhanTimerBar", m_JueZhanTimerBar_);
    f.field("m_JueZhanTimerText", m_JueZhanTimerText_);
    f.field("m_PlayerInfoPanel", m_PlayerInfoPanel_);
    f.field("m_OffPlayerInfo", m_OffPlayerInfo_);
    f.field("m_DefPlayerInfo", m_DefPlayerInfo_);
    f.field("m_Phiz", m_Phiz_);
    f.field("m_PvpInfo", m_PvpInfo_);
    f.field("m_PvpStateDesc1", m_PvpStateDesc1_);
    f.field("m_PvpStateDesc2", m_PvpStateDesc2_);
    f.field("m_PvpTimer", m_PvpTimer_);
    f.field("m_PvpTipsText1", m_PvpTipsText1_);
    f.field("m_PvpTipsText2", m_PvpTipsText2_);
    f.field("m_PvpGiveUpBtn", m_PvpGiveUpBtn_);
    f.method("OnButtonStart", &Battle_Embattle::OnButtonStart);
    f.method("OnButtonClose", &Battle_Embattle::OnButtonClose);
    f.method("AutoLegion", &Battle_Embattle::AutoLegion);
    f.method("OnButtonEmbattleExplain", &Battle_Embattle::OnButtonEmbattleExplain);
    f.method("OpenLegionDescription", &Battle_Embattle::OpenLegionDescription);
    f.method("OpenBuffDescription", &Battle_Embattle::OpenBuffDescription);
    f.method("PvpGiveUp", &Battle_Embattle::PvpGiveUp);
}

Ref<Battle_Embattle> Battle_Embattle::inst() {
    return instance;
}

// For player 42 on server 3 and battle 10000 the key reads 3|42|10000|StartAnimKey, so an intro
// counts as seen for each player and battle separately.
std::string Battle_Embattle::StartAnimKey(int battleId) {
    const SessionIdentity who = SessionIdentity::current();
    return fmt::format("{}|{}|{}|StartAnimKey", who.serverID, who.playerId, battleId);
}

// The steps build on one another: the boxes are made from the filled line-ups, and the intro comes
// last because it may be skipped and start the fade at once, when boxes and controls have to be
// there.
void Battle_Embattle::Initialize(std::function<void()> opened) {
    instance = this;
    fillLineUps();
    BattleStage::inst()->loadVFX("BuZhen_fankui");
    InitializeLine();
    if (info().type != Type::study) {
        // The limit on heroes is read from the player's arrays, so it does not apply in a
        // developers' battle or without a player; there, and in a duel, the number of places is
        // the base. Help heroes come on top: 5 allowed and 1 helper make 6.
        const bool isLimited = info().type != Type::battleED && !isBanPick() && GameMgr::findPlayerState();
        localHeroCnMaxNum_ = HelpHeroNumber() + (isLimited ? BattleArrays::current().heroCnt() : EmbattleInfo::places);
    }
    showControls();
    start(playMusic());
    startDecisiveWarCountdown();
    playIntro(std::move(opened));
}

void Battle_Embattle::startDecisiveWarCountdown() {
    // A clock already set is left running, so that a second call does not count the same seconds
    // down twice as fast.
    if (info().type == Type::juezhan && !decisiveWarClock_) decisiveWarClock_ = start(decisiveWarCountdown());
}

Routine Battle_Embattle::decisiveWarCountdown() {
    m_JueZhanTimerBar_->setActive(true);
    // The seconds left live in a member, so a clock started anew would go on from where the last
    // one stopped. They are shown with two digits, 9 as 00:09, and when none are left the
    // formation closes by itself.
    for (; decisiveWarSecondsLeft_ > 0; --decisiveWarSecondsLeft_) {
        m_JueZhanTimerText_->setPlainText(fmt::format("00:{:02}", decisiveWarSecondsLeft_));
        co_await seconds(1);
    }
    m_JueZhanTimerBar_->setActive(false);
    Close();
}

// A ban and pick wipes both sides and a custom formation drops the enemy. Otherwise only an empty
// list is filled, so a line-up that the caller has already set stands.
void Battle_Embattle::fillLineUps() {
    EmbattleInfo& record = info();
    if (isBanPick()) {
        // Both sides start empty, and fill as the turns go.
        record.offensive.assign(EmbattleInfo::places, nullptr);
        record.defensive.assign(EmbattleInfo::places, nullptr);
        record.remoteTipsInfo.assign(EmbattleInfo::places, std::nullopt);
    } else if (record.customEmbattle) {
        record.remoteHeros().clear();
    } else {
        if (record.localHeros().empty()) record.localHeros() = BattleArrays::current().lineUp(cs_ba_type::offensive);
        if (record.remoteHeros().empty() && record.stageBattleId() != 0) {
            record.remoteHeros() = EmbattleInfo::npcHeros(BattleData(record.stageBattleId()));
        }
        if (record.remoteHeros().empty() && isDebugBuild()) logInfo("无法获得敌方阵容QAQ");
    }
    // Both lists are brought to full length with empty places, because InitializeLine reads an
    // entry for every place.
    record.offensive.resize(EmbattleInfo::places);
    record.defensive.resize(EmbattleInfo::places);
}

void Battle_Embattle::InitializeLine() {
    for (const bool isOffensive : {true, false}) {
        for (int place = 0; place < EmbattleInfo::places; ++place) {
            // Boxes are appended in order of place, so a box's index in its side's list equals its
            // place.
            Box& box = copyOf(*m_Box_, &*emBattleBoxNode_);
            box.setActive(true);
            box.Init(isOffensive, place, (isOffensive ? info().offensive : info().defensive)[place],
                     copyOf(isOffensive ? *m_EmbattleHero_Local_ : *m_EmbattleHero_Remote_, &*m_HeroIconGrid_));
            (isOffensive ? off_BoxsInfo_ : def_BoxsInfo_).emplace_back(&box);
        }
    }
}

void Battle_Embattle::showControls() {
    const auto& custom = info().customEmbattle;
    const auto player = GameMgr::findPlayerState();
    const bool duel = isBanPick();
    for (const Ref<Node>& part : m_EmBattleObjs_) part->setActive(!custom);
    if (custom) useEditingLayout();
    m_BarGo_->setActive(info().type != Type::study && !duel);
    m_PowerObj_->setActive(info().type != Type::study && !duel);
    // All of these must hold at once: no lock on the first and last line, leave from the custom
    // formation if there is one, no duel, and a player of at least the level in the table. The
    // player is tested before his level is read, since there may be none.
    m_Btn_AutoLegion_->setActive(!CheckFirstAndLastLineLock() && (!custom || custom->CustomEmbattleAutoLegion) &&
                                 !duel && player &&
                                 player->level() >= TableUtil::GetGlobalVarInt(E_g_global_var::auto_embattle));
    showIfItLeads(*legionDescription_, Assets::find<Template>("UI_LegionDescription") != nullptr);
    // Anything but a stored 1 shows the mark; OpenLegionDescription stores it.
    m_NewIcon_->setActive(Preferences::getInt(OpenLegionDescriptionKey()) != 1);
    m_Btn_Start_Desc_->setText(custom ? custom->CustomEmbattleStartText
                                      : std::string(duel ? "ui_embattle_pvp_start" : "ui_embattle_start"));
    // A duel is left only by giving up; its start confirms a turn, and shows only in one.
    m_Btn_Close_->setActive(!duel);
    m_Btn_Start_->setActive(!duel);
    m_PvpGiveUpBtn_->setActive(duel);
    m_Rule_->setActive(!duel);
    m_PlayerInfoPanel_->setActive(duel);
    m_Phiz_->setActive(false);
    SetPvpTipsPanel(duel);
    m_PvpStateDesc1_->setText("ui_embattle_pvp_ready");
    m_PvpStateDesc2_->setPlainText("");
    setTimer(0);
    m_Btn_Start_->setName(forceGuide::getName_BattlePrepare_StartBtn());
    m_Btn_Explain_->setName(forceGuide::getName_Embattle_Explain());
}

void Battle_Embattle::useEditingLayout() {
    // Parts and their editing areas are paired by index, and the shorter list decides how many are
    // moved.
    for (size_t i = 0; i < std::min(m_EmBattleRTs_.size(), m_EmBattleInfos_.size()); ++i) {
        UiRect& rect = UiRect::of(*m_EmBattleRTs_[i]);
        RectPlacement placement = rect.placement();

        // Besides the offset, the lengths become fixed on both axes, so that the part takes
        // exactly the given area and does not stretch with its parent.
        placement.offset = m_EmBattleInfos_[i].min();
        for (const Axis axis : {AxisX, AxisY})
            placement.length[axis] = {Sizing::Fixed, m_EmBattleInfos_[i].size()[axis]};
        rect.setPlacement(placement);
    }
}

Routine Battle_Embattle::playMusic() {
    if (SettingUtil::GetBool(SettingUtil::System_Music) && info().type != Type::battleED) co_return;
    co_await nextFrame();
    // The second source joins 0.9 seconds after the first, so a change of the first clip's length
    // means checking this gap.
    as_0_9_->play();
    co_await seconds(0.9f);
    as_0_9_bgm_->play();
}

void Battle_Embattle::MuteAllGameBGM(bool mute) {
    // Only the volume changes: muting does not stop the sources, so nothing has to be started
    // again afterwards.
    as_0_9_->volume = as_0_9_bgm_->volume = mute ? 0 : 1;
}

// Chooses how the screen opens. Each branch leads to emBattleEnd, directly, through beginBanPick
// or as the intro's callback. A new branch has to as well, because that is where the camera is
// enabled and the parts are shown and faded in.
void Battle_Embattle::playIntro(std::function<void()> opened) {
    if (info().customEmbattle) return emBattleEnd(nullptr);
    if (isBanPick()) return beginBanPick(std::move(opened));
    const g_battle* battle = g_battle_k.find(info().stageBattleId());
    // The developers' battles have no story, and no player to speak it.
    bool isSkipped =
        !FormationHooks::playIntro || (battle && battle->skip_embattle_anim == 1) || info().type == Type::battleED;
    if (battle && info().type == Type::story_battle) {
        // The mark is read before it is written, or the first visit would already count as seen.
        // It is written even when the intro is skipped for another reason.
        isSkipped |= Preferences::getInt(StartAnimKey(battle->id)) == 1;
        Preferences::setInt(StartAnimKey(battle->id), 1);
    }
    if (isSkipped) return emBattleEnd(std::move(opened));
    // A battle without a row passes talk id 0. The callback is bound to the screen's life, as the
    // screen may be gone when the talk ends.
    FormationHooks::playIntro(*this, battle ? battle->talk_id : 0,
                              whileAlive(this, [this, opened] { emBattleEnd(opened); }));
}

// Clears the view by hiding both parts and switching the camera off; emBattleEnd undoes all three.
void Battle_Embattle::emBattleStart() {
    BattleStage::inst()->camera().setEnabled(false);
    m_NodeGO_->setActive(false);
    emBattleBoxNode_->setActive(false);
}

void Battle_Embattle::showForTalk(std::function<void()> shown) {
    m_NodeGO_->setActive(true);
    emBattleBoxNode_->setActive(true);
    // Tells doAlpha to leave out its own fade, which would otherwise make the visible screen
    // vanish and appear again.
    isShownForTalk_ = true;
    refresh();
    // Nothing of it is tapped before the intro has ended: the talk is read over it.
    m_EvenPanel_->setActive(true);
    start(fadeInForTalk(std::move(shown)));
}

Routine Battle_Embattle::fadeInForTalk(std::function<void()> shown) {
    for (float alpha = 0; alpha < 1;) {
        // The step is the frame's share of 0.2 seconds: a frame of 0.05 seconds adds 0.25, so four
        // such frames finish the fade. The cap makes the last step land on exactly 1.
        alpha = std::min(alpha + Time::delta() / talkFadeSeconds, 1.0f);
        setPartsAlpha(alpha);
        co_await nextFrame();
    }
    if (shown) shown();
}

void Battle_Embattle::setPartsAlpha(float alpha) {
    for (const Ref<Node>& part : {m_NodeGO_, emBattleBoxNode_}) AlphaGroup::of(*part).setAlpha(alpha);
}

void Battle_Embattle::emBattleEnd(std::function<void()> opened) {
    BattleStage::inst()->camera().setEnabled(true);
    m_NodeGO_->setActive(true);
    emBattleBoxNode_->setActive(true);
    isOpen_ = true;
    clearClosedLines();
    refresh();
    start(doAlpha(std::move(opened)));
}

Routine Battle_Embattle::doAlpha(std::function<void()> opened) {
    // The panel keeps taps off while the screen fades. It is taken away before the tutorial and
    // the callback run, since either may expect a screen that answers.
    m_EvenPanel_->setActive(true);
    // Shown already for the intro's talk, it stays as it is.
    for (float alpha = std::exchange(isShownForTalk_, false) ? 1.0f : 0.0f; alpha < 1;) {
        alpha = std::min(alpha + fadePerSecond * Time::delta(), 1.0f);
        setPartsAlpha(alpha);
        co_await nextFrame();
    }
    m_EvenPanel_->setActive(false);
    // A tutorial points at the screen, so it waits until the screen is there to be seen and touched.
    checkGuideBattle();
    if (opened) opened();
}

void Battle_Embattle::checkGuideBattle() const {
    // Without a player, no tutorial runs.
    if (!GameMgr::findPlayerState()) return;
    for (const auto& [battleId, guide] : guidedBattles) {
        if (battleId == info().stageBattleId()) BattleMgr::inst()->bf().listeners().guide->startGuideBattle(guide);
    }
}

// The checks go in order and each returns early: a start already made, a duel, where the button
// only confirms a turn, and an own side with no heroes. What remains is to ask the player whether
// to go while another hero could still be placed.
void Battle_Embattle::OnButtonStart() {
    if (info().isStart()) return logError("已经点过开始战斗了！");
    if (isBanPick()) {
        if (banPick_) banPick_->pressStart();
        return;
    }
    if (CurrentLocalHerosCount() == 0) return UIDlgMgr::showMessage("ui_failTips_StartBattle_notHero");
    UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_battle_attack");
    // A tutorial that points at the start has placed all the heroes it wants.
    if (!couldPlaceAnotherHero() || BattleMgr::inst()->bf().listeners().guide->hasPointedAtStart()) return doStart();
    const AskedOver asked(node());
    UIDlgMgr::messageBoxWithIgnore(whileAlive(this, [this] { doStart(); }), DlgTypeWithIgnore::embattle_click_start,
                                   "ui_embattle_emptyBox_Tips");
}

// True if the question before the start makes sense: there is room under the hero limit, and the
// roster holds a normal hero who is affordable and not yet placed. With a maximum cost of 20 and
// 17 used, the budget is 3, so a hero who costs 4 does not count.
bool Battle_Embattle::couldPlaceAnotherHero() const {
    const int budget = maxCost() - currentCost();
    // A developers' battle leaves here, before the roster of a player who does not exist is asked
    // for.
    if (info().type == Type::battleED || budget < 1) return false;
    if (CurrentLocalHerosCount() >= localHeroCnMaxNum_) {
        logInfo("Start battle!!!!!!!!!!!!!!");
        return false;
    }
    const auto fits = [&](const HeroPtr& hero) {
        const auto isCopy = [&](const HeroPtr& placed) {
            // An NPC hero on the own side does not count as a copy, so the player's own hero with
            // the same id can still be added.
            return placed && !placed->isMineNpcHero() && placed->hero_id() == hero->hero_id();
        };
        return hero->isNormal() && hero->cost() <= budget && std::ranges::none_of(info().localHeros(), isCopy);
    };
    return std::ranges::any_of(PlayerState::current().feature<HeroRoster>().heroStates().Values(), fits);
}

void Battle_Embattle::doStart() {
    // Checked again here, because the answer to the question may come after a start has already
    // been made.
    if (info().isStart()) return;
    // The minute is over once the battle is asked for: its answer must not find the formation left.
    decisiveWarClock_.stop();
    UIDlgMgr::showWaiting();
    // A mode's battle comes from the server: the screen stands until then, so that a refusal or a lost answer can
    // give it back. The battle manager removes it when the battle comes.
    if (info().customEmbattle || info().replay || !BattleMode::find(info().type)) DestoryObjects();
    // The start comes after a teardown, not before it, so that the legions have been handed over
    // by then.
    info().start(false);
}

bool Battle_Embattle::awaitsBattle() const {
    // DestoryObjects clears instance, so this can hold only between the request for the battle and
    // the teardown of the screen. A custom formation waits for no battle.
    return instance == this && info().isStart() && !info().customEmbattle;
}

void Battle_Embattle::DestoryObjects() {
    // A second call finds instance cleared and does nothing.
    if (instance != this) return;
    // The duel and the routines stop first, while the labels and parts they write to still exist.
    endBanPick();
    stopRoutines();
    for (const Boxes* side : {&local_BoxsInfo(), &remote_BoxsInfo()}) {
        // Each legion leaves its box before the node's children are destroyed, so that it can be
        // handed over instead of going with them.
        for (const Ref<Box>& box : *side) box->takeLegion().handOver();
    }
    off_BoxsInfo_.clear();
    def_BoxsInfo_.clear();
    for (Node* child : node().childrenNow()) child->destroy();
    instance = nullptr;
}

void Battle_Embattle::Close() {
    info().close(false);
}

/// What a mode asks before it lets the player go is asked of the formation, and goes with it.
void Battle_Embattle::leave() {
    const AskedOver asked(node());
    const BattleModeRules* mode = BattleMode::find(info().type);
    // A mode with an exit of its own decides whether and when the formation closes; without one it
    // closes at once.
    mode && mode->exit ? mode->exit(info()) : Close();
}

void Battle_Embattle::OnButtonClose() {
    // The same way out as the back key, so that a mode's question is asked in both cases.
    leave();
}

void Battle_Embattle::OnButtonEmbattleExplain() {
    UIWindowMgr::open("UI_Explain", ExplainData(StringUtil::ToLocal("ui_embattle_explaintitle"),
                                                StringUtil::ToLocal("ui_embattle_explaincontent")));
}

void Battle_Embattle::OpenLegionDescription() {
    // Stored as soon as the description is opened, so that showControls keeps the mark hidden the
    // next time.
    Preferences::setInt(OpenLegionDescriptionKey(), 1);
    m_NewIcon_->setActive(false);
    UIWindowMgr::open("UI_LegionDescription");
}

void Battle_Embattle::OpenBuffDescription() {
    UIWindowMgr::open("UI_BuffDescription");
}

}  // namespace legions
