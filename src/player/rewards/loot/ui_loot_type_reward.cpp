/*
 * Shows the amounts and the reward cells of a page, and on the same component a new arena rank or
 * VIP experience. init builds everything in a hidden state and sets which panels are on; show then
 * queues the reveals, first the rank, then the figures, then the cells. The sequence ends by
 * calling skip, the same method that a tap uses, so both ways lead to one final state and to
 * isShowEnd. The component is used again for later pages, so init must reset whatever the last
 * page left.
 */
#include "core/text/string_util.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loot/loot_type_base.h"
#include "player/rewards/loots.h"
#include "player/widgets/ui_com_res.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

constexpr size_t kColumns = 5;

void setRevealed(Node& cell, bool revealed) {
    AlphaGroup::of(cell).setAlpha(revealed ? 1 : 0);
    cell.setLocalScale(Vec3(revealed ? 1 : 0));
}

// Grows past full size while fading in, then settles: 0.1 + 0.06 = 0.16 seconds for a cell, so
// twelve cells take 1.92 seconds.
void appendPopIn(const Sequence& sequence, Node& cell) {
    sequence.append(tweenScale(cell, Vec3(1.45f), 0.1f))
        .join(tweenAlpha(AlphaGroup::of(cell), 1, 0.1f))
        .append(tweenScale(cell, Vec3(1), 0.06f));
}

std::string vipLevelText(uint8_t level) {
    using StringUtil::ToLocal;
    // For the special VIP the level is shown by a name of its own, looked up by a key such as
    // "ui_vip_3" and put into the sentence; otherwise the number itself is put in.
    if (UITools::IsSpecialVIP) return ToLocal("ui_loot_viplevelchange1", ToLocal(fmt::format("ui_vip_{}", level)));
    return ToLocal("ui_loot_viplevelchange", level);
}

/// The page of figures and reward cells; it also tells a new arena rank, and VIP experience.
class UI_LootType_Reward final : public LootTypeBase {
public:
    void describe(Fields& f) override {
        f.field("arena_cur", arenaCur_);
        f.field("arena_his", arenaHis_);
        f.field("arena_Obj", arenaObj_);
        f.field("res_parent", resParent_);
        f.field("figure", figure_);
        f.field("ItemsScroller", itemsScroller_);
        f.field("ItemsContainer", itemsContainer_);
        f.field("cell", cell_);
        f.field("VIPPanel", vipPanel_);
        f.field("VIPExpText", vipExpText_);
        f.field("VIPLevelChangePanle", vipLevelChange_);
        f.field("VIPLevelFrom", vipLevelFrom_);
        f.field("VIPLevelTo", vipLevelTo_);
    }

    void init(Rewards_Loot& loot) override {
        showArena(loot);
        showVip(loot);
        makeFigures(loot);
        makeCells(loot.items);
    }

    void show() override {
        offerSkip();
        sequence_ = Sequence(*this);
        // Only the first page this component shows waits the extra 0.18 seconds. If it has both
        // figures and cells, 0.28 seconds pass before the first figure.
        if (std::exchange(isFirst_, false)) sequence_.appendInterval(0.18f);
        if (!figures_.empty() && !cells_.empty()) sequence_.appendInterval(0.1f);
        // Relies on showArena having switched the panel on or off and squeezed its width to 0,
        // from which it opens here.
        if (arenaObj_->activeSelf()) sequence_.appendInterval(0.08f).append(tweenScale(*arenaObj_, Vec3(1), 0.2f));
        for (const Ref<Node>& figure : figures_) appendPopIn(sequence_, *figure);
        for (const Ref<Node>& cell : cells_) {
            sequence_.appendCallback([] { UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_loot_item"); });
            appendPopIn(sequence_, *cell);
        }
        // Ends like a tap, but with false, so that the page may be dismissed at once.
        sequence_.appendCallback([this] { skip(false); });
    }

    void skip(bool isButtonClick) override {
        offerContinue();
        // The sequence must stop before the final values are set, for a killed tween stays where
        // it was and a live one would overwrite them.
        sequence_.kill();
        arenaObj_->setLocalScale(Vec3(1));
        for (const Ref<Node>& figure : figures_) setRevealed(*figure, true);
        for (const Ref<Node>& cell : cells_) setRevealed(*cell, true);
        // A hasty second tap must not dismiss what the first has just revealed.
        if (isButtonClick) {
            callLater(*this, 0.3f, [this] { isShowEnd = true; });
        } else {
            isShowEnd = true;
        }
    }

private:
    void showArena(const Rewards_Loot& loot) {
        arenaObj_->setActive(loot.lootType == LootType::arenaRankNewHis);
        arenaObj_->setLocalScale({0, 1, 1});
        arenaCur_->setText(loot.arenaRankCur);
        arenaHis_->setText(loot.arenaRankHis);
    }

    void showVip(const Rewards_Loot& loot) {
        vipPanel_->setActive(loot.lootType == LootType::VIPEXP);
        // Whether the panel is on was decided just above by the page type; off, its texts are not
        // seen and need no update.
        if (!vipPanel_->activeSelf()) return;
        vipExpText_->format("ui_loot_vipexpdesc", loot.vipExp);
        // VIP experience that does not raise the level, say from 3 to 3, shows the amount without
        // the line about the change.
        vipLevelChange_->setActive(loot.vipLevelFrom != loot.vipLevelTo);
        vipLevelFrom_->setText(vipLevelText(loot.vipLevelFrom));
        vipLevelTo_->setText(vipLevelText(loot.vipLevelTo));
    }

    void makeFigures(const Rewards_Loot& loot) {
        // Emptied along with the parent's cells, or show would animate the figures of an earlier
        // page.
        figures_.clear();
        clearCells(*resParent_, figure_->node());
        // An amount of 0 gets no figure, and with no figures at all the whole strip is switched
        // off below.
        if (loot.exp != 0) addFigure().InitByExp(loot.exp);
        if (loot.money != 0) addFigure().InitByRes(E_g_res_type::money, loot.money);
        if (loot.dailyCoin != 0) addFigure().InitByDaily(loot.dailyCoin);
        for (const auto& [type, value] : loot.reward_Energy) addFigure().InitByEnergy(type, value);
        resParent_->setActive(!figures_.empty());
    }

    UI_ComRes& addFigure() {
        UI_ComRes& figure = addCell(*resParent_, *figure_);
        // Stored in figures_ and hidden in one step; show and skip reveal just what is in that
        // list.
        setRevealed(*figures_.emplace_back(figure.node()), false);
        return figure;
    }

    void makeCells(const std::vector<ListingRwd>& rows) {
        cells_ = fillCells(*itemsContainer_, *cell_, rows, [](Node& cell, const ListingRwd& row) {
            cell.findDown<UIItem>()->InitByReward(row);
            setRevealed(cell, false);
        });
        // With five columns, up to 5 cells fit one row at height 160, and 6 to 10 fill two rows at
        // 270. From 11 on the height stays 270 and the list scrolls.
        UiRect::of(*itemsScroller_).setHeight(rows.size() <= kColumns ? 160 : 270);
        itemsScroller_->setVertical(rows.size() > 2 * kColumns);
        itemsScroller_->setActive(!rows.empty());
        // An earlier page may have been scrolled down; the new one must start at its top.
        UiRect::of(*itemsContainer_).setAnchoredPosition(AxisY, 0);
    }

    Ref<UIText> arenaCur_, arenaHis_, vipExpText_, vipLevelFrom_, vipLevelTo_;
    Ref<Node> arenaObj_, resParent_, itemsContainer_, cell_, vipPanel_, vipLevelChange_;
    Ref<UI_ComRes> figure_;
    Ref<ScrollView> itemsScroller_;
    std::vector<Ref<Node>> figures_, cells_;
    Sequence sequence_;
    bool isFirst_ = true;
};
LEGIONS_COMPONENT(UI_LootType_Reward);

}  // namespace
}  // namespace legions
