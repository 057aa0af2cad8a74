/*
 * Loads an effect template by name and puts a new copy under the given parent, handing back a
 * reference to it.
 */
#include "hegemony/windows/hegemony_effects.h"

#include <string>

#include "base/log.h"
#include "engine/templates/template.h"
#include "engine/ui/layout/ui_rect.h"
#include "resources/asset_bundle_mgr.h"

namespace legions {

Ref<Node> showHegemonyEffect(Node& parent, std::string_view name) {
    const std::string path = "UI/Hegemony/Effects/" + std::string(name);
    const std::shared_ptr<Template> effect = AssetBundleMgr::Load<Template>(path);
    if (!effect) {
        logError("there is no effect \"{}\"", path);
        return {};
    }
    Node& shown = effect->instantiate(&parent);
    // Overrides whatever position the template was saved with, so the effect sits on its anchor.
    UiRect::of(shown).setAnchoredPosition({0, 0});
    return shown;
}

}  // namespace legions
