#include "battle/results/battle_report.h"

#include <map>

namespace legions {
namespace {

std::map<E_g_battle_type, BattleReport>& reports() {
    static std::map<E_g_battle_type, BattleReport> all;
    return all;
}

const BattleReportKind editor(E_g_battle_type::battleED, {.showsStars = true});

}  // namespace

const BattleReport& BattleReport::of(E_g_battle_type type) {
    static const BattleReport unreported;
    const auto found = reports().find(type);
    return found == reports().end() ? unreported : found->second;
}

BattleReportKind::BattleReportKind(E_g_battle_type type, BattleReport report) {
    reports()[type] = std::move(report);
}

}  // namespace legions
