#pragma once

#include <string>

#include "tables/rows/activity.h"

namespace legions::localserver {

/// Where the file host serves the picture of an activity's runs, as a run's `url` names it.
std::string activityPictureUrl(E_g_activity_type type);

}  // namespace legions::localserver
