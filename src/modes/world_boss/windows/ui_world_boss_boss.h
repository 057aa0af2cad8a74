#pragma once

#include "ui/windows/open_data.h"

namespace legions {

class Node;
class WorldBoss;

/// Fills a boss's cell of the open panel, a copy of its template.
void initWorldBossCell(Node& cell, const WorldBoss& boss);

}  // namespace legions
