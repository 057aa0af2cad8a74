/*
 * Moves a marker over the campaign's map at an even speed. `Init` has to come first: it sets the
 * name, the camp's look and the field, from which `PlayMove` picks one of six paths. A routine
 * then follows the path's legs and hands the node to the caller's callback on arrival. The marker
 * can be filled and sent out again, keeping the looks it has already copied.
 */
#include "wars/decisive/windows/ui_juezhan_jinjun_eff_obj.h"

#include <array>
#include <cmath>

#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

/// The legs of each camp's way to each battle field, on the campaign's map, whose middle is (0, 0). Each camp sets out
/// from its own side, above the feed of messages in the map's lower left corner, and keeps above it on its way.
constexpr std::array<std::array<std::array<Vec2, 3>, 3>, 2> kPaths = {{
    {{{Vec2(-420, 60), Vec2(-370, 80), Vec2(-300, 95)},
      {Vec2(-360, 0), Vec2(-20, -10), Vec2(0, -95)},
      {Vec2(-360, 0), Vec2(60, 0), Vec2(300, 95)}}},
    {{{Vec2(360, 0), Vec2(-60, 0), Vec2(-300, 95)},
      {Vec2(360, 0), Vec2(20, -10), Vec2(0, -95)},
      {Vec2(420, 60), Vec2(370, 80), Vec2(300, 95)}}},
}};

// The starts mirror each other about x = 0, and so do the paths: one camp's way to field 1 mirrors
// the other's to field 3.
constexpr Vec2 kCamp1Start(-480, 40);
constexpr Vec2 kCamp2Start(480, 40);

}  // namespace

void UI_JueZhan_JinJunEffObj::describe(Fields& f) {
    f.field("m_jinJun_Camp1", camp1Template_);
    f.field("m_jinJun_Camp2", camp2Template_);
    f.field("m_name", name_);
    f.field("speed", speed_);
}

Vec2 UI_JueZhan_JinJunEffObj::startOf(uint8_t campId) {
    return campId == 1 ? kCamp1Start : kCamp2Start;
}

void UI_JueZhan_JinJunEffObj::Init(const cs_jueZhan_msg& message) {
    name_->setPlainText(message.player_id.name);
    isCamp1_ = message.camp_id == 1;
    battlefield_ = message.battlefield_id;
    // References to the members, so the copy made below is stored and reused the next time this
    // camp is shown.
    Ref<Node>& shown = isCamp1_ ? effObj_camp1_ : effObj_camp2_;
    Ref<Node>& other = isCamp1_ ? effObj_camp2_ : effObj_camp1_;
    if (!shown) {
        shown = &(isCamp1_ ? camp1Template_ : camp2Template_)->copy(&node());
        UiRect::of(*shown).setAnchoredPosition(Vec2(0, 0));
        shown->moveToFirst();
    }
    shown->setActive(true);
    if (other) other->setActive(false);
    isInited_ = true;
}

void UI_JueZhan_JinJunEffObj::PlayMove(std::function<void(Node&)> done) {
    if (!isInited_) return;
    // Camp 1 takes 0 to 2 and camp 2 takes 3 to 5. Camp 2 going to field 2 gives 3 + 2 - 1 = 4,
    // which `move` splits into 4 / 3 = 1 and 4 % 3 = 1.
    if (battlefield_ >= 1 && battlefield_ <= 3) seq_ = (isCamp1_ ? 0 : 3) + battlefield_ - 1;
    if (seq_ < 0) return;
    // Two moves at once would both set the marker's position.
    running_.stop();
    running_ = start(move(seq_, std::move(done)));
}

Routine UI_JueZhan_JinJunEffObj::move(int path, std::function<void(Node&)> done) {
    UiRect& rect = UiRect::of(node());
    for (const Vec2 waypoint : kPaths[static_cast<size_t>(path / 3)][static_cast<size_t>(path % 3)]) {
        const Vec2 from = rect.anchoredPosition();
        const float distance = std::hypot(waypoint.x - from.x, waypoint.y - from.y);
        // Time follows from distance, so long and short legs run equally fast: 420 units at speed
        // 150 take 2.8 seconds. `speed_` must be above 0.
        co_await tweenAnchoredPosition(rect, waypoint, distance / speed_);
    }
    if (done) done(node());
}

LEGIONS_COMPONENT(UI_JueZhan_JinJunEffObj);

}  // namespace legions
