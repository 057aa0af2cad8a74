#pragma once

#include <string>

#include "tables/rows/activity.h"

namespace legions::localserver {

class World;

/// Where the file host serves the picture of an activity's runs, as a run's `url` names it.
std::string activityPictureUrl(E_g_activity_type type);

/// Serves these bytes as the type's picture, in place of its banner.
void putActivityPicture(World& world, E_g_activity_type type, std::string bytes);

}  // namespace legions::localserver
