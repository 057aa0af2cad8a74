// "UI_SkillTowerMonsterTips": what the slot of a monster card holds, and how the tower teaches it.

#include "heroes/card_hooks.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const auto opens = CardHooks::openSkillTowerMonsterTips.fill([] { UIWindowMgr::open("UI_SkillTowerMonsterTips"); });

class UI_Skill_Tower_Monster_Tips final : public Component {
public:
    void describe(Fields& f) override { f.method("BtnClick", &UI_Skill_Tower_Monster_Tips::BtnClick); }

private:
    void BtnClick() { UIWindowMgr::close(); }
};
LEGIONS_COMPONENT(UI_Skill_Tower_Monster_Tips);

}  // namespace
}  // namespace legions
