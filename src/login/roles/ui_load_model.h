#pragma once

#include <vector>

#include "engine/object/component.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The choice of a role: an icon for each, and the chosen one's model, which is made when it is first needed.
class UI_LoadModel final : public Component {
public:
    struct RoleInfo {
        const g_role_info* Data = nullptr;
        Ref<Node> Model;
    };

    const RoleInfo& chosen() const { return roles_.at(chosen_); }
    /// Shows the icons and the stage, on which the chosen role stands in its loop.
    void reveal();

    void describe(Fields& f) override;

private:
    void onCreate() override;
    void OnButtonChooseRole(size_t index);
    Node& createModel(const g_role_info& role);
    void playEntrance();

    Ref<Node> icon_;
    Ref<Node> group_;
    Ref<Node> modelGrid_;
    /// In the order of display.
    std::vector<RoleInfo> roles_;
    size_t chosen_ = 0;
};

}  // namespace legions
