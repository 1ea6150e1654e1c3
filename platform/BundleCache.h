#pragma once
// The asset-bundle cache: load a bundle from the cache when that version is
// there, else download and cache it. The desktop stand-in keeps the cache as
// a local folder, "bundle-cache" in the data folder, one folder per address
// and version; it "downloads" only from local files (file:// or a path), as
// the desktop build makes no network requests.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformService.h"

// A loaded bundle: its files, by name without folder.
struct AssetBundle {
    std::string name;
    std::filesystem::path folder;
    bool Contains(const std::string& assetName) const;
    std::vector<std::string> AssetNames() const;
};

// One load, polled frame by frame.
struct BundleRequest {
    std::string url;
    float progress = 0;
    bool isDone = false;
    std::string error;  // empty unless failed
    std::shared_ptr<AssetBundle> bundle;
    bool Failed() const { return !error.empty(); }
};

class IBundleCache {
public:
    virtual ~IBundleCache() = default;
    virtual bool Ready() const = 0;
    // Cached versions not used for this many seconds are dropped.
    virtual void SetExpirationDelay(int64_t seconds) = 0;
    virtual std::shared_ptr<BundleRequest> LoadFromCacheOrDownload(const std::string& url, uint32_t version) = 0;
};

class LocalFolderBundleCache : public IBundleCache {
public:
    static constexpr const char* FolderName = "bundle-cache";

    // Null root: "bundle-cache" in the data folder.
    explicit LocalFolderBundleCache(std::filesystem::path root = {});

    bool Ready() const override { return true; }
    void SetExpirationDelay(int64_t seconds) override;
    std::shared_ptr<BundleRequest> LoadFromCacheOrDownload(const std::string& url, uint32_t version) override;

    // Where a version of the bundle at `url` is kept. The address is outside
    // input: only a cleaned file name and a hash of the whole address reach
    // the path, so no address can point outside the cache.
    std::filesystem::path CachePathFor(const std::string& url, uint32_t version) const;
    const std::filesystem::path& Root() const { return root; }
    int64_t ExpirationDelay() const { return expirationDelay; }

private:
    void DropExpired() const;

    std::filesystem::path root;
    int64_t expirationDelay = 150 * 24 * 3600;
};

// The file name a bundle address ends in, cut to letters, digits, '.', '_'
// and '-'; "bundle" when nothing is left.
std::string BundleNameFromUrl(const std::string& url);

// Answers loads from bundles a test hands in, by address; everything else
// fails. Records every request.
class FakeBundleCache : public IBundleCache {
public:
    bool Ready() const override { return ready; }
    void SetExpirationDelay(int64_t seconds) override { expirationDelay = seconds; }
    std::shared_ptr<BundleRequest> LoadFromCacheOrDownload(const std::string& url, uint32_t version) override;

    bool ready = true;
    int64_t expirationDelay = -1;
    std::map<std::string, std::shared_ptr<AssetBundle>> bundles;
    std::vector<std::pair<std::string, uint32_t>> requested;
    // Requests stay open (progress 0) until the test finishes them.
    std::vector<std::shared_ptr<BundleRequest>> open;
    bool finishAtOnce = true;
    void FinishAll();
};

using BundleCache = PlatformService<IBundleCache, LocalFolderBundleCache>;
