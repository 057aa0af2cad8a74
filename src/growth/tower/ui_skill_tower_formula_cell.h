#pragma once

#include "engine/object/component.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The formula by which tower skills lead to another, as a strip of their icons: `<UI_Skill_Tower_Formula_Cell/>`.
/// It reads s1 + s2 + s3 = s4 → s5 → s6 → s7, and is drawn again whenever the tower changes.
class UI_Skill_Tower_Formula_Cell final : public Component {
public:
    void Initializ(const g_skill_tower_unlock& row);
    void describe(Fields& f) override;

private:
    void InitCellList();

    Ref<Node> itemList_, cell_;
    std::vector<uint32_t> _skillList;
};

}  // namespace legions
