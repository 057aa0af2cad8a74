#pragma once

#include <filesystem>
#include <vector>

#include "resources/updates/md5_digests.h"

namespace legions {

/// The content network's list of bundles, in the order of checking, downloading and loading.
using BundleManifest = std::vector<Md5HashInfo>;

/// Throws when the text is no such list, or when a name is not a plain file name or comes twice.
BundleManifest parseBundleManifest(std::string_view json);

/// How the bundles in a folder stand against a manifest.
struct BundleCheck {
    BundleManifest missing;
    BundleManifest old;  ///< Different, or unreadable.
    std::vector<Md5HashInfo> local;

    BundleCheck(const BundleManifest& manifest, const std::filesystem::path& folder);

    /// The missing ones first.
    BundleManifest needDownload() const;
    std::string report() const;
};

int64_t totalByteCount(const BundleManifest& bundles);

/// Whole "B", "KB" or "MB", rounded down.
std::string sizeText(int64_t bytes);

}  // namespace legions
