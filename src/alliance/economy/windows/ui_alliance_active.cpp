// The day's activity points in the alliance: the line that today's points fill with its boxes, and a row for each
// activity that signs in, leads to the activity, or claims the reward of one done in full.
#include <algorithm>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/economy_hints.h"
#include "alliance/economy/economy_routes.h"
#include "alliance/state/alliance_member.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

// Made without `evenInDebt`, so this window stays shut while the alliance is in debt.
const AllianceRoute route(E_g_function::alliance_active, "UI_AllianceActive");

using Active = E_g_alliance_active;

/// The theme's ink, which a golden button's words are written in.
constexpr Color kInk = Color::fromBytes(0x33, 0x20, 0x0f);

// Zero also stands for a player without an alliance or without a member record in it.
uint32_t pointsToday() {
    const auto alliance = allianceOf(PlayerState::current());
    return alliance && alliance->mine() ? alliance->mine()->curDayActive() : 0;
}

// Shared by the sign-in, the row rewards and the boxes; an empty bundle shows nothing.
void lootShown(const cs_rewards& rewards) {
    if (!RwdUtil::IsEmpty(rewards)) RwdUtil::LootRwds(rewards, true, false);
}

/// A box on the line: its threshold, and a dot while it can be opened.
class UI_AllianceActive_Box final : public UtilBehaviour {
public:
    // Set by the window after it makes the cell, so the box reports a tap without knowing the
    // popup.
    std::function<void(const AllianceMemberData::Active&)> opened;

    void describe(Fields& f) override {
        f.field("m_BoxIcon", icon_);
        f.field("m_NeedNumText", need_);
        f.field("m_HintIcon", dot_);
        f.method("OnClickBox", &UI_AllianceActive_Box::OnClickBox);
    }

    // The entry must have its table row, whose threshold is read below; `makeBoxes` passes over
    // entries without one.
    void show(AllianceMemberData::Active box) {
        box_ = std::move(box);
        node().setName("box_" + std::to_string(box_->box_id()));
        // Each box has its own picture, whatever its state; the dot tells when it can be opened.
        icon_->setSprite(Sprite::named("baoxiang" + std::to_string(box_->box_id())));
        need_->setText("x" + std::to_string(box_->gActiveBox()->need_integral));
    }

private:
    void OnClickBox() {
        // A tap before `show` has given the cell its box, or before a listener is set, does
        // nothing.
        if (opened && box_) opened(box_);
    }

    // The dot is polled here instead of following an event. Without an alliance the update stops
    // early and the dot keeps its last state.
    void update() override {
        if (!box_ || !allianceOf(ps())) return;
        dot_->setActive(box_->boxState() == RewardBoxState::Open);
    }

    Ref<Image> icon_;
    Ref<UIText> need_;
    Ref<Node> dot_;
    AllianceMemberData::Active box_;
};
LEGIONS_COMPONENT(UI_AllianceActive_Box);

/// One activity: what it pays, how far it is today, and its button.
class UI_AllianceActive_GotoItem final : public UtilBehaviour {
public:
    // Called after a change of the entry has been applied, so that the window can move the row. It
    // is set after `show`, whose first `apply` therefore moves nothing.
    std::function<void(UI_AllianceActive_GotoItem&)> reordered;

    void describe(Fields& f) override {
        f.field("m_Item", item_);
        f.field("m_taskName", name_);
        f.field("m_gotoText", progress_);
        f.field("m_ActiveDescText", desc_);
        f.field("m_ActiveNumText", points_);
        f.field("m_getBtn", button_);
        f.field("m_btnName", label_);
        f.field("m_RowHint", dot_);
        f.method("GoToDo", &UI_AllianceActive_GotoItem::GoToDo);
    }

    // Writes once what stays the same for the activity, then leaves the parts that change to
    // `apply`, which runs again at each update of the entry. The entry must have its table row.
    void show(AllianceMemberData::Active entry, std::shared_ptr<HintSystem> hint) {
        entry_ = std::move(entry);
        dot_->get<UIHintHandler>().ListenHint(std::move(hint));
        const g_alliance_active& row = *entry_->gActive();
        node().setName("active_" + std::string(enumName(Active(row.id))));
        item_->node().setActive(row.rewards_id != 0);
        const std::vector<ListingRwd> listed = RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(row.rewards_id), true, true);
        // The row has a single item cell, so only the first listed reward is shown. A reward id
        // that yields an empty list is logged, while an id of 0 means no reward and hides the
        // cell.
        if (!listed.empty()) item_->InitByReward(listed.front());
        if (listed.empty() && row.rewards_id != 0) logWarning("g_alliance_active id :{} 没有奖励？", row.id);
        apply();
        entry_->eventUpdate.subscribe(this, [this](const AllianceMemberActive&) {
            apply();
            if (reordered) reordered(*this);
        });
    }

    // These three sort the rows. With a `max_count` of 3, two times is not done; three times is
    // waiting until the claim and taken after it. `waiting` and `taken` can't both hold, and below
    // the count neither does.
    bool done() const { return entry_->times() >= entry_->gActive()->max_count; }
    bool waiting() const { return done() && !entry_->is_get(); }
    bool taken() const { return done() && entry_->is_get(); }

private:
    bool isSign() const { return entry_->type() == static_cast<uint8_t>(Active::sign); }

    // Rewrites all that depends on today's progress, and can be run any number of times.
    void apply() {
        const g_alliance_active& row = *entry_->gActive();
        name_->setText(row.name);
        progress_->setText(StringUtil::ToLocal("ui_alliance_active_progress_num", entry_->times(), row.max_count));
        // The description runs on into the day's count and its word: "Donate to the alliance: 3 a day".
        desc_->setText(StringUtil::ToLocal(row.desc) + std::to_string(row.max_count) + StringUtil::ToLocal("number"));
        // The day's full worth, not what has been earned so far: 5 points a time with a count of 3
        // reads "+15" from the start.
        points_->setText("+" + std::to_string(row.once_rwd_active * row.max_count));
        button_->get<Button>().setInteractable(!entry_->is_get());
        // A sign-in is golden whatever its progress; another row only between reaching its count
        // and the claim.
        const bool golden = isSign() || waiting();
        button_->get<Image>().setSprite(Sprite::named(golden ? "button_gold" : "button_jade"));
        // Ink reads on gold; on the greyed gold of a day's sign-in already taken only the light words do.
        label_->setColor(golden && !entry_->is_get() ? kInk : Color(1, 1, 1, 1));
        // The way to an activity whose window is not there yet is not offered.
        button_->setActive(isSign() || done() || FunctionRoute::exists(E_g_function(row.function)));
        // The sign-in keeps its one label before and after signing. Other rows go from the way
        // there, to the claim, to the claimed word.
        label_->setText(isSign() ? "ui_alliance_active_btn_sign"
                        : done() ? (entry_->is_get() ? "ui_mission_finish_get" : "ui_mission_finish")
                                 : "ui_alliance_active_btn_goto");
    }

    // Sign-in is tested first, so it never takes the reward path. Any other row asks for its
    // reward only while waiting and otherwise leads to the activity's window.
    void GoToDo() {
        if (isSign()) {
            return entry_->sign(whileWaiting(onSuccess(lootShown)));
        }
        if (!waiting()) return FuncUtil::OpenWindowByFunctionType(E_g_function(entry_->gActive()->function));
        entry_->requestGetActiveRewards(whileWaiting(onSuccess(lootShown)));
    }

    Ref<UIItem> item_;
    Ref<UIText> name_, progress_, desc_, points_, label_;
    Ref<Node> button_, dot_;
    AllianceMemberData::Active entry_;
};
LEGIONS_COMPONENT(UI_AllianceActive_GotoItem);

// The window measures its boxes, draws the points, then makes the boxes and the rows. Afterwards
// the member's updates redraw the points, and each row's entry redraws and moves its own row.
class UI_AllianceActive final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_CurActiveText", points_);
        f.field("m_ActiveFill", fill_);
        f.field("m_ActiveLine", line_);
        f.field("m_BoxPanel", boxes_);
        f.field("m_BoxItem", box_);
        f.field("m_TipsPanel", rows_);
        f.field("m_TipsItem", row_);
        f.field("BoxShow", popup_);
        f.field("NeedIntegral", popupNeed_);
        f.field("RewardList", popupRewards_);
        f.field("ItemCell", popupItem_);
        f.field("BoxRwdBtn", popupButton_);
        f.field("BoxRwdBtnText", popupLabel_);
        f.method("CloseBox", &UI_AllianceActive::CloseBox);
        f.method("GetBoxRwd", &UI_AllianceActive::GetBoxRwd);
    }

private:
    static AllianceMemberData& data() { return ps().feature<AllianceMemberData>(); }

    void onStart() override {
        // The highest threshold is the full length of the line: boxes at 20, 50 and 100 give 100.
        // It must be known before `showPoints` and `makeBoxes`, which both divide by it.
        for (const auto& [id, box] : data().activeBoxes())
            maxActive_ = std::max(maxActive_, box->gActiveBox() ? box->gActiveBox()->need_integral : 0);
        showPoints();
        if (const auto alliance = allianceOf(ps()); alliance && alliance->mine())
            alliance->mine()->eventUpdate.subscribe(this, [this](auto) { showPoints(); });
        makeBoxes();
        makeRows();
    }

    void showPoints() {
        const uint32_t points = pointsToday();
        points_->setText(std::to_string(points));
        // With 50 points and a highest threshold of 100 the line is half full. Without any
        // threshold it stays empty instead of dividing by zero.
        fill_->setFillAmount(maxActive_ == 0 ? 0 : static_cast<float>(points) / static_cast<float>(maxActive_));
    }

    /// Each box stands at its threshold's place on the line, the last at its end.
    void makeBoxes() {
        const float width = line_->get<UiRect>().width();
        for (const auto& [id, entry] : data().activeBoxes()) {
            // An entry without a table row has no threshold to stand at, and a highest threshold
            // of 0 would make the division below meaningless.
            if (!entry->gActiveBox() || maxActive_ == 0) continue;
            UI_AllianceActive_Box& cell = addCell(*boxes_, *box_);
            cell.show(entry);
            cell.opened = [this](const AllianceMemberData::Active& opened) { openBox(opened); };
            const float share = static_cast<float>(entry->gActiveBox()->need_integral) / static_cast<float>(maxActive_);
            cell.node().get<UiRect>().setAnchoredPosition(AxisX, share * width - cell.node().get<UiRect>().width());
        }
    }

    /// Rows waiting for their claim stand first, claimed ones last.
    void makeRows() {
        // Null without an alliance; the rows are then made with a null hint.
        const auto weal = WealHint::current();
        for (const auto& [id, entry] : data().actives()) {
            if (!entry->gActive()) continue;
            UI_AllianceActive_GotoItem& cell = addCell(*rows_, *row_);
            std::shared_ptr<HintSystem> hint;
            if (weal && weal->activeHint->ActiveItemHints().contains(id))
                hint = weal->activeHint->ActiveItemHints().at(id);
            cell.show(entry, std::move(hint));
            cell.reordered = [](UI_AllianceActive_GotoItem& moved) { place(moved); };
        }
        // The cells are gathered first because `place` reorders the very children this loop walks.
        // The template row is among them and is left out.
        std::vector<UI_AllianceActive_GotoItem*> made;
        for (Node* child : rows_->children())
            if (child != &row_->node()) made.push_back(&child->get<UI_AllianceActive_GotoItem>());
        for (UI_AllianceActive_GotoItem* cell : made) place(*cell);
    }

    // A row neither waiting nor taken keeps its place. Each waiting row goes to the same index, so
    // the one placed last stands ahead: A, then B, gives B, A. Taken rows line up at the end in
    // the order they are placed.
    static void place(UI_AllianceActive_GotoItem& cell) {
        if (cell.waiting()) cell.node().setSiblingIndex(1);
        if (cell.taken()) cell.node().moveToLast();
    }

    // Fills the popup from the box's state at the moment of the tap and remembers the box for
    // `GetBoxRwd`.
    void openBox(const AllianceMemberData::Active& box) {
        shownBox_ = box;
        popup_->setActive(true);
        const RewardBoxState state = shownBox_->boxState();
        // Both the points and the state must allow it: at 40 points a box of 50 can't be claimed,
        // nor can one already opened at 60.
        const bool open = pointsToday() >= shownBox_->gActiveBox()->need_integral && state == RewardBoxState::Open;
        popupLabel_->setText(state == RewardBoxState::AlreadyRwd ? "ui_routine_alreadyget" : "ui_routine_get");
        popupButton_->get<Button>().setInteractable(open);
        // Blue while it can be opened, grey before it is earned and once it is opened.
        popupButton_->get<Image>().setSprite(Sprite::named(open ? "button_jade" : "button_dark"));
        popupNeed_->setText(std::to_string(shownBox_->gActiveBox()->need_integral));
        const g_alliance_active_box_rwd* reward = shownBox_->gBoxRwd();
        // A box without a reward row gets an empty bundle, so the list is filled with nothing and
        // the popup still opens.
        const cs_rewards bundle = reward ? RwdUtil::RwdId2CSRwds(reward->reward_id) : cs_rewards{};
        fillCells(*popupRewards_, *popupItem_, RwdUtil::ToListingRwd(bundle, false, false),
                  [](UIItem& cell, const ListingRwd& rwd) { cell.InitByReward(rwd); });
    }

    void CloseBox() { popup_->setActive(false); }

    void GetBoxRwd() {
        if (!shownBox_) return;
        // The window may be gone when the answer comes, so it is tested before the popup is
        // closed. The loot is shown either way, since the reward has been granted by then.
        shownBox_->GetBoxReward(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            if (self) self->CloseBox();
            lootShown(rewards);
        })));
    }

    Ref<UIText> points_, popupNeed_, popupLabel_;
    Ref<Image> fill_;
    Ref<Node> line_, boxes_, rows_, popup_, popupRewards_, popupButton_;
    Ref<UI_AllianceActive_Box> box_;
    Ref<UI_AllianceActive_GotoItem> row_;
    Ref<UIItem> popupItem_;
    // Stays 0 when no box has a table row, which the users of this value test before dividing.
    uint32_t maxActive_ = 0;
    // The popup's box, null until one is first tapped; closing the popup doesn't clear it.
    AllianceMemberData::Active shownBox_;
};
LEGIONS_COMPONENT(UI_AllianceActive);

}  // namespace
}  // namespace legions
