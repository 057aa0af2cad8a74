// Donating to the alliance: a card for each kind of donation, the alliance's funds and the donations left today.
#include <optional>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/economy_routes.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/fading.h"
#include "ui/util/object_util.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

const AllianceRoute route(E_g_function::alliance_donate, "UI_AllianceDonate", true);

using DonateError = AllianceMemberData::DonateError;

/// Within the room between the card's last line and its button. A gain rises a line more as it fades, so that the
/// second, setting out then, stays a line below it.
constexpr float kRise = 32;
constexpr float kLine = 30;

AllianceMemberData& memberData() {
    return PlayerState::current().feature<AllianceMemberData>();
}

/// The names of the three kinds that the game knows; another keeps none of its own.
const char* nameKey(uint8_t kind) {
    switch (kind) {
        case 1: return "ui_alliance_donate_P";
        case 2: return "ui_alliance_donate_H";
        case 3: return "ui_alliance_donate_S";
        default: return "ui_alliance_donate_btn";
    }
}

/// One kind of donation: its price, what it brings, and the button.
class UI_AllianceDonate_Item final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("donateNameText", name_);
        f.field("donateBtntext", buttonText_);
        f.field("m_CoinIcon", coinIcon_);
        f.field("m_CoinNum", coinNum_);
        f.field("rewardFundsValue", funds_);
        f.field("rewardCoinValue", coins_);
        f.field("donateBtn", button_);
        f.field("text", float_);
        f.method("OnDonate", &UI_AllianceDonate_Item::OnDonate);
    }

    void show(const g_alliance_donate& row) {
        row_ = &row;
        node().setName("donate_" + std::to_string(row.id));
        // The button says which donation it makes, in the card's own name.
        name_->setText(nameKey(row.id));
        buttonText_->setText(nameKey(row.id));
        coinNum_->setText(row.need_res_num);
        if (const g_res_type* currency = g_res_type_k.find(row.need_res_type))
            coinIcon_->setSprite(Sprite::named(currency->icon));
        funds_->setText("+" + std::to_string(row.reward_funds));
        coins_->setText("+" + std::to_string(row.reward_coin_num));
        applyState();
    }

private:
    /// A card switched off stays so while the window is open; one still on is switched off once it may not donate.
    void update() override {
        if (row_ && button_->get<UIComButton>().IsEnable() && !allowed()) applyState();
    }

    bool allowed() const { return memberData().CanDonate(row_->id) == DonateError::OK; }

    /// The button, and the price's colour: the ink as it stands, red while the donation is refused.
    void applyState() {
        const bool allowed = this->allowed();
        button_->get<UIComButton>().SetEnabled(allowed);
        if (!priceInk_) priceInk_ = coinNum_->textComp().color();
        coinNum_->setColor(allowed ? *priceInk_ : kRefusedPrice);
    }

    static constexpr Color kRefusedPrice{0.8f, 0.2f, 0.2f, 1};

    void OnDonate() {
        memberData().Donate(row_->id, whileWaiting(onSuccess([self = keep(this)] {
                                if (self) self->floatGains();
                            })));
    }

    /// The two gains rise from the card, one after the other: the second sets out as the first begins to fade.
    void floatGains() {
        riseFrom("+" + std::to_string(row_->reward_coin_num) + " " + StringUtil::ToLocal("ui_resources_alliance_coin"),
                 0);
        riseFrom("+" + std::to_string(row_->reward_funds) + " " + StringUtil::ToLocal("ui_resources_alliance_funds"),
                 kSecondGainAfter);
    }

    /// Hidden until its turn; it fades in as it rises, stands a moment, and fades out as it rises on.
    void riseFrom(const std::string& words, float after) {
        Node& copy = ObjectUtil::CopyToCurrent(node(), float_->node(), false);
        copy.setActive(false);
        copy.get<UIText>().setText(words);
        const Vec3 start = copy.localPosition();
        Node* text = &copy;
        callLater(node(), after, [text, start] {
            fadeIn(*text, 0.2f);
            Sequence(*text)
                .append(tweenLocalPosition(*text, start + Vec3(0, kRise, 0), 0.2f))
                .appendInterval(0.2f)
                .appendCallback([text] { fadeOut(*text, 0.2f, [text] { text->destroy(); }); })
                .append(tweenLocalPosition(*text, start + Vec3(0, kRise + kLine, 0), 0.2f));
        });
    }

    /// From the first gain's fade in to the second's: the first has stood its moment and begins to fade.
    static constexpr float kSecondGainAfter = 0.4f;

    Ref<UIText> name_, buttonText_, coinNum_, funds_, coins_;
    Ref<Image> coinIcon_;
    Ref<Node> button_;
    Ref<UIText> float_;
    const g_alliance_donate* row_ = nullptr;
    std::optional<Color> priceInk_;
};
LEGIONS_COMPONENT(UI_AllianceDonate_Item);

class UI_AllianceDonate final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_allianceCurFunds", funds_);
        f.field("m_donateItem", card_);
        f.field("m_DonatesParent", cards_);
        f.field("m_DonateTimesDes", left_);
    }

private:
    void onStart() override {
        for (const g_alliance_donate& row : g_alliance_donate_k) addCell(*cards_, *card_).show(row);
        refresh();
        if (const auto alliance = allianceOf(ps()))
            alliance->eventInfoUpdate.subscribe(this, [this](auto) { refresh(); });
    }

    void update() override { showLeft(); }

    void refresh() {
        if (const auto alliance = allianceOf(ps())) funds_->setText(std::to_string(alliance->funds()));
        showLeft();
    }

    void showLeft() {
        const int most = TableUtil::GetGlobalVarInt(E_g_global_var::alliance_donate_times_max_daily);
        const int done = memberData().daily().donate_times();
        left_->format("ui_alliance_donate_remaintimes_desc", done >= most ? "#cc3335" : "#00ff00",
                      std::max(most - done, 0), most);
    }

    Ref<UIText> funds_, left_;
    Ref<UI_AllianceDonate_Item> card_;
    Ref<Node> cards_;
};
LEGIONS_COMPONENT(UI_AllianceDonate);

}  // namespace
}  // namespace legions
