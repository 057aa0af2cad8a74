#pragma once

#include <map>
#include <memory>

#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/pvp/pvp_ban_pick.h"
#include "battle/formation/screen/battle_embattle_box_info.h"
#include "engine/input/pointer_events.h"
#include "engine/math/rect.h"
#include "engine/object/component.h"
#include "engine/tween/tween.h"

namespace legions {

class Battle_EmBattle_Tips;
class Battle_Embattle_PVP_PlayerInfo;
class Battle_Embattle_Phiz;
struct PVPSelectOptions;
struct SelectOptions;
class Battle_Embattle_Hero;
class Battle_Embattle_Power;
class SoundSource;
class UIText;

/// The formation screen: the player places heroes, and starts the battle of the launch record. See docs/formation.md.
class Battle_Embattle final : public Component,
                              public IFormationScreen,
                              public PressHandler,
                              public TapHandler,
                              public DragHandler,
                              private PvpBanPickView {
public:
    using Box = Battle_Embattle_BoxInfo;
    /// By place.
    using Boxes = std::vector<Ref<Box>>;

    // Opening, starting and leaving: battle_embattle.cpp.
    void describe(Fields& f) override;
    /// Empty until the screen opens, and once it has been torn down.
    static Ref<Battle_Embattle> inst();
    static EmbattleInfo& info() { return EmbattleInfo::current(); }
    void Initialize(std::function<void()> opened) override;
    /// The intro begins, and has ended.
    void emBattleStart();
    /// Fades the screen in over the halted march, before its talk is read; then `shown`. The end of the intro
    /// finds it there.
    void showForTalk(std::function<void()> shown);
    void emBattleEnd(std::function<void()> opened);
    void OnButtonStart();
    void Close();
    /// As the close button and the back key leave: by the mode's own way out when it has one.
    void leave();
    void DestoryObjects() override;
    bool awaitsBattle() const override;
    void MuteAllGameBGM(bool mute);
    static std::string StartAnimKey(int battleId);

    // Boxes and totals: formation_totals.cpp.
    const Boxes& boxesOf(bool isOffensive) const { return isOffensive ? off_BoxsInfo_ : def_BoxsInfo_; }
    const Boxes& local_BoxsInfo() const { return boxesOf(info().isOffensive); }
    const Boxes& remote_BoxsInfo() const { return boxesOf(!info().isOffensive); }
    /// Empty for a place that does not exist.
    Ref<Box> getBoxInfo(bool isOffensive, int index) const;
    int CurrentLocalHerosCount() const;
    int HelpHeroNumber() const;
    int currentCost() const;
    static int maxCost();
    int maxHeroNum() const { return localHeroCnMaxNum_; }
    bool localBoxCanAdd() const { return CurrentLocalHerosCount() < maxHeroNum() && currentCost() < maxCost(); }
    /// Whether the two outer lines are closed.
    static bool CheckFirstAndLastLineLock();
    void RefreshAllBoxState(bool isDrag);
    /// The screen has opened, or a hero has come, gone or moved.
    Event<> eventLineUpChanged;

    // Pointing and dragging: placing_heroes.cpp.
    /// A press on an enemy shows what is told of him, until it is released.
    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onTap(const PointerEvent& event) override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    Ref<Box> getBattleBoxInfo(Vec2 screenPoint) const;
    /// Moves or swaps; without a target of the player's the legion goes back.
    void StopDrag(Box& from, Ref<Box> target);
    void AutoLegion();

    // Choosing heroes: choosing_heroes.cpp.
    /// Opens the picker, scrolled to that hero id unless it is -1.
    void onSelectBox(Box& box, int locationHeroId);
    /// Null takes the hero off.
    void changeLegion(Box& box, const HeroPtr& hero);
    void showRemoteHeroInfo(const Box& box) const;

    // The ban and pick of a real-time duel: ban_pick_on_screen.cpp.
    /// Empty outside a duel's ban and pick.
    PvpBanPick* banPick() const { return banPick_.get(); }
    Battle_Embattle_Phiz& phiz() const;
    void sendEmoticon(uint8_t emoticon);
    void PvpGiveUp();
    /// The heroes that both sides of a duel may pick besides their own, of the public heroes' table.
    static LineUp makePublicHeros();

private:
    bool isBanPick() const { return info().type == E_g_battle_type::pvp; }
    /// Sets the duel's screen up, or leaves at once when no duel is on.
    void beginBanPick(std::function<void()> opened);
    void endBanPick();
    void closePicker();
    void SetPvpTipsPanel(bool shown);
    Battle_Embattle_PVP_PlayerInfo& ownPanel() const;
    Battle_Embattle_PVP_PlayerInfo& rivalPanel() const;
    Routine countdown();
    PVPSelectOptions GeneratePVPSelectOptions(Box& box);
    void onSelectPvpBox(Box& box);
    void netPush_pvp_bp_ready();
    void pvpChangeLegion(Box& box, const HeroPtr& hero);
    /// A duel's drop: the legion waits in its box until the server consents to the move.
    void StopDrag0(Box& from, Ref<Box> target);
    TemplateIds usedCharacters() const;
    LineUp poolHeros() const;
    void exchangeOn(bool isOffensive, Box& from, Box& to);

    void showStart(bool shown) override;
    void SetPvpStateInfo(const std::string& statusKey, const std::string& counter) override;
    void setTimer(uint32_t seconds) override;
    void SetPvpStateTimer(uint32_t seconds) override;
    void SetPvpTipsText(const std::string& key) override;
    void showBanMark(uint8_t rivalSlot, bool shown) override;
    void showMessage(const std::string& key) override;
    void tell(const Refusal& refusal) override;
    void closeMessages() override;
    void confirm(const std::string& key, std::optional<uint32_t> arg, std::function<void()> yes) override;
    void showWaiting(bool shown) override;
    void openPicker(uint8_t slot) override;
    void showRivalInfo(uint8_t slot) override;
    void placeHero(bool rivalSide, uint8_t slot, uint16_t heroId) override;
    void placeRivalHero(uint8_t slot, const cs_ba_tips_hero& hero) override;
    void swapHeroes(bool rivalSide, uint8_t a, uint8_t b) override;
    void showEmoticon(bool mine, uint8_t emoticon) override;

    void fillLineUps();
    void InitializeLine();
    void showControls();
    void useEditingLayout();
    void playIntro(std::function<void()> opened);
    Routine doAlpha(std::function<void()> opened);
    Routine fadeInForTalk(std::function<void()> shown);
    void setPartsAlpha(float alpha);
    Routine playMusic();
    /// The decisive war's minute to start the battle, after which the formation is left. A start stops it; a start
    /// given back goes on with what was left.
    Routine decisiveWarCountdown();
    void startDecisiveWarCountdown();
    void checkGuideBattle() const;
    bool couldPlaceAnotherHero() const;
    void doStart();
    void OnButtonClose();
    void OnButtonEmbattleExplain();
    void OpenLegionDescription();
    void OpenBuffDescription();

    static bool isClosed(const Box& box);
    void clearClosedLines();
    void exchange(Box& from, Box& to);
    void refresh();
    void UpdateCost();
    void RefreshLocalRelation();
    void RefreshNumericals();

    bool takesInput() const { return isOpen_ && !info().isStart(); }
    bool heroFilter(const HeroPtr& replaced, const HeroPtr& candidate) const;
    /// A hegemony team's, whether edited or sent to attack.
    bool isHegemonyLineUp() const;
    bool HeroFilterHegemony(const HeroPtr& replaced, const HeroPtr& candidate) const;
    /// Whether the picker offers to take the box's hero off.
    bool isShowLeaveLegion(const HeroPtr& replaced) const;
    bool canSelectHero(const HeroPtr& replaced, const HeroPtr& candidate) const;
    /// The power that the candidate would count for in place of the replaced hero, as his box and the power banner
    /// count it once he is there.
    uint32_t powerInPlaceOf(const HeroPtr& replaced, const HeroState& candidate) const;
    /// The picker's cards show each hero with that power.
    void showPowersInPlaceOf(const HeroPtr& replaced, SelectOptions& options);

    Ref<Node> m_NodeGO_;
    Ref<Node> emBattleBoxNode_;
    Ref<Node> m_EvenPanel_;
    Ref<Node> m_BarGo_;
    Ref<Node> m_PowerObj_;
    Ref<Node> m_NewIcon_;
    /// Opens the kinds of troops; shown while that window is built.
    Ref<Node> legionDescription_;
    Ref<Node> m_Btn_AutoLegion_;
    Ref<Node> m_Btn_Start_;
    Ref<Node> m_Btn_Explain_;
    Ref<Node> m_HeroIconGrid_;
    std::vector<Ref<Node>> m_EmBattleObjs_;
    /// Moved and resized while a line-up is edited: each to the place ("x y", anchored) and size of its entry.
    std::vector<Ref<Node>> m_EmBattleRTs_;
    std::vector<Rect> m_EmBattleInfos_;
    Ref<UIText> m_Btn_Start_Desc_;
    Ref<UIText> m_Cost_;
    Ref<UIText> m_HeroCost_;
    Ref<Battle_Embattle_Power> m_MinePower_;
    Ref<Battle_Embattle_Power> m_EnemyPower_;
    Ref<Battle_EmBattle_Tips> m_Tips_;
    Ref<Box> m_Box_;
    Ref<Battle_Embattle_Hero> m_EmbattleHero_Local_;
    Ref<Battle_Embattle_Hero> m_EmbattleHero_Remote_;
    Ref<SoundSource> as_0_9_;
    Ref<SoundSource> as_0_9_bgm_;
    Ref<Node> m_Btn_Close_;
    Ref<Node> m_Rule_;
    Ref<Node> m_JueZhanTimerBar_;
    Ref<UIText> m_JueZhanTimerText_;
    Ref<Node> m_PlayerInfoPanel_;
    Ref<Battle_Embattle_PVP_PlayerInfo> m_OffPlayerInfo_;
    Ref<Battle_Embattle_PVP_PlayerInfo> m_DefPlayerInfo_;
    Ref<Battle_Embattle_Phiz> m_Phiz_;
    Ref<Node> m_PvpInfo_;
    Ref<UIText> m_PvpStateDesc1_;
    Ref<UIText> m_PvpStateDesc2_;
    Ref<UIText> m_PvpTimer_;
    Ref<UIText> m_PvpTipsText1_;
    Ref<UIText> m_PvpTipsText2_;
    Ref<Node> m_PvpGiveUpBtn_;

    Boxes off_BoxsInfo_;
    Boxes def_BoxsInfo_;
    int localHeroCnMaxNum_ = 0;
    RoutineHandle decisiveWarClock_;
    int decisiveWarSecondsLeft_ = 60;
    /// The intro is over.
    bool isOpen_ = false;
    /// Faded in over the intro's halted march, for its talk.
    bool isShownForTalk_ = false;
    bool isOnDrag_ = false;
    Ref<Box> startDragBox_;

    std::shared_ptr<PvpBanPickLink> pvpLink_;
    std::unique_ptr<PvpBanPick> banPick_;
    LineUp publicHeros_;
    /// The heroes the player chose in the picker, by template id, until the server consents.
    std::map<uint16_t, HeroPtr> chosen_;
    Sequence dt_;
    RoutineHandle pvpStateTimerRoutine_;
    /// The waiting screen is up for a request of ban and pick.
    bool pvpWaiting_ = false;
};

namespace FormationHooks {
/// Plays the intro with this story (0 for none), between the screen's `emBattleStart` and a call of `ended`.
LEGIONS_HOOK(playIntro, void(Battle_Embattle&, uint32_t storyId, std::function<void()> ended));
/// A tutorial has its say on a drag that begins at this screen point, and on a drop.
LEGIONS_HOOK(refusesDrag, bool(const Battle_Embattle_BoxInfo& from, Vec2 pressed));
LEGIONS_HOOK(refusesDrop, bool(const Battle_Embattle_BoxInfo& target, Vec2 released));
}  // namespace FormationHooks

}  // namespace legions
