/*
 * Lists a battle's rewards and lets the entries grow into view one after another, each with a
 * light about it. Initialize creates all the cells at scale 0 and then starts them in turn. Apart
 * from that, update keeps the two arrows in step with the scroll position once the list is longer
 * than its view.
 */
#include "battle/results/panels/reward_list.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "player/cells/ui_item.h"
#include "player/rewards/listing_rwd.h"
#include "player/rewards/rwd_util.h"
#include "protocol/messages/rewards.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

constexpr size_t kEntriesInView = 6;
constexpr float kAppearSeconds = 0.25f;

// Both Lists and Initialize go through this filter, so the room that a panel makes for the list
// agrees with what the list shows.
std::vector<ListingRwd> entriesOf(const cs_rewards& rewards) {
    std::vector<ListingRwd> entries = RwdUtil::ToListingRwd(rewards, true, true);
    std::erase_if(entries, [](const ListingRwd& entry) { return entry.RwdType == E_g_reward_type::player_exp; });
    return entries;
}

}  // namespace

LEGIONS_COMPONENT(BattleStopping_ScrollRect);

void BattleStopping_ScrollRect::describe(Fields& f) {
    f.field("ui_item", ui_item_);
    f.field("m_Grid", m_Grid_);
    f.field("m_BtnUp", m_BtnUp_);
    f.field("m_BtnDown", m_BtnDown_);
    f.field("m_scrollbar", m_scrollbar_);
    f.field("shine", shine_);
}

bool BattleStopping_ScrollRect::Lists(const cs_rewards& rewards) {
    return !entriesOf(rewards).empty();
}

// Takes its own copy of the rewards, so the routine does not depend on the caller's object while
// it runs.
Routine BattleStopping_ScrollRect::Initialize(cs_rewards rewards) {
    const std::vector<ListingRwd> entries = entriesOf(rewards);
    count_ = entries.size();
    setActive(count_ > 0);
    const auto cells = fillCells(*m_Grid_, *ui_item_, entries, [](UIItem& cell, const ListingRwd& entry) {
        cell.InitByReward(entry);
        cell.node().setLocalScale(Vec3(0));
    });
    for (const Ref<UIItem>& cell : cells) {
        const Ref<Node> shine = &shineOf(cell->node());
        shine->setActive(true);
        // The light may be gone when the growth ends, so the callback holds a Ref and checks it.
        tweenScale(cell->node(), Vec3(1), kAppearSeconds).ease(Ease::OutBack).onComplete([shine] {
            if (shine) shine->setActive(false);
        });
        // The next entry starts after 0.175 s, before this one is full size; the last is given its
        // whole 0.25 s. Three entries take 0.175 + 0.175 + 0.25 = 0.6 s.
        co_await seconds(cell == cells.back() ? kAppearSeconds : 0.7f * kAppearSeconds);
    }
}

Node& BattleStopping_ScrollRect::shineOf(Node& cell) {
    if (const Ref<Node> shine = cell.findChild("ShineEffect")) return *shine;
    Node& shine = shine_->copy(&cell);
    // The name lets a later call find this light again instead of adding a second one to the cell.
    shine.setName("ShineEffect");
    return shine;
}

void BattleStopping_ScrollRect::update() {
    if (count_ <= kEntriesInView) return;
    if (!isVertical_) isVertical_ = m_scrollbar_->vertical();
    if (*isVertical_) {
        // The vertical position falls from 1 at the top to 0, while the horizontal one rises from
        // 0 at the start to 1, so the tests below are reversed. In the middle, at 0.5, both arrows
        // show.
        const float position = m_scrollbar_->verticalNormalizedPosition();
        m_BtnUp_->setActive(position < 0.99999f);
        m_BtnDown_->setActive(position > 0.0001f);
    } else {
        const float position = m_scrollbar_->horizontalNormalizedPosition();
        m_BtnUp_->setActive(position > 0.02f);
        m_BtnDown_->setActive(position < 0.999f);
    }
}

}  // namespace legions
