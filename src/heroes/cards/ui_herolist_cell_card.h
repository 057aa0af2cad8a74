#pragma once

#include "heroes/picker/hero_se_rs_data.h"
#include "resources/caches/go_cacher.h"

namespace legions {

class HeroSmritiCard;
class Image;
class UIAwakeLoad;
class UI_HeroSmallCard;
class UI_HeroSmallCard_Expedition;

/// The cell of every hero grid: `<UI_HerolistCellCard/>`. Each kind of card is made when it is first needed, and the
/// cells go back to a pool that all grids share.
class UI_HerolistCellCard final : public SeRSListItem<HeroSeRSData>, public IGoCacher {
public:
    void Initialize(std::shared_ptr<HeroSeRSData> data) override;
    void Select() override;
    void DeSelect() override;

    /// That of a `Hero` or an `Expedition` entry; null for others.
    UI_HeroSmallCard* HeroCard() const;
    UI_HeroSmallCard_Expedition& HeroCardExpedition() const;
    HeroSmritiCard& HeroSkillCard() const;

    void SetAttrPanelShow(bool show);
    void SetCardNum(uint32_t count);
    void SetPVPBanned(bool banned) { pvpBannedFlag_->setActive(banned); }
    void SetPVPSelected(bool picked) { pvpSelectedFlag_->setActive(picked); }
    /// As if the player had tapped it.
    void OnClick() { Events().Excute(PointerEventKind::Click); }

    GOCacheType GetCacheType() const override { return GOCacheType::HeroListCellCard; }
    /// Follows no card any more.
    void OnRelease() override;

    void describe(Fields& f) override;

private:
    void showCard();
    void followCardBook();
    void showSelected(bool chosen);
    void OnCompoundSpecialCardClick();
    void OnPutInCardsBook();
    void onDestroy() override { following_.cancelOwned(); }

    Ref<UIAwakeLoad> cardLoader_, expeditionCard_, skillCard_;
    Ref<Node> emptyPne_, explodePanel_, leaveLegion_, pvpBannedFlag_, pvpSelectedFlag_, attrPanel_;
    Ref<UIText> cardBookNum_;
    std::vector<Ref<UIText>> attrText_;
    std::vector<Ref<Image>> attrProgress_;
    Owner following_;
};

}  // namespace legions
