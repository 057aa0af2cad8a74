#pragma once

#include <string>

namespace legions {

class Node;

/// A static one of these adds a feature's long-lived panel, such as the group chat, to the interface. The template is
/// copied, under its own name, whenever its host is created.
struct InterfacePanel {
    enum class Host {
        Main,     ///< Beside the window manager, from entering the town until the next login.
        Dialogs,  ///< In the dialog manager, below the message boxes, for the whole run.
    };

    InterfacePanel(Host host, std::string templateName);

    static void createAll(Host host, Node& parent);
};

}  // namespace legions
