/*
 * Tests the resource files that start-up reads: the XML settings record and the lists of sprite
 * names. Each test works on its own copy of the resource tree, overwrites single files in it, and
 * then either loads them directly or runs start-up and looks at the outcome. A file meant for
 * start-up must be written before the first access to Core. The last test changes nothing and
 * reads the files as they ship.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "flow/start/SpriteFolder.h"
#include "flow/start/XmlSettings.h"
#include "tests/core/CoreTestFixture.h"

namespace {

// A copy of the game's resources in a temporary folder, so single files can
// be replaced.
class CoreResourcesTest : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        // Read before SetRoot below points every lookup at the copy.
        original = engine::Resources::Root();
        // Lies inside the fixture's temporary folder, so it is deleted along with it.
        root = folder / "resources";
        std::filesystem::copy(original, root, std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(root);
    }
    void TearDown() override {
        // The root must not stay on the copy, which is gone once the test object is destroyed.
        engine::Resources::SetRoot({});
        CoreWorld::TearDown();
    }
    // Creates the file or replaces it whole, with its folders if needed. Binary mode keeps the
    // bytes as given, so a "\r\n" in a test text reaches the reader unchanged.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << text;
    }
    std::filesystem::path original, root;
};

TEST_F(CoreResourcesTest, TheSettingsRecordReadsEveryElement) {
    Write("XMLs/Settings.xml",
          "<Settings><Product><Name>N</Name><Version>1.2</Version><PackageName>p.k</PackageName>"
          "<TextureSize>1024</TextureSize><EncryptAssets>no</EncryptAssets>"
          "<HandleDeactivateEvent>yes</HandleDeactivateEvent><Language>DE</Language></Product>"
          "<Publishing><Platform>A</Platform><Publisher>B</Publisher><NetworkAds>C</NetworkAds>"
          "<ExternalAds>D</ExternalAds></Publishing><Debug><ShowStats>true</ShowStats>"
          "<TrainingMode>false</TrainingMode></Debug><Support><DevName>E</DevName>"
          "<DevWebsite>F</DevWebsite><DevSupport>G</DevSupport></Support></Settings>");
    // Load takes the bare name: "Settings" is read from XMLs/Settings.xml.
    auto settings = XML_Settings::Load("Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->product.name, "N");
    EXPECT_EQ(settings->product.version, "1.2");
    EXPECT_EQ(settings->product.packageName, "p.k");
    // Numbers and yes/no values of the product stay text; only the two debug values are turned
    // into bool.
    EXPECT_EQ(settings->product.textureSize, "1024");
    EXPECT_EQ(settings->product.encryptAssets, "no");
    EXPECT_EQ(settings->product.handleDeactivateEvent, "yes");
    EXPECT_EQ(settings->product.language, "DE");
    EXPECT_EQ(settings->publishing.platform, "A");
    EXPECT_EQ(settings->publishing.publisher, "B");
    EXPECT_EQ(settings->publishing.networkAds, "C");
    EXPECT_EQ(settings->publishing.externalAds, "D");
    EXPECT_TRUE(settings->debug.showStats);
    EXPECT_FALSE(settings->debug.trainingMode);
    EXPECT_EQ(settings->support.devName, "E");
    EXPECT_EQ(settings->support.devWebsite, "F");
    EXPECT_EQ(settings->support.devSupport, "G");
}

TEST_F(CoreResourcesTest, ARecordOfAnotherKindOrNoXmlGivesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"<xml><Product><Name>N</Name></Product></xml>", "another root"},
        {"<Settings><Product>", "not XML"},
        {"", "empty"},
    };
    for (const auto& [text, what] : cases) {
        Write("XMLs/Other.xml", text);
        // A file that is there but cannot be used gives null, whether it is broken or has another
        // root. A file that is missing throws instead, as the last check of this test shows.
        EXPECT_EQ(XML_Settings::Load("Other"), nullptr) << what;
    }
    Write("XMLs/Other.xml", "<xml><Product><Name>N</Name></Product></xml>");
    // TEMPLATE reads the same elements under the root "xml", so it accepts the file XML_Settings
    // turned down. In turn it rejects the game's own settings, whose root is "Settings".
    auto other = TEMPLATE::Load("Other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->product.name, "N");
    EXPECT_EQ(TEMPLATE::Load("Settings"), nullptr);
    EXPECT_THROW(XML_Settings::Load("Missing"), engine::ResourceError);
}

TEST_F(CoreResourcesTest, StartUpKeepsNoSettingsRecordWhenTheRootIsWrong) {
    // Well-formed XML, so only the name of the root is wrong.
    Write("XMLs/Settings.xml", "<xml/>");
    Core* core = Singleton<Core>::Instance();
    EXPECT_EQ(core->xmlSettings, nullptr);
    // The settings record is optional: start-up goes on to its end without it, so users of
    // xmlSettings must expect null.
    EXPECT_TRUE(Core::alreadyInit);
}

TEST_F(CoreResourcesTest, ASpriteFolderListsOneNameALine) {
    // Of the five lines two remain: the two that begin with # and the empty one are skipped, and "
    // coin \r" loses its blanks and the carriage return.
    Write("AllScene/Test.txt", "# comment\n  coin \r\n\ngem\n#gem_again\n");
    auto sprites = LoadSpriteFolder("AllScene/Test");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].name, "coin");
    EXPECT_EQ(sprites[1].name, "gem");
}

TEST_F(CoreResourcesTest, TwoSpritesOfOneNameStopStartUp) {
    // The third line repeats the first. Sprites are looked up by name, so a second "coin" is an
    // error that names the sprite and the folder.
    Write("AllScene/icons.txt", "coin\ngem\ncoin\n");
    Core* core = Singleton<Core>::Instance();
    ASSERT_NE(core, nullptr);
    // Unlike a wrong settings root this stops start-up, though the central object itself is still
    // handed out.
    EXPECT_FALSE(Core::alreadyInit);
    EXPECT_TRUE(log.Contains("Two sprites named 'coin' in AllScene/icons"));
}

TEST_F(CoreResourcesTest, TheShippedSpriteFoldersNameOnlyDrawableSprites) {
    // Every name must be one the sprite manifests define, or the game would
    // show placeholders.
    std::string manifests;
    // Every manifest counts, as the sprite provider reads the whole folder.
    for (const std::string& file : engine::Resources::ListFolder("Art"))
        manifests += engine::Resources::LoadText("Art/" + file) + "\n";
    // A name counts only as the whole first word of a manifest line. The line break before it and
    // the blank after it keep "coin" from being found in "coins" or in "old_coin".
    for (const char* folder : {"AllScene/AllScene", "AllScene/Character", "AllScene/icons"})
        for (const engine::Sprite& sprite : LoadSpriteFolder(folder))
            EXPECT_NE(manifests.find("\n" + sprite.name + " "), std::string::npos) << folder << ": " << sprite.name;
}

}  // namespace
