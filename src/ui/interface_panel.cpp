#include "ui/interface_panel.h"

#include "base/failure.h"
#include "engine/templates/template.h"

namespace legions {
namespace {

/// Sorted, so that the order does not depend on the linker.
std::set<std::string>& panelsOf(InterfacePanel::Host host) {
    static std::map<InterfacePanel::Host, std::set<std::string>> panels;
    return panels[host];
}

}  // namespace

InterfacePanel::InterfacePanel(Host host, std::string templateName) {
    panelsOf(host).insert(std::move(templateName));
}

void InterfacePanel::createAll(Host host, Node& parent) {
    for (const std::string& name : panelsOf(host)) {
        guarded(name, [&] { Assets::load<Template>(name)->instantiate(&parent).setName(name); });
    }
}

}  // namespace legions
