/*
 * Keeps the register of pages: constructing a page adds its address and destroying it takes the
 * address out, while all() sorts a copy.
 */
#include "tasks/resident/resident_page.h"

#include "base/containers/sort.h"

namespace legions {
namespace {

// A function's static exists from the first call, so page objects in other files can register
// whatever order they are built in.
std::vector<const ResidentPage*>& pages() {
    static std::vector<const ResidentPage*> registered;
    return registered;
}

}  // namespace

ResidentPage::ResidentPage(E_g_activity_type type, std::string pageTemplate, std::function<bool()> shown)
    : type_(type), pageTemplate_(std::move(pageTemplate)), shown_(std::move(shown)) {
    pages().push_back(this);
}

ResidentPage::~ResidentPage() {
    std::erase(pages(), this);
}

std::vector<const ResidentPage*> ResidentPage::all() {
    std::vector<const ResidentPage*> sorted = pages();
    stableSort(sorted, [](const ResidentPage* a, const ResidentPage* b) { return a->type() < b->type(); });
    return sorted;
}

}  // namespace legions
