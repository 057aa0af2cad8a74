/*
 * Looks up the bracket rows of g_competition_rank_k and builds the texts and podium places that
 * the tournament windows show. The bracket lookups all go through bracketsOf, so they share its
 * filter by template and its row order, and they hand out pointers into the table itself. The
 * remaining functions work from their arguments and the tables alone and keep no state.
 */
#include "modes/competition/competition_rules.h"

#include <fmt/format.h>

#include "core/text/string_util.h"

namespace legions::competitionRules {

std::vector<const g_competition_rank*> bracketsOf(uint16_t templateId) {
    std::vector<const g_competition_rank*> brackets;
    for (const g_competition_rank& row : g_competition_rank_k) {
        if (row.competition_id == templateId) brackets.push_back(&row);
    }
    return brackets;
}

// Both ends of a bracket count: with rows 1 to 1 and 2 to 4, rank 4 gives the second row and rank
// 5 gives null.
const g_competition_rank* bracketOf(uint16_t templateId, uint32_t rank) {
    for (const g_competition_rank* row : bracketsOf(templateId)) {
        if (row->start_rank <= rank && rank <= row->end_rank) return row;
    }
    return nullptr;
}

// The row is recognised by its address, so the argument must be the table's own row; an equal copy
// is never found and gives null.
const g_competition_rank* betterBracket(const g_competition_rank& bracket) {
    const g_competition_rank* better = nullptr;
    // The row before it, as long as it is one of the same template.
    for (const g_competition_rank* row : bracketsOf(static_cast<uint16_t>(bracket.competition_id))) {
        if (row == &bracket) return better;
        better = row;
    }
    return nullptr;
}

const g_competition_rank* lastBracket(uint16_t templateId) {
    const std::vector<const g_competition_rank*> brackets = bracketsOf(templateId);
    return brackets.empty() ? nullptr : brackets.back();
}

std::string GetTaskDes(const g_competition_task& task) {
    // A second value of 0 means that the text takes one value only, and this is tested before the
    // type, so such a hero_type task shows its bare value1.
    if (task.value2 == 0) return StringUtil::ToLocal(task.desc, task.value1);
    if (task.type == E_g_competition_task_type::hero_type) {
        const g_profession* profession = g_profession_k.find(static_cast<E_g_profession>(task.value1));
        // A class that the table lacks falls back to the raw number, padded to two digits: 3 asks
        // for "profession_name_03".
        const int id = profession ? static_cast<int>(profession->id) : task.value1;
        return StringUtil::ToLocal(task.desc, StringUtil::ToLocal(fmt::format("profession_name_{:02}", id)),
                                   task.value2);
    }
    return StringUtil::ToLocal(task.desc, task.value1, task.value2);
}

std::string progressMarkup(uint32_t count, uint32_t target) {
    return fmt::format("{0}{1}</color>/{2}", count < target ? "<color=#FF0000FF>" : "<color=#00FF00FF>", count, target);
}

std::string fillMarkup(size_t entrants, uint32_t capacity) {
    return fmt::format("{0}{1}</color>/{2}", entrants == capacity ? "<color=#646464FF>" : "<color=#07E000FF>", entrants,
                       capacity);
}

// The mapping swaps 1 and 2 and leaves 3, so it is its own inverse; a change here must be mirrored
// in rankOfPodiumSlot.
int podiumSlotOf(uint32_t rank) {
    switch (rank) {
        case 1: return 2;
        case 2: return 1;
        case 3: return 3;
        default: return 0;
    }
}

uint32_t rankOfPodiumSlot(int slot) {
    switch (slot) {
        case 1: return 2;
        case 2: return 1;
        case 3: return 3;
        default: return 0;
    }
}

}  // namespace legions::competitionRules
