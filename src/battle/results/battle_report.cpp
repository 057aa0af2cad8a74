/*
 * Keeps a list of the living `BattleReportKind` objects, which enter and leave it by themselves,
 * and finds the report of a battle type in it.
 */
#include "battle/results/battle_report.h"

#include <algorithm>
#include <vector>

namespace legions {
namespace {

// Built on first use, so static kinds in other files can register in whatever order they are
// initialized.
std::vector<const BattleReportKind*>& reports() {
    static std::vector<const BattleReportKind*> all;
    return all;
}

const BattleReportKind editor(E_g_battle_type::battleED, {.showsStars = true});

}  // namespace

const BattleReport& BattleReport::of(E_g_battle_type type) {
    static const BattleReport unreported;
    for (const BattleReportKind* kind : reports()) {
        if (kind->type_ == type) return kind->report_;
    }
    return unreported;
}

bool BattleReport::has(E_g_battle_type type) {
    return std::ranges::any_of(reports(), [type](const BattleReportKind* kind) { return kind->type_ == type; });
}

BattleReportKind::BattleReportKind(E_g_battle_type type, BattleReport report)
    : type_(type), report_(std::move(report)) {
    // Goes to the front, so `of` meets the latest kind first.
    reports().insert(reports().begin(), this);
}

BattleReportKind::~BattleReportKind() {
    std::erase(reports(), this);
}

}  // namespace legions
