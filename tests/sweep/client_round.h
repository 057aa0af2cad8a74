#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sweep/copy_run.h"
#include "sweep/plants.h"

namespace legions::sweep {

/// Which windows of the gallery look up each table, and each global variable, as a round on the content as it is
/// recorded them: the windows of a plant. What the login reads is read by every copy's round.
class WindowsOfTables {
public:
    /// "WINDOW TABLE" or "WINDOW g_global_var ID" a line; the login is "<login>".
    void add(const std::string& reads);

    /// Whether the client reads the plant's table, or its variable, at all.
    bool reads(const Plant& plant) const;
    /// The windows that read it, in the gallery's order.
    std::vector<std::string> windowsOf(const Plant& plant, const std::vector<std::string>& gallery) const;
    std::size_t tablesRead() const { return byTable_.size(); }

private:
    const std::set<std::string>* readersOf(const Plant& plant) const;

    std::map<std::string, std::set<std::string>> byTable_;
    std::map<std::string, std::set<std::string>> byVariable_;
};

/// The client's part of the sweep: the game's test program shows, for each copy, the windows that read the planted
/// table (tests/gallery/content_copy_test.cpp).
struct ClientSetting {
    std::filesystem::path gameTests;
    /// The patience of a run that shows no window, which each window's `windowPatience` adds to.
    Bounds bounds;
    std::chrono::seconds windowPatience{2};
    /// What the windows logged and threw on the content as it is: no finding of a plant.
    std::shared_ptr<const std::set<std::string>> known = std::make_shared<std::set<std::string>>();
};

/// The bounds of a run that shows so many windows: the patience grows with them.
Bounds boundsOf(const ClientSetting& setting, std::size_t windows);

/// The windows of the gallery, as the test program lists them.
std::vector<std::string> galleryWindows(const std::filesystem::path& gameTests);

/// The client's run on a copy, showing these windows; recording, on the content as it is, what each reads.
CopyCommand clientCommand(const ClientSetting& setting, const std::filesystem::path& copy,
                          const std::vector<std::string>& windows, bool recording = false);

std::filesystem::path readsOf(const std::filesystem::path& copy);
/// The window that a client's run was showing when it ended.
std::string lastShownIn(const std::filesystem::path& copy);
/// The lines of the report of a client's run that tell an error in the log, or a visit that a refusal stopped. A visit
/// that throws is no finding by itself: the taps of a gallery's visit are made for the sample rows, and a planted
/// value may well move what they tap; but a window that refuses what its visit asks of it, as a formation that cannot
/// fight, refuses the player too.
std::vector<std::string> faultsIn(const std::filesystem::path& copy);

}  // namespace legions::sweep
