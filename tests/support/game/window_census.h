#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/object/node.h"

namespace legions {

/// The window that a picture of the gallery shows once more, in another state, when it is such a second picture: one
/// that no template of its own makes and that no panel rule counts, named after the window and its state
/// ("UI_Alliance_as_member" of UI_Alliance). The census counts it as that window. Empty for a window of its own.
std::string windowOfSecondPicture(const std::string& picture);

/// Counts which windows of the gallery have been up: active, in a scene or beside it. A window is known by its name,
/// or by the name that another template gives it where it places it (`<UI_MessageBox name="NormalBox"/>`). A picture
/// of the gallery that shows a panel of a window is known by that panel, while it is up inside its window.
class WindowCensus {
public:
    WindowCensus();

    /// Notes the windows that are up now.
    void look();
    const std::set<std::string>& seen() const { return seen_; }

private:
    void look(Node& node, const std::string* window);

    /// From the name of a node to the window that it is.
    std::map<std::string, std::string, std::less<>> windowsByName_;
    std::set<std::string> seen_;
};

}  // namespace legions
