#pragma once

#include "goods/auction/auction_sell_state.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class Image;
class Sprite;
class UI_ComRes;
class UIItem;
class UIListContainer;
class UIText;

enum class AuctionCellType : int32_t { Empty, Lock, Normal, CD };

/// One slot of a list of sales.
struct AuctionCellData {
    explicit AuctionCellData(AuctionCellType type = AuctionCellType::Empty) : Type(type) {}
    explicit AuctionCellData(uint8_t vipLevel) : Type(AuctionCellType::Lock), UnlockLevel(vipLevel) {}
    explicit AuctionCellData(SalePtr sale)
        : Type(sale->InCD() ? AuctionCellType::CD : AuctionCellType::Normal), State(std::move(sale)) {}

    AuctionCellType Type;
    uint8_t UnlockLevel = 0;
    SalePtr State;
};

/// What a cell asks of the list that it is in.
struct AuctionCellOwner {
    std::function<void()> reload;
    /// Only for a list with free slots.
    std::function<void()> fillSlot{};
};

class UI_AuctionCell final : public EventBehaviour {
public:
    /// Shows one cell for each slot, and hides the others.
    static void fill(UIListContainer& list, const std::vector<AuctionCellData>& slots, const AuctionCellOwner& owner);

    void describe(Fields& f) override;

private:
    void Initialize(AuctionCellData data);
    void Appear() override;
    void lateUpdate() override;
    void OnUpdate();
    void RefreshInfo();
    void showGoods();
    void showPrices();
    void OnButtonClick();
    void openPurchase() const;

    AuctionCellData data_;
    AuctionCellOwner owner_;
    Ref<Node> commonPne_, emptyPne_, emptyPlus_, lockPne_, cdPanel_, clock_;
    Ref<Node> overtimePne_, saleSuccessPne_, mineSalingPne_, salingPne_;
    Ref<UIText> cdTips_, remaining_, itemName_, unlockLevel_, surchargeText_;
    Ref<UIItem> item_;
    Ref<UI_ComRes> minePrice_, mineFee_, mineProceeds_, soldProceeds_, price_, overtimePrice_;
    Ref<Image> deco_;
    std::array<std::shared_ptr<Sprite>, 4> patterns_;
};

/// Whether the sale went through; a refusal, of the checks or the server, is told in a box.
bool saleAnswered(const Verdict& verdict);

}  // namespace legions
