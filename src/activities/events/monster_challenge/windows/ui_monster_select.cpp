// The monster challenge's battles, one row each: its name and difficulty, the power it asks for and its price; a row
// leads to the formation for its battle. It opens from the monster's keeper in town while the run is on.
#include "activities/events/monster_challenge/activity_battle_state.h"
#include "activities/events/monster_challenge/monster_battle_mode.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/func_util.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Check = ActivityBattleIndex::E_CanBattleStart;

ActivityBattleState& challenge() {
    return PlayerState::current().feature<ActivityBattleState>();
}

// The run is checked here, before the window exists: a player who comes too early or too late gets
// a message and no empty list.
const FunctionRoute route(E_g_function::monster_challenge, [] {
    if (!challenge().isRunning()) return UIDlgMgr::showMessage("ui_activity_battle_tips_notopen");
    UIWindowMgr::open("UI_Monster_Select");
});

// One battle's row. Init must come before RefreshUI and before a click, since both use the battle
// without testing it for null.
class UI_Monster_Select_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("title", title_);
        f.field("m_diff", diff_);
        f.field("m_power", power_);
        f.field("m_resImg", resImg_);
        f.field("m_resNum", resNum_);
        f.method("onBtnClick", &UI_Monster_Select_Cell::onBtnClick);
    }

    void Init(std::shared_ptr<ActivityBattleIndex> battle, uint8_t index) {
        state_ = std::move(battle);
        selectIndex_ = index;
        // The node's name carries the battle's number, so the first row is "battle_1".
        node().setName("battle_" + std::to_string(index));
    }

    void RefreshUI() {
        title_->setPlainText(StringUtil::ToLocal(state_->Name()));
        diff_->setSprite(Sprite::named(state_->Icon()));
        power_->setPlainText(std::to_string(state_->RecommendPower()));
        // The price may name an item without a table row. Then the icon is cleared, and the count
        // is still written.
        const g_item* price = g_item_k.find(state_->NeedItemId());
        resImg_->setSprite(price ? Sprite::named(price->icon) : nullptr);
        resNum_->setPlainText("X " + std::to_string(state_->NeedItemCnt()));
    }

private:
    void onBtnClick() {
        // The check is made at the click and not when the row is built, because the run may end or
        // the items may be spent while the window stays open.
        switch (state_->CanBattleStart(nullptr)) {
            case Check::ActivityNotOpen: return UIDlgMgr::showMessage("ui_activity_dailytask_error_timeout");
            case Check::NotEnoughItem: {
                // The item is looked up again for its name, and an unknown item leaves that place
                // in the message empty.
                const g_item* price = g_item_k.find(state_->NeedItemId());
                return UIDlgMgr::showMessage(StringUtil::ToLocal("ui_activity_dailytask_error_unenough",
                                                                 price ? StringUtil::ToLocal(price->name) : ""),
                                             false);
            }
            // Any result other than the two refusals above launches the battle, so a new kind of
            // refusal needs a case of its own here.
            default: launchMonsterChallenge(state_);
        }
    }

    Ref<UIText> title_, power_, resNum_;
    Ref<Image> diff_, resImg_;
    // Shared ownership keeps the battle alive for as long as its row may be clicked.
    std::shared_ptr<ActivityBattleIndex> state_;
    uint8_t selectIndex_ = 0;
};
LEGIONS_COMPONENT(UI_Monster_Select_Cell);

class UI_Monster_Select final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_ChallengeTimeObj", rows_);
        f.field("level", level_);
        f.method("OnOpen", &UI_Monster_Select::OnOpen);
    }

private:
    void OnOpen() {
        // The rows are rebuilt at each opening. The old ones are removed first, and list_ is
        // emptied with them so that it holds no references to removed rows.
        ObjectUtil::Clear(*rows_, true);
        list_.clear();
        // Battles are numbered from 1 and the first missing number ends the list: with battles 1,
        // 2 and 4 only two rows appear. The numbers therefore must have no gaps.
        for (uint8_t k = 1;; ++k) {
            const auto battle = challenge().battle(k);
            if (!battle) break;
            UI_Monster_Select_Cell& row = copyOf(*level_, rows_.get());
            row.setActive(true);
            row.Init(battle, k);
            row.RefreshUI();
            list_.emplace_back(&row);
        }
    }

    Ref<Node> rows_;
    Ref<UI_Monster_Select_Cell> level_;
    std::vector<Ref<UI_Monster_Select_Cell>> list_;
};
LEGIONS_COMPONENT(UI_Monster_Select);

}  // namespace
}  // namespace legions
