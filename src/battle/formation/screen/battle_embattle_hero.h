#pragma once

#include "engine/object/component.h"
#include "heroes/heroes_fwd.h"

namespace legions {

class AlphaGroup;
class Battle_Embattle_BoxInfo;
class Battle_Embattle_Cost;
class Battle_Embattle_Relation;
class Image;
class UIText;
class UI_PowerShow;
struct BattleHeroNameColorAsset;

/// The card that floats over a legion of the formation screen.
class Battle_Embattle_Hero final : public Component {
public:
    void describe(Fields& f) override;

    /// `isNpc` for a hero who is not the player's; `hp` and `fury` are fractions.
    void Initialize(const HeroState& hero, bool isNpc, float hp, float fury, int place);
    /// The power in this line-up, and the fraction of it that relations add.
    void Init(uint32_t power, float relationPercent);
    /// Shows for a moment the names of the relations that the hero forms with these others.
    void showOneFate(const HeroState& hero, const TemplateIds& others);
    void hideFate();
    void Banned(bool isBanned) { m_Ban_->setActive(isBanned); }

    Ref<Battle_Embattle_BoxInfo> m_Box;

private:
    void onEnable() override;
    void showTalk(const std::string& key);
    Routine blinkBubble();

    std::shared_ptr<BattleHeroNameColorAsset> hudHeroNameColorAsset_;
    Ref<Node> m_CostMark_;
    Ref<Battle_Embattle_Cost> m_Cose_;
    Ref<Node> m_BossBox_;
    Ref<Image> SoldierType_;
    Ref<Image> HeroIcon_;
    Ref<UIText> HeroName_;
    Ref<UIText> TalkText_;
    Ref<AlphaGroup> BubbleCG_;
    Ref<Image> HPBar_;
    Ref<Image> FuryBar_;
    Ref<Node> m_HelpObj_;
    Ref<Node> m_Ban_;
    Ref<UI_PowerShow> m_Power_;
    Ref<Battle_Embattle_Relation> m_Relation_;
    Ref<Node> m_Effect_;
    /// The plate of the bond's names, and the names.
    Ref<Node> m_Fate_;
    Ref<UIText> m_Fate_Text_;
    RoutineHandle bubble_;
};

}  // namespace legions
