/*
 * Keeps a list of the pages that exist and finds one by its hub and type. A page joins the list
 * when constructed and leaves it when destroyed; opening one only passes its type to the hub's
 * window.
 */
#include "activities/hub/hub_page.h"

#include <algorithm>

#include "activities/hub/hub_records.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Built on first use, inside the first page's constructor, so it also outlives the static pages
// that erase themselves from it.
std::vector<const HubPage*>& pages() {
    static std::vector<const HubPage*> registered;
    return registered;
}

}  // namespace

HubPage::HubPage(Hub hub, E_g_activity_type type, std::string pageTemplate, Bind bind)
    : hub_(hub), type_(type), pageTemplate_(std::move(pageTemplate)), bind_(std::move(bind)), route_(type, [hub, type] {
          open(hub, type);
      }) {
    pages().push_back(this);
}

HubPage::~HubPage() {
    std::erase(pages(), this);
}

const HubPage* HubPage::find(Hub hub, E_g_activity_type type) {
    const auto found =
        std::ranges::find_if(pages(), [&](const HubPage* page) { return page->hub_ == hub && page->type_ == type; });
    return found == pages().end() ? nullptr : *found;
}

void HubPage::open(Hub hub, E_g_activity_type type) {
    if (hub == Hub::activity) return UIWindowMgr::open("UI_Activity", ActivityData(type));
    UIWindowMgr::open("UI_Benefit", BenefitData(type));
}

}  // namespace legions
