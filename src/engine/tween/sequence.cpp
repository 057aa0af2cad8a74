/*
 * Plays tweens along one common time line. The public calls reach the track through a weak pointer
 * and enter tweens with their start times, stretching the duration as needed; `show` then turns a
 * share of that duration into a time and seeks or rewinds the entries. `append` moves
 * `lastAppended` to the current end and `join` reuses it, so the order of these calls decides
 * where a tween lands.
 */
#include "base/containers/sort.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween_track.h"

namespace legions {
namespace {

class SequenceTrack final : public TweenTrack {
public:
    SequenceTrack() { ease = Ease::Linear; }

    /// Within a sequence nothing is endless.
    static double lengthOf(TweenTrack& track) {
        if (track.loops < 0) track.loops = 1;
        return track.delay + track.span();
    }

    void insert(double at, const std::shared_ptr<TweenTrack>& track) {
        if (!track) return;
        track->nested = true;
        entries_.push_back({at, track});
        // A tween at 1 with a delay of 0.5 and a span of 2 stretches the sequence to 3.5; one that
        // ends earlier changes nothing.
        duration = std::max(duration, at + lengthOf(*track));
    }

    void shift(double seconds) {
        for (Entry& entry : entries_) entry.at += seconds;
        duration += seconds;
        // Moves along with the entries, so a later `join` still starts with the same tween.
        lastAppended += seconds;
    }

    double lastAppended = 0;

private:
    struct Entry {
        double at;
        std::shared_ptr<TweenTrack> track;
    };

    void begin() override {
        // Stable, so entries with the same start keep the order in which they were added.
        stableSort(entries_, [](const Entry& a, const Entry& b) { return a.at < b.at; });
    }

    void show(double share, int) override {
        const double time = share * duration;
        const bool backwards = time < shown_;
        shown_ = time;
        // An entry may run a callback that kills the sequence, and then the rest must not be
        // shown.
        for (size_t i = 0; i < entries_.size() && !killed; ++i) {
            // Going backwards, later entries are undone first, so the earliest has the last word
            // on a value that several change. The copy keeps the track alive if a callback alters
            // the entries.
            const Entry entry = entries_[backwards ? entries_.size() - 1 - i : i];
            // The tolerance keeps rounding in `share * duration` from missing an entry at the very
            // end.
            if (time >= entry.at - 1e-6) {
                entry.track->seek(time - entry.at);
            } else if (entry.track->elapsed > 0 || entry.track->completed) {
                entry.track->rewind();
            }
        }
    }

    void showStart() override {
        shown_ = 0;
        for (size_t i = entries_.size(); i-- > 0;) entries_[i].track->rewind();
    }

    std::vector<Entry> entries_;
    double shown_ = 0;
};

template <class Change>
void edit(const std::weak_ptr<TweenTrack>& track, Change change) {
    if (const auto locked = track.lock()) change(static_cast<SequenceTrack&>(*locked));
}

}  // namespace

Sequence::Sequence(const Owner& target) : Tween(launch(std::make_shared<SequenceTrack>(), target, 0)) {}

Sequence Sequence::append(const Tween& tween) const {
    edit(track_, [](SequenceTrack& sequence) { sequence.lastAppended = sequence.duration; });
    return join(tween);
}

Sequence Sequence::join(const Tween& tween) const {
    edit(track_, [&](SequenceTrack& sequence) { sequence.insert(sequence.lastAppended, tween.track_.lock()); });
    return *this;
}

Sequence Sequence::insert(float at, const Tween& tween) const {
    edit(track_, [&](SequenceTrack& sequence) { sequence.insert(at, tween.track_.lock()); });
    return *this;
}

Sequence Sequence::prepend(const Tween& tween) const {
    // Makes room at the front first; the other way round, the new tween would be shifted too.
    if (const auto track = tween.track_.lock()) prependInterval(static_cast<float>(SequenceTrack::lengthOf(*track)));
    return insert(0, tween);
}

Sequence Sequence::appendInterval(float seconds) const {
    // The pause is an entry of its own, so a `join` after it starts together with the pause, not
    // after it.
    return append(callLater(engineOwner(), seconds, {}));
}

Sequence Sequence::prependInterval(float seconds) const {
    edit(track_, [&](SequenceTrack& sequence) { sequence.shift(seconds); });
    return *this;
}

Sequence Sequence::appendCallback(std::function<void()> callback) const {
    // Checked first, since `callLater` would otherwise start a callback that belongs to no
    // sequence.
    return track_.expired() ? *this : append(callLater(engineOwner(), 0, std::move(callback)));
}

Sequence Sequence::insertCallback(float at, std::function<void()> callback) const {
    return track_.expired() ? *this : insert(at, callLater(engineOwner(), 0, std::move(callback)));
}

}  // namespace legions
