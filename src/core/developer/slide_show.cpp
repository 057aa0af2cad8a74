/*
 * Lists the files of a folder in the order of their numbers and walks through them in a timed
 * routine, logging the name of the file it has reached. `Show` starts or resumes the walk, while
 * `Previous` and `Next` pause it and step by one. They share `files_`, which is filled by `Show`,
 * and `index_`, the current place in it.
 */
#include <algorithm>
#include <filesystem>

#include "base/containers/sort.h"
#include "base/log.h"
#include "base/text/strings.h"
#include "engine/assets/assets.h"
#include "engine/object/component.h"
#include "engine/text/label.h"

namespace legions {
namespace {

// A name that isn't a number counts as 0 and so sorts to the front.
int64_t numberOf(const std::filesystem::path& file) {
    return parseInteger(file.stem().string()).value_or(0);
}

/// A developer's tool that steps through the numbered files of a content folder, and names each in the log.
class SlideShow final : public Component {
public:
    void describe(Fields& f) override {
        f.field("MaskPath", maskPath_);
        f.field("PPTModeGapTime", gapTime_);
        f.field("LoopText", loopText_);
        f.method("Pause", &SlideShow::Pause);
        f.method("Change", &SlideShow::Pause);
        f.method("Previous", &SlideShow::Previous);
        f.method("Next", &SlideShow::Next);
        f.method("Show", &SlideShow::Show);
    }

private:
    void Pause() {
        stopRoutines();
        loop_ = false;
        loopText_->setText("Continue");
    }

    void Previous() { move(-1); }
    void Next() { move(1); }

    void Show() {
        // While the show runs, another `Show` starts over at file 0; after a pause it goes on from
        // `index_`.
        const int first = std::exchange(loop_, true) ? 0 : index_;
        loopText_->setText("Loop");
        // Ends the earlier routine, so that two never step through the list at once.
        stopRoutines();
        start(show(first));
    }

    void move(int by) {
        Pause();
        // The clamp holds the step at both ends. Before the first `Show` the list is empty and
        // there is nothing to step to.
        if (!files_.empty()) take(std::clamp(index_ + by, 0, static_cast<int>(files_.size()) - 1));
    }

    Routine show(int first) {
        listFiles();
        for (int next = first; first < std::ssize(files_); next = next + 1 < std::ssize(files_) ? next + 1 : first) {
            take(next);
            co_await seconds(gapTime_);
        }
    }

    void listFiles() {
        // "Assets/Slides/Intro" becomes "Slides/Intro".
        std::string folder = replaceAll(maskPath_, "Assets", "");
        folder.erase(0, folder.find_first_not_of('/'));
        files_.clear();
        for (const std::string& file : Assets::list(folder)) {
            if (!toLower(file).ends_with(".meta")) files_.emplace_back(file);
        }
        // Compares numbers, not text, so 2 comes before 10; files with equal numbers keep their
        // listed order.
        stableSort(files_, [](const auto& a, const auto& b) { return numberOf(a) < numberOf(b); });
    }

    void take(int index) {
        index_ = index;
        logWarning("{}", files_[index].filename().string());
    }

    std::string maskPath_;
    float gapTime_ = 1;
    Ref<Label> loopText_;
    std::vector<std::filesystem::path> files_;
    int index_ = 0;
    bool loop_ = false;
};

LEGIONS_COMPONENT(SlideShow);

}  // namespace
}  // namespace legions
