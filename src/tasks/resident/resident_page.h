#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tables/rows.h"
#include "ui/windows/open_data.h"

namespace legions {

/// A page of the window of the lasting activities, "UI_Routine": a static object in the file of the page's feature,
/// `const ResidentPage page(E_g_activity_type::routine, "UI_Routine_Page");`. The tabs stand in the order of the types.
class ResidentPage {
public:
    /// `shown`, when given, is asked at each opening whether the page has a tab.
    ResidentPage(E_g_activity_type type, std::string pageTemplate, std::function<bool()> shown = {});
    ~ResidentPage();
    ResidentPage(const ResidentPage&) = delete;

    E_g_activity_type type() const { return type_; }
    const std::string& pageTemplate() const { return pageTemplate_; }
    bool isShown() const { return !shown_ || shown_(); }

    /// In the order of their types.
    static std::vector<const ResidentPage*> all();

private:
    E_g_activity_type type_;
    std::string pageTemplate_;
    std::function<bool()> shown_;
};

/// Opens "UI_Routine" at the page of this type.
struct ResidentData : OpenData {
    E_g_activity_type type = E_g_activity_type::routine;

    explicit ResidentData(E_g_activity_type page = E_g_activity_type::routine) : type(page) {}
};

}  // namespace legions
