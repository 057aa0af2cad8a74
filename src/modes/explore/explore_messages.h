#pragma once

#include <string>

namespace legions {

class QueueRecord;

/// What a record of an exploration says happened, in the player's language.
std::string recordText(const QueueRecord& record);

}  // namespace legions
