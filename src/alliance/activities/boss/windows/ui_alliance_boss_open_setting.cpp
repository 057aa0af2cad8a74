// Setting the alliance's two daily boss openings on four wheels, each starting at the current time. The right to set
// them is tested only when OK is pressed; the new times come back by the server's push.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "alliance/activities/boss/boss_open_time.h"
#include "alliance/state/alliance_home.h"
#include "base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/endless_wheel.h"
#include "player/state/util_behaviour.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr int kHours = 24;
constexpr int kMinutes = 60;
// The least distance between the two starts, the same hour that CanUpdataOpenBossTime demands.
constexpr int kOpeningMinutes = 60;
/// Where a turned list holds the current setting, which the wheel centres first.
constexpr int kCurrentPlace = 1;
// Colours for the masks over the digits: opaque white on the centred entry, black at about half
// opacity on those beside it.
const Color kCentred{1, 1, 1, 1};
const Color kAside{0, 0, 0, 128 / 255.0f};

/// The refusals of the setting are told in the common words.
constexpr RefusalWords settingWords{"ui_failTips_common_"};

/// One entry of a wheel: a two-digit number drawn in digit pictures, with a mask over each digit.
class UI_AllianceBossOpenSetting_Item final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Digit1", digit1_);
        f.field("m_Digit2", digit2_);
        f.field("m_Mask1", mask1_);
        f.field("m_Mask2", mask2_);
    }

    /// The entry's place in its wheel's list, counted from 1.
    int value = 0;

    void SetNumberImage(const std::string& text) {
        // Both digits are read below by position, so a shorter text leaves the pictures as they
        // were.
        if (text.size() < 2) return;
        // Each mask gets the same picture as its digit, so that it covers just the digit's shape:
        // "07" sets digit_0 on the first pair and digit_7 on the second.
        for (const auto& [image, digit] :
             {std::pair{digit1_, text[0]}, {mask1_, text[0]}, {digit2_, text[1]}, {mask2_, text[1]}})
            image->setSprite(Sprite::named(std::string("digit_") + digit));
    }

    void tint(bool centred) {
        for (const Ref<Image>& mask : {mask1_, mask2_}) mask->setColor(centred ? kCentred : kAside);
    }

private:
    Ref<Image> digit1_, digit2_, mask1_, mask2_;
};
LEGIONS_COMPONENT(UI_AllianceBossOpenSetting_Item);

// Ties four wheels to four lists of two-digit texts. onCreate fills the lists and turns each to
// its current setting, onStart hands the wheels their callbacks, provide draws the entries as a
// wheel asks for them, and snapped records the one it settles on. OnButtonOk reads the four
// records, checks the times and sends them.
class UI_AllianceBossOpenSetting final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_OneWheelHour", oneWheelHour_);
        f.field("m_OneWheelMinute", oneWheelMinute_);
        f.field("m_TwoWheelHour", twoWheelHour_);
        f.field("m_TwoWheelMinute", twoWheelMinute_);
        f.method("OnButtonOk", &UI_AllianceBossOpenSetting::OnButtonOk);
        f.method("OnButtonEsc", &UI_AllianceBossOpenSetting::OnButtonEsc);
    }

    /// The number as two characters.
    static std::string toString(uint8_t number) { return (number > 9 ? "" : "0") + std::to_string(number); }

    /// Turns the list so that the text stands second, where the wheel first centres.
    static void InitStartIndex(std::vector<std::string>& list, const std::string& text) {
        // This test also guards the loop below, which would never end for a text that is not in
        // the list.
        if (std::ranges::find(list, text) == list.end()) return logError("not find curent time:{}", text);
        while (list[kCurrentPlace] != text) std::rotate(list.begin(), list.begin() + 1, list.end());
    }

private:
    void onCreate() override {
        for (int hour = 0; hour < kHours; ++hour) OneHourArray.push_back(toString(static_cast<uint8_t>(hour)));
        for (int minute = 0; minute < kMinutes; ++minute)
            OneMinuteArray.push_back(toString(static_cast<uint8_t>(minute)));
        // Copied before any turning, as each opening's lists are turned to its own time.
        TwoHourArray = OneHourArray;
        TwoMinuteArray = OneMinuteArray;
        // Without an alliance the lists stay unturned, and the wheels centre "01".
        if (const auto alliance = allianceOf(ps())) {
            const cs_alliance_boss_open_time_state& time = alliance->bossOpenTime;
            InitStartIndex(OneHourArray, toString(time.time_hour1));
            InitStartIndex(OneMinuteArray, toString(time.time_minute1));
            InitStartIndex(TwoHourArray, toString(time.time_hour2));
            InitStartIndex(TwoMinuteArray, toString(time.time_minute2));
        }
        // An empty text marks a wheel that has not settled yet; chosen then falls back to the
        // list.
        for (EndlessWheel* wheel : wheels()) Info_[wheel] = "";
    }

    void onStart() override {
        for (EndlessWheel* wheel : wheels()) {
            // The lists must be filled and turned by now, since provide divides by their size and
            // kCurrentPlace counts on the turned order.
            wheel->initialize([this, wheel](Node& item, int index) { provide(*wheel, item, index); },
                              [this, wheel](Node& item) { snapped(*wheel, item); }, kCurrentPlace);
        }
    }

    std::vector<EndlessWheel*> wheels() const {
        return {&*oneWheelHour_, &*oneWheelMinute_, &*twoWheelHour_, &*twoWheelMinute_};
    }

    const std::vector<std::string>& HourArray(const EndlessWheel& wheel) const {
        // Meant for hour wheels alone: whatever is not the first counts as the second. listOf
        // sorts hours from minutes beforehand, and MinuteArray works the same way.
        return &wheel == &*oneWheelHour_ ? OneHourArray : TwoHourArray;
    }
    const std::vector<std::string>& MinuteArray(const EndlessWheel& wheel) const {
        return &wheel == &*oneWheelMinute_ ? OneMinuteArray : TwoMinuteArray;
    }
    const std::vector<std::string>& listOf(const EndlessWheel& wheel) const {
        const bool hours = &wheel == &*oneWheelHour_ || &wheel == &*twoWheelHour_;
        return hours ? HourArray(wheel) : MinuteArray(wheel);
    }

    void provide(const EndlessWheel& wheel, Node& item, int index) {
        const std::vector<std::string>& list = listOf(wheel);
        const int count = static_cast<int>(list.size());
        // An endless wheel may ask for indices below 0 or past the end, and C++ keeps the sign in
        // a remainder. With 24 hours, -1 gives -1, then 23, then 23; 25 gives 1.
        const int place = ((index % count) + count) % count;
        auto& entry = item.get<UI_AllianceBossOpenSetting_Item>();
        // Stored from 1, so snapped takes 1 off again to find the text.
        entry.value = place + 1;
        entry.SetNumberImage(list[static_cast<size_t>(place)]);
    }

    void snapped(const EndlessWheel& wheel, Node& centred) {
        const auto& shown = wheel.shownItems();
        // A node that is not among the wheel's shown items is ignored, and the last recorded
        // choice stays.
        if (std::ranges::find(shown, Ref<Node>(&centred)) == shown.end()) return;
        auto& entry = centred.get<UI_AllianceBossOpenSetting_Item>();
        const std::string& text = listOf(wheel)[static_cast<size_t>(entry.value - 1)];
        entry.SetNumberImage(text);
        // Recorded under the wheel's address, where chosen looks it up.
        Info_[&wheel] = text;
        // All the shown entries are tinted again, so the one centred before loses its highlight.
        for (const Ref<Node>& item : shown) item->get<UI_AllianceBossOpenSetting_Item>().tint(item.get() == &centred);
    }

    /// A wheel not yet settled counts as its current setting, so that OK never reads an empty entry.
    uint8_t chosen(const EndlessWheel& wheel) const {
        const auto found = Info_.find(&wheel);
        const std::string& text =
            found != Info_.end() && !found->second.empty() ? found->second : listOf(wheel)[kCurrentPlace];
        // std::stoi reads base ten, so "08" gives 8, and the largest text, "59", fits the byte.
        return static_cast<uint8_t>(std::stoi(text));
    }

    void OnButtonOk() {
        const uint8_t h1 = chosen(*oneWheelHour_), m1 = chosen(*oneWheelMinute_);
        const uint8_t h2 = chosen(*twoWheelHour_), m2 = chosen(*twoWheelMinute_);
        if (std::abs((h1 - h2) * 60 + m1 - m2) < kOpeningMinutes)
            UIDlgMgr::showMessage("UI_AllianceBossOpenSetting_OpenTimeDesc");
        // Designators must follow the order of the struct's fields: both hours, then both minutes.
        const cs_alliance_boss_open_time time{
            .time_hour1 = h1, .time_hour2 = h2, .time_minute1 = m1, .time_minute2 = m2};
        const auto alliance = allianceOf(ps());
        if (!alliance) return;
        const can_update_open_boss_time check = CanUpdataOpenBossTime(*alliance, time);
        // A refusal is told and leaves the window open with the wheels as they stand, so the
        // player can choose again.
        if (check != can_update_open_boss_time::ok) return tell(Refusal(settingWords, check));
        // The window may be closed before the answer comes. keep(this) lets the lambda notice
        // that, and then nothing is closed in its place.
        UpdataOpenBossTime(time, whileWaiting(onSuccess([self = keep(this)] {
                               if (self) UIWindowMgr::close();
                           })));
    }

    void OnButtonEsc() { UIWindowMgr::close(); }

    Ref<EndlessWheel> oneWheelHour_, oneWheelMinute_, twoWheelHour_, twoWheelMinute_;
    // One list for each wheel, because each is turned to a different start. They must not be
    // turned again once the wheels run, or the places kept in the entries would point to other
    // texts.
    std::vector<std::string> OneHourArray, OneMinuteArray, TwoHourArray, TwoMinuteArray;
    std::map<const EndlessWheel*, std::string> Info_;
};
LEGIONS_COMPONENT(UI_AllianceBossOpenSetting);

}  // namespace
}  // namespace legions
