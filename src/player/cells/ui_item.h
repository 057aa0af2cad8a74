#pragma once

#include "player/cells/ui_item_display.h"
#include "player/items/item_init_data.h"
#include "protocol/records_fwd.h"
#include "tables/index/table.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class ItemState;
struct ItemNeed;

/// Shows any reward, and answers a tap with its tips or details. In templates: `<UIItem/>`, `<ItemDetails/>` and
/// `<ItemAmount/>`. Change `Setting()` before filling it, and add to `Events()` after: each filling drops the handlers.
///
/// A `KeyPart` is an enumerator, or the number of one as a table row holds it. With a needed count, a cell shows
/// "held/needed" and from then on the button that tells where to get more.
class UIItem final : public EventBehaviour, public PressHandler, public TapHandler {
public:
    UIItemDisplay& Display() const;
    UIItemSettings& Setting() const { return Display().Setting(); }
    /// Its handlers may take the id as a `uint16_t`.
    UICellEvent& Events() const { return Display().Events(); }

    void Initialize(const ItemInitData& data);

    void InitByReward(KeyPart type, uint32_t id, uint32_t count = 0, uint32_t needCount = 0);
    void InitByReward(const ListingRwd& rwd) { Initialize(ItemInitData::of(rwd)); }

    void InitByItem(uint16_t id, uint32_t count = 0) { InitByReward(E_g_reward_type::item, id, count); }
    void InitByItem(const cs_item& item);
    /// These three follow the player's count.
    void InitByItem(const ItemState& state);
    void InitByItem(const ItemNeed& need);
    void InitByItem(uint16_t id, uint32_t count, uint32_t needCount);

    void InitByRes(KeyPart type, uint32_t count = 0);
    void InitByRes(const cs_resource& res);

    /// Without a count.
    void InitByHero(uint16_t id);
    void InitByHero(uint16_t id, uint32_t count, uint32_t needCount = 0);
    void InitByHero(uint16_t id, uint8_t level, uint8_t stage, bool hideCount);

    void InitByHeroEquip(uint16_t id, uint32_t count = 0, uint32_t needCount = 0);
    void InitByHeroTreasure(uint16_t id, uint32_t count = 0, uint32_t needCount = 0);

    void InitByMount(uint16_t id) { InitByReward(E_g_reward_type::mount, id); }

    /// Shows a thing of the player's as the table has it, with its own marks drawn by `showMarks`, and draws them again
    /// whenever `changed` is raised. `showMarks` keeps the owner of the event alive.
    void followThing(E_g_reward_type type, uint16_t id, Event<>& changed, const std::function<void()>& showMarks);

    void onPress(const PointerEvent&) override { execute(PointerEventKind::Press); }
    void onRelease(const PointerEvent&) override { execute(PointerEventKind::Release); }
    void onTap(const PointerEvent&) override { execute(PointerEventKind::Click); }

private:
    /// `follow` runs each time the cell appears, to draw what is live and to listen to it.
    void fill(const ItemInitData& data, std::function<void()> follow);
    void Appear() override;
    void followItem();
    void execute(PointerEventKind kind) const;

    mutable Ref<UIItemDisplay> display_;
    std::optional<ItemInitData> data_;
    std::function<void()> follow_;
};

/// Replaces the container's cells by one for each reward of the bundle, money included and equal things gathered.
std::vector<Ref<UIItem>> fillRewardCells(Node& container, UIItem& cellTemplate, const cs_rewards& rewards);

}  // namespace legions
