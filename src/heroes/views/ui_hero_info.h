#pragma once

#include "heroes/heroes_fwd.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows_fwd.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class Image;
class UIText;

struct HeroInfoLook {
    /// Follows a hero of the player's.
    bool listen = false;
    /// What it is worth as food, in place of its power.
    bool showExp = false;
    bool showOnLegion = false;
    bool isRichManPK = false;
    bool showCostNum = false;
    bool showAttrPanel = false;
    bool showGifthero = false;
};

/// A hero's summary. Put it `with=` on any node: it fills those of its parts that it finds below (see `describe`).
class UI_HeroInfo final : public EventBehaviour {
public:
    void Initialize(HeroPtr heroState, HeroInfoLook look = {});
    void Initialize(const g_hero& row);

    void describe(Fields& f) override;

private:
    void Appear() override;
    void showIdentity();
    void showExpOrPower();
    void OnHeroUpdate();

    Ref<Image> heroFaction_, soldierType_;
    Ref<UIText> heroName_, heroLevel_, heroBreach_, characterDesc_, expNum_, expNumUnit_, costNum_, heroAtkType_;
    Ref<Node> levelPanel_, breachPanel_, expPanel_, powerBackdrop_, costPne_, lockState_, attrPanel_, giftHero_;
    Ref<Node> onLegion_, inBattleArrayText_, inArenaBattleArrayText_;
    Ref<UI_PowerShow> heroPower_;
    std::vector<Ref<UIText>> attrText_;
    std::vector<Ref<Image>> attrProgress_;
    int powerType_ = static_cast<int>(UI_PowerShow::DescType::Power);
    HeroPtr hero_;
    HeroInfoLook look_;
};

}  // namespace legions
