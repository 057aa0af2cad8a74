// The buffs of the player's side: those that his punishments gave, with the time they still last, and the strength
// that the war grants a side that fights a stronger one.

#include <algorithm>

#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "hegemony/model/hegemony_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "tables/texts/localization.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Buff = std::shared_ptr<HegemonyBuff>;

HegemonyState& hegemony() {
    return HegemonyState::current();
}

/// One buff of a punishment, with what it gives and the time left.
class UI_Hegemony_BuffCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("BuffName", name_);
        f.field("BuffDesc", desc_);
        f.field("TimerText", timer_);
    }

    void Initialize(const Buff& buff) {
        buff_ = buff;
        name_->setText(buff->PunishTypeStat().name);
        if (const g_battle_global_buff* effect = buff->BuffStat()) desc_->setText(effect->desc);
    }

private:
    void update() override {
        if (!buff_ || !GameMgr::findPlayerState()) return;
        const uint32_t now = PlayerState::current().curServerTS();
        timer_->setPlainText(ServerTimer(now, buff_->EndTS() > now ? buff_->EndTS() - now : 0).remainStr());
    }

    Buff buff_;
    Ref<UIText> name_, desc_, timer_;
};
LEGIONS_COMPONENT(UI_Hegemony_BuffCell);

class UI_Hegemony_Buff final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Buffs", buffs_);
        f.field("BuffCell", buffTemplate_);
        f.field("EnemyBuffPne", enemyPanel_);
        f.field("EnemyBuffText", enemyText_);
        f.method("OnOpen", &UI_Hegemony_Buff::OnOpen);
    }

private:
    void OnOpen() {
        hegemony().EventBuffUpdate.replace(this, [this] { refresh(); });
        hegemony().EnemyBuffUpdateEvent.replace(this, [this] { refresh(); });
        refresh();
    }

    /// The window goes once nothing is left to show; a buff that has just run out stays listed until then.
    void refresh() {
        const auto all = hegemony().Buffs().Values();
        const bool lasting = std::ranges::any_of(all, [](const Buff& buff) { return !buff->isTimeout(); });
        const std::optional<HegemonyEnemyBuff>& enemy = hegemony().EnemyBuff();
        const bool strengthened = enemy && enemy->Enable();
        if (!lasting && !strengthened) UIWindowMgr::closeSelf(node());
        enemyPanel_->setActive(strengthened);
        if (strengthened) {
            const float share = TableUtil::GetGlobalVarFloat(E_g_global_var::hegemony_enemy_buff_coef) * enemy->Times();
            enemyText_->formatWith("ui_hegemony_enemy_buff_desc", {StringUtil::ToPercent(share, 2)});
        }
        fillCells(*buffs_, *buffTemplate_, all, &UI_Hegemony_BuffCell::Initialize);
    }

    Ref<Node> buffs_, enemyPanel_;
    Ref<UI_Hegemony_BuffCell> buffTemplate_;
    Ref<UIText> enemyText_;
};
LEGIONS_COMPONENT(UI_Hegemony_Buff);

}  // namespace
}  // namespace legions
