#include "battle_editor/tool_fault.h"

#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {

void showToolFault(std::string_view key, const std::vector<FormatArg>& arguments, std::function<void()> confirmed) {
    UIDlgMgr::MessageBoxImportant(std::move(confirmed), key, true, arguments);
}

}  // namespace legions
