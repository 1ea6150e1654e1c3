/*
 * Fetches asset bundles one at a time through the shared bundle cache and files each one that
 * loads under its name and under its scenes. BeginDownload starts the Download routine, which
 * waits for the cache, polls each request once per frame while reporting progress, and hands the
 * loaded descriptor to Register. Both registries are static, so they are shared by all instances
 * and can be read without one. A failed request is logged and skipped, and the rest of the list
 * still loads.
 */
#include "flow/bundles/LoadAssetBundle.h"

#include <stdexcept>

#include "flow/start/StartJournal.h"
#include "engine/core/Log.h"

void LoadAssetBundle::Awake() {
    // Start-up's order check reads the journal of what it created.
    StartJournal::Record(kTypeName);
    BundleCache::Current().SetExpirationDelay(CacheExpirationSeconds);
}

// The routine owns its list by value, because it runs on over many frames after the caller has
// returned.
void LoadAssetBundle::BeginDownload(std::vector<mAssetBundle> bundles) { StartRoutine(Download(std::move(bundles))); }

std::optional<SceneID> LoadAssetBundle::SceneIdFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, SceneID> names[] = {{"InitScene", SceneID::InitScene},
                                                                     {"HiddenObjectScene", SceneID::HiddenObjectScene},
                                                                     {"TitleScene", SceneID::TitleScene},
                                                                     {"Match3Scene", SceneID::Match3Scene},
                                                                     {"DecorScene", SceneID::DecorScene}};
    for (auto& [text, id] : names)
        if (text == name) return id;
    return std::nullopt;
}

void LoadAssetBundle::Register(const std::shared_ptr<mAssetBundle>& bundle) {
    // Checked before anything is filed, so a bad descriptor leaves both
    // registries as they were.
    if (assetBundleDict.contains(bundle->name))
        throw std::runtime_error("An item with the same key has already been added. Key: " + bundle->name);
    // Filled completely before the first write below; one unknown scene name throws while the
    // registries are still untouched.
    std::vector<SceneID> scenes;
    for (const auto& scene : bundle->scenes) {
        auto id = SceneIdFromName(scene);
        if (!id) throw std::invalid_argument("Requested value '" + scene + "' was not found.");
        scenes.push_back(*id);
    }
    engine::Log::Info("[LoadAssetBundle] Added " + bundle->url + " to dictionary");
    assetBundleDict[bundle->name] = bundle;
    // Both registries share the same object, so a bundle with two scenes is one descriptor
    // reachable from two lists and by name.
    for (SceneID id : scenes) sceneAssetBundles[id].push_back(bundle);
}

engine::Routine LoadAssetBundle::Download(std::vector<mAssetBundle> bundles) {
    IBundleCache& cache = BundleCache::Current();
    co_await engine::WaitUntil([&cache] { return cache.Ready(); });
    const float n = static_cast<float>(bundles.size());
    // Guards the division for an empty list, for which the loop does not run at all.
    const float share = bundles.empty() ? 0.0f : 1.0f / n;
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        auto bundle = std::make_shared<mAssetBundle>(bundles[i]);
        auto request = cache.LoadFromCacheOrDownload(bundle->url, bundle->version);
        while (!request->isDone && !request->Failed()) {
            // With four bundles share is 0.25, so the third one (i = 2) at half its download
            // reports 0.5 + 0.125 = 0.625.
            if (OnProgress) OnProgress(static_cast<float>(i) / n + request->progress * share);
            co_await engine::NextFrame();
        }
        if (request->Failed()) {
            engine::Log::Error("[LoadAssetBundle] " + request->url);
            engine::Log::Error("[LoadAssetBundle] " + request->error);
            continue;
        }
        // Set before Register, so readers find the descriptor with its loaded bundle already in
        // place.
        bundle->assetBundle = request->bundle;
        Register(bundle);
        engine::Log::Info("[LoadAssetBundle] Done downloading " + bundle->name);
    }
    engine::Log::Info("[LoadAssetBundle] Download Finish");
}

void LoadAssetBundle::ResetStateForTests() {
    sceneAssetBundles.clear();
    assetBundleDict.clear();
}
