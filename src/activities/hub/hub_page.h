#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/functions/func_util.h"
#include "tables/enums.h"

namespace legions {

class Node;

/// The two windows that gather the activities' pages: "UI_Activity" for the timed ones, "UI_Benefit" for the standing
/// benefits.
enum class Hub { activity, benefit };

/// A page of a hub: a static object in the file of the page's feature,
/// `const HubPage page{Hub::benefit, E_g_activity_type::fund, "UI_Fund", bindFund};`. It also lets the activity's type
/// open its hub at that page.
class HubPage {
public:
    /// Runs once on the page's new copy; may be empty where the page binds itself.
    using Bind = std::function<void(Node& page)>;

    HubPage(Hub hub, E_g_activity_type type, std::string pageTemplate, Bind bind = {});
    ~HubPage();
    HubPage(const HubPage&) = delete;

    Hub hub() const { return hub_; }
    E_g_activity_type type() const { return type_; }
    const std::string& pageTemplate() const { return pageTemplate_; }
    void bind(Node& page) const {
        if (bind_) bind_(page);
    }

    /// Null for a type that has no page in that hub.
    static const HubPage* find(Hub hub, E_g_activity_type type);

    /// Opens the hub at this type's page.
    static void open(Hub hub, E_g_activity_type type);

private:
    Hub hub_;
    E_g_activity_type type_;
    std::string pageTemplate_;
    Bind bind_;
    FunctionRoute route_;
};

}  // namespace legions
