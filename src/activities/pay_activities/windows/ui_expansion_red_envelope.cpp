// The red envelopes' page of the benefits: the envelopes on sale, each with its largest amount, one a day to buy;
// and the latest envelopes opened on the server, newest first.
#include "activities/hub/hub_page.h"
#include "activities/pay_activities/expansion_red_envelope.h"
#include "activities/pay_activities/pay_activity_words.h"
#include "core/text/string_util.h"
#include "engine/text/markup.h"
#include "platform/sdk/for_sdk.h"
#include "player/pay/platform_order.h"
#include "player/pay/price_text.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

using State = ExpansionRedEnvelopeState;

// Shows the sale cells, the day's count and the opened envelopes on one page, all fed by the
// shared activity state that envelopes() looks up anew at each call. The page draws all three
// parts on start and again at each UpdateEvent. A tap on a sale cell asks the state for an order,
// and only a successful answer goes on to the platform's payment. Between events, update()
// re-reads just the day's purchase, for the count and for the marks on the cells.
const HubPage page(Hub::benefit, E_g_activity_type::expansion_red_envelope, "UI_ExpansionRedEnvelope");

State& envelopes() {
    return PlayerState::current().feature<State>();
}

// Until Init gives the cell its row, update() does nothing.
class UI_ExpansionRedEnvelope_ReadEnvelopeCell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_PiceText", price_);
        f.field("m_MaxTimerText", most_);
        f.field("m_CannotGet", cannotGet_);
        f.method("OnClick", &UI_ExpansionRedEnvelope_ReadEnvelopeCell::OnClick);
    }

    void Init(const g_expansion_red_envelope* row) {
        e_ = row;
        node().setName("envelope_" + std::to_string(row->id));
        price_->setText(priceText(row->currency_symbol, row->currency));
        most_->setText(State::GetMaxNum(row->id));
        showBought();
    }

private:
    // The day turns without a push: the mark goes with it.
    void update() override {
        if (e_) showBought();
    }

    // Both tests are needed: the id tells which envelope was bought, the day whether that still
    // counts. With envelope 3 bought today, cell 3 carries the mark and cell 2 does not; once
    // purchasedToday() turns false no cell does.
    void showBought() {
        cannotGet_->setActive(envelopes().purchasedToday() && envelopes().purchasedRedPacketId() == e_->id);
    }

    void OnClick() {
        // The limit is one purchase a day over all envelopes, so the id is not compared: after
        // buying envelope 3, a tap on envelope 2 ends here too.
        if (envelopes().purchasedToday())
            return UIDlgMgr::showMessage("UI_ExpansionRedEnvelope_ReadEnvelopeCell_PurchasedToday");
        // Copied by value because the order's answer comes later: the callback then needs neither
        // this cell nor its pointer.
        const g_expansion_red_envelope row = *e_;
        envelopes().Buy(row.id, whileWaiting(onSuccess(
                                    [row](const cs_ulong& order) {
                                        // The platform is given the order number from the answer,
                                        // so payment cannot start before the order exists.
                                        handToThePlatform({order.ul, cs_pay_type::expansion_red_envelope, row.currency,
                                                           row.id, row.item_id, StringUtil::ToLocal(row.name),
                                                           StringUtil::ToLocal(row.desc)});
                                    },
                                    payActivityWords)));
    }

    Ref<UIText> price_, most_;
    Ref<Node> cannotGet_;
    // Not owned: it points at the table's own row. Null until Init.
    const g_expansion_red_envelope* e_ = nullptr;
};
LEGIONS_COMPONENT(UI_ExpansionRedEnvelope_ReadEnvelopeCell);

class UI_ExpansionRedEnvelope_RecordCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_InfoText", info_);
        f.field("m_BgImage", bg_);
    }

    /// Another player's name, shown as text and never as markup.
    void Init(const cs_expansion_record& record, size_t position) {
        // Position counts from 0 at the newest record, so records 0, 2 and 4 have the background
        // and 1 and 3 go without, which makes the rows alternate.
        bg_->setActive(position % 2 == 0);
        // The name is escaped before it goes into the sentence, not the finished sentence after,
        // so that markup in the translated text still works.
        info_->setMarkup(
            StringUtil::ToLocal("expansion_red_envelope_record_info", escapeMarkup(record.player_name), record.amount));
    }

private:
    Ref<UIText> info_;
    Ref<Node> bg_;
};
LEGIONS_COMPONENT(UI_ExpansionRedEnvelope_RecordCell);

class UI_ExpansionRedEnvelope final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_PurchasedTodayText", purchasedToday_);
        f.field("m_ReadEnvelopeCell", envelopeCell_);
        f.field("m_ReadEnvelopeCellGroup", envelopeGroup_);
        f.field("m_RecordCell", recordCell_);
        f.field("m_RecordCellGroup", recordGroup_);
    }

private:
    void onStart() override {
        Init();
        envelopes().UpdateEvent.subscribe(this, &UI_ExpansionRedEnvelope::Init);
    }

    // Runs again at each UpdateEvent, so every step has to replace what it drew before, not add to
    // it. Each run also asks for the records anew.
    void Init() {
        UpdatePurchasedTodayText();
        CreateRedEnvelope();
        CreateRecord();
    }

    // Nothing announces the turn of the day, so the count is read again here and falls from 1 back
    // to 0 by itself.
    void update() override { UpdatePurchasedTodayText(); }

    void UpdatePurchasedTodayText() {
        purchasedToday_->setText(
            StringUtil::ToLocal("expansion_red_envelope_purchased_today", envelopes().purchasedToday() ? 1 : 0));
    }

    void CreateRedEnvelope() {
        // The cells keep these pointers after the vector is gone, which works because they point
        // at table rows and not into the vector.
        std::vector<const g_expansion_red_envelope*> sold;
        // Rows of other pay channels are left out; if none match, the list is filled with no
        // cells.
        for (const g_expansion_red_envelope& row : g_expansion_red_envelope_k)
            if (row.pay_channel == ForSDK::PayChannel) sold.push_back(&row);
        fillCells(*envelopeGroup_, *envelopeCell_, sold, &UI_ExpansionRedEnvelope_ReadEnvelopeCell::Init);
    }

    void CreateRecord() {
        // Emptied before asking, so old records do not stay up while the answer is awaited or when
        // the request fails.
        clearCells(*recordGroup_, recordCell_->node());
        envelopes().Record(whileWaiting(onSuccess([self = keep(this)](const cs_expansion_record_list& list) {
            // The page may be gone by the time the answer comes; the kept handle then tests false
            // and nothing is touched.
            if (!self) return;
            // The list arrives with its newest record last. Records A, B, C become C, B, A, and C
            // gets position 0.
            std::vector<cs_expansion_record> newestFirst(list.cs_expansion_records.rbegin(),
                                                         list.cs_expansion_records.rend());
            // Cleared a second time because two updates close together send two requests: without
            // this, the second answer would add its records below those of the first.
            clearCells(*self->recordGroup_, self->recordCell_->node());
            for (size_t i = 0; i < newestFirst.size(); ++i)
                addCell(*self->recordGroup_, *self->recordCell_).Init(newestFirst[i], i);
        })));
    }

    Ref<UIText> purchasedToday_;
    Ref<UI_ExpansionRedEnvelope_ReadEnvelopeCell> envelopeCell_;
    Ref<UI_ExpansionRedEnvelope_RecordCell> recordCell_;
    Ref<Node> envelopeGroup_, recordGroup_;
};
LEGIONS_COMPONENT(UI_ExpansionRedEnvelope);

}  // namespace
}  // namespace legions
