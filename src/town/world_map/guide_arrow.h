#pragma once

#include <cstdint>

namespace legions {

class Node;

/// From now on the arrow shows exactly while the guide line is at the stage of this chapter.
void followGuideStage(Node& arrow, int64_t stageId);

}  // namespace legions
