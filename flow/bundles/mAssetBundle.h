#pragma once
// Descriptor of one downloadable asset bundle.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/BundleCache.h"

struct mAssetBundle {
    std::string url;
    uint32_t version = 0;  // compared by readers with the version their data expects
    std::vector<std::string> variableName;
    std::vector<std::string> type;
    std::string name;                 // key in LoadAssetBundle::assetBundleDict
    std::vector<std::string> scenes;  // SceneID member names
    std::shared_ptr<AssetBundle> assetBundle;  // set once loaded
};
