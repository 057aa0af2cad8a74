#include "support/game/gallery.h"

#include <cstdlib>

#include "engine/platform/display.h"
#include "engine/ui/screen.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

constexpr int kDesignWidth = 1136;
constexpr int kWideWidth = 1400;
constexpr int kHeight = 640;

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

void Gallery::visit(const std::string& name, bool wide) {
    name_ = name;
    wide_ = wide;
    Screen::setSize(wide ? kWideWidth : kDesignWidth, kHeight);
    // The sprites of crowds are baked as they load, which needs the display.
    if (std::getenv("LEGIONS_GALLERY")) Display::screenshot();
    GalleryEntry::all().at(name)(*this);
    if (pictures_ == 0) picture();

    UIDlgMgr::hideLoading();
    UIWindowMgr::hideTips();
    UIWindowMgr::close();
    settle();
}

void Gallery::picture(const std::string& view) {
    if (!UIDlgMgr::isLoading()) settle();
    ++pictures_;
    for (const std::string& text : visibleTexts()) {
        EXPECT_FALSE(text.find("\" Not Found") != std::string::npos || text == "NULL") << name_ << " shows " << text;
    }
    const char* folder = std::getenv("LEGIONS_GALLERY");
    if (!folder) return;
    const std::string file = name_ + (view.empty() ? "" : "_" + view) + ".png";
    Display::saveScreenshot(std::filesystem::path(folder) / (wide_ ? "wide" : "") / file);
}

}  // namespace legions
