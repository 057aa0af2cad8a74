#pragma once

namespace legions {

class Node;

// A control is offered only while what it opens is there, so that none leads nowhere. What it opens is there when its
// hook is filled (`hook.filled()`), when its function has a route (`FunctionRoute::exists`), or when its window is
// built. Windows ask as they show the control; a tap on every control of every window checks that they do.

/// Shows the control only while it leads somewhere.
void showIfItLeads(Node& control, bool leadsSomewhere);

/// For a picture that tells something besides, such as a skill's icon: it stays in sight, and takes taps only while
/// it leads somewhere.
void tapIfItLeads(Node& picture, bool leadsSomewhere);

}  // namespace legions
