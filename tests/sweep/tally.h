#pragma once

#include <iostream>
#include <map>
#include <set>
#include <string>

#include "sweep/copy_run.h"
#include "sweep/plants.h"

namespace legions::sweep {

/// The figures of a sweep, and its findings line by line.
class Tally {
public:
    /// `keepsTheList` fails on a listed finding that is found no more; a slice only tells it. `measured` names the
    /// process whose peak memory the copies' reports give.
    Tally(bool tellsLogs, std::set<std::string> open, bool keepsTheList, std::string measured)
        : tellsLogs_(tellsLogs), keepsTheList_(keepsTheList), open_(std::move(open)), measured_(std::move(measured)) {}

    /// A refusal must say where: a content author cannot mend a value that the packer does not place.
    void refusedAtPacking(const Plant& plant, const std::string& why) {
        ++planted_;
        ++refusedAtPacking_;
        lines_ += fmt::format("refused at packing: {}: {}\n", plant.name(), why);
        const bool known = open_.contains(plant.name());
        if (plant.isNamedBy(why)) {
            if (known) noLongerOpen(plant, "it is refused at packing");
            return;
        }
        ++unplaced_;
        if (known) {
            ++knownOpen_;
            return;
        }
        ++findings_;
        std::cerr << fmt::format("refused at packing without its place: {}: {}\n", plant.name(), why);
    }

    /// A plant of a table that neither the client's login nor any of its windows looks up.
    void notRead(const Plant& plant) {
        ++planted_;
        ++notRead_;
        if (open_.contains(plant.name())) noLongerOpen(plant, "the client does not read it");
    }

    void ran(const Plant& plant, const RunReport& report) {
        ++planted_;
        ++outcomes_[report.outcome];
        peakBytes_ = std::max(peakBytes_, report.peakBytes);
        if (report.outcome != Outcome::Ran) {
            lines_ += fmt::format("{}: {}: {}\n", nameOf(report.outcome), plant.name(), firstLine(report.detail));
        }
        const bool known = open_.contains(plant.name());
        if (isFinding(report.outcome) && known) {
            ++knownOpen_;
        } else if (isFinding(report.outcome)) {
            ++findings_;
            std::cerr << fmt::format("{}: {}: {}\n", nameOf(report.outcome), plant.name(), firstLine(report.detail));
        } else if (known) {
            noLongerOpen(plant, report.outcome == Outcome::Ran ? "it runs clean" : nameOf(report.outcome));
        }
        if (tellsLogs_ && report.outcome != Outcome::Ran) std::cerr << report.log;
    }

    /// New findings, and in a whole sweep listed ones that are found no more.
    int failures() const { return findings_ + (keepsTheList_ ? noLongerOpen_ : 0); }
    int findings() const { return findings_; }
    int planted() const { return planted_; }

    std::string figures() const {
        std::string text = fmt::format("{} copies planted, {} packed, {} refused at packing ({} without their place)",
                                       planted_, planted_ - refusedAtPacking_, refusedAtPacking_, unplaced_);
        if (notRead_ > 0) text += fmt::format(", {} not read by the client", notRead_);
        for (const auto& [outcome, count] : outcomes_) text += fmt::format(", {} {}", count, nameOf(outcome));
        text += fmt::format("; {} new findings, {} known and open, {} listed as open but found no more", findings_,
                            knownOpen_, noLongerOpen_);
        return text + fmt::format("; peak memory of {} {} MiB\n", measured_, peakBytes_ >> 20);
    }

    const std::string& lines() const { return lines_; }

private:
    static std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

    void noLongerOpen(const Plant& plant, std::string_view outcome) {
        ++noLongerOpen_;
        std::cerr << fmt::format("{}: listed as an open finding, but {} now: take it off the list\n", plant.name(),
                                 outcome);
    }

    bool tellsLogs_;
    bool keepsTheList_;
    std::set<std::string> open_;
    std::string measured_;
    int planted_ = 0;
    int refusedAtPacking_ = 0;
    int unplaced_ = 0;
    int notRead_ = 0;
    int findings_ = 0;
    int knownOpen_ = 0;
    int noLongerOpen_ = 0;
    std::map<Outcome, int> outcomes_;
    std::size_t peakBytes_ = 0;
    std::string lines_;
};

}  // namespace legions::sweep
