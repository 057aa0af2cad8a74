// The lucky draw's page of the events: the run's prizes from the least, one closed pig for each, the price of the next
// draw and the draws left. A pig picked breaks open on the prize won, the others then show the prizes not won, and the
// prize is paid.
#include <algorithm>

#include "activities/events/lucky_draw/activity_lucky_draw_state.h"
#include "activities/hub/hub_page.h"
#include "base/containers/sort.h"
#include "base/log.h"
#include "base/math/random.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/rewards/loots.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"

namespace legions {
namespace {

using Error = ActivityLuckyDrawState::LuckyDrawError;

const HubPage page(Hub::activity, E_g_activity_type::luckyDraw, "UI_Activite_ZaPuMan");

/// The pig's breaking, as its animator names it.
constexpr std::string_view kBreak = "Effect_ZaJinzhu 0";

ActivityLuckyDrawState& draws() {
    return PlayerState::current().feature<ActivityLuckyDrawState>();
}

std::shared_ptr<Sprite> resourceIcon(uint8_t type) {
    // A type without a row gives a null sprite, which the callers pass straight to setSprite.
    const g_res_type* row = g_res_type_k.find(type);
    return row ? Sprite::named(row->icon) : nullptr;
}

/// The prizes in the order of a shuffle: each is put at an even chance anywhere among those before it.
std::vector<cs_activity_luckyDraw_rwd> shuffled(const std::vector<cs_activity_luckyDraw_rwd>& prizes) {
    std::vector<cs_activity_luckyDraw_rwd> order;
    for (const auto& prize : prizes) {
        // The place must lie from the beginning to the end of what is already placed: with two
        // prizes in, that is 0, 1 or 2, where 2 appends. The + 1 is what lets a prize land last,
        // and the first prize can only go to 0.
        const int at = Random::shared().range(0, static_cast<int>(order.size()) + 1);
        order.insert(order.begin() + at, prize);
    }
    return order;
}

class UI_Activite_ZaPuMan;

/// A prize of the list: its picture, its resource and its amount.
class UI_ZaPuMan_Reward final : public Component {
public:
    void describe(Fields& f) override {
        f.field("RewardDiamond", amount_);
        f.field("RewardIcon", resource_);
        f.field("Icon", icon_);
    }

    void Init(const cs_activity_luckyDraw_rwd& prize) {
        amount_->setText(std::to_string(prize.res_cnt));
        icon_->setSprite(Sprite::named(prize.icon));
        resource_->setSprite(resourceIcon(prize.res_type));
    }

private:
    Ref<UIText> amount_;
    Ref<Image> resource_, icon_;
};
LEGIONS_COMPONENT(UI_ZaPuMan_Reward);

/// A pig, closed until it shows a prize.
class UI_ZaPuMan_PuMan final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Reward", reward_);
        f.field("Pig", pig_);
        f.field("Icon", icon_);
        f.field("Btn", button_);
        f.field("animator", animator_);
        f.method("OnClick", &UI_ZaPuMan_PuMan::OnClick);
    }

    void setPage(UI_Activite_ZaPuMan& page) { page_ = &page; }

    // Switches the pig between closed and open: the picture and the amount are active exactly when
    // the button and the pig are not. Closing passes a null prize, which leaves the old picture
    // and amount in place but hidden, so an opening call has to bring the prize to show.
    void ShowReward(const cs_activity_luckyDraw_rwd* prize, bool shown) {
        icon_->node().setActive(shown);
        reward_->node().setActive(shown);
        button_->setActive(!shown);
        pig_->setActive(!shown);
        if (!prize) return;
        icon_->setSprite(Sprite::named(prize->icon));
        reward_->InitByRes(prize->res_type, prize->res_cnt);
    }

    Animator& ShowAnimation() { return *animator_; }

private:
    void OnClick();

    Ref<UI_ComRes> reward_;
    Ref<Node> pig_, button_;
    Ref<Image> icon_;
    Ref<Animator> animator_;
    // Not among the described fields: the page sets it on each copy it makes, and a click that
    // passes the check does nothing while it is null.
    Ref<UI_Activite_ZaPuMan> page_;
};
LEGIONS_COMPONENT(UI_ZaPuMan_PuMan);

// A click on a pig comes back here through OpenPuMan, which asks for the draw; a won prize then
// starts the ShowReward routine, and Close ends it by rebuilding the page from the state. The
// lists of cells and pigs are both laid out from luckyDraw_rwd_list, so that list has to be
// refreshed before either.
class UI_Activite_ZaPuMan final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("StartDateTime", start_);
        f.field("EndDateTime", end_);
        f.field("EndTimer", endTimer_);
        f.field("Consume", consume_);
        f.field("NeedResType", needResType_);
        f.field("TimesTips", timesTips_);
        f.field("RewardCell", rewardCell_);
        f.field("RewardShow", rewardShow_);
        f.field("PuMan", pigTemplate_);
        f.field("PuManList", pigList_);
        f.field("Mask", mask_);
    }

    void OpenPuMan(UI_ZaPuMan_PuMan& pig) {
        // The answer comes later, so the page and the pig are held in a form that can be tested
        // then, and both are tested before use. The prizes are copied at the click, since an
        // update of the state meanwhile replaces its list, and the other pigs should show what was
        // on offer when this one was picked.
        draws().luckyDraw(whileWaiting(onSuccess([self = keep(this), pig = Ref<UI_ZaPuMan_PuMan>(&pig),
                                                  rewards = draws().rwds()](const cs_activity_luckyDraw_rwd& won) {
            if (self && pig && self->node().activeInTree()) {
                self->start(self->ShowReward(won, rewards, pig));
                return;
            }
            // Without the page on the screen, as when another answer has let the player turn to another, there is
            // nothing to open; the prize is paid and shown all the same.
            RwdUtil::LootRwds(wonBundle(won), true, false);
        })));
    }

private:
    static std::string dateOf(uint32_t stamp) {
        return ps().tsToDateTime(stamp).format(StringUtil::ToLocal("ui_activite_time_format"));
    }

    static cs_rewards wonBundle(const cs_activity_luckyDraw_rwd& won) {
        cs_rewards bundle;
        bundle.resources.push_back({won.res_type, won.res_cnt});
        return bundle;
    }

    void onStart() override {
        const auto& start = draws().startTimer();
        const auto& end = draws().endTimer();
        // The dates are written once, at the start; a run without the timer leaves the text empty.
        start_->setPlainText(start ? dateOf(start->startTS()) : std::string());
        end_->setPlainText(end ? dateOf(end->endTS()) : std::string());
    }

    void onEnable() override {
        // ShowReward raises the mask and only Close lowers it otherwise, so a page enabled again
        // after an unfinished draw must not keep it. The refresh below also closes the pigs again.
        mask_->setActive(false);
        updateReward();
    }

    void update() override {
        const auto& end = draws().endTimer();
        endTimer_->setPlainText(end ? StringUtil::TimeDurHourStr(end->remain()) : std::string());
        timesTips_->setText(StringUtil::ToLocal("ui_activite_times_tips", draws().remainTimes()));
    }

    void updateReward() {
        // Without a price the icon and the amount keep what they last showed.
        if (const g_luckyDraw_consume* price = draws().nextLuckyDrawCons()) {
            needResType_->setSprite(resourceIcon(price->need_res_type));
            consume_->setText(std::to_string(price->need_res_cnt));
        }
        luckyDraw_rwd_list = draws().rwds();
        // Only the amounts are compared, whatever the resource, and equal amounts keep the order
        // of the state's list: 50, 10, 50 becomes 10, then the two 50s as they came.
        stableSort(luckyDraw_rwd_list, [](const cs_activity_luckyDraw_rwd& a, const cs_activity_luckyDraw_rwd& b) {
            return a.res_cnt < b.res_cnt;
        });
        for (size_t k = 0; k < luckyDraw_rwd_list.size(); ++k) {
            // Cells are reused and copied from the template only when the list outgrows them: with
            // 3 cells and 5 prizes, 0 to 2 are refilled and 3 and 4 are made. As k rises by one,
            // it meets the size exactly when the next cell is missing.
            if (k == rewardCells_.size()) rewardCells_.emplace_back(&copyOf(*rewardCell_, rewardShow_.get()));
            rewardCells_[k]->setActive(true);
            rewardCells_[k]->Init(luckyDraw_rwd_list[k]);
        }
        // Cells left from a longer list are hidden and kept for later: 5 cells and 3 prizes hide 3
        // and 4.
        for (size_t k = luckyDraw_rwd_list.size(); k < rewardCells_.size(); ++k) rewardCells_[k]->setActive(false);
        InitPigs();
    }

    void InitPigs() {
        // All pigs are hidden first and the ones needed shown again, so those beyond the list stay
        // inactive, which ShowReward relies on to pass them over.
        for (const auto& pig : puManList_) pig->setActive(false);
        for (size_t k = 0; k < luckyDraw_rwd_list.size(); ++k) {
            if (k == puManList_.size()) {
                UI_ZaPuMan_PuMan& pig = copyOf(*pigTemplate_, pigList_.get());
                pig.node().setName("pig_" + std::to_string(k));
                pig.setPage(*this);
                puManList_.emplace_back(&pig);
            }
            puManList_[k]->setActive(true);
            puManList_[k]->ShowReward(nullptr, false);
        }
    }

    // The arguments are taken by value because the routine goes on after its caller has returned;
    // references to the answer or to the captured list could dangle after the first co_await.
    Routine ShowReward(cs_activity_luckyDraw_rwd won, std::vector<cs_activity_luckyDraw_rwd> rewards,
                       Ref<UI_ZaPuMan_PuMan> picked) {
        mask_->setActive(true);
        // The animation is started a frame before the prize is shown, as showing it switches the
        // pig's node off.
        picked->ShowAnimation().play(kBreak);
        co_await nextFrame();
        picked->ShowReward(&won, true);
        co_await seconds(1);
        std::vector<cs_activity_luckyDraw_rwd> rest = shuffled(rewards);
        // The won prize is taken out by its id, so it does not appear a second time under another
        // pig; entries sharing that id all go.
        std::erase_if(rest, [&](const cs_activity_luckyDraw_rwd& prize) { return prize.id == won.id; });
        size_t next = 0;
        for (const auto& pig : puManList_) {
            // The picked pig already shows its prize, and inactive ones belong to an earlier,
            // longer list. With 6 prizes of distinct ids and one won, 5 are left for the 5 other
            // pigs; should fewer be left, the last pigs stay closed.
            if (pig == picked || !pig->node().activeSelf()) continue;
            if (next < rest.size()) pig->ShowReward(&rest[next++], true);
        }
        co_await seconds(1);
        // Close is handed over as a callback, so the mask and the opened pigs stay until it is
        // called; the page may be gone by then, hence the test.
        RwdUtil::LootRwds(wonBundle(won), true, false, [self = keep(this)] {
            if (self) self->Close();
        });
    }

    void Close() {
        mask_->setActive(false);
        // Reads the state afresh, so the price shown is that of the draw after this one, and
        // closes every pig.
        updateReward();
    }

    Ref<UIText> start_, end_, endTimer_, consume_, timesTips_;
    Ref<Image> needResType_;
    Ref<UI_ZaPuMan_Reward> rewardCell_;
    Ref<Node> rewardShow_, pigList_, mask_;
    Ref<UI_ZaPuMan_PuMan> pigTemplate_;
    // The sorted copy of the state's prizes; its size sets how many cells and pigs are active.
    std::vector<cs_activity_luckyDraw_rwd> luckyDraw_rwd_list;
    std::vector<Ref<UI_ZaPuMan_Reward>> rewardCells_;
    std::vector<Ref<UI_ZaPuMan_PuMan>> puManList_;
};
LEGIONS_COMPONENT(UI_Activite_ZaPuMan);

// Defined after the page's class because it calls OpenPuMan, which needs the complete type. The
// check is made here to choose the message for each refusal, and luckyDraw makes it again before
// it sends.
void UI_ZaPuMan_PuMan::OnClick() {
    ActivityLuckyDrawState& state = draws();
    switch (state.CanDarw()) {
        case Error::None:
            if (page_) page_->OpenPuMan(*this);
            return;
        case Error::NotStart: return UIDlgMgr::showMessage("ui_activity_is_notstart");
        case Error::IsEnd: return UIDlgMgr::showMessage("ui_activity_is_end");
        case Error::NotEnoughTimes: return UIDlgMgr::showMessage("ui_activity_is_notenoughtimes");
        case Error::NotEnoughResource:
            if (const g_luckyDraw_consume* price = state.nextLuckyDrawCons())
                UITools::NotEnoughTipsRes(price->need_res_type);
            return;
        // CanDarw returns neither ActivityInvalid nor Error, so this is reached only if it gains a
        // result without a case above.
        default: logError("the lucky draw cannot tell this check's result");
    }
}

}  // namespace
}  // namespace legions
