/*
 * Turns a refusal into what the player sees; the lacking resource and the message are independent,
 * so both can appear.
 */
#include "goods/shops/windows/refusals.h"

#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/util/ui_tools.h"

namespace legions {

bool acceptedOrTold(const Refusal& refusal) {
    if (!refusal) return true;
    if (refusal.lacking) UITools::NotEnoughTipsRes(*refusal.lacking);
    if (refusal.message) UIDlgMgr::showMessage(refusal.message);
    return false;
}

}  // namespace legions
