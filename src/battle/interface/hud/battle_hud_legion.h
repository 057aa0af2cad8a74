#pragma once

#include <map>

#include "engine/object/component.h"
#include "engine/ui/layout/making_room.h"
#include "simulation/simulation_fwd.h"
#include "simulation/view/legion_listeners.h"

namespace legions {

class AlphaGroup;
class Animator;
class BattleHUDAttachment;
class BattleHUDGauges;
class BattleHUDLegion_Buff;
class BattleHUDMgr;
class BattleInputPanel_LegionsSkill_Cell;
class Image;
class Sprite;
class UIText;
struct BattleHeroNameColorAsset;
struct g_hero_skill;

/// The bar that floats over one legion. It follows the legion unless that is in a join, where the manager places it,
/// and removes itself a moment after the legion's death.
class BattleHUDLegion final : public Component {
public:
    void describe(Fields& f) override;

    /// Its texts are drawn in `textLayer`, above all bars, and its hero's words in `speechLayer`, above all texts.
    void initialize(BattleLegion& legion, BattleHUDMgr& mgr, Node& textLayer, Node& speechLayer);
    BattleLegion& bl() const { return *bl_; }
    /// Empty unless the player can command the legion's skill.
    Ref<BattleInputPanel_LegionsSkill_Cell> legionSkillCell() const;
    BattleHUDGauges& gauges() const { return *gauges_; }
    const std::string& heroName() const { return heroName_; }
    void SetActive(bool isShown) { body_->setActive(isShown); }

    void updateHP(float fraction);
    void updateFury(float fraction);
    void updateTenacity(float fraction);
    void onDamage();
    void setDisableActiveSkill();
    void setInterceptedInfo(BattleLegion& interceptor);
    void setInterceptInfo(BattleLegion& interceptor, bool isRemove);
    void destroyedHero();

    /// The banner of the skill that has this script.
    void skillTipsEffect(const std::string& script);
    void showText(const std::string& textKey, const std::string& color);
    void showSkillName(const g_hero_skill& skill);
    /// A bubble over the bar with the hero's line for the occasion, for a few seconds; a new line takes its place.
    void speak(BattleSpeech occasion);
    /// Its bubble is seen: shown, on a bar that is shown.
    bool isSpeaking() const;
    /// Floating texts and image words enter themselves, so that they outlive the bar in their pools.
    void saveInfo(BattleHUDAttachment& attachment);
    void removeInfo(const BattleHUDAttachment& attachment);

    void setPos(Vec3 worldPoint);
    /// Jumps to a point in pixels, or glides there while a gradual move lasts.
    void moveTo(Vec3 screenPoint);
    void startGraduallyMove(float seconds, float pixelsPerSecond);
    /// Its distance ahead of the camera.
    float depth() const { return screenPoint_.z; }
    /// What it shows, on the screen, where it would stand without the room it makes for others.
    Rect shownBounds() const;
    /// What it shows, on the screen, where it stands.
    Rect drawnBounds() const;
    /// Rises or fades, gliding, to let the bars nearer the camera be read.
    void giveRoom(const LabelRoom& room, float seconds);

    Ref<BattleHUDLegion_Buff> m_Buff;
    Ref<Node> m_SelectTarget;
    Ref<Node> m_SelectSelf;
    Ref<Node> m_IndicatingArrow;
    Ref<Node> m_TextNode;
    Ref<Node> m_ImageNode;
    Ref<Node> m_SpeechNode;

private:
    void lateUpdate() override;
    void onDisable() override;

    void showHero();
    void readSkillNames();
    void createSkillCell();
    void refreshIndicators();
    void fadeAway();
    void place();
    /// What it shows, from its origin.
    Rect ownBounds() const;
    /// The shift that keeps the whole bar on the screen, and above what the interface covers at its bottom.
    Vec2 keptInView(Vec2 point) const;
    void remove();
    void removeInfos();
    Routine hideSpeechLater();
    void keepSpeechInView();
    std::vector<Rect> barsKeptReadable() const;

    Ref<Node> body_;
    Ref<BattleHUDGauges> shortLayout_;
    Ref<BattleHUDGauges> longLayout_;
    Ref<Image> HeroIcon_;
    Ref<Node> m_BossBox_;
    Ref<Image> m_Fighting_01_;
    Ref<Image> m_Fighting_02_;
    Ref<Node> m_NodePos_;
    Ref<AlphaGroup> m_cg_;
    Ref<Animator> m_EffectDieAnim_;
    Ref<Image> m_Ka_touxiang_;
    Ref<AlphaGroup> m_Speech_;
    Ref<UIText> m_SpeechText_;
    RoutineHandle speaking_;
    std::shared_ptr<Sprite> jiedisu_off_;
    std::shared_ptr<Sprite> jiedisu_on_;
    std::shared_ptr<BattleHeroNameColorAsset> hudHeroNameColorAsset_;

    BattleLegion* bl_ = nullptr;
    Ref<BattleHUDMgr> hudMgr_;
    Ref<BattleHUDGauges> gauges_;
    Ref<BattleInputPanel_LegionsSkill_Cell> legionSkillCell_;
    std::string heroName_;
    /// The names of the legion's skills, by script.
    std::map<std::string, std::string> skills_;
    std::shared_ptr<Sprite> skillHeroIcon_;
    std::vector<const BattleLegion*> intercept_;
    std::vector<Ref<BattleHUDAttachment>> infos_;

    Vec3 screenPoint_{0};
    EasedRoom room_;
    float graduallyMoveTimer_ = 0;
    float graduallyMoveSpeed_ = 0;
    float destroyedTimer_ = 1.5f;
    /// Until the hero may speak again.
    float speechQuiet_ = 0;
    bool isDestroyedHero_ = false;
    bool isDoKillHeroEffect_ = false;
};

}  // namespace legions
