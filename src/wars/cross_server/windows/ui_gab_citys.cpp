// The field of the cross-server battle: the two alliances with their scores, and the cities, each with how many of the
// player's alliance joined it and who won it. Closing it leaves the field.

#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "player/widgets/ui_power_show.h"
#include "resources/caches/sprite_database.h"
#include "resources/loaders/resource_loader.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/cross_server/cross_server_refusals.h"
#include "wars/cross_server/global_alliance_battle.h"
#include "wars/cross_server/windows/cross_server_open_data.h"

namespace legions {
namespace {

using Battle = GlobalAllianceBattle;
using City = GlobalAllianceBattleCity;

// Shows the shared battle field and keeps it current through events. UI_GABCitys takes the field
// on opening, hands it to two alliance panels and to one slot per city, and each of them draws
// itself once before it listens for changes. The components hold the field by shared pointer,
// because the cities they point to are owned by it and their subscriptions must still be undone on
// destruction. Taps read the city's phase at that moment and open the matching window. Closing
// first asks the server to quit the field.
Battle& battle() {
    return PlayerState::current().feature<Battle>();
}

// Turns a status into the ending of a text key. One trailing underscore is dropped, so a name like
// abc_ becomes abc; a name without one is left alone.
std::string statusName(cs_gab_status status) {
    std::string name = enumName(status);
    // The test for empty must come first, as back() on an empty string is undefined.
    if (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

/// One alliance of the field: its flag, power, server, and the score of the cities it won.
class UI_GABCitys_AllianceInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("AllianceName", allianceName_);
        f.field("FlagIconL", flagIcon_);
        f.field("PowerText", powerText_);
        f.field("ScoreText", scoreText_);
        f.field("ServerId", serverId_);
    }

    // Needs a field that is not null. If the field does not hold the alliance, the panel stays as
    // it was and never subscribes.
    void Initialize(const std::shared_ptr<GlobalAllianceBattleField>& field, bool ours) {
        field_ = field;
        const GlobalAllianceBrief* brief = ours ? field->OurAlliance() : field->EnemyAlliance();
        if (!brief) return;
        // Must be set before CityUpdateEvent runs, which compares each city's winner with it.
        guid_ = brief->GuId();
        flagIcon_->SetPath(std::string("UI/Alliance/AllianceWar/Alpha/") + (ours ? "flag_b" : "flag_h"));
        powerText_->Initialize(static_cast<int64_t>(brief->Power()), UI_PowerShow::DescType::FullPower);
        allianceName_->setPlainText(brief->Name());
        serverId_->setPlainText(StringUtil::ToLocal("ui_gab_citys_flag_serverId", brief->ServerId()));
        CityUpdateEvent();
        field->CityUpdateEvent.subscribe(this, [this](GlobalAllianceBattleCity&) { CityUpdateEvent(); });
    }

private:
    // Adds the score up afresh each time, so a repeated event cannot count a city twice. With won
    // cities worth 3 and 5 the panel shows 8; a city without a design row adds nothing.
    void CityUpdateEvent() {
        uint32_t score = 0;
        for (const auto& [id, city] : field_->Cities())
            if (city->WinAllianceGlobalGuId() == guid_ && city->TInfo()) score += city->TInfo()->score;
        scoreText_->setPlainText(StringUtil::ToLocal("ui_gab_citys_flag_score", score));
    }

    void onDestroy() override {
        // The field is null when Initialize was never called on this panel.
        if (field_) field_->CityUpdateEvent.unsubscribe(this);
    }

    std::shared_ptr<GlobalAllianceBattleField> field_;
    uint64_t guid_ = 0;
    Ref<UIText> allianceName_, scoreText_, serverId_;
    Ref<ResourceLoader> flagIcon_;
    Ref<UI_PowerShow> powerText_;
};
LEGIONS_COMPONENT(UI_GABCitys_AllianceInfo);

// Tells whether the assets hold a template of that name, so that a tap or an event does not lead
// to a window that cannot be shown.
bool isBuilt(const char* window) {
    return Assets::find<Template>(window) != nullptr;
}

/// One city of the field.
class UI_GABCitys_City final : public Component {
public:
    void describe(Fields& f) override {
        f.field("CityName", cityName_);
        f.field("DBFlagIcon", dbFlagIcon_);
        f.field("FlagIcon", flagIcon_);
        f.field("IconLoader", iconLoader_);
        f.field("PlayerCountText", playerCountText_);
        f.field("ScoreText", scoreText_);
        f.field("JoinedIcon", joinedIcon_);
        f.method("EventClick", &UI_GABCitys_City::EventClick);
    }

    void Initialize(const std::shared_ptr<GlobalAllianceBattleField>& field, City& city) {
        field_ = field;
        city_ = &city;
        // Without a design row the icon, score and name keep what they had; the rest of the slot
        // still works.
        if (const g_global_alliance_battle_city* row = city.TInfo()) {
            iconLoader_->SetPath("UI/JueZhan/Battlefield_Samll_Bg/" + row->icon);
            scoreText_->setPlainText(StringUtil::ToLocal("ui_gab_citys_city_score", row->score));
            cityName_->setText(row->name);
        }
        EventPlayerCountChange();
        RefreshDisplay();
        // Joining and quitting change the count and the joined mark, the battle's end changes the
        // banner, and rounds and fights only change where a tap leads.
        city.NewPlayerEvent.subscribe(this, [this](const City::Player&) { EventPlayerCountChange(); });
        city.PlayerQuitEvent.subscribe(this, [this](const City::Player&) { EventPlayerCountChange(); });
        city.BattleEndEvent.subscribe(this, &UI_GABCitys_City::RefreshDisplay);
        city.NewRoundEvent.subscribe(this, &UI_GABCitys_City::RefreshTaps);
        city.BeginFightEvent.subscribe(this, &UI_GABCitys_City::RefreshTaps);
        RefreshTaps();
    }

private:
    void EventPlayerCountChange() {
        const g_global_alliance_battle_city* row = city_->TInfo();
        // The count covers the player's own alliance only. With 12 joined and a limit of 20 the
        // text receives 12 and 20; without a design row the limit is given as 0.
        playerCountText_->setPlainText(
            StringUtil::ToLocal("ui_gab_citys_city_peopleCount", city_->PeopleCount(), row ? row->people_limit : 0));
        const GlobalAllianceBattleField::Player self = field_->Self();
        // Self is null when the field does not list the player, and no city is then marked as
        // joined.
        joinedIcon_->setActive(self && self->CityId() == city_->CityId());
        RefreshTaps();
    }

    /// A tap leads to the city's window of its phase, or tells why there is none to open.
    void RefreshTaps() {
        const cs_gab_city_status status = city_->Status();
        const GlobalAllianceBattleField::Player self = field_->Self();
        const bool joined = self && self->CityId() == city_->CityId();
        // Stays true for an ended city, because a tap there still answers with a message.
        bool leads = true;
        // The waiting phase opens its window for everyone, so only the template matters, not
        // whether the player joined.
        if (status == cs_gab_city_status::wait) leads = isBuilt("UI_GABPrepare");
        // A player who has not joined gets a message and needs no window. Only for one who has
        // joined, during ready or fight, does a missing UI_GABFighting template make this false.
        if (status == cs_gab_city_status::ready || status == cs_gab_city_status::fight)
            leads = !joined || isBuilt("UI_GABFighting");
        tapIfItLeads(node(), leads);
    }

    /// The holder's banner on the city: none, the player's alliance, or the enemy.
    void RefreshDisplay() {
        RefreshTaps();
        // The sprite name is built from the enumerator, for example Flag_None while nobody holds
        // the city, so renaming a value of CityBelongEnum would break the lookup.
        if (dbFlagIcon_) flagIcon_->setSprite(dbFlagIcon_->find("Flag_" + enumName(city_->CityBelong())));
    }

    void EventClick() {
        const GlobalAllianceBattleField::Player self = field_->Self();
        switch (city_->Status()) {
            case cs_gab_city_status::wait: return UIWindowMgr::open("UI_GABPrepare", CrossServerCityData(*city_));
            case cs_gab_city_status::ready:
            case cs_gab_city_status::fight:
                // Watching another city's fight is not offered: the player must be listed and his
                // own record must name this city.
                if (!self || self->CityId() != city_->CityId())
                    return UIDlgMgr::showMessage("ui_gab_failTips_notjointhiscity");
                return UIWindowMgr::open("UI_GABFighting", CrossServerCityData(*city_));
            case cs_gab_city_status::end: return UIDlgMgr::showMessage("ui_gab_failTips_cityalreadyend");
        }
    }

    void onDestroy() override {
        // Slots left over when the field has fewer cities are never initialized and have nothing
        // to unsubscribe.
        if (!city_) return;
        city_->NewPlayerEvent.unsubscribe(this);
        city_->PlayerQuitEvent.unsubscribe(this);
        city_->BattleEndEvent.unsubscribe(this);
        city_->NewRoundEvent.unsubscribe(this);
        city_->BeginFightEvent.unsubscribe(this);
    }

    std::shared_ptr<GlobalAllianceBattleField> field_;
    // Not owned; it stays valid because field_ keeps alive the field that holds the city.
    City* city_ = nullptr;
    Ref<UIText> cityName_, playerCountText_, scoreText_;
    std::shared_ptr<SpriteDatabase> dbFlagIcon_;
    Ref<Image> flagIcon_;
    Ref<ResourceLoader> iconLoader_;
    Ref<Node> joinedIcon_;
};
LEGIONS_COMPONENT(UI_GABCitys_City);

class UI_GABCitys final : public Component, public ICustomClose {
public:
    void describe(Fields& f) override {
        f.field("CityLoaderContainer", cities_);
        f.field("LeftAllianceInfoL", left_);
        f.field("RightAllianceInfoL", right_);
        f.field("StatusTimer", statusTimer_);
        f.field("StatusTips", statusTips_);
        f.method("OnOpen", &UI_GABCitys::OnOpen);
    }

    // The window closes only once the answer is in, and does so whatever the verdict says. The
    // callback captures nothing of this component.
    void OnCustomClose() override {
        battle().RequestQuitBattleField(whileWaiting([](const Verdict& verdict) {
            allowed(verdict);
            UIWindowMgr::close();
        }));
    }

private:
    void OnOpen() {
        field_ = battle().sharedField();
        // Without a field nothing is filled or subscribed, and onDestroy makes the same test.
        if (!field_) return;
        left_->Initialize(field_, true);
        right_->Initialize(field_, false);
        // Cities take the slots in the order of the map. Five cities in seven slots fill 0 to 4
        // and hide 5 and 6; cities beyond the last slot are not shown.
        size_t slot = 0;
        for (const auto& [id, city] : field_->Cities()) {
            if (slot >= cities_.size()) break;
            cities_[slot++]->Initialize(field_, *city);
        }
        for (; slot < cities_.size(); ++slot) cities_[slot]->setActive(false);
        // Called once by hand, since the event reports only later changes.
        StatusChangeEvent();
        battle().StatusChangeEvent.subscribe(this, &UI_GABCitys::StatusChangeEvent);
        field_->EventCityResult.subscribe(this, &UI_GABCitys::BattleEndEvent);
    }

    void onDestroy() override {
        if (!field_) return;
        // battle() goes through the current player state, which may already be gone when the
        // window is destroyed. The field needs no such test, as this component holds it itself.
        if (GameMgr::findPlayerState()) battle().StatusChangeEvent.unsubscribe(this);
        field_->EventCityResult.unsubscribe(this);
    }

    void StatusChangeEvent() { statusTips_->setText("ui_gab_entry_status_" + statusName(battle().Status())); }

    // The remaining time is polled each frame rather than announced by an event; without a timer
    // the text stays as it is.
    void lateUpdate() override {
        if (battle().Timer()) statusTimer_->setPlainText(battle().Timer()->remainStr());
    }

    /// The end of the player's own city leads to its result; those of the others only change their flags.
    void BattleEndEvent(GlobalAllianceBattleCity& city) {
        const GlobalAllianceBattleField::Player self = field_->Self();
        if (!self || self->CityId() != city.CityId() || !isBuilt("UI_GAB_Over")) return;
        // Closing comes before opening, so that it cannot take the result window with it.
        UIWindowMgr::closeUntilSelf(node());
        UIWindowMgr::open("UI_GAB_Over", CrossServerCityData(city));
    }

    std::shared_ptr<GlobalAllianceBattleField> field_;
    std::vector<Ref<UI_GABCitys_City>> cities_;
    Ref<UI_GABCitys_AllianceInfo> left_, right_;
    Ref<UIText> statusTimer_, statusTips_;
};
LEGIONS_COMPONENT(UI_GABCitys);

}  // namespace
}  // namespace legions
