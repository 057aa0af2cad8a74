#pragma once

#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/screen/battle_embattle_box_info.h"
#include "engine/input/pointer_events.h"
#include "engine/object/component.h"

namespace legions {

class Battle_EmBattle_Tips;
class Battle_Embattle_Hero;
class Battle_Embattle_Power;
class SoundSource;
class UIText;

/// The formation screen: the player places heroes, and starts the battle of the launch record. See docs/formation.md.
class Battle_Embattle final : public Component,
                              public IFormationScreen,
                              public PressHandler,
                              public TapHandler,
                              public DragHandler {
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
    void emBattleEnd(std::function<void()> opened);
    void OnButtonStart();
    void Close();
    void DestoryObjects() override;
    bool awaitsBattle() const override;
    void takeBack() override;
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

private:
    void fillLineUps();
    void InitializeLine();
    void showControls();
    void playIntro(std::function<void()> opened);
    Routine doAlpha(std::function<void()> opened);
    Routine playMusic();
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
    bool canSelectHero(const HeroPtr& replaced, const HeroPtr& candidate) const;

    Ref<Node> m_NodeGO_;
    Ref<Node> emBattleBoxNode_;
    Ref<Node> m_EvenPanel_;
    Ref<Node> m_BarGo_;
    Ref<Node> m_PowerObj_;
    Ref<Node> m_NewIcon_;
    Ref<Node> m_Btn_AutoLegion_;
    Ref<Node> m_Btn_Start_;
    Ref<Node> m_Btn_Explain_;
    Ref<Node> m_HeroIconGrid_;
    std::vector<Ref<Node>> m_EmBattleObjs_;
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

    Boxes off_BoxsInfo_;
    Boxes def_BoxsInfo_;
    int localHeroCnMaxNum_ = 0;
    /// The intro is over.
    bool isOpen_ = false;
    bool isOnDrag_ = false;
    Ref<Box> startDragBox_;
};

namespace FormationHooks {
/// Plays the intro with this story (0 for none), between the screen's `emBattleStart` and a call of `ended`.
LEGIONS_HOOK(playIntro, void(Battle_Embattle&, uint32_t storyId, std::function<void()> ended));
/// A tutorial has its say on a drag that begins at this screen point, and on a drop.
LEGIONS_HOOK(refusesDrag, bool(const Battle_Embattle_BoxInfo& from, Vec2 pressed));
LEGIONS_HOOK(refusesDrop, bool(const Battle_Embattle_BoxInfo& target, Vec2 released));
}  // namespace FormationHooks

}  // namespace legions
