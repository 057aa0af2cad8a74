#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/rows.h"

// What the tournament windows read from the tables: the brackets of a template, the tasks' texts, the podium.
namespace legions::competitionRules {

/// The template's brackets in row order, best first.
std::vector<const g_competition_rank*> bracketsOf(uint16_t templateId);
/// The first bracket of the template that holds the rank; null when none does.
const g_competition_rank* bracketOf(uint16_t templateId, uint32_t rank);
/// The bracket just better than this one in the same template; null for the template's best.
const g_competition_rank* betterBracket(const g_competition_rank& bracket);
/// The template's worst bracket, whose reward an entrant is sure of; null for a template without brackets.
const g_competition_rank* lastBracket(uint16_t templateId);

/// The task's text, with its values or, for a class, the class's name.
std::string GetTaskDes(const g_competition_task& task);
/// "<color=...>count</color>/target": red below the target, green once it is reached.
std::string progressMarkup(uint32_t count, uint32_t target);
/// "<color=...>entrants</color>/capacity": grey when it is full, green while places are free.
std::string fillMarkup(size_t entrants, uint32_t capacity);

/// The podium's places from the left: the winner stands in the middle. 0 for a rank off the podium.
int podiumSlotOf(uint32_t rank);
uint32_t rankOfPodiumSlot(int slot);

}  // namespace legions::competitionRules
