// The salary's page of the benefits: today's draws against those allowed, the price and money of the next, a draw of
// one or of five, the boxes that today's draws open, the day's draws in detail and the rules.
#include "activities/events/salary/salary.h"
#include "activities/hub/hub_page.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "modes/trace/trace_sources.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/daily_counters.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/dlg_type_with_ignore.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/popups/ui_rule.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/fading.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const HubPage page(Hub::benefit, E_g_activity_type::salary, "UI_SalaryActivity");
const TraceRoute trace(E_g_trace_target::activity_salary,
                       [] { HubPage::open(Hub::benefit, E_g_activity_type::salary); });

Salary& salary() {
    return PlayerState::current().feature<Salary>();
}

/// In the colours that the page shows a count of draws in.
std::string inColour(std::string_view colour, uint32_t value) {
    // Wraps the number in a rich text colour tag; the caller gives the colour as a hex code with
    // its leading sign.
    return "<color=" + std::string(colour) + ">" + std::to_string(value) + "</color>";
}

// Declared ahead because the boxes and the page use each other. The bodies of BoxItem that call
// into the page stand after its definition for the same reason.
class UI_SalaryActivity;

/// A salary box: closed, open to claim, or claimed today; a tap shows what it holds.
class BoxItem final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("BoxIcon", boxIcon_);
        f.field("NeedTimes", needTimes_);
        f.field("times", times_);
        f.field("baoxiang_effect1", effect_);
        f.field("baiguang_effect1", light_);
        f.method("GetRwd", &BoxItem::GetRwd);
    }

    // Must come before the other calls: ShowBox and spriteName read the row and the state that it
    // sets.
    void Init(const g_salary_box& row, UI_SalaryActivity& page);
    void ShowBox();
    const g_salary_box& row() const { return *row_; }
    /// The picture of the box as it stands now: closed, open to claim, or claimed.
    const std::string& spriteName() const;

private:
    void GetRwd();

    Ref<Image> boxIcon_;
    Ref<UIText> needTimes_, times_;
    Ref<Node> effect_, light_;
    Ref<UI_SalaryActivity> page_;
    const g_salary_box* row_ = nullptr;
    std::shared_ptr<SalaryBoxState> bs_;
};

// The page draws itself in two ways. Boxes, the money total and the detail lines are made anew by
// build, at the start, after a draw and when the daily counters tell of a change. Counts, prices
// and buttons are set by refreshCounts on each update. A draw runs from GetDailySalary through
// send to drawn, which rebuilds the page and then lets the money fly.
class UI_SalaryActivity final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("GoldLine", goldLine_);
        f.field("Box", box_);
        f.field("BoxList", boxList_);
        f.field("SalaryTimes", salaryTimes_);
        f.field("SalaryMoney", salaryMoney_);
        f.field("GetSalary", getSalary_);
        f.field("GetFiveSalary", getFiveSalary_);
        f.field("needRes", needRes_);
        f.field("FiveRes", fiveRes_);
        f.field("RewardNum", rewardNum_);
        f.field("RulesArea", rulesArea_);
        f.field("DetailArea", detailArea_);
        f.field("detail", detail_);
        f.field("DetailInfo", detailInfo_);
        f.field("RulesPne", rulesPne_);
        f.field("Res_Text", resText_);
        f.field("Baoji", baoji_);
        f.field("ParticleSystem", particleSystem_);
        f.field("Pay", pay_);
        f.field("Getrewards", getrewards_);
        f.field("Free", free_);
        f.field("BoxShow", boxShow_);
        f.field("TittleBox", tittleBox_);
        f.field("ItemList", itemList_);
        f.field("ItemCell", itemCell_);
        f.field("NeedTime", needTime_);
        f.field("BoxRwdBtn", boxRwdBtn_);
        f.method("Detail", &UI_SalaryActivity::Detail);
        f.method("Rules", &UI_SalaryActivity::Rules);
        f.method("close", &UI_SalaryActivity::close);
        f.method("OnGetSalary", &UI_SalaryActivity::OnGetSalary);
        f.method("OnGetFiveSalary", &UI_SalaryActivity::OnGetFiveSalary);
        f.method("OnBoxRwd", &UI_SalaryActivity::OnBoxRwd);
        f.method("CloseBox", &UI_SalaryActivity::CloseBox);
    }

    /// The box's popup: its rewards, the draws it needs and, once they are made, its claim.
    void ShowBoxRwd(BoxItem& box) {
        // Remembered for OnBoxRwd, which claims the box last shown here.
        shownBox_ = &box;
        fillCells(*itemList_, *itemCell_, RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(box.row().reward_id), true, true),
                  [](UIItem& item, const ListingRwd& reward) { item.InitByReward(reward); });
        needTime_->setText(box.row().need_times);
        tittleBox_->setSprite(Sprite::named(box.spriteName()));
        boxRwdBtn_->ChangeState(canClaim(box.row()));
        boxShow_->setActive(true);
    }

    // Looks only at the day's count and the claim; whether the function is open is checked when
    // the claim is sent. The box's picture, its effects, the popup's button and the claim all go
    // by this one answer, so they agree.
    static bool canClaim(const g_salary_box& row) {
        return salary().salaryTimes() >= row.need_times && !salary().salaryBoxes().at(row.id)->isGet();
    }

private:
    void onStart() override {
        // Read before build, because refreshCounts compares the player's VIP level with it to show
        // the button for five draws.
        vip_ = TableUtil::GetGlobalVarInt(E_g_global_var::salary_many_times_need);
        build();
        // A change of the day's counters can open boxes or empty the list of draws, so everything
        // is rebuilt and not just the counts.
        ps().feature<DailyCounters>().EventUpdateDailyAppointed.subscribe(this, &UI_SalaryActivity::build);
    }

    // Run on each update, so a new level or VIP level shows in prices and limits without an event
    // of its own.
    void update() override { refreshCounts(); }

    // Safe to repeat, as each list is cleared before it is filled.
    void build() {
        clearCells(*boxList_, box_->node());
        for (const g_salary_box& row : g_salary_box_k) {
            BoxItem& box = addCell(*boxList_, *box_);
            box.Init(row, *this);
            placeAlongTheBar(box.node(), row.need_times);
        }
        rewardNum_->setText(inColour("#ffcc00", salary().totalSalaryMoney()));
        refreshCounts();
        buildDetail();
    }

    /// The point of the bar that the box's draws fill to falls inside the box, which stays inside the list.
    void placeAlongTheBar(Node& box, uint32_t needTimes) const {
        // With a goal of 10, a box for 5 draws gets share 0.5 and sits in the middle. A goal of 0
        // would mean dividing by zero, so the box is then centred.
        const uint32_t goal = boxGoal();
        const float share = goal == 0 ? 0.5f : std::min(1.0f, static_cast<float>(needTimes) / static_cast<float>(goal));
        UiRect& rect = UiRect::of(box);
        RectPlacement placement = rect.placement();
        placement.at = Vec2(share, 0.5f);
        // The pivot moves with the anchor. At share 1 the box's right edge meets the end of the
        // bar, and at a small share nearly all of the box lies to the right of its point, so it
        // does not stick out at either end.
        placement.pivot = Vec2(share, 0.5f);
        rect.setPlacement(placement);
    }

    // The most draws that any box needs, which is the full length of the bar; 0 when there are no
    // boxes.
    static uint32_t boxGoal() {
        uint32_t goal = 0;
        for (const g_salary_box& row : g_salary_box_k) goal = std::max(goal, row.need_times);
        return goal;
    }

    void buildDetail() {
        clearCells(*detail_, detailInfo_->node());
        // Runs over today's count, not over the list, which may still hold draws of an earlier
        // day.
        for (uint8_t k = 1; k <= salary().salaryTimes(); ++k) {
            const auto draw = salary().drawOfToday(k);
            const g_salary_level* row = salary().priceRow(k);
            // A line needs both the draw, for its money, and the row, for its price. Where either
            // is lacking, the number is left out and the next one still shows.
            if (!draw || !row) continue;
            UIText& line = addCell(*detail_, *detailInfo_);
            line.format(draw->isDouble() ? "ui_salaryactivity_detail_atime_lucky" : "ui_salaryactivity_detail_atime", k,
                        row->need_res_value, draw->rewardMoney());
        }
    }

    /// Five draws cost what the server takes for them: each row's price in its own currency, one figure a currency,
    /// where draws beyond the table's last repeat its price. A figure past what 32 bits hold shows as their most.
    void showFivePrice() {
        // The figure placed in the page is both the first one shown and the template for the
        // others, so the copies go into its parent.
        Node& row = *fiveRes_->node().parent();
        clearCells(row, fiveRes_->node());
        const OrderedMap<E_g_res_type, uint64_t> prices = salary().priceOfNext(5);
        // The totals have 64 bits but a figure takes 32. A plain cast would wrap 4294967297 to 1,
        // while this shows 4294967295.
        const auto shown = [](uint64_t total) { return static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX)); };
        // Without any price, as for a level without rows, the first figure is hidden as well.
        fiveRes_->node().setActive(!prices.empty());
        for (auto price = prices.begin(); price != prices.end(); ++price) {
            // The first currency uses the placed figure itself and each further one a copy, so two
            // currencies make one copy.
            UI_ComRes& figure = price == prices.begin() ? *fiveRes_ : addCell(row, *fiveRes_);
            figure.InitByRes(price->first, shown(price->second));
        }
        // Keeps the part of the five draws' price that is in the currency of the very next draw,
        // or 0 without one. GetDailySalary passes this amount on when the player cannot pay.
        const g_salary_level* next = salary().priceRow(salary().salaryTimes() + 1);
        const auto nextPrice = next ? prices.find(E_g_res_type{next->need_res_type}) : prices.end();
        value_ = nextPrice == prices.end() ? 0 : shown(nextPrice->second);
    }

    void refreshCounts() {
        const uint32_t done = salary().salaryTimes();
        const uint32_t most = salary().maxsalaryTimes();
        const uint32_t goal = boxGoal();
        showFivePrice();
        // With 3 draws made and a goal of 10 the bar is filled to 0.3. Draws beyond the goal leave
        // it full, and a goal of 0 leaves it empty instead of dividing by zero.
        goldLine_->setFillAmount(goal == 0 ? 0.0f
                                           : std::min(1.0f, static_cast<float>(done) / static_cast<float>(goal)));
        // Shows the draws left, not those made: 3 made of 10 reads 7/10 in the first colour, and
        // 10 of 10 reads 0/10 in the second. The test before the subtraction matters because the
        // numbers are unsigned: with more made than allowed, the difference would wrap to a huge
        // number.
        salaryTimes_->setText(fmt::format("[<color={0}>{1}</color>/{2}]", done < most ? "#226601" : "#cc3335",
                                          most > done ? most - done : 0, most));
        // There is a next row even past the table's last, which then repeats. It is null only for
        // a level without rows, and then the draw buttons and the rules panel are hidden.
        const g_salary_level* next = salary().priceRow(done + 1);
        getSalary_->node().setActive(next != nullptr);
        rulesPne_->setActive(next != nullptr);
        getFiveSalary_->node().setActive(next != nullptr && ps().vip() >= vip_);
        if (next) {
            salaryMoney_->InitByRes(E_g_res_type::money, next->reward_money);
            // Holds the price of the next draw in whatever currency its row names. Without a next
            // row, it keeps its last value.
            real_diamond_ = next->need_res_value;
            needRes_->InitByRes(next->need_res_type, real_diamond_);
        }
        // The single draw is greyed only when the next one has a price and none are left.
        getSalary_->ChangeState(real_diamond_ == 0 || done < most);
        // Greyed, it still tells how many are left when tapped.
        getFiveSalary_->ChangeState(done < most);
        // A price of 0 swaps the labels for paying with the one for a free draw, so the two kinds
        // are never shown together.
        pay_->setActive(real_diamond_ != 0);
        getrewards_->setActive(real_diamond_ != 0);
        free_->setActive(real_diamond_ == 0);
    }

    void OnGetSalary() { GetDailySalary(1); }
    void OnGetFiveSalary() { GetDailySalary(5); }

    void GetDailySalary(uint8_t times) {
        // Taken for its currency, which the payment step needs when the player is short.
        const g_salary_level* row = salary().priceRow(salary().salaryTimes() + 1);
        // Real diamonds are left out of this check on purpose of the branch below: a shortage then
        // leads to the question about paying with them. GetSalaryRwd checks once more with them
        // allowed.
        switch (salary().check_GetSalaryRwd(times, false)) {
            case salary_is_ok::no_enough_vip: return UIDlgMgr::showMessage("ui_salaryactivity_fiveopen");
            case salary_is_ok::no_enough_time: return tellDrawsLeft();
            // Comes only from asking for 0 draws, which neither button does.
            case salary_is_ok::no: return logWarning("salary draw of none");
            case salary_is_ok::no_enough_resource:
                if (!row) return;
                // The draw is sent from the callback and not here. One draw passes the next price
                // and five pass the sum kept by showFivePrice, so refreshCounts must have set
                // both.
                return UITools::TryCostByDiamondReal(
                    [self = keep(this), times] {
                        if (self) self->send(times);
                    },
                    DlgTypeWithIgnore::fenglu_diamondReal, E_g_res_type{row->need_res_type},
                    times == 1 ? real_diamond_ : value_);
            case salary_is_ok::ok:
            // A closed function is sent on as well: GetSalaryRwd refuses it at once, without a
            // request, and answers with its words.
            case salary_is_ok::FunctionNotOpen: break;
        }
        send(times);
    }

    /// Fewer draws are left than those asked, and it says how many: some may be, when five are asked.
    static void tellDrawsLeft() {
        // With 8 made and 10 allowed it tells 2. The test before the subtraction keeps the
        // unsigned difference from wrapping when more were made than are now allowed.
        const uint32_t done = salary().salaryTimes();
        const uint32_t most = salary().maxsalaryTimes();
        UIDlgMgr::showMessage("ui_BattleCell_SweepMax_Error", true, {most > done ? most - done : 0});
    }

    void send(uint8_t times) {
        // The answer's rewards are not used here; drawn and fly read the new draws from the salary
        // state. The page may have closed meanwhile, hence the test of self.
        salary().GetSalaryRwd(whileWaiting(onSuccess([self = keep(this), times] {
                                  if (self) self->drawn(times);
                              })),
                              times);
    }

    void drawn(uint8_t times) {
        UISoundMgr::Play(UISoundMgr::PlayType::UniqueSound, "ui_salary_money");
        // What is left of the last draw goes first, so a quick second draw does not mix with it:
        // its delayed steps, its flying texts, the mark of a doubled draw and the burst.
        killTweens(*this);
        // A text that finished its flight has destroyed itself already, so each reference is
        // tested.
        for (Ref<Node>& text : flying_)
            if (text) text->destroy();
        flying_.clear();
        baoji_->setActive(false);
        if (PSystem_) PSystem_->destroy();
        PSystem_ = &particleSystem_->copy(&node());
        PSystem_->setActive(true);
        // Comes before the flight, so the total and the detail lines already include the new draws
        // while their money is still moving.
        build();
        fly(times);
    }

    /// The money of the draws just made flies up, one after another; a doubled one stops the rest.
    void fly(uint8_t times) {
        const uint32_t last = salary().salaryTimes();
        // Five draws that bring the count to 8 start at 4 and fly 4, 5, 6, 7 and 8. A single draw,
        // or a count below 5, flies only the last; the condition also keeps the unsigned
        // subtraction from wrapping.
        const uint32_t first = times == 1 || last < 5 ? last : last - 4;
        float at = 0;
        for (uint32_t k = first, slot = 0; k <= last && k > 0; ++k, ++slot) {
            const auto draw = salary().drawOfToday(static_cast<uint8_t>(k));
            // A draw that is not in the list takes no time, but its slot number is still used up.
            if (!draw) continue;
            // Five draws start at 0.2, 0.4, 0.6, 0.8 and 1.0 seconds, and a single one starts at
            // once.
            if (times != 1) at += 0.2f;
            // The shared pointer is captured too, so the draw's record lives until its delayed
            // step runs.
            callLater(*this, at, [self = keep(this), draw, slot] {
                if (self) self->flyMoney(*draw, slot);
            });
            if (draw->isDouble()) {
                callLater(*this, at, [self = keep(this)] {
                    if (self) self->baoji_->setActive(true);
                });
                // The money of later draws does not fly, but it is already in the total that build
                // has set.
                break;
            }
        }
    }

    void flyMoney(const SalaryState& draw, uint32_t slot) {
        UIText& text = addCell(node(), *resText_);
        text.format(Localization::findLocText("ui_salaryactivity_moenycount"), draw.rewardMoney());
        Node& moving = text.node();
        moving.setName("fly_" + std::to_string(slot));
        const Vec3 start = moving.localPosition();
        flying_.emplace_back(&moving);
        // A fade of no length hides the text at once, so that the sequence can fade it in.
        fadeTo(moving, 0, 0);
        // Takes one second: up 20 in 0.4 while fading in, still for 0.2, then on to 30 in 0.4
        // while fading out. Both ends are counted from the start position, so the second rise is
        // only 10.
        Sequence(moving)
            .append(tweenLocalPosition(moving, start + Vec3(0, 20, 0), 0.4f))
            .join(fadeTo(moving, 1, 0.2f))
            .appendInterval(0.2f)
            .append(tweenLocalPosition(moving, start + Vec3(0, 30, 0), 0.4f))
            .join(fadeTo(moving, 0, 0.2f))
            .appendCallback([self = keep(this), ref = Ref<Node>(&moving)] {
                if (ref) ref->destroy();
                // Of several texts, the first to finish takes the burst away; the tests let the
                // later ones find it gone.
                if (self && self->PSystem_) self->PSystem_->destroy();
            });
    }

    void Detail() { detailArea_->setActive(true); }

    void Rules() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_salaryactivity_rules_title", "ui_salaryactivity_rules", true, false));
    }

    // Closes the rules and the detail alike, whichever is open.
    void close() {
        rulesArea_->setActive(false);
        detailArea_->setActive(false);
    }

    void CloseBox() { boxShow_->setActive(false); }

    void OnBoxRwd() {
        if (!shownBox_) return;
        // Made from the table's row, so it knows of no claim: its own check covers only the count
        // and the function. The line after it therefore asks canClaim, which reads the real state,
        // and stops a box that is already claimed.
        const SalaryBoxState fresh(ps(), shownBox_->row());
        if (!canClaim(shownBox_->row())) return;
        boxShow_->setActive(false);
        fresh.GetBoxRwd(
            whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); })));
    }

    Ref<Image> goldLine_, tittleBox_;
    Ref<BoxItem> box_;
    Ref<Node> boxList_, rulesArea_, detailArea_, detail_, rulesPne_, baoji_, pay_, getrewards_, free_, boxShow_,
        itemList_;
    Ref<UIText> salaryTimes_, rewardNum_, detailInfo_, resText_, needTime_;
    Ref<UI_ComRes> salaryMoney_, needRes_, fiveRes_;
    Ref<UIComButton> getSalary_, getFiveSalary_, boxRwdBtn_;
    /// The burst of a draw, copied anew for each and gone when its money has flown.
    Ref<Node> particleSystem_, PSystem_;
    Ref<UIItem> itemCell_;
    Ref<BoxItem> shownBox_;
    std::vector<Ref<Node>> flying_;
    // The VIP level from which several draws at once are offered.
    int32_t vip_ = 0;
    uint32_t real_diamond_ = 0;
    // Holds at most what 32 bits can, as showFivePrice caps it.
    uint32_t value_ = 0;
};

void BoxItem::Init(const g_salary_box& row, UI_SalaryActivity& page) {
    row_ = &row;
    page_ = &page;
    node().setName("box_" + std::to_string(row.id));
    bs_ = salary().salaryBoxes().at(row.id);
    // A push for this box redraws it alone, without building the page again.
    bs_->eventUpdate.subscribe(this, [this](const SalaryBoxState&) { ShowBox(); });
    ShowBox();
}

const std::string& BoxItem::spriteName() const {
    // Tested first, because a claimed box still has its draws made and would otherwise have to be
    // told apart from an open one by the count.
    if (bs_->isGet()) return row_->already_get_box;
    return UI_SalaryActivity::canClaim(*row_) ? row_->can_get_box : row_->close_box;
}

void BoxItem::ShowBox() {
    // Picture and effects follow the same answer: the glow shows only on a box that can be claimed
    // now.
    const bool claimable = UI_SalaryActivity::canClaim(*row_);
    boxIcon_->setSprite(Sprite::named(spriteName()));
    effect_->setActive(claimable);
    light_->setActive(claimable);
    needTimes_->setText(inColour("#000000", row_->need_times));
    times_->setText("<color=#000000>" + StringUtil::ToLocal("ui_salaryactivity_time") + "</color>");
}

void BoxItem::GetRwd() {
    if (page_) page_->ShowBoxRwd(*this);
}

LEGIONS_COMPONENT(BoxItem);
LEGIONS_COMPONENT(UI_SalaryActivity);

}  // namespace
}  // namespace legions
