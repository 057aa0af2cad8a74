#pragma once

#include <map>

#include "support/game/journey.h"

namespace legions {

/// One visit to a window: it is opened on the sample player, checked, and in `make gallery` photographed.
class Gallery : public Journey {
public:
    /// Checks the screen as it is now, and saves it as "<template>_<view>.png". For tabs and other states; the window
    /// as the visit leaves it is checked and saved by itself if the visit takes no picture.
    void picture(const std::string& view = {});

protected:
    void visit(const std::string& name, bool wide);

private:
    std::string name_;
    bool wide_ = false;
    int pictures_ = 0;
};

/// Says how to bring a template on screen. Static ones stand in tests/gallery/, a file for each feature:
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
