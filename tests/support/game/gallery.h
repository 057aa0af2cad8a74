#pragma once

#include <map>

#include "engine/graphics/picture.h"
#include "support/game/journey.h"

namespace legions {

/// One visit to a window: it is opened on the sample player, checked, and in `make gallery` photographed.
class Gallery : public Journey {
public:
    /// Checks the screen as it is now, and saves it as "<template>_<view>.png". For tabs and other states; the window
    /// as the visit leaves it is checked and saved by itself if the visit takes no picture.
    void picture(const std::string& view = {});

    /// Runs until the marquee has been still for longer than an announcement waits before it scrolls, for at most as
    /// long as the announcements of a login take to pass; so that a picture shows the window without them.
    void letTheMarqueePass();

    /// The screens that every window is seen on: the design size; a wider one, whose texts are checked by their
    /// places alone; and a larger one, of more pixels to the design unit.
    struct ScreenSize {
        const char* name;
        int width;
        int height;
        /// Whether the contrast of the texts is checked, on the drawn frame.
        bool drawn;
    };
    static constexpr ScreenSize kDesign{"", 1136, 640, true};
    static constexpr ScreenSize kWide{"wide", 1400, 640, false};
    static constexpr ScreenSize kLarge{"large", 1920, 1080, true};

    /// Logs in as `GameClient::logIn` does; but once this client has logged in and `revisits`, or while the session of
    /// its login lasts, it only closes the windows, so that a window can be opened again and again in one session.
    void logIn(const std::string& account = "veteran");
    bool revisits = false;
    /// As `GameClient::reconnect`; the scene that it comes back to is the login's.
    void reconnect();
    /// Whether this client can show a window again as it did: it is back on the scene of its login, still connected,
    /// and no box waits for an answer.
    bool canShowAgain() const;
    /// Leaves the battle that a visit has left on the screen, as its menu's exit does, for the scene of the login; so
    /// that a window of the battle can be shown again in this client.
    void leaveTheBattle();

protected:
    void visit(const std::string& name, const ScreenSize& size);
    /// Brings the window up and checks it as a visit does, and leaves it on the screen.
    void pose(const std::string& name, const ScreenSize& size = kDesign);

private:
    /// Fails for each fault of the shown texts that the allow-list does not name.
    void checkTexts(const Picture* frame, const std::string& view);

    std::string name_;
    ScreenSize size_ = kDesign;
    int pictures_ = 0;
    std::string loggedIn_;

protected:
    /// The scene that the last login came to.
    std::string firstScene_;
};

/// Says how to bring a template on screen. Static ones stand in the tests of their feature, beside its journeys:
///
///     const GalleryEntry windows[] = {
///         {"UI_Bag"},                                    // logs in and opens it without a record
///         {"UI_Rule", [](Gallery& g) { g.logIn(); g.open("UI_Rule", Ruledata("title", "text")); }},
///     };
struct GalleryEntry {
    using Visit = std::function<void(Gallery&)>;

    GalleryEntry(const std::string& templateName, Visit visit = {});

    static std::map<std::string, Visit>& all();
};

}  // namespace legions
