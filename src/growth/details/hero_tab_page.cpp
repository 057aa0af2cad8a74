/*
 * Keeps registries that pages and parts enter by being constructed, so that a host can ask what
 * exists without naming it. A tab is available while at least one HeroTabPage for it lives.
 */
#include "growth/details/hero_tab_page.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "base/failure.h"

namespace legions {
namespace {

std::multiset<std::pair<HeroPageHost, E_g_function>>& pages() {
    // Built on the first call, so static objects elsewhere can register in whatever order they are
    // initialized.
    static std::multiset<std::pair<HeroPageHost, E_g_function>> registered;
    return registered;
}

std::map<HeroPagePlace, std::string>& parts() {
    static std::map<HeroPagePlace, std::string> registered;
    return registered;
}

}  // namespace

HeroTabPage::HeroTabPage(HeroPageHost host, E_g_function tab) : host_(host), tab_(tab) {
    pages().emplace(host, tab);
}

HeroTabPage::~HeroTabPage() {
    // Erases one entry by iterator; erasing by value would also drop equal registrations of other
    // live pages.
    pages().erase(pages().find({host_, tab_}));
}

bool HeroTabPage::has(HeroPageHost host, E_g_function tab) {
    return pages().contains({host, tab});
}

std::vector<E_g_function> HeroTabPage::available(HeroPageHost host, const std::vector<E_g_function>& order) {
    std::vector<E_g_function> shown;
    // The result follows the caller's order, not that of registration.
    std::ranges::copy_if(order, std::back_inserter(shown), [host](E_g_function tab) { return has(host, tab); });
    return shown;
}

HeroPagePart::HeroPagePart(HeroPagePlace place, std::string templateName) {
    if (!parts().emplace(place, std::move(templateName)).second) fail("a place of a hero page is filled twice");
}

std::string HeroPagePart::templateOf(HeroPagePlace place) {
    const auto found = parts().find(place);
    return found == parts().end() ? std::string() : found->second;
}

}  // namespace legions
