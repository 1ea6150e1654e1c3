/*
 * Keeps asset bundles as folders on disk. A load on the folder cache derives the folder from
 * address and version, copies a local source into it when the folder is not there yet, stamps it
 * with the current time and returns a request that is already done, with a bundle or an error. The
 * expiration sweep reads that same stamp. The fake touches no disk and can leave its requests
 * open.
 */
#include "platform/BundleCache.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/services/Application.h"

namespace fs = std::filesystem;

bool AssetBundle::Contains(const std::string& assetName) const {
    auto names = AssetNames();
    return std::find(names.begin(), names.end(), assetName) != names.end();
}

// Names lose their last extension: "hero.png" is listed as "hero", and "hero.json" beside it gives
// a second "hero". Subfolders are skipped, and a folder that cannot be opened gives an empty list.
std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) names.push_back(it->path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// For "packs/level 1.bundle?v=2" the query goes first, then the folder, then the blank, which
// leaves "level1.bundle".
std::string BundleNameFromUrl(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    while (!path.empty() && path.back() == '/') path.pop_back();
    std::string last = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    std::string name;
    for (char c : last)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-') name += c;
    // Also true for an empty name. Dots alone, as in "..", would act as a path step.
    if (name.find_first_not_of('.') == std::string::npos) return "bundle";
    return name;
}

namespace {

uint32_t Fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

// The local file an address names, or empty for a remote one.
fs::path LocalSource(const std::string& url) {
    constexpr std::string_view file = "file://";
    if (url.rfind(file, 0) == 0) return fs::path(url.substr(file.size()));
    if (url.find("://") == std::string::npos && !url.empty()) return fs::path(url);
    return {};
}

std::shared_ptr<BundleRequest> Failed(std::string url, std::string error) {
    auto request = std::make_shared<BundleRequest>();
    request->url = std::move(url);
    request->isDone = true;
    request->error = std::move(error);
    return request;
}

}  // namespace

LocalFolderBundleCache::LocalFolderBundleCache(fs::path root) : root(std::move(root)) {
    // The parameter hides the member and has been moved from, so the test needs this->.
    if (this->root.empty()) this->root = fs::path(engine::Application::Current().PersistentDataPath()) / FolderName;
}

fs::path LocalFolderBundleCache::CachePathFor(const std::string& url, uint32_t version) const {
    char hash[9];
    // The hash covers the whole address, query included, so addresses that end in the same file
    // name normally get separate folders. Eight digits and the final zero fill the buffer.
    std::snprintf(hash, sizeof hash, "%08x", Fnv1a(url));
    return root / (BundleNameFromUrl(url) + "-" + hash) / std::to_string(version);
}

void LocalFolderBundleCache::SetExpirationDelay(int64_t seconds) {
    expirationDelay = seconds;
    // Sweeps right away with the new delay; loads do not sweep.
    DropExpired();
}

void LocalFolderBundleCache::DropExpired() const {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (auto bundle = fs::directory_iterator(root, ec); !ec && bundle != fs::directory_iterator(); bundle.increment(ec)) {
        // A separate error code per bundle folder, so trouble in one, or a stray file in the root,
        // does not end the outer walk.
        std::error_code inner;
        for (auto version = fs::directory_iterator(bundle->path(), inner);
             !inner && version != fs::directory_iterator(); version.increment(inner)) {
            auto used = fs::last_write_time(version->path(), inner);
            // With a delay of 60, a version last used 61 seconds ago goes and one of exactly 60
            // stays.
            if (!inner && now - used > std::chrono::seconds(expirationDelay)) fs::remove_all(version->path(), inner);
        }
    }
}

std::shared_ptr<BundleRequest> LocalFolderBundleCache::LoadFromCacheOrDownload(const std::string& url,
                                                                               uint32_t version) {
    const fs::path target = CachePathFor(url, version);
    std::error_code ec;
    // The folder's presence alone marks a hit. The source is not looked at then, so changed
    // content needs a new version number.
    if (!fs::is_directory(target, ec)) {
        const fs::path source = LocalSource(url);
        if (source.empty()) return Failed(url, "Downloads are not available in the desktop build");
        if (!fs::exists(source, ec)) return Failed(url, "No bundle at " + source.string());
        fs::create_directories(target, ec);
        if (fs::is_directory(source, ec))
            fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        else
            fs::copy_file(source, target / source.filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) {
            // A half-filled folder left here would pass for a cached bundle on the next load.
            fs::remove_all(target, ec);
            return Failed(url, "Could not cache the bundle");
        }
    }
    // A load counts as a use: the expiration runs from the last one.
    fs::last_write_time(target, fs::file_time_type::clock::now(), ec);
    auto request = std::make_shared<BundleRequest>();
    request->url = url;
    request->progress = 1;
    request->isDone = true;
    request->bundle = std::make_shared<AssetBundle>(AssetBundle{BundleNameFromUrl(url), target});
    return request;
}

std::shared_ptr<BundleRequest> FakeBundleCache::LoadFromCacheOrDownload(const std::string& url, uint32_t version) {
    requested.emplace_back(url, version);
    auto request = std::make_shared<BundleRequest>();
    request->url = url;
    open.push_back(request);
    // This also finishes requests left open from before.
    if (finishAtOnce) FinishAll();
    return request;
}

void FakeBundleCache::FinishAll() {
    for (auto& request : open) {
        auto it = bundles.find(request->url);
        if (it == bundles.end()) {
            request->error = "Not found";
        } else {
            request->bundle = it->second;
            request->progress = 1;
        }
        request->isDone = true;
    }
    open.clear();
}
