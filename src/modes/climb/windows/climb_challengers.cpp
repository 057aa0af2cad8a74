/*
 * Shows a strip of tower floors as challengers and lets them talk in bubbles. stripFloors picks
 * the rows, the list fills a cell for each, and its talking() routine runs rounds in which a few
 * random cells speak one after another. A click starts an extra line outside those rounds. The
 * list records the lines in use in list_content_ and the speakers in list_talker_; a cell reports
 * back through finished(), which clears both entries and so lets the next round begin.
 */
#include "modes/climb/windows/climb_challengers.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "base/math/random.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

constexpr int kShown = 5;
constexpr float kTalkSeconds = 8;
constexpr float kCurrentScale = 1.3f;

enum class TalkType : uint8_t { waiting = 1, beaten = 2 };

std::vector<const g_climb_talk*> linesOf(TalkType type) {
    std::vector<const g_climb_talk*> lines;
    for (const g_climb_talk& row : g_climb_talk_k) {
        if (row.type == static_cast<uint8_t>(type)) lines.push_back(&row);
    }
    // Lines with equal indexes keep their table order.
    stableSort(lines, [](const g_climb_talk* a, const g_climb_talk* b) { return a->index < b->index; });
    return lines;
}

std::string coloured(const g_climb_talk& line) {
    return fmt::format("<color=#{}>{}</color>", line.color, StringUtil::ToLocal(line.content));
}

}  // namespace

LEGIONS_COMPONENT(UI_Climb_Challenger);
LEGIONS_COMPONENT(UI_Climb_ChallengerList);

// With current floor 10 in a tower of 50 this gives 9 to 13. At floor 50 it starts with 49 and 50,
// then each missing floor above adds one below: 48, 47 and 46. A table with too few floors gives a
// shorter strip.
std::vector<const g_climb*> stripFloors(uint8_t current) {
    std::vector<const g_climb*> floors;
    int planned = kShown;
    if (const g_climb* below = g_climb_k.find(current - 1)) {
        floors.push_back(below);
        planned = kShown - 1;
    }
    int next = current;
    for (int step = 0; step < planned; ++step, ++next) {
        if (const g_climb* row = g_climb_k.find(next)) {
            floors.push_back(row);
            continue;
        }
        // Near the top the strip reaches further down instead.
        const int lowest = floors.empty() ? current : floors.front()->id;
        // Inserting at the front keeps the floors ascending, which the next search for the lowest
        // one relies on.
        if (const g_climb* row = g_climb_k.find(lowest - 1)) floors.insert(floors.begin(), row);
    }
    return floors;
}

void UI_Climb_Challenger::describe(Fields& f) {
    f.field("m_Cover", cover_);
    f.field("m_Box", box_);
    f.field("m_Bubble", bubble_);
    f.field("m_BubbleText", bubbleText_);
    f.field("m_Figure", figure_);
    f.field("m_SmallMarker", smallMarker_);
    f.field("m_Selected", selected_);
    f.field("m_Number", number_);
    f.field("m_NumberBack", numberBack_);
    f.field("m_Name", name_);
    f.field("m_Icon", icon_);
    f.method("OnClick", &UI_Climb_Challenger::OnClick);
}

void UI_Climb_Challenger::Init(const g_climb& row, bool isCurrent, uint8_t passed, UI_Climb_ChallengerList& parent) {
    sta_ = &row;
    parent_ = &parent;
    // The floor after the last one passed stays uncovered: with 9 passed, 10 is open and 11 is
    // covered.
    cover_->setActive(row.id > passed + 1);
    number_->setText(row.id);
    icon_->setSprite(Sprite::named(row.icon));
    box_->setActive(row.is_show_box == 1);
    bubble_->setActive(false);
    if (isCurrent) {
        figure_->setLocalScale(Vec3(kCurrentScale));
        name_->setMarkup(fmt::format("<color=#FFFFFF>{0}</color>", StringUtil::ToLocal(row.name)));
    } else {
        figure_->setLocalScale(Vec3(1));
        name_->setText(row.name);
    }
    number_->setColor(isCurrent ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1});
    numberBack_->setColor(isCurrent ? Color{1, 1, 1, 0.5f} : Color{0, 0, 0, 1});
    smallMarker_->setActive(!isCurrent);
    selected_->setActive(isCurrent);
}

void UI_Climb_Challenger::Talk(const g_climb_talk& line, float delay) {
    if (isTalking_) return;
    // Set before the delay, so a cell that is still waiting to speak already counts as talking and
    // is not picked or clicked into a second line.
    isTalking_ = true;
    talkContent_ = &line;
    start(speak(delay));
}

Routine UI_Climb_Challenger::speak(float delay) {
    if (delay > 0) co_await seconds(delay);
    bubble_->setActive(true);
    bubbleText_->setMarkup(coloured(*talkContent_));
    co_await seconds(kTalkSeconds);
    hideBubble();
}

void UI_Climb_Challenger::hideBubble() {
    bubble_->setActive(false);
    if (!isTalking_) return;
    isTalking_ = false;
    // The cell's own state is cleared before the list is told, and the exchange hands the line
    // over while leaving the cell without one.
    if (parent_) parent_->finished(*this, std::exchange(talkContent_, nullptr));
}

void UI_Climb_Challenger::onDisable() {
    // Stopping the routine skips its closing call, so hideBubble() must follow here. Without it
    // the line would stay taken and talking() would go on waiting for this speaker.
    stopRoutines();
    hideBubble();
}

void UI_Climb_Challenger::OnClick() {
    if (isTalking_ || !parent_ || !sta_) return;
    // The routine belongs to the list, so the list's own stopRoutines() ends it too.
    parent_->start(parent_->talkNow(Ref<UI_Climb_Challenger>(this)));
}

void UI_Climb_ChallengerList::describe(Fields& f) {
    f.field("m_Grid", grid_);
    f.field("m_Cell", cell_);
}

void UI_Climb_ChallengerList::Init(const std::vector<const g_climb*>& floors, const g_climb& current, uint8_t passed) {
    // The old round must end first, as it still works with the previous cells; only then are its
    // records cleared.
    stopRoutines();
    list_content_.clear();
    list_talker_.clear();
    curChallenge_ = &current;
    list_challenger_ = fillCells(*grid_, *cell_, floors, [&](UI_Climb_Challenger& cell, const g_climb* row) {
        // The current floor is recognised by address, so current must be the same table row that
        // floors points to, not a copy of it.
        cell.Init(*row, row == &current, passed, *this);
    });
    for (size_t place = 0; place < list_challenger_.size(); ++place) {
        list_challenger_[place]->node().setName(std::to_string(place));
        list_challenger_[place]->node().moveToLast();
    }
    initTalk();
    start(talking());
}

void UI_Climb_ChallengerList::initTalk() {
    // The lines are loaded once; a later Init keeps them.
    if (!list_talk_wait_.empty() || !list_talk_over_.empty()) return;
    list_talk_wait_ = linesOf(TalkType::waiting);
    list_talk_over_ = linesOf(TalkType::beaten);
}

const g_climb_talk* UI_Climb_ChallengerList::pickLine(const g_climb& floor) const {
    // With current floor 10, floor 9 draws from the beaten lines, and 10 and 11 from the waiting
    // ones.
    const auto& lines = floor.id >= curChallenge_->id ? list_talk_wait_ : list_talk_over_;
    std::vector<const g_climb_talk*> free;
    std::ranges::copy_if(lines, std::back_inserter(free), [&](const g_climb_talk* line) {
        return std::ranges::find(list_content_, line) == list_content_.end();
    });
    // Null when every line of that kind is in use; callers then leave the cell silent.
    if (free.empty()) return nullptr;
    return free[Random::shared().range(0, static_cast<int>(free.size()))];
}

Routine UI_Climb_ChallengerList::talking() {
    co_await seconds(0.5);
    while (true) {
        // The upper bound is exclusive, so a round has one to three speakers.
        const int count = Random::shared().range(1, 4);
        std::vector<Ref<UI_Climb_Challenger>> chosen;
        while (static_cast<int>(chosen.size()) < std::min<int>(count, static_cast<int>(list_challenger_.size()))) {
            Ref<UI_Climb_Challenger> cell =
                list_challenger_[Random::shared().range(0, static_cast<int>(list_challenger_.size()))];
            if (!cell || cell->isTalking() || std::ranges::find(chosen, cell) != chosen.end()) {
                // A rejected pick waits a frame before the next try; if all cells are busy, this
                // lets them finish instead of spinning.
                co_await nextFrame();
                continue;
            }
            chosen.push_back(cell);
        }
        // Nothing suspends before the flag is cleared, so stopping the routine cannot leave it set
        // and hold up talkNow().
        isInitTalk_ = true;
        std::vector<std::pair<const g_climb_talk*, int>> lines;
        for (const auto& cell : chosen) {
            const g_climb_talk* line = pickLine(cell->sta());
            // Recorded at once, so the next cell of the same round cannot draw the same line.
            if (line) list_content_.push_back(line);
            lines.emplace_back(line, Random::shared().range(3, 7));
        }
        isInitTalk_ = false;
        float delay = 0;
        for (size_t i = 0; i < chosen.size(); ++i) {
            if (!lines[i].first) continue;
            list_talker_.push_back(chosen[i].get());
            // The pauses add up: 3, 5 and 4 seconds start the speakers at 3, 8 and 12. As a bubble
            // stays for 8 seconds, neighbours in time may overlap.
            delay += static_cast<float>(lines[i].second);
            chosen[i]->Talk(*lines[i].first, delay);
        }
        // Also waits for cells that were clicked meanwhile, since talkNow() enters them in the
        // same list.
        co_await until([this] { return list_talker_.empty(); });
    }
}

Routine UI_Climb_ChallengerList::talkNow(Ref<UI_Climb_Challenger> cell) {
    co_await until([this] { return !isInitTalk_; });
    // Checked again after the wait, during which the cell may have gone or begun to talk.
    if (!cell || cell->isTalking()) co_return;
    const g_climb_talk* line = pickLine(cell->sta());
    if (!line) co_return;
    list_content_.push_back(line);
    list_talker_.push_back(cell.get());
    cell->Talk(*line, 0);
}

void UI_Climb_ChallengerList::finished(const UI_Climb_Challenger& cell, const g_climb_talk* line) {
    // Frees the line for other cells. A null line matches nothing here, as only real lines are
    // recorded.
    std::erase(list_content_, line);
    std::erase(list_talker_, &cell);
}

void UI_Climb_ChallengerList::onDisable() {
    // The routines stop before the lists are emptied; an empty list_talker_ is what talking()
    // waits for to start another round.
    stopRoutines();
    list_talker_.clear();
    list_content_.clear();
}

}  // namespace legions
