/*
 * Turns the JSON list of bundles into a manifest and compares that manifest with a folder. Parsing
 * throws at the first bad entry, so a manifest that comes back has passed every check here.
 * BundleCheck sorts its findings while it is constructed; needDownload and report only read the
 * lists it filled.
 */
#include "resources/bundles/bundle_manifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "base/containers/sort.h"
#include "base/failure.h"
#include "base/system/files.h"
#include "base/text/format_text.h"
#include "base/text/strings.h"

namespace legions {
namespace {

std::string listNames(const char* heading, const BundleManifest& bundles) {
    std::string text = formatText(heading, bundles.size());
    for (const Md5HashInfo& bundle : bundles) text += formatText("  {0}\n", bundle.name);
    return text;
}

}  // namespace

BundleManifest parseBundleManifest(std::string_view json) {
    const auto list = nlohmann::json::parse(json);
    if (!list.is_array()) fail("the manifest is no array");
    BundleManifest manifest;
    for (const auto& element : list) {
        const std::string name = element.at("name");
        const auto byteCount = parseInteger(element.at("byteCount").get<std::string>());
        if (!isPlainFileName(name)) fail("the manifest's name \"{}\" is no plain file name", name);
        // The upper bound is 2^43 - 1 bytes, so totalByteCount can add up to 2^20 entries without
        // overflowing.
        if (!byteCount || *byteCount < 0 || *byteCount > INT64_MAX >> 20) fail("the size of {} is no size", name);
        // For the names a, b, a the message says i is 0 and j is 2, the place the second a would
        // have taken.
        if (const auto same = std::ranges::find(manifest, name, &Md5HashInfo::name); same != manifest.end()) {
            fail("Fatal error!!! there are same names in needDownload, name is {0}, i is {1}, j is {2}", name,
                 same - manifest.begin(), manifest.size());
        }
        // Lower case matters because BundleCheck compares digests exactly.
        manifest.push_back(
            {.name = name, .md5 = toLower(element.at("md5").get<std::string>()), .byteCount = *byteCount});
    }
    return manifest;
}

BundleCheck::BundleCheck(const BundleManifest& manifest, const std::filesystem::path& folder) {
    for (const Md5HashInfo& bundle : manifest) {
        if (!exists(folder / bundle.name)) {
            missing.push_back(bundle);
            continue;
        }
        try {
            // The digest is recorded in local before it is compared, so a bundle that differs
            // shows up in both lists. If hashing throws, nothing is added to local.
            if (local.emplace_back(getFileMd5HashInfo(bundle.name, folder / bundle.name)).md5 != bundle.md5)
                old.push_back(bundle);
        } catch (const std::exception&) {
            old.push_back(bundle);
        }
    }
}

BundleManifest BundleCheck::needDownload() const {
    BundleManifest all = missing;
    all.insert(all.end(), old.begin(), old.end());
    return all;
}

std::string BundleCheck::report() const {
    std::string text = listNames("Missing({0}):\n", missing) + listNames("OldOrIntegrity({0}):\n", old) +
                       formatText("Check md5 result({0}):\n", local.size());
    std::vector<Md5HashInfo> slowest = local;
    // Slowest first; equal times keep the order of checking.
    stableSort(slowest, [](const auto& a, const auto& b) { return a.md5_calcUsingTime > b.md5_calcUsingTime; });
    for (const Md5HashInfo& bundle : slowest)
        text += formatText("  AssetBundle {0}, md5_calcUsingTime is {1}.\n", bundle.name, bundle.md5_calcUsingTime);
    return text;
}

int64_t totalByteCount(const BundleManifest& bundles) {
    int64_t total = 0;
    for (const Md5HashInfo& bundle : bundles) total += bundle.byteCount;
    return total;
}

// MB is the largest unit: 1023 gives "1023B", 1536 gives "1KB" and 3 << 30 gives "3072MB".
std::string sizeText(int64_t bytes) {
    if (bytes < 1 << 10) return std::to_string(bytes) + "B";
    return bytes < 1 << 20 ? std::to_string(bytes >> 10) + "KB" : std::to_string(bytes >> 20) + "MB";
}

}  // namespace legions
