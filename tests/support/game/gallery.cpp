#include "support/game/gallery.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "base/math/rounding.h"
#include "base/system/files.h"
#include "base/text/strings.h"
#include "battle/runtime/battle_mgr.h"
#include "core/game_mgr.h"
#include "core/session/session.h"
#include "engine/platform/display.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/time.h"
#include "engine/ui/screen.h"
#include "flow/game_flow.h"
#include "simulation/field/battle_field.h"
#include "support/base/folders.h"
#include "support/engine/missing_texts.h"
#include "support/engine/stretched_pictures.h"
#include "support/engine/text_check.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

/// The bar across which the marquee's announcements scroll; hidden while it has none.
constexpr std::string_view kMarqueeBar = "obj_message";

/// A node's path without the marks of copies, "(Clone)" and the number that may follow it.
std::string plainPath(std::string path) {
    static const std::regex copy(R"(\(Clone\)\d*)");
    return std::regex_replace(path, copy, "");
}

/// A picture's name, as `make gallery` saves it without ".png".
std::string pictureName(const std::string& window, const std::string& view) {
    return view.empty() ? window : window + "_" + view;
}

/// A line of a text_faults_allowed.txt: a fault that the pictures it names may show, and no other picture.
struct AllowedFault {
    std::vector<std::string> pictures;
    std::string kind;
    std::string node;

    bool allows(const std::string& picture, const TextFault& fault) const {
        if (kind != fault.kind || std::ranges::find(pictures, picture) == pictures.end()) return false;
        // The node's whole names at the end of its path: "Name" is no allowance for "TaskName".
        const std::string path = plainPath(fault.node);
        return node == "*" || path == node || path.ends_with("/" + node);
    }
};

void readAllowedFaults(const std::filesystem::path& path, std::vector<AllowedFault>& lines) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const auto fields = splitWords(line, "|");
        if (fields.size() != 4) throw std::runtime_error("Not pictures | fault | node | why: " + line);
        AllowedFault allowed{{}, std::string(trim(fields[1])), std::string(trim(fields[2]))};
        for (const std::string& picture : splitWords(fields[0], ",")) allowed.pictures.emplace_back(trim(picture));
        if (std::ranges::any_of(allowed.pictures, [](const std::string& name) { return name.empty() || name == "*"; }))
            throw std::runtime_error("An allowance names the pictures it is for: " + line);
        lines.push_back(std::move(allowed));
    }
}

/// Those of every text_faults_allowed.txt under tests/: the gallery's own, and one beside a feature's tests.
const std::vector<AllowedFault>& allowedFaults() {
    static const std::vector<AllowedFault> allowed = [] {
        std::vector<AllowedFault> lines;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(checkoutFolder() / "tests")) {
            if (entry.path().filename() == "text_faults_allowed.txt") readAllowedFaults(entry.path(), lines);
        }
        return lines;
    }();
    return allowed;
}

}  // namespace

GalleryEntry::GalleryEntry(const std::string& templateName, Visit visit) {
    all()[templateName] = visit ? std::move(visit) : [templateName](Gallery& gallery) {
        gallery.logIn();
        gallery.open(templateName);
    };
}

std::map<std::string, GalleryEntry::Visit>& GalleryEntry::all() {
    static std::map<std::string, Visit> entries;
    return entries;
}

void Gallery::logIn(const std::string& account) {
    // Nor does a visit log in again over the session that it has: the server would take the second login and drop the
    // first connection, which the client then tells as lost.
    const bool stillIn = loggedIn_ == account && GameMgr::inst() && GameMgr::inst()->session().connected();
    if ((revisits && loggedIn_ == account) || stillIn) {
        UIDlgMgr::hideMessageBox();
        UIDlgMgr::HideMessageBoxWithIgnore();
        UIDlgMgr::hideMessage();
        UIDlgMgr::hideLoading();
        UIDlgMgr::HideTodayActivity();
        UIWindowMgr::hideTips();
        UIWindowMgr::closeAll();
        return settle();
    }
    GameClient::logIn(account);
    loggedIn_ = account;
    firstScene_ = Scenes::current();
}

void Gallery::reconnect() {
    GameClient::reconnect();
    firstScene_ = Scenes::current();
}

bool Gallery::canShowAgain() const {
    return Scenes::current() == firstScene_ && GameMgr::inst() && GameMgr::inst()->session().connected() &&
           !UIDlgMgr::isOpenMessageBox();
}

void Gallery::leaveTheBattle() {
    const Ref<BattleMgr> battle = BattleMgr::inst();
    // Only a battle under way, and against no other player: a formation screen or a duel still answers the server.
    if (!battle || Scenes::current() == firstScene_ || !battle->bf().isInitFinished() || battle->isDuelFought()) return;
    Time::setScale(1);
    GameFlow::inst().enterHomeTown();
    settle();
}

void Gallery::visit(const std::string& name, const ScreenSize& size) {
    pose(name, size);
    UIDlgMgr::hideLoading();
    UIWindowMgr::hideTips();
    UIWindowMgr::close();
    settle();
}

void Gallery::pose(const std::string& name, const ScreenSize& size) {
    name_ = name;
    size_ = size;
    pictures_ = 0;
    Screen::setSize(size.width, size.height);
    // The sprites of crowds are baked as they load, which needs the display.
    if (std::getenv("LEGIONS_GALLERY")) Display::screenshot();
    GalleryEntry::all().at(name)(*this);
    if (pictures_ == 0) picture();
}

void Gallery::letTheMarqueePass() {
    // A turnplate's win scrolls 5 s after it comes, the longest wait but for a draw's, which waits as long as this may
    // run and so would not have passed either.
    constexpr double kStillSeconds = 6;
    constexpr double kLongestSeconds = 30;
    // In long frames, as the bulk of a long wait runs, and then at the usual pace for as long as the end of one.
    const int stillFrames = ceilToInt(kStillSeconds / Time::longestStep);
    int still = 0;
    for (int frame = 0; frame < ceilToInt(kLongestSeconds / Time::longestStep) && still < stillFrames; ++frame) {
        stepLong();
        still = isShown(kMarqueeBar) ? 0 : still + 1;
    }
    wait(2);
}

void Gallery::picture(const std::string& view) {
    if (!UIDlgMgr::isLoading()) settle();
    ++pictures_;
    // Only a visit's pictures are checked; a window shown again and again, to tap its controls, is not.
    if (name_.empty()) return;
    for (const MissingText& missing : missingTextsOnScreen())
        ADD_FAILURE() << name_ << " shows " << missing.text << " on " << missing.path;
    for (const std::string& picture : stretchedPicturesOnScreen()) ADD_FAILURE() << name_ << ": " << picture;
    const char* folder = std::getenv("LEGIONS_GALLERY");
    if (!folder && !size_.drawn) {
        checkTexts(nullptr, view);
        return;
    }
    const Picture frame = Display::screenshot();
    checkTexts(size_.drawn ? &frame : nullptr, view);
    if (!folder) return;
    const std::string file = pictureName(name_, view) + ".png";
    writeFile(std::filesystem::path(folder) / size_.name / file, encodePng(frame));
}

void Gallery::checkTexts(const Picture* frame, const std::string& view) {
    for (const TextFault& fault : findTextFaults(frame)) {
        const std::string picture = pictureName(name_, view);
        if (std::ranges::any_of(allowedFaults(), [&](const auto& allowed) { return allowed.allows(picture, fault); }))
            continue;
        ADD_FAILURE() << name_ << (view.empty() ? "" : " (" + view + ")") << " at " << size_.width << "x"
                      << size_.height << ": " << fault.describe();
    }
}

}  // namespace legions
