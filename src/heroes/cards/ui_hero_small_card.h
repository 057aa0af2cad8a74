#pragma once

#include <functional>

#include "heroes/heroes_fwd.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class Image;
class UIText;
class UI_PowerShow;

using HeroAction = std::function<void(const HeroPtr&)>;

struct SmallCardLook {
    /// What it is worth as food, in place of its power.
    bool showExp = false;
    bool showCostNum = false;
    bool isShowYuanFen = false;
    bool isInCardBook = false;
    /// The power shown, where it is not the hero's own: a formation's picker shows what he would count for there.
    std::function<uint32_t(const HeroState&)> power;
};

/// `<UI_HeroSmallCard/>`, 104 by 150. It follows its hero.
class UI_HeroSmallCard final : public EventBehaviour {
public:
    void Initialize(HeroPtr hero, HeroAction click = {}, SmallCardLook look = {});
    void SetSelect(bool chosen, bool hideShadow);
    void ShowShadow(bool show) { shadow_->setActive(show); }
    void PreventEvent(bool prevent) { prevent_ = prevent; }
    void SetEvent(HeroAction click) { clickCb_ = std::move(click); }
    void OnClick();

    void describe(Fields& f) override;

private:
    void Appear() override;
    void SetInfo();
    void showPortrait();
    void showKind();
    void showGrowth(bool shown);
    void showLineUps(bool shown);

    Ref<UIText> heroName_, levelText_, stageText_, expText_, costNumText_;
    Ref<Image> rarityBackdrop_, heroIcon_, skillIcon_, soldierType_, factionIcon_, normalBorder_;
    Ref<Node> stageBg_, lockedIcon_, bottomBg_, shadow_, pickIcon_, onLegionPanel_, wishMark_, costIcon_;
    Ref<Node> inBattleArrayIcon_, inArenaBattleArrayIcon_, inRealTimeFightArrayIcon_;
    Ref<UI_PowerShow> powerText_;
    HeroAction clickCb_;
    HeroPtr hero_;
    SmallCardLook look_;
    bool prevent_ = false;
};

}  // namespace legions
