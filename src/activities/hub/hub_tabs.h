#pragma once

#include <optional>
#include <vector>

#include "activities/hub/hub_page.h"

namespace legions {

class Activities;

/// A tab of a hub, and whether it stands in the list now.
struct HubTab {
    E_g_activity_type type{};
    bool shown = false;

    bool operator==(const HubTab&) const = default;
};

/// The timed activities that have a page here, the heaviest first; those that do not run are hidden.
std::vector<HubTab> activityTabs(const Activities& activities);
/// Whether any of those is shown: the hub has something to show. The town's bar asks it often.
bool showsAnActivityTab(const Activities& activities);

/// The benefits in their fixed order, those that have a page here; the salary and the fund only while unlocked.
std::vector<HubTab> benefitTabs();

/// The tab of that type when it is shown, or else the first shown; none when nothing is shown.
std::optional<size_t> chosenTab(const std::vector<HubTab>& tabs, E_g_activity_type wanted);

/// Whether a tab that has scrolled out of view above or below has its red dot lit.
struct DotsOutOfView {
    bool above = false;
    bool below = false;

    bool operator==(const DotsOutOfView&) const = default;
};

/// `lit` holds the dots of the shown tabs in order, `offset` how far the list has scrolled down, and `inView` how many
/// tabs the view holds. With `roundUp`, a tab more than half scrolled out counts as out.
DotsOutOfView dotsOutOfView(const std::vector<bool>& lit, float offset, int tabHeight, int inView, bool roundUp);

}  // namespace legions
