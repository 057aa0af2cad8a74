#pragma once

#include "support/engine/scratch_templates.h"
#include "support/engine/ui_driver.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

/// The window and dialog managers over a blank town, with the sample tables but no session. The engine is reset when
/// it goes.
class InterfaceRig : public UiDriver {
public:
    InterfaceRig();
    ~InterfaceRig();

    /// Add these before the first use of their names.
    ScratchTemplates templates;

    static UIWindowMgr& windows() { return *UIWindowMgr::inst(); }
    /// Steps until the queue is empty and the fades are over.
    void settle();
    void open(const std::string& window, OpenRecord data = nullptr);
};

}  // namespace legions
