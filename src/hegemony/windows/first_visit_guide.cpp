/*
 * Starts a guide once per flag; since the flag is set first, a guide broken off midway is not
 * started again.
 */
#include "hegemony/windows/first_visit_guide.h"

#include "core/config/setting_util.h"
#include "ui/windows/window_hooks.h"

namespace legions {

void startGuideOnFirstVisit(const std::string& flag, const std::string& guide) {
    if (SettingUtil::GetBool(flag)) return;
    SettingUtil::SetBool(flag, true);
    windowHooks::startForceGuide(guide);
}

}  // namespace legions
