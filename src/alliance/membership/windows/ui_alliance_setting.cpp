// Who may join the alliance: freely, by request or not at all, from which level, and what it declares to them.
#include <algorithm>
#include <charconv>

#include "alliance/state/alliance_home.h"
#include "core/text/string_util.h"
#include "engine/ui/controls/text_field.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/inputs/ui_input.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// The upper bound for the right arrow. It relies on cannot_join having the highest value in
// cs_to_join; a way numbered above it could not be reached.
constexpr int8_t kLastWay = static_cast<int8_t>(cs_to_join::cannot_join);

// Edits stay in the window: the arrows change only joinState, and the alliance is asked to change
// when OnButtonOK sends all three settings together.
class UI_AllianceSetting final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_InputField", m_InputField);
        f.field("m_WayText", m_WayText);
        f.field("m_ConditionIF", m_ConditionIF);
        f.method("OnOpen", &UI_AllianceSetting::OnOpen);
        f.method("OnButtonWayLeft", &UI_AllianceSetting::OnButtonWayLeft);
        f.method("OnButtonWayRight", &UI_AllianceSetting::OnButtonWayRight);
        f.method("OnButtonOK", &UI_AllianceSetting::OnButtonOK);
    }

private:
    void OnOpen() {
        as = allianceOf(PlayerState::current());
        if (!as) return;
        joinState = static_cast<int8_t>(as->join_state());
        showWay();
        m_InputField->setCharacterLimit(
            TableUtil::GetGlobalVarInt(E_g_global_var::alliance_set_manifesto_content_num_limit));
        m_InputField->setText(as->declaration());
        m_ConditionIF->setText(std::to_string(as->need_player_level()));
        m_ConditionIF->input().onEndEdit.subscribe(this, &UI_AllianceSetting::checkLevel);
    }

    // The number itself ends the text key, so way 1 reads "ui_alliance_cs_to_join_1"; each value
    // up to kLastWay needs such a text.
    void showWay() { m_WayText->setTranslateText(fmt::format("ui_alliance_cs_to_join_{}", joinState)); }

    void OnButtonWayLeft() {
        // The subtraction is done in int, so from 0 it gives -1, which max brings back to 0: the
        // choice stops at the ends and does not wrap round.
        joinState = static_cast<int8_t>(std::max(joinState - 1, 0));
        showWay();
    }

    void OnButtonWayRight() {
        joinState = std::min<int8_t>(static_cast<int8_t>(joinState + 1), kLastWay);
        showWay();
    }

    // Reads leading digits and ignores the rest: "12a" gives 12. Empty text, plain letters or a
    // number too large for int leave 0, while "-5" gives -5.
    static int levelIn(const std::string& text) {
        int level = 0;
        std::from_chars(text.data(), text.data() + text.size(), level);
        return level;
    }

    /// A level past the last one is the last one, and below nothing is nothing.
    void checkLevel() {
        const int level = levelIn(m_ConditionIF->text());
        // The table's row count serves as the highest level: with 80 rows, "95" is rewritten as
        // "80". Text within range is left as typed.
        const int highest = static_cast<int>(g_player_level_k.size());
        if (level < 0) m_ConditionIF->setText("0");
        if (level > highest) m_ConditionIF->setText(std::to_string(highest));
    }

    void OnButtonOK() {
        if (!as) return;
        // Checked again here so that sending does not depend on the end-of-edit event having run.
        // The level is narrowed to uint8_t below, where an unchecked 300 would turn into 44 and -1
        // into 255.
        checkLevel();
        as->ChangeAllianceJoinState(whileWaiting(onSuccess([] { UIWindowMgr::close(); })),
                                    static_cast<cs_to_join>(joinState), m_InputField->text(),
                                    static_cast<uint8_t>(levelIn(m_ConditionIF->text())));
    }

    Ref<TextField> m_InputField;
    Ref<UIText> m_WayText;
    Ref<UIInput> m_ConditionIF;
    std::shared_ptr<AllianceState> as;
    int8_t joinState = 0;
};
LEGIONS_COMPONENT(UI_AllianceSetting);

}  // namespace
}  // namespace legions
