/*
 * Checks how a resource path turns into a bundle name and an asset name, and that loads on the
 * bundle road are served by added bundles. writeBundle puts a zip file on disk, AssetBundle::open
 * reads it, and AssetBundleMgr looks up Note assets in it. A bundle has to be written, opened and
 * added, in this order, before a load can succeed.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include "core/reports/report_manager.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/bundles/asset_bundle.h"
#include "support/base/expected_error.h"
#include "support/session/client_rig.h"

namespace legions {
namespace {

struct Note {
    static std::shared_ptr<Note> loadAsset(const std::string& path) {
        const std::optional<std::string> text = Assets::read(path + ".txt");
        // Null stands for a text that was not found.
        return text ? std::make_shared<Note>(Note{*text}) : nullptr;
    }
    std::string text;
};

void writeBundle(const std::filesystem::path& file, const std::map<std::string, std::string>& entries) {
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // The entries are written here. The sources added above only point at the bytes of the map,
    // which must therefore live until this call.
    zip_close(archive);
}

TEST(AssetLookup, DerivesBundleAndAssetNamesFromThePath) {
    EXPECT_EQ(AssetBundleMgr::validateAssetsResourcesPath("\\/UI\\Share/QR"), "UI/Share/QR");
    // The last part of the path is dropped, the rest is lowered and joined by underscores. A path
    // without a folder leaves the bare prefix.
    EXPECT_EQ(AssetBundleMgr::getAssetBundleName_byAssetsResourcesPath("UI/Amass/Effect2D"),
              "assets_resources_ui_amass");
    EXPECT_EQ(AssetBundleMgr::getAssetBundleName_byAssetsResourcesPath("sound_set"), "assets_resources");
    EXPECT_EQ(AssetBundleMgr::getAssetPathInAssetBundle("UI/Amass/Effect2D", ""), "Effect2D");
    for (const char* ending : {"asset", ".asset"})
        EXPECT_EQ(AssetBundleMgr::getAssetPathInAssetBundle("A/Knight", ending), "assets/resources/a/knight.asset");
}

TEST(AssetLookup, OnTheBundleRoadOnlyBundlesServeAndEveryLoadIsNoted) {
    ClientRig rig;
    rig.startManager();
    // The file bears the bundle name that "Notes/One" leads to.
    const std::filesystem::path file = rig.dataFolder() / "assets_resources_notes";
    writeBundle(file, {{"assets/resources/notes/one.txt", "1"}, {"assets/resources/notes/two.txt", "2"}});
    AssetBundleMgr::useAssetBundle = true;
    // The switch is on but no bundle has been added yet, so the load gives null.
    EXPECT_EQ(AssetBundleMgr::Load<Note>("Notes/One"), nullptr);

    AssetBundleMgr::addBundle(AssetBundle::open(file));
    EXPECT_EQ(AssetBundleMgr::Load<Note>("/Notes/One", "txt")->text, "1");
    EXPECT_EQ(AssetBundleMgr::LoadAll<Note>("Notes/").size(), 2);
    const auto later = AssetBundleMgr::LoadAsync<Note>("Notes/Two");
    rig.runUntil([&] { return later->done; });
    EXPECT_EQ(later->asset->text, "2");
    EXPECT_THAT(ReportManager::inst()->getAssetBundleAccessInfo(),
                testing::HasSubstr("bundleName: assets_resources_notes, assetName: Two, otherInfo: LoadAsync_<T>"));

    // Must exist before the load that logs this error.
    const ExpectedError empty("path is a empty string");
    EXPECT_EQ(AssetBundleMgr::Load<Note>(""), nullptr);
}

}  // namespace
}  // namespace legions
