// The day's salaries: for each kind of alliance work its progress, its pay at the vault's level, and its claim. A
// claimed salary moves to the end.
#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/economy_routes.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

/// The words of the gold button, as its template writes them.
constexpr Color kInk = Color::fromBytes(0x33, 0x20, 0x0f);

const AllianceRoute route(E_g_function::alliance_salary, "UI_Alliance_Salary");

class UI_Alliance_Salary_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Icon", icon_);
        f.field("m_Title", title_);
        f.field("m_Desc", desc_);
        f.field("m_ResIcon", resIcon_);
        f.field("m_ResCountText", resCount_);
        f.field("m_Button", button_);
        f.field("m_ButtonText", buttonText_);
        f.field("m_HintIcon", dot_);
        f.method("OnButton", &UI_Alliance_Salary_Cell::OnButton);
    }

    void show(AllianceMemberData::Salary salary) {
        salary_ = std::move(salary);
        node().setName("salary_" + std::string(enumName(salary_->type())));
        refresh();
        salary_->eventUpdate.subscribe(this, [this](const AllianceMemberSalary&) { refresh(); });
    }

    /// Done for today: claimed, or past its count without a claim to make.
    bool looksClaimed() const {
        const g_alliance_salary* row = salary_->salary();
        return !salary_->CanGetRwd() && row && salary_->times() >= row->need_times;
    }

private:
    void update() override {
        if (salary_) dot_->setActive(salary_->CanGetRwd());
    }

    void refresh() {
        const g_alliance_salary_type& type = salary_->gType();
        icon_->setSprite(Sprite::named(type.icon));
        title_->setText(type.name);
        desc_->setText(salary_->desc());
        const cs_rewards pay = salary_->rewards();
        if (pay.resources.empty()) {
            // Only a mistaken table pays a salary without a currency; it shows, so that it is seen.
            const std::string type = std::string(enumName(salary_->type()));
            resCount_->setPlainText(StringUtil::ToLocal("ui_alliance_salary_noResource", type));
            logError("{}不奖励资源？", type);
        } else {
            if (const g_res_type* res = g_res_type_k.find(pay.resources.front().type))
                resIcon_->setSprite(Sprite::named(res->icon));
            resCount_->setText(std::to_string(pay.resources.front().value));
        }
        buttonText_->setText(salary_->CanGetRwd() ? "ui_com_btn_get"
                             : looksClaimed()     ? "ui_Task_curState_finished"
                                                  : "ui_alliance_weal_go");
        const bool golden = salary_->CanGetRwd() || !looksClaimed();
        button_->get<Image>().setSprite(Sprite::named(golden ? "button_gold" : "button_dark"));
        // Ink reads on gold; on the dark button of a claimed salary only light words do.
        buttonText_->setColor(golden ? kInk : Color(1, 1, 1, 1));
        // The way to a work whose window is not there yet is not offered.
        button_->setActive(salary_->CanGetRwd() || looksClaimed() ||
                           FunctionRoute::exists(E_g_function(salary_->gType().function)));
    }

    void OnButton() {
        if (salary_->CanGetRwd()) return claim();
        if (looksClaimed()) return;
        FuncUtil::OpenWindowByFunctionType(E_g_function(salary_->gType().function));
    }

    void claim() {
        const cs_rewards pay = salary_->rewards();
        salary_->GetRwd(whileWaiting(onSuccess([self = keep(this), pay] {
            if (self) self->node().moveToLast();
            RwdUtil::LootRwds(pay);
        })));
    }

    Ref<Image> icon_, resIcon_;
    Ref<UIText> title_, desc_, resCount_, buttonText_;
    Ref<Node> button_, dot_;
    AllianceMemberData::Salary salary_;
};
LEGIONS_COMPONENT(UI_Alliance_Salary_Cell);

class UI_Alliance_Salary final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Grid", grid_);
        f.field("m_Cell", cell_);
    }

private:
    void onStart() override {
        std::vector<Ref<UI_Alliance_Salary_Cell>> claimed;
        for (const auto& [type, salary] : ps().feature<AllianceMemberData>().salaries()) {
            if (type == E_g_alliance_salary_type::boss && FuncUtil::IsFuncDisabledOrLocked(E_g_function::alliance_boss))
                continue;
            UI_Alliance_Salary_Cell& cell = addCell(*grid_, *cell_);
            cell.show(salary);
            if (cell.looksClaimed()) claimed.emplace_back(&cell);
        }
        for (const auto& cell : claimed) cell->node().moveToLast();
    }

    Ref<Node> grid_;
    Ref<UI_Alliance_Salary_Cell> cell_;
};
LEGIONS_COMPONENT(UI_Alliance_Salary);

}  // namespace
}  // namespace legions
