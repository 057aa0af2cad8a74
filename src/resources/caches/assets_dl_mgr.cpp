/*
 * Caches templates by path, each with the time it was last asked for. AsyncGet answers from the
 * cache or starts a load that fills it. Meanwhile CheckProcess loops for as long as the component
 * runs its routines, marking entries that have gone stale and dropping the marked ones in batches.
 */
#include "resources/caches/assets_dl_mgr.h"

#include "base/log.h"
#include "core/keep_across_scenes.h"
#include "core/time/server_clock.h"
#include "engine/templates/template.h"
#include "resources/asset_bundle_mgr.h"
#include "tables/rows/global_var.h"

namespace legions {
namespace {

Ref<AssetsDLMgr> instance;

uint32_t now() {
    return ServerClock::current().curServerTS();
}

}  // namespace

AssetsDLMgr& AssetsDLMgr::Inst() {
    if (!instance) {
        instance = Node::create("AssetsDLMgr").add<AssetsDLMgr>();
        instance->node().add<KeepAcrossScenes>();
    }
    return *instance;
}

void AssetsDLMgr::onCreate() {
    using enum E_g_global_var;
    // Each setting keeps its default from the header when its row is absent.
    if (const g_global_var* row = g_global_var_k.find(assetdl_checkgap)) checkgap_ = row->val_float;
    if (const g_global_var* row = g_global_var_k.find(assetdl_timeout)) timeout_ = row->val_int;
    if (const g_global_var* row = g_global_var_k.find(assetdl_minimal_cleanup)) minimalCleanup_ = row->val_int;
    start(CheckProcess());
}

void AssetsDLMgr::AsyncGet(const std::string& path, Callback callback) {
    auto cached = caches_.find(path);
    if (cached == caches_.end()) {
        start(AsyncLoad(path, std::move(callback)));
        return;
    }
    cached.value().ts = now();
    callback(cached->second.obj);
}

Routine AssetsDLMgr::AsyncLoad(std::string path, Callback callback) {
    const auto request = AssetBundleMgr::LoadAsync<Template>(path);
    co_await request;
    // When two loads of one path overlap, the entry made first stays, and both callbacks still
    // run.
    caches_.try_emplace(path, CacheObj{request->asset, now()});
    callback(request->asset);
}

Routine AssetsDLMgr::CheckProcess() {
    for (;;) {
        markStale();
        // With a minimum of 3, two stale entries stay cached until a third joins them.
        if (std::ssize(willCleanUp_) >= minimalCleanup_) cleanUp();
        co_await seconds(checkgap_);
    }
}

void AssetsDLMgr::markStale() {
    for (auto entry = caches_.begin(); entry != caches_.end(); ++entry) {
        CacheObj& cache = entry.value();
        // With a timeout of 120, an entry last used at 1000 is marked by the first check from 1120
        // on. Skipping marked entries keeps a path from being listed twice.
        if (cache.WillBeCleanup || now() - cache.ts < timeout_) continue;
        cache.WillBeCleanup = true;
        willCleanUp_.push_back(entry->first);
    }
}

void AssetsDLMgr::cleanUp() {
    if (isDebugBuild()) logInfo("cleanup assets cache {}", willCleanUp_.size());
    // The cache holds a shared_ptr to each template, so the entries must go before unused assets
    // are unloaded.
    for (const std::string& path : std::exchange(willCleanUp_, {})) caches_.erase(path);
    AssetBundleMgr::UnloadUnusedAssets();
}

}  // namespace legions
