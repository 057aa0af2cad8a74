/*
 * Fills a panel with a cell for each notice of ResourceMgr, and keeps the player's tick for the
 * day as a preference. The key of that preference contains the local date, so a tick lapses by
 * itself once the date changes. The component works as a window or as a plain panel, and whether
 * OnOpen was called decides how it closes.
 */
#include "login/title/ui_notice.h"

#include <ctime>

#include "base/text/date_time.h"
#include "engine/services/preferences.h"
#include "platform/sdk/for_sdk.h"
#include "resources/updates/resource_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

class UI_Notice_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_TypeMaintenance", typeMaintenance_);
        f.field("m_TypeActivity", typeActivity_);
        f.field("m_TypeUpdate", typeUpdate_);
        f.field("m_Title", title_);
        f.field("m_Content", content_);
    }

    void Init(const ResourceMgr::Notice& notice) {
        using Type = ResourceMgr::Notice::Type;
        typeMaintenance_->setActive(notice.type == Type::maintain);
        typeActivity_->setActive(notice.type == Type::activity);
        typeUpdate_->setActive(notice.type == Type::update);
        title_->setText(notice.title);
        content_->setText(notice.content);
    }

private:
    Ref<Node> typeMaintenance_;
    Ref<Node> typeActivity_;
    Ref<Node> typeUpdate_;
    Ref<UIText> title_;
    Ref<UIText> content_;
};
LEGIONS_COMPONENT(UI_Notice_Cell);

/// The notices of the resource check, newest first: a panel of the login scene, or a window.
class UI_Notice final : public Component {
public:
    void describe(Fields& f) override {
        f.field("cell", cell_);
        f.field("m_Grid", grid_);
        f.field("Check", check_);
        f.method("OnOpen", &UI_Notice::OnOpen);
        f.method("OnButtonClose", &UI_Notice::OnButtonClose);
        f.method("TodayHint", &UI_Notice::TodayHint);
    }

private:
    void onCreate() override {
        const auto& notices = ResourceMgr::Inst().Notices();
        // The reverse iterators build a reversed copy, so the list in ResourceMgr keeps its own
        // order.
        fillCells(*grid_, *cell_, std::vector(notices.rbegin(), notices.rend()), &UI_Notice_Cell::Init);
        check_->setActive(Preferences::has(noticeDayKey()));
    }

    void OnOpen(const OpenData&) { isOnOpen_ = true; }

    void TodayHint() {
        // The key is made once for the whole tap: made anew for each call, it could change at
        // midnight between the test and the write.
        const std::string key = noticeDayKey();
        // Only the presence of the key counts; the 1 is not read here.
        Preferences::has(key) ? Preferences::remove(key) : Preferences::setInt(key, 1);
        check_->setActive(Preferences::has(key));
    }

    void OnButtonClose() {
        isOnOpen_ ? UIWindowMgr::close() : node().parent()->setActive(false);
        // exchange returns the old flag and sets it, so the first close submits the event and
        // later closes of this component do not.
        if (!std::exchange(isExtendInfoSubmit_, true)) ForSDK::extendInfoSubmit(SDKTrackEvent::Notification);
    }

    Ref<UI_Notice_Cell> cell_;
    Ref<Node> grid_;
    Ref<Node> check_;
    bool isOnOpen_ = false;
    bool isExtendInfoSubmit_ = false;
};
LEGIONS_COMPONENT(UI_Notice);

}  // namespace

std::string noticeDayKey(int daysFromToday) {
    constexpr int64_t kDay = 86400;
    // The days are added to the local clock's seconds before the date is formatted, so the date
    // rolls over months by itself: 1 on the last day of a month adds 86400 and gives the first of
    // the next.
    const int64_t wallTime = DateTime::localFromUnix(std::time(nullptr)).toUnix();
    return DateTime::fromUnix(wallTime + daysFromToday * kDay).format("yyyy-MM-dd") + "UI_Notice";
}

}  // namespace legions
