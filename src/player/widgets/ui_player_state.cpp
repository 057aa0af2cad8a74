/*
 * Builds a row of counters from a list of entries. Entries gather in `entries_`, from the
 * template's lists in `onCreate` or from the add methods, and `Show` turns them into cells through
 * `fillCell`. There the type held in the entry's variant picks the `addAction` overload, and an
 * empty action means no add button. Each cell is named after its enumerator, which is how
 * `ShowCount` finds it later.
 */
#include "player/widgets/ui_player_state.h"

#include "player/energy/energy_buy_data.h"
#include "player/energy/energy_state.h"
#include "player/functions/func_util.h"
#include "player/items/item_hooks.h"
#include "player/widgets/ui_com_res.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Action = std::function<void()>;

// Where each kind of counter leads; empty for nowhere.

Action addAction(E_g_res_type type) {
    switch (type) {
        case E_g_res_type::money:
        case E_g_res_type::diamond:
            // Tested while the cell is filled, so with no handler the button is hidden and not
            // left dead.
            if (!openMallOn.filled()) return {};
            return [] { openMallOn(E_g_mall_type::diamond_real); };
        case E_g_res_type::diamond_real: return [] { FuncUtil::OpenWindowByFunctionType(E_g_function::pay); };
        case E_g_res_type::recruit_coin:
            return [type] { ItemHooks::openSourceTrace(E_g_trace_type::resource, idOf(type)); };
        default: return {};
    }
}

Action addAction(E_g_energy_type type) {
    return [type] {
        const EnergyState& pool = PlayerState::current().feature<EnergyManager>().Energys(type);
        // The pool is looked at on each click, not when the button is made, so the answer fits the
        // energy of that moment. `jueZhan` skips the test and can be bought even at its cap.
        if (type != E_g_energy_type::jueZhan && pool.isAtCap())
            return UIDlgMgr::showMessage("ui_energy_aleadyfull_" + enumName(type));
        openEnergyBuy(type);
    };
}

/// The maze's entries, bought in the purchase window while the day's free entries are not all there.
Action addAction(NumberType type) {
    if (!buyMazeTries.filled()) return {};
    return [type] {
        if (mazeTriesLeft() >= TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_times))
            return UIDlgMgr::showMessage("ui_energy_aleadyfull_" + enumName(type));
        UIWindowMgr::open("UI_EnergyBuy", NumberDate{});
    };
}

void fillCell(Node& cell, const Resources_OneInfo& entry) {
    std::visit(
        [&](auto type) {
            // When `isShowAdd` is false no action is made at all, which hides the button below.
            const Action action = entry.isShowAdd ? addAction(type) : Action();
            cell.setName(enumName(type));
            // Only resources can be shown without following the purse; the constant condition
            // keeps `InitByResTypeOnly` from being compiled for the other types.
            if constexpr (std::is_same_v<decltype(type), E_g_res_type>) {
                if (!entry.follows) {
                    cell.findDown<UI_ComRes>()->InitByResTypeOnly(type);
                    cell.child("add").setActive(false);
                    return;
                }
            }
            cell.findDown<UI_ComRes>()->InitByMySelf(type);
            cell.child("add").setActive(action != nullptr);
            if (action) UIUtil::EventPointerClick(cell.child("add"), action);
        },
        entry.type);
}

}  // namespace

LEGIONS_COMPONENT(UI_PlayerState);

void UI_PlayerState::describe(Fields& f) {
    f.field("counter", cell_);
    f.field("shows", shows_);
    f.field("showsEnergy", showsEnergy_);
    f.field("adds", adds_);
}

void UI_PlayerState::onCreate() {
    for (const E_g_energy_type type : showsEnergy_) Add(type, adds_);
    // A button from the template's list goes to `diamond_real` alone, whereas each energy counter
    // takes `adds_` as it stands.
    for (const E_g_res_type type : shows_) Add(type, adds_ && type == E_g_res_type::diamond_real);
    // With nothing listed in the template the row is left for the owner to fill and show.
    if (!entries_.empty()) Show();
}

bool UI_PlayerState::has(E_g_res_type type) const {
    // The value is wrapped in the variant so that the kind is compared too: an energy type with
    // the same number as the resource does not match.
    return std::ranges::any_of(
        entries_, [type](const Resources_OneInfo& entry) { return entry.type == decltype(entry.type)(type); });
}

void UI_PlayerState::Add(E_g_res_type type, bool isShowBtnAdd) {
    if (!has(type)) entries_.push_back({type, isShowBtnAdd && type != E_g_res_type::money});
}

void UI_PlayerState::AddCounted(E_g_res_type type) {
    if (!has(type)) entries_.push_back({.type = type, .isShowAdd = false, .follows = false});
}

// Works on the cells, so `Show` must have run first; the count goes to the cell only and is not
// kept in `entries_`.
void UI_PlayerState::ShowCount(E_g_res_type type, uint32_t count) {
    for (Node* cell : node().children()) {
        if (cell->name() == enumName(type) && cell->activeSelf()) cell->findDown<UI_ComRes>()->InitByRes(type, count);
    }
}

void UI_PlayerState::AddToFirst(E_g_res_type type, bool isShowBtnAdd) {
    if (!has(type)) entries_.insert(entries_.begin(), {type, isShowBtnAdd});
}

void UI_PlayerState::Show() {
    fillCells(node(), *cell_, entries_, fillCell);
}

}  // namespace legions
