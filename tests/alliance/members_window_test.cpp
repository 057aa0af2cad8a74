// The members window's search, and the stripes of its rows.
#include <algorithm>

#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_request.h"
#include "alliance/state/alliance_state.h"
#include "base/text/unicode.h"
#include "engine/ui/canvas/image.h"
#include "localserver/features/alliance/alliance.h"
#include "support/game/journey.h"
#include "support/game/shown_state.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

/// The veteran presides over twenty bots, with requests to join waiting, and has their members window open.
class MembersWindow : public Journey {
protected:
    void SetUp() override {
        localserver::presideOverAlliance(server.player());
        logIn();
        tapText("Alliance");
        waitFor("UI_Alliance");
        tapText("Members");
        waitFor("UI_AllianceMembers");
        settle();
    }

    static std::shared_ptr<AllianceState> alliance() { return allianceOf(player()); }

    /// The rows in their places, hidden ones too.
    std::vector<Node*> rows() {
        std::vector<Node*> placed;
        for (Node* child : presentOf(find("UI_AllianceMembers/m_Grid"), "member list").children())
            if (child->name() == "m_Cell(Clone)") placed.push_back(child);
        return placed;
    }

    static std::string nameOn(const Node& row) { return row.findDescendant("m_NameText")->get<UIText>().text(); }

    /// The names on the rows shown, in their order.
    std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        for (const Node* row : rows())
            if (row->activeSelf()) names.push_back(nameOn(*row));
        return names;
    }

    /// The members whose names share a character with the search, in the rows' order.
    std::vector<std::string> sharing(std::string_view search) {
        const std::u32string wanted = toUtf32(search);
        std::vector<std::string> names;
        for (const Node* row : rows()) {
            const std::u32string name = toUtf32(nameOn(*row));
            if (std::ranges::any_of(name, [&](char32_t c) { return wanted.find(c) != std::u32string::npos; }))
                names.push_back(nameOn(*row));
        }
        return names;
    }

    void search(const std::string& text) {
        type("UI_AllianceMembers/m_Input", text);
        tapText("Search");
        settle();
    }

    /// The president accepts the first request from the window of requests, over the members.
    std::string acceptARequest() {
        const std::string asker = firstOf(alliance()->requests(), "request waiting")->playerId().name();
        tapText("Requests");
        waitFor("UI_AllianceRequestList");
        tap("UI_AllianceRequestList/m_Cell(Clone)/Btn");
        settle();
        closeWindow();
        settle();
        return asker;
    }
};

// What is typed filters nothing until Search is pressed; a re-sort or a member's change leaves the rows shown as they
// were; a member who joins during a search has his row hidden until the next search, which an empty text ends.
TEST_F(MembersWindow, TheSearchActsWhenPressedAndHidesOneWhoJoinsMeanwhile) {
    const auto everyone = static_cast<size_t>(alliance()->memberNum());
    type("UI_AllianceMembers/m_Input", "x");
    tap("Head_Level");
    settle();
    EXPECT_EQ(shownNames().size(), everyone) << "typed, not searched";

    tapText("Search");
    settle();
    const std::vector<std::string> found = sharing("x");
    ASSERT_FALSE(found.empty());
    ASSERT_LT(found.size(), everyone);
    EXPECT_EQ(shownNames(), found);
    type("UI_AllianceMembers/m_Input", "");
    tap("Head_Power");
    settle();
    EXPECT_EQ(shownNames(), sharing("x")) << "the search holds through a sort, whatever is typed since";

    const std::string comer = acceptARequest();
    ASSERT_EQ(static_cast<size_t>(alliance()->memberNum()), everyone + 1);
    EXPECT_EQ(rows().size(), everyone + 1);
    EXPECT_EQ(std::ranges::count(shownNames(), comer), 0) << "his row comes hidden";

    search("");
    EXPECT_EQ(shownNames().size(), everyone + 1);
    EXPECT_EQ(std::ranges::count(shownNames(), comer), 1);
}

// The rows alternate by their places in the list, whichever a search hides: after the default order the first row
// takes the stronger stripe, after a sort by a key the second.
TEST_F(MembersWindow, TheStripesBeginOnTheListsFirstRowShownOrNot) {
    const auto colourOf = [](const Node* row) { return row->get<Image>().color(); };
    std::vector<Node*> placed = rows();
    ASSERT_GE(placed.size(), 4u);
    const Color strong = colourOf(placed[0]);
    const Color weak = colourOf(placed[1]);
    ASSERT_NE(strong, weak);
    ASSERT_EQ(nameOn(*placed[0]), "Veteran") << "his own row first";

    // A character of the second row's name that the first lacks: the first row shown is the second of the list.
    const std::u32string own = toUtf32(nameOn(*placed[0]));
    const std::u32string second = toUtf32(nameOn(*placed[1]));
    const auto letter =
        std::ranges::find_if(second, [&](char32_t c) { return c != U' ' && own.find(c) == std::u32string::npos; });
    ASSERT_NE(letter, second.end());
    search(toUtf8(std::u32string(1, *letter)));
    ASSERT_FALSE(placed[0]->activeSelf());
    ASSERT_TRUE(placed[1]->activeSelf());
    for (size_t place = 0; place < placed.size(); ++place)
        EXPECT_EQ(colourOf(placed[place]), place % 2 == 0 ? strong : weak) << "the row at place " << place;

    search("");
    tap("Head_Level");
    settle();
    placed = rows();
    for (size_t place = 0; place < placed.size(); ++place)
        EXPECT_EQ(colourOf(placed[place]), place % 2 == 0 ? weak : strong) << "sorted by level, place " << place;
}

}  // namespace
}  // namespace legions
