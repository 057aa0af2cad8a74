// The page of the lasting activities that regains what the previous game day would have given: a cell a kind, each
// with its missed rewards and the two ways to buy them back.

#include "base/containers/sort.h"
#include "base/text/enum_names.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "modes/regain/regain_hints.h"
#include "modes/regain/reward_regain.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "tasks/resident/resident_page.h"
#include "tasks/routine/routine_hint.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

using Kind = E_g_find_resource;
using Way = cs_find_resource_type;
using Energy = EnergyFindResource::Energy_can_find;
using Trial = TrialRecord::can_get;

// Constructing this object registers the page. No condition is passed, so the page has its tab at
// every opening.
const ResidentPage page(E_g_activity_type::reward_regain, "UI_Routine_RewardRegain");
const RoutineHint::Child<Reward_ReGain> hint(RoutineHint::Entry::reward);

// The kinds that can have a cell. Energy and pata have state of their own; the other three go
// through the default branches below, which read a trial record.
constexpr Kind kinds[] = {Kind::energy, Kind::pata, Kind::exp, Kind::money, Kind::hero};

RewardRegain& regain() {
    return RewardRegain::current();
}

// Gives the record for a kind other than energy and pata. It may be null, so callers test it
// before use.
TrialRecord* trialOf(Kind kind) {
    return regain().trials().record(TrialFindResoure::trail_type(kind));
}

/// Open to the player: energy always, the others by the unlock of their function.
bool isOpen(Kind kind) {
    if (kind == Kind::energy) return true;
    // The kind's number doubles as the key of the function's unlock row. A kind without a row is
    // open; otherwise both conditions must hold, so a row asking for level 20 and vip 1 still
    // shuts out a player of level 30 with vip 0.
    const g_function_unlock* unlock = g_function_unlock_k.find(static_cast<uint8_t>(kind));
    const PlayerState& player = PlayerState::current();
    return !unlock || (player.level() >= unlock->unlock_player_level && player.vip() >= unlock->unlock_vip);
}

// Decides whether build makes a cell. For pata and the trials, what has already been regained
// counts too, so its cell stays on the page with its buttons off instead of vanishing. A trial
// without a record, or with nothing to get, has no cell.
bool hasSomethingToShow(Kind kind) {
    switch (kind) {
        case Kind::energy: return !regain().energy().isNewRole() && regain().energy().energyFindNum() >= 1;
        case Kind::pata: return regain().climb().is_found() || regain().climb().is_can_find();
        default: {
            const TrialRecord* record = trialOf(kind);
            return record && (record->Is_get() == Trial::already_get || record->Is_get() == Trial::ok);
        }
    }
}

class UI_Routine_RewardRagain_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_title", title_);
        f.field("m_rewardList", rewardList_);
        f.field("m_normalBtn", normalBtn_);
        f.field("m_perfectBtn", perfectBtn_);
        f.field("m_normalbtn_cost", normalCost_);
        f.field("m_perfectbtn_cost", perfectCost_);
        f.field("m_normalbtn_title", normalTitle_);
        f.field("m_perfectbtn_title", perfectTitle_);
        f.field("ItemCell", itemCell_);
        f.method("OnNormal", &UI_Routine_RewardRagain_Cell::OnNormal);
        f.method("OnPerfect", &UI_Routine_RewardRagain_Cell::OnPerfect);
    }

    // The kind and its table row must be set before the rest: missed reads the kind, and
    // showButtons reaches the costs through findTable_, which is null until then. The callback is
    // run after each successful regain.
    void Init(Kind kind, std::function<void()> update) {
        kind_ = kind;
        update_ = std::move(update);
        findTable_ = &g_find_resource_k.at(kind);
        title_->setText(kind == Kind::energy ? StringUtil::ToLocal(g_activity_type_k.at(E_g_activity_type::energy).name)
                                             : StringUtil::ToLocal(StringUtil::FuncName(static_cast<uint8_t>(kind))));
        fillCells(*rewardList_, *itemCell_, RwdUtil::ToListingRwd(RwdUtil::Combine(missed()), true, true),
                  [](UIItem& item, const ListingRwd& reward) { item.InitByReward(reward); });
        showButtons();
    }

    Kind kind() const { return kind_; }

    bool isCanGet() const { return regain().canRegain(kind_); }

    // Used by sort to put finished kinds last. A missing record counts as finished, though build
    // makes no cell without one.
    bool IsGot() const {
        switch (kind_) {
            case Kind::energy: return regain().energy().Is_Energy_can_find() == Energy::IsFound;
            case Kind::pata: return regain().climb().is_found();
            default: {
                const TrialRecord* record = trialOf(kind_);
                return !record || record->Is_get() == Trial::already_get;
            }
        }
    }

private:
    // What the missed rewards come to, for display only; the rewards handed out are those in the
    // answer. A trial whose record is missing gives an empty bundle.
    cs_rewards missed() const {
        switch (kind_) {
            case Kind::energy: return regain().energy().FindAllResource();
            case Kind::pata: return regain().climb().find_resource();
            default: return trialOf(kind_) ? trialOf(kind_)->find_resuce() : cs_rewards{};
        }
    }

    /// How many times the way's cost is paid: a giveaway missed, or an attempt not used.
    uint32_t times() const {
        // Pata is regained as a whole and so is paid once. A missing trial record gives 0, which
        // also makes the cost 0.
        switch (kind_) {
            case Kind::energy: return regain().energy().energyFindNum();
            case Kind::pata: return 1;
            default: return trialOf(kind_) ? trialOf(kind_)->times() : 0;
        }
    }

    E_g_res_type costType(Way way) const {
        return E_g_res_type(way == Way::common ? findTable_->common_consume_type : findTable_->perfect_consume_type);
    }
    // The table holds the price of one time: a price of 20 with 3 times comes to 60. The cost
    // shown, the check of the player's purse and the offer to pay otherwise all come from here, so
    // they agree.
    uint32_t cost(Way way) const {
        return (way == Way::common ? findTable_->common_consume_number : findTable_->perfect_consume_number) * times();
    }

    // Reads the state afresh, so it is called both when the cell is filled and after each answer.
    // The costs are set even when the buttons are off.
    void showButtons() {
        const bool can = isCanGet();
        // The titles translate their keys themselves.
        normalTitle_->setText(can ? "ui_routin_reward_regain_normalbtn_title" : "ui_routin_reward_regain_get");
        perfectTitle_->setText(can ? "ui_routin_reward_regain_perfectlbtn_title" : "ui_routin_reward_regain_get");
        normalBtn_->SetEnabled(can);
        perfectBtn_->SetEnabled(can);
        normalCost_->InitByRes(costType(Way::common), cost(Way::common));
        perfectCost_->InitByRes(costType(Way::perfect), cost(Way::perfect));
    }

    // Asked again at the press, because the buttons show the state as it was when they were last
    // drawn.
    bool nothingToRegain() const {
        switch (kind_) {
            case Kind::energy: {
                const Energy state = regain().energy().Is_Energy_can_find();
                return state == Energy::IsFound || state == Energy::NothingFind;
            }
            case Kind::pata: return !regain().climb().is_can_find();
            default: {
                const TrialRecord* record = trialOf(kind_);
                return !record || record->Is_get() == Trial::not_get || record->Is_get() == Trial::already_get;
            }
        }
    }

    // A shortage ends here with a message that names the resource; unlike the perfect way, this
    // one offers no other means of payment.
    void OnNormal() {
        if (!PlayerState::current().isEnoughResource(costType(Way::common), cost(Way::common))) {
            const g_res_type& resource = g_res_type_k.at(costType(Way::common));
            return UIDlgMgr::showMessage(
                StringUtil::ToLocal("ui_routin_reward_regain_notenough", StringUtil::ToLocal(resource.name)), false);
        }
        regainBy(Way::common);
    }

    void OnPerfect() {
        // The step may run later, once the player has dealt with the offer below, and the cell may
        // be gone by then; the wrapper drops the call in that case.
        const auto go = whileAlive(this, [this] { regainBy(Way::perfect); });
        if (PlayerState::current().isEnoughResource(costType(Way::perfect), cost(Way::perfect))) return go();
        // Energy and pata have a dialog type each, while all the trials share one.
        const DlgTypeWithIgnore asking = kind_ == Kind::energy ? DlgTypeWithIgnore::findresource_energy
                                         : kind_ == Kind::pata ? DlgTypeWithIgnore::findresource_pata
                                                               : DlgTypeWithIgnore::findresource_trial;
        UITools::TryCostByDiamondReal(go, asking, costType(Way::perfect), cost(Way::perfect));
    }

    // Both ways end here, after the cost has been dealt with. Each kind has its own request, but
    // the answers all come back to answered.
    void regainBy(Way way) {
        if (nothingToRegain()) return UIDlgMgr::showMessage("ui_routin_reward_regain_cantget");
        // The answer may arrive after the page has been rebuilt or closed, so it reaches the cell
        // only if that still exists.
        RegainDone done = [self = keep(this)](const Verdict& verdict, const cs_rewards& rewards) {
            if (self) self->answered(verdict, rewards);
        };
        switch (kind_) {
            // The waiting screen comes down with any answer, also when the window has gone.
            case Kind::energy: return regain().energy().requestFindResource(whileWaiting(std::move(done)), way);
            case Kind::pata: return regain().climb().requestFindResource(whileWaiting(std::move(done)), way);
            default:
                if (TrialRecord* record = trialOf(kind_)) record->request(way, std::move(done));
        }
    }

    // On success the callback re-sorts the page, which moves this cell behind those still to be
    // regained once its state says so. The buttons are read again after a refusal too, as the
    // state may have changed meanwhile.
    void answered(const Verdict& verdict, const cs_rewards& rewards) {
        if (allowed(verdict)) {
            RwdUtil::LootRwds(rewards);
            if (update_) update_();
        }
        showButtons();
    }

    Ref<UIText> title_, normalTitle_, perfectTitle_;
    Ref<Node> rewardList_;
    Ref<UIComButton> normalBtn_, perfectBtn_;
    Ref<UI_ComRes> normalCost_, perfectCost_;
    Ref<UIItem> itemCell_;
    Kind kind_ = Kind::energy;
    const g_find_resource* findTable_ = nullptr;
    // The page's sort, wrapped by build so that it does nothing once the page is gone.
    std::function<void()> update_;
};
LEGIONS_COMPONENT(UI_Routine_RewardRagain_Cell);

class UI_Routine_RewardRegain final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_rewardList", rewardList_);
        f.field("m_cell", cell_);
    }

private:
    void onEnable() override { build(); }

    // Makes the whole list anew, so it can run at each enabling and again after a reset. The
    // references are dropped together with the cells they point to, and sort then sees only the
    // new ones.
    void build() {
        clearCells(*rewardList_, cell_->node());
        reward_.clear();
        for (const Kind kind : kinds) {
            if (!isOpen(kind) || !hasSomethingToShow(kind)) continue;
            UI_Routine_RewardRagain_Cell& cell = addCell(*rewardList_, *cell_);
            cell.node().setName("regain_" + std::string(enumName(kind)));
            cell.Init(kind, whileAlive(this, [this] { sort(); }));
            reward_.emplace_back(&cell);
        }
        sort();
        if (!watching_) start(watchTheDay());
    }

    // Cells not yet regained come first, and within each part the kinds ascend: if the lowest of
    // three kinds has been regained, it stands behind the other two. It works on a copy, so
    // reward_ keeps the order of building.
    void sort() {
        std::vector<Ref<UI_Routine_RewardRagain_Cell>> cells = reward_;
        stableSort(cells, [](const auto& one, const auto& other) {
            if (one->IsGot() != other->IsGot()) return !one->IsGot();
            return one->kind() < other->kind();
        });
        // Places start at 1, so three cells take the sibling indices 1 to 3 and leave index 0
        // alone.
        for (size_t place = 0; place < cells.size(); ++place)
            cells[place]->node().setSiblingIndex(static_cast<int>(place) + 1);
    }

    /// A reset moment passed while the page is up builds it again.
    Routine watchTheDay() {
        while (true) {
            if (regain().trials().Reset_timer()) {
                watching_ = true;
                build();
                co_return;
            }
            co_await nextFrame();
        }
    }

    Ref<Node> rewardList_;
    Ref<UI_Routine_RewardRagain_Cell> cell_;
    std::vector<Ref<UI_Routine_RewardRagain_Cell>> reward_;
    bool watching_ = false;
};
LEGIONS_COMPONENT(UI_Routine_RewardRegain);

}  // namespace
}  // namespace legions
