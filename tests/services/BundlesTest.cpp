/*
 * Follows a bundle from its address to the registries it is filed in. The folder cache turns an
 * address and a version into a path and copies local bundles there. The loader works through a
 * list of descriptors over several frames, asks a cache for each and files what arrives by name
 * and by scene. Its tests use the fixture's own cache object, where Offer makes an address
 * loadable and flags decide when requests may start and finish.
 */
#include "ServicesFixture.h"

namespace {

class BundleCacheTest : public ServicesWorld {
protected:
    std::filesystem::path Root() const { return folder / "bundle-cache"; }
};

TEST_F(BundleCacheTest, CachePathsStayInsideTheCacheWhateverTheAddress) {
    LocalFolderBundleCache cache(Root());
    for (const char* url : {"https://cdn.example/bundles/announcement", "https://cdn.example/../../etc/passwd",
                            "file:///tmp/x/..", "https://cdn.example/a/b/event?v=..%2F..#frag", "", "/", "..",
                            "https://cdn.example/%2e%2e/"}) {
        // Paths have the form root, name folder, version. Going up two levels must therefore give
        // exactly the root, whatever dots, slashes or escapes the address holds.
        auto path = cache.CachePathFor(url, 3);
        EXPECT_EQ(path.parent_path().parent_path(), Root()) << url;
        EXPECT_EQ(path.filename(), "3");
        const std::string name = path.parent_path().filename().string();
        EXPECT_EQ(name.find('/'), std::string::npos);
        // The folder name ends in a dash and a suffix. The part before the last dash is compared,
        // so that two dots with a suffix behind them are caught as well.
        EXPECT_NE(name.substr(0, name.rfind('-')), "..") << url;
    }
    EXPECT_EQ(BundleNameFromUrl("https://cdn.example/b/event?v=2"), "event");
    // When the last part of the address is no usable name, a fixed one takes its place.
    EXPECT_EQ(BundleNameFromUrl("https://cdn.example/.."), "bundle");
    EXPECT_NE(cache.CachePathFor("https://a/event", 1), cache.CachePathFor("https://b/event", 1))
        << "two addresses with one file name keep apart";
}

TEST_F(BundleCacheTest, LocalBundlesAreCopiedInOnceAndThenComeFromTheCache) {
    const auto source = folder / "published" / "announcement";
    WriteFile(source / "WAnnouncement.json", "{}");
    LocalFolderBundleCache cache(Root());
    const std::string url = "file://" + source.string();
    auto first = cache.LoadFromCacheOrDownload(url, 2);
    ASSERT_FALSE(first->Failed()) << first->error;
    EXPECT_TRUE(first->bundle->Contains("WAnnouncement"));
    EXPECT_EQ(first->bundle->folder, cache.CachePathFor(url, 2));
    // With the source gone, the second load can only be served from the copy. Version 3 was never
    // copied and has nowhere left to come from.
    std::filesystem::remove_all(source);
    auto second = cache.LoadFromCacheOrDownload(url, 2);
    ASSERT_FALSE(second->Failed()) << "the cached version is used";
    EXPECT_TRUE(cache.LoadFromCacheOrDownload(url, 3)->Failed()) << "another version is not cached";
}

TEST_F(BundleCacheTest, RemoteAddressesFailWithAReason) {
    LocalFolderBundleCache cache(Root());
    auto request = cache.LoadFromCacheOrDownload("https://cdn.example/event", 1);
    // A failure comes back as a finished request, so code that waits for isDone does not wait
    // forever. Nothing is left at the cache path either.
    EXPECT_TRUE(request->isDone);
    EXPECT_FALSE(request->error.empty());
    EXPECT_FALSE(std::filesystem::exists(cache.CachePathFor("https://cdn.example/event", 1)));
}

class LoadAssetBundleTest : public ServicesWorld {
protected:
    // The test framework runs this constructor before SetUp, so whatever the loader needs on
    // creation must be in place once the base constructor is done.
    LoadAssetBundleTest() { loader = engine::GameObject::Create("Core")->AddComponent<LoadAssetBundle>(); }
    void Offer(const std::string& url) {
        bundles->bundles[url] = std::make_shared<AssetBundle>(AssetBundle{url, folder});
    }
    static mAssetBundle Descriptor(std::string url, std::string name, std::vector<std::string> scenes) {
        mAssetBundle b;
        b.url = std::move(url);
        b.version = 7;
        b.name = std::move(name);
        b.scenes = std::move(scenes);
        return b;
    }
    LoadAssetBundle* loader = nullptr;
};

// 14 days of 86400 seconds make 1209600.
TEST_F(LoadAssetBundleTest, CreationSetsFourteenDaysOfExpiration) { EXPECT_EQ(bundles->expirationDelay, 1209600); }

TEST_F(LoadAssetBundleTest, WithoutARunBothRegistriesAreEmpty) {
    EXPECT_TRUE(LoadAssetBundle::assetBundleDict.empty());
    EXPECT_TRUE(LoadAssetBundle::sceneAssetBundles.empty());
}

TEST_F(LoadAssetBundleTest, LoadedBundlesAreFiledByNameAndSceneAndFailuresSkipped) {
    Offer("u/announcement");
    Offer("u/iap");
    engine::LogCapture capture;
    // The failing download stands in the middle, so finding iap filed afterwards shows that the
    // run goes on past a failure.
    loader->BeginDownload({Descriptor("u/announcement", "announcement", {}),
                           Descriptor("u/missing", "event", {"DecorScene"}),
                           Descriptor("u/iap", "iap", {"DecorScene", "DecorScene"})});
    Frames(2);
    ASSERT_TRUE(LoadAssetBundle::assetBundleDict.contains("announcement"));
    EXPECT_EQ(LoadAssetBundle::assetBundleDict["announcement"]->version, 7u);
    EXPECT_NE(LoadAssetBundle::assetBundleDict["announcement"]->assetBundle, nullptr);
    EXPECT_FALSE(LoadAssetBundle::assetBundleDict.contains("event"));
    // Both entries come from iap. The failed event bundle named DecorScene too and would have made
    // it three.
    EXPECT_EQ(LoadAssetBundle::sceneAssetBundles[SceneID::DecorScene].size(), 2u) << "named twice, filed twice";
    EXPECT_TRUE(capture.Contains("[LoadAssetBundle] Added u/announcement to dictionary"));
    EXPECT_TRUE(capture.Contains("[LoadAssetBundle] u/missing"));
    EXPECT_TRUE(capture.Contains("[LoadAssetBundle] Download Finish"));
}

TEST_F(LoadAssetBundleTest, WaitsForTheCacheAndReportsRisingProgress) {
    bundles->ready = false;
    // Requests now stay open until FinishAll, which lets the test look at progress in the middle
    // of a download.
    bundles->finishAtOnce = false;
    Offer("a");
    Offer("b");
    std::vector<float> progress;
    loader->OnProgress = [&](float p) { progress.push_back(p); };
    loader->BeginDownload({Descriptor("a", "a", {}), Descriptor("b", "b", {})});
    Frames(3);
    EXPECT_TRUE(bundles->requested.empty()) << "nothing is asked before the cache is ready";
    bundles->ready = true;
    Frames(2);
    // Progress counts finished bundles plus the share of the current one, divided by the total: (0
    // + 0.5) / 2 gives the 0.25 looked for below, and (1 + 0) / 2 the 0.5.
    bundles->open.front()->progress = 0.5f;
    Frames(1);
    bundles->FinishAll();
    Frames(2);
    bundles->FinishAll();
    Frames(2);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.front(), 0.0f);
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0.25f), progress.end());
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0.5f), progress.end()) << "the second bundle starts at 1/2";
    // The value 1 is not reported even after both bundles are filed, so a listener must not take
    // it as the sign of completion.
    EXPECT_LT(progress.back(), 1.0f);
    EXPECT_EQ(LoadAssetBundle::assetBundleDict.size(), 2u);
}

TEST_F(LoadAssetBundleTest, ABadSceneNameStopsTheRunWithoutFilingTheBundle) {
    Offer("a");
    Offer("b");
    // Bundle a loads, but its scene name matches no scene. Unlike a failed download, which is
    // skipped, this ends the run before b is filed.
    loader->BeginDownload({Descriptor("a", "a", {"NoSuchScene"}), Descriptor("b", "b", {})});
    Frames(2);
    EXPECT_TRUE(LoadAssetBundle::assetBundleDict.empty()) << "neither the bad one nor the ones after it";
    EXPECT_TRUE(LoadAssetBundle::sceneAssetBundles.empty());
}

}  // namespace
