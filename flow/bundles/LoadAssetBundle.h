#pragma once
// Downloads asset bundles through the bundle cache and files each loaded one
// by name and by the scenes it is meant for. Readers look bundles up in the
// two registries and take their fallback when a bundle is not there.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/bundles/mAssetBundle.h"
#include "flow/start/SceneID.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class LoadAssetBundle : public engine::ComponentOf<LoadAssetBundle> {
public:
    static constexpr const char* kTypeName = "LoadAssetBundle";
    static constexpr int64_t CacheExpirationSeconds = 1209600;  // 14 days
    using ProgressHandler = std::function<void(float progress)>;

    static inline std::map<SceneID, std::vector<std::shared_ptr<mAssetBundle>>> sceneAssetBundles;
    static inline std::map<std::string, std::shared_ptr<mAssetBundle>> assetBundleDict;

    std::vector<mAssetBundle> mAssetBundles;
    ProgressHandler OnProgress;

    LoadAssetBundle() = default;
    LoadAssetBundle(const LoadAssetBundle&) = delete;

    void Awake() override;
    // Loads the bundles one after another, frame by frame.
    void BeginDownload(std::vector<mAssetBundle> bundles);

    static std::optional<SceneID> SceneIdFromName(std::string_view name);
    // Empties both registries (tests).
    static void ResetStateForTests();

private:
    engine::Routine Download(std::vector<mAssetBundle> bundles);
    static void Register(const std::shared_ptr<mAssetBundle>& bundle);
};
