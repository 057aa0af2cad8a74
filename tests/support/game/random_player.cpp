/*
 * Plays a game by random input and fails when the game gets stuck or shows a fault. Each round of
 * play makes one action, steps the client a random number of times, then looks at the windows and
 * texts, while the server asks chooseMishap how to treat a request. Both draw from the same
 * random_, so the order of draws is part of what a seed repeats. At intervals awaitFreeScreen
 * makes the server behave until nothing blocks the screen. Problems end in report, which fails
 * with the trail that note has kept.
 */
#include "support/game/random_player.h"

#include <algorithm>

#include "base/text/strings.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/screen.h"
#include "engine/ui/screen_query.h"
#include "support/engine/missing_texts.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

constexpr size_t kTrailLength = 25;
constexpr int kActionsBetweenChecks = 8;
/// Longer than any delay, and than the client's own time limits.
constexpr int kBlockedFrameLimit = 1800;

constexpr cs_error kRefusals[] = {cs_error::invalid_xxx, cs_error::request_too_frequently,
                                  cs_error::COMMON_TIPS_not_enough_res, cs_error::COMMON_TIPS_unknown_error};
constexpr const char* kTypedTexts[] = {"7", "0", "-1", "99999999999999999999", "Aldric", " ", "<b>{0}%s", "军团"};

template <class Choice, size_t Count>
Choice anyOf(Random& random, const Choice (&choices)[Count]) {
    // Relies on the range of integers leaving out its upper bound, since Count itself lies past
    // the end.
    return choices[random.range(0, static_cast<int>(Count))];
}

bool isBlocked() {
    return UIDlgMgr::isWaiting() || UIDlgMgr::isLoading();
}

/// How many siblings before it a template names as it. Copies of one cell are alike, and count as one.
int earlierNamesakes(const Node& node) {
    if (!node.parent() || node.name().ends_with("(Clone)")) return 0;
    int namesakes = 0;
    for (const Node* sibling : node.parent()->children()) {
        if (sibling == &node) break;
        if (sibling->name() == node.name()) ++namesakes;
    }
    return namesakes;
}

/// The path of a control, which tells apart the controls that a template names alike (three buttons of a row that
/// are all "Btn"), so that each counts as touched only when it has been.
std::string controlName(const Node& control) {
    std::string name;
    for (const Node* node = &control; node; node = node->parent()) {
        const int namesakes = earlierNamesakes(*node);
        // The first of its name stays bare: three siblings "Btn" become "Btn", "Btn#1" and
        // "Btn#2".
        const std::string part = namesakes ? fmt::format("{}#{}", node->name(), namesakes) : node->name();
        name = name.empty() ? part : part + "/" + name;
    }
    return name;
}

}  // namespace

RandomPlayer::RandomPlayer(GameClient& client, uint64_t seed)
    : client_(client), random_(seed), watcher_([this](LogLevel level, std::string_view text) {
          // Only kept here, for play to report once the action is over. The first exception stays,
          // and later ones do not replace it.
          if (level == LogLevel::Error && text.find("exception in ") != text.npos && !exception_) exception_ = text;
      }) {
    // A run without any error is fine too.
    ExpectedError::claim("");
    client_.server.leaveToChance([this](cs_request_type type) { return chooseMishap(type); });
}

RandomPlayer::~RandomPlayer() {
    // The callback holds this, so the server must let go of it before the player is gone.
    client_.server.leaveToChance({});
}

void RandomPlayer::play(int actions) {
    // Checked before the first action too, so that a text missing from the start is not laid to a
    // tap.
    checkTexts();
    for (int left = actions - 1; left >= 0; --left) {
        act();
        ++actionsDone_;
        // Mostly hasty, so that taps land in fades and between a request and its answer.
        client_.step(random_.range(0, 3) == 0 ? random_.range(5, 20) : random_.range(0, 3));
        windows_.look();
        checkTexts();
        // Counting down puts a check after the last action whatever their number: play(20) checks
        // after actions 4, 12 and 20.
        if (left % kActionsBetweenChecks == 0) awaitFreeScreen();
        if (exception_) report(*exception_);
    }
}

void RandomPlayer::act() {
    // Of 200 rolls, 150 tap a control, 20 tap anywhere, 16 drag, 8 go back, 5 type and 1 cuts the
    // connection.
    const int roll = random_.range(0, 200);
    if (roll < 150) {
        tapControl();
    } else if (roll < 170) {
        const Vec2 point = anyPoint();
        note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
        client_.tapAt(point);
    } else if (roll < 186) {
        drag();
    } else if (roll < 194) {
        note("back");
        client_.pressBack();
    } else if (roll < 199) {
        const std::string text = anyOf(random_, kTypedTexts);
        note("type " + text);
        Input::feedText(text);
        client_.step();
    } else {
        cutConnection();
    }
}

void RandomPlayer::tapControl() {
    const Vec2 point = controlPoint();
    client_.tapAt(point);
    // One tap in ten is repeated at the same point, even if the first has changed what lies there.
    if (random_.range(0, 10) > 0) return;
    note("tap again");
    client_.tapAt(point);
}

void RandomPlayer::drag() {
    const Vec2 from = random_.range(0, 2) == 0 ? controlPoint() : anyPoint();
    const Vec2 to = anyPoint();
    note(fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
    client_.dragBetween(from, to);
}

void RandomPlayer::cutConnection() {
    note("the server cuts the connection");
    // The wait for a dropped answer ends with the connection, so after a cut none is outstanding.
    answerDropped_ = false;
    client_.server.disconnect();
}

Vec2 RandomPlayer::anyPoint() {
    return {random_.range(0.0f, Screen::size().x), random_.range(0.0f, Screen::size().y)};
}

Vec2 RandomPlayer::controlPoint() {
    Layout::flush();
    // Mostly a control never touched before comes first, so that the games go on into the windows that it opens.
    const bool untouchedFirst = random_.range(0, 5) > 0;
    std::multimap<float, Node*> byTurn;
    for (Node* control : controlsOnScreen()) {
        const int uses = uses_[controlName(*control)];
        // The more often a control was used, the later its turn tends to come: with a draw of 0.5,
        // an untouched one gets 0.5 and one used three times gets 2. When the untouched go first,
        // the used one gets 3, and the added 1 puts it behind all the untouched.
        const float turn = random_.value() * static_cast<float>(1 + uses);
        byTurn.emplace(untouchedFirst && uses > 0 ? 1 + turn : turn, control);
    }
    for (const auto& [turn, control] : byTurn) {
        const std::optional<Vec2> point = tapPointOf(*control);
        // A control that no tap reaches is passed over without being counted, so it still ranks as
        // untouched later.
        if (!point) continue;
        lastTouched_ = controlName(*control);
        ++uses_[lastTouched_];
        note("touch " + lastTouched_);
        return *point;
    }
    lastTouched_ = "the scene";
    note("touch the scene");
    return anyPoint();
}

RandomPlayer::Mishap RandomPlayer::chooseMishap(cs_request_type type) {
    // 100 lies above each limit below, so a behaving server answers plainly. Otherwise 15 in 100
    // requests are refused, 20 delayed, 3 dropped and 62 answered.
    const int roll = serverBehaves_ ? 100 : random_.range(0, 100);
    if (roll < 15) {
        const cs_error error = anyOf(random_, kRefusals);
        note(fmt::format("the server refuses {} with {}", enumName(type), enumName(error)));
        return {.refusal = error};
    }
    if (roll < 35) {
        note("the server delays " + enumName(type));
        return {.delaySeconds = random_.range(0.1f, 4.0f)};
    }
    if (roll < 38) {
        note("the server drops " + enumName(type));
        answerDropped_ = true;
        return {.dropped = true};
    }
    note("the server answers " + enumName(type));
    return {};
}

void RandomPlayer::awaitFreeScreen() {
    // Set before the cut, so that requests made from here on meet no new mishap.
    serverBehaves_ = true;
    // A dropped answer never comes, and its waiting screen would stand until the limit; cutting
    // the connection ends that wait.
    if (answerDropped_) cutConnection();
    // An exception ends the wait early, as play reports it right afterwards.
    for (int frame = 0; isBlocked() && !exception_; ++frame) {
        if (frame == kBlockedFrameLimit) report("The waiting or loading screen stays although the server answers.");
        // A box above the overlay waits for the player, not for the server.
        if (frame % 60 == 59 && UIDlgMgr::isOpenMessageBox()) tapControl();
        client_.step();
    }
    serverBehaves_ = false;
}

void RandomPlayer::checkTexts() {
    const std::vector<MissingText> missing = missingTextsOnScreen();
    if (missing.empty()) return;
    const MissingText& first = missing.front();
    report(fmt::format("The window {} shows {} on {}, the control last touched being {}.", first.window(), first.text,
                       first.path, lastTouched_.empty() ? "none" : lastTouched_));
}

void RandomPlayer::note(std::string event) {
    logInfo("random player: {}", event);
    trail_.push_back(std::move(event));
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

void RandomPlayer::report(std::string_view problem) const {
    fail("After {} actions: {}\nLatest last:\n  {}\n{}", actionsDone_, problem,
         join(std::vector(trail_.begin(), trail_.end()), "\n  "), client_.describeScreen());
}

}  // namespace legions
