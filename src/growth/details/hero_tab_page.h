#pragma once

#include <string>
#include <vector>

#include "tables/rows.h"

namespace legions {

/// The windows of one hero whose tabs are pages that plug in.
enum class HeroPageHost { details, educate };

/// Says that a tab of a hero window has its page: a static object in the page's own file,
/// `const HeroTabPage page(HeroPageHost::details, E_g_function::hero_details_tab_skill);`. The page is the template
/// named after the function, whose top node carries a `UI_HeroDetails_BaseWithoutEvent`. The host keeps the order of
/// its tabs, and shows only those that have a page.
class HeroTabPage {
public:
    HeroTabPage(HeroPageHost host, E_g_function tab);
    ~HeroTabPage();
    HeroTabPage(const HeroTabPage&) = delete;
    HeroTabPage& operator=(const HeroTabPage&) = delete;

    /// Those of `order` that have a page, in its order.
    static std::vector<E_g_function> available(HeroPageHost host, const std::vector<E_g_function>& order);
    static bool has(HeroPageHost host, E_g_function tab);

private:
    HeroPageHost host_;
    E_g_function tab_;
};

/// A place in a page of a hero window that another folder fills.
enum class HeroPagePlace {
    /// The equipment worn, beside the hero's properties on the stat tab.
    statEquipment,
};

/// Fills a place of a page with a template whose top node carries a `UI_HeroDetails_BaseWithoutEvent`, which the
/// page binds to its hero: `const HeroPagePart part(HeroPagePlace::statEquipment, "EquipPne");`. A place left
/// unfilled stays empty.
class HeroPagePart {
public:
    HeroPagePart(HeroPagePlace place, std::string templateName);

    /// Empty for an unfilled place.
    static std::string templateOf(HeroPagePlace place);
};

}  // namespace legions
