// The alliance's log, newest first, which grows while it is open and keeps the design data's number of lines.
#include <deque>

#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_log.h"
#include "tables/table_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

class UI_AllianceLog_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_TimeText", m_TimeText);
        f.field("m_DescText", m_DescText);
    }

    void Init(const std::string& time, const std::string& text) {
        m_TimeText->setPlainText(time);
        m_DescText->setPlainText(text);
    }

private:
    Ref<UIText> m_TimeText;
    Ref<UIText> m_DescText;
};
LEGIONS_COMPONENT(UI_AllianceLog_Cell);

// Lines enter through `AddOneCell` alone, both those present at opening and those that come later,
// so limit and order are kept in one place.
class UI_AllianceLog final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Grid", m_Grid);
        f.field("m_Cell", m_Cell);
        f.field("m_Empty", m_Empty);
        f.method("OnOpen", &UI_AllianceLog::OnOpen);
    }

private:
    // The table's limit replaces the 50 that the field starts with.
    void onCreate() override { maxChildCount = TableUtil::GetGlobalVarInt(E_g_global_var::alliance_log_max_count); }

    void OnOpen() {
        const std::shared_ptr<AllianceState> alliance = allianceOf(PlayerState::current());
        if (!alliance) return;
        // Each added line goes to the top, so the log must be walked from the oldest for the
        // newest to end up first.
        for (const auto& log : alliance->logs()) AddOneCell(log);
        alliance->eventLogAdd.subscribe(this, &UI_AllianceLog::AddOneCell);
        m_Grid->get<Stripes>().refresh();
        // Needed for a log without lines, where `AddOneCell` does not run.
        m_Empty->setActive(cells.empty());
    }

    void AddOneCell(const std::shared_ptr<AllianceLog>& log) {
        // The front of `cells` is the oldest line, the last on screen. With a limit of 3 and A, B,
        // C held, D removes A and the screen reads D, C, B. The test for empty keeps a limit of 0
        // from calling `front()` on an empty deque.
        if (static_cast<int>(cells.size()) >= maxChildCount && !cells.empty()) {
            if (cells.front()) cells.front()->node().destroy();
            cells.pop_front();
        }
        UI_AllianceLog_Cell& cell = addCell(*m_Grid, *m_Cell);
        cell.node().moveToFirst();
        cell.Init(log->time().tsTime().format("yyyy-MM-dd  HH:mm:ss"), log->content());
        cells.emplace_back(&cell);
        m_Grid->get<Stripes>().refresh();
        m_Empty->setActive(false);
    }

    Ref<Node> m_Grid;
    Ref<UI_AllianceLog_Cell> m_Cell;
    /// Said while the alliance has done nothing yet.
    Ref<Node> m_Empty;
    std::deque<Ref<UI_AllianceLog_Cell>> cells;
    int maxChildCount = 50;
};
LEGIONS_COMPONENT(UI_AllianceLog);

}  // namespace
}  // namespace legions
