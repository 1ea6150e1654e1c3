#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"

using engine::Resources;

namespace {
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dwellory-res-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }
    std::filesystem::path path;
};
}  // namespace

// A resource name is joined onto the root; a rooted name would replace the
// root, so it is refused like a climb with "..".
TEST(ResourcesPath, ReadsOnlyInsideTheRoot) {
    Folder root, outside;
    root.Write("inside.txt", "ours");
    outside.Write("secret.txt", "not ours");
    Resources::SetRoot(root.path);
    struct Case {
        std::string path;
        bool loads;
    };
    const Case cases[] = {
        {"inside", true},
        {"inside.txt", true},
        {(outside.path / "secret.txt").string(), false},
        {(outside.path / "secret").string(), false},
        {"../" + outside.path.filename().string() + "/secret", false},
        {(root.path / "inside.txt").string(), false},  // rooted, even when it points inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Resources::TryLoadText(c.path).has_value(), c.loads);
    }
    EXPECT_TRUE(Resources::ListFolder(outside.path.string()).empty());
    EXPECT_EQ(Resources::ListFolder(""), (std::vector<std::string>{"inside"}));
    Resources::SetRoot({});
}
