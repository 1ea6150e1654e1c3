/*
 * Tests the script runner that drives the game from a text of commands, one to a line. Lines are
 * first split into words, then Parse checks the commands and their values, and after Attach the
 * commands run as frames pass. A script ends either finished or failed; a failure prints the line
 * and the reason to the error stream and sets the engine's exit code. The fixture runs the frames,
 * copies the input events that the script produces and captures what it prints.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "EngineFixture.h"
#include "engine/automation/AutomationScript.h"
#include "engine/automation/ScriptWords.h"
#include "engine/automation/ShownTexts.h"
#include "engine/core/Input.h"
#include "engine/core/TextSource.h"

using namespace engine;

namespace {

// A minimal component with a text, so that expect-text has something to read without a real text
// renderer.
class Label : public ComponentOf<Label>, public ITextSource {
public:
    static constexpr const char* kTypeName = "Label";
    std::string text;
    std::string GetText() const override { return text; }
};

class AutomationScriptTest : public EngineTest {
protected:
    // The subscriber copies the pointer and key events while a frame runs, because Run clears them
    // after the frame. The time scale is global and is put back to 1 both here and in TearDown.
    void SetUp() override {
        Time::timeScale = 1;
        capture = eng->inputSystems.Subscribe([this] {
            for (auto& e : Input::pointerEvents) pointers.push_back(e);
            for (auto& k : Input::keyEvents) keys.push_back(k.key);
        });
    }
    void TearDown() override {
        // The text source may refer to local variables of a test that has ended, so it is taken
        // away before anything can ask it again.
        ShownTexts::SetSource(nullptr);
        Time::timeScale = 1;
        Input::ClearFrame();
    }
    void Load(const std::string& text) {
        std::string error;
        // A failed ASSERT here leaves Load but not the calling test, which then goes on with a
        // script that was not attached.
        ASSERT_TRUE(script.Parse(text, &error)) << error;
        script.Attach();
    }
    // Frames until the script is done or has failed; the frames it took.
    int Run(int limit = 600) {
        int n = 0;
        // The limit keeps a script that never ends from hanging the test. A caller can also use it
        // to stop halfway and look at a script that is still waiting.
        while (n < limit && !script.Finished() && !script.Failed()) {
            Frames();
            // Events must not stay for the next frame, or the subscriber would copy the same tap
            // or key twice.
            Input::ClearFrame();
            ++n;
        }
        return n;
    }
    // Runs to the end and returns what it printed.
    std::string RunCapturing(int limit = 600) {
        ::testing::internal::CaptureStderr();
        Run(limit);
        return ::testing::internal::GetCapturedStderr();
    }
    AutomationScript script;
    std::vector<PointerEvent> pointers;
    std::vector<std::string> keys;
    int capture = 0;
};

}  // namespace

TEST(ScriptWordsTest, QuotesGroupBlanksAndEscapesOnlyInsideThem) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
        std::vector<bool> quoted;
    };
    // Outside quotes a backslash is an ordinary character, as in C:\new, and a quote inside a word
    // does not open a group. An empty pair of quotes is still a word, and the quoted flag is kept
    // apart from the text so that later checks can tell "1" from 1.
    const Case cases[] = {
        {"tap Coins", {"tap", "Coins"}, {false, false}},
        {"tap   \"Coins Panel\"  ", {"tap", "Coins Panel"}, {false, true}},
        {R"(expect-text "A/B" "two\nlines \"q\" \\")", {"expect-text", "A/B", "two\nlines \"q\" \\"}, {false, true, true}},
        {R"(type C:\new)", {"type", R"(C:\new)"}, {false, false}},
        {R"(log say"so")", {"log", R"(say"so")"}, {false, false}},
        {"log \"\"", {"log", ""}, {false, true}},
    };
    for (const Case& c : cases) {
        std::vector<ScriptWord> words;
        std::string error;
        ASSERT_TRUE(SplitScriptWords(c.line, words, error)) << c.line << ": " << error;
        ASSERT_EQ(words.size(), c.words.size()) << c.line;
        for (std::size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].text, c.words[i]) << c.line;
            EXPECT_EQ(words[i].quoted, c.quoted[i]) << c.line;
        }
    }
    // A backslash before the last quote escapes it, so the second line counts as not closed. An
    // escape the splitter does not know is refused and not passed through.
    const std::pair<std::string, std::string> bad[] = {
        {"tap \"Coins Panel", "not closed"},
        {"tap \"Coins\\", "not closed"},
        {R"(tap "a\tb")", "unknown escape"},
        {"tap \"Coins\"Panel", "must follow the closing quote"},
    };
    for (const auto& [line, why] : bad) {
        std::vector<ScriptWord> words;
        std::string error;
        EXPECT_FALSE(SplitScriptWords(line, words, error)) << line;
        EXPECT_NE(error.find(why), std::string::npos) << line << ": " << error;
    }
}

TEST(AutomationScriptParseTest, RefusesBadValuesNamingTheLineAndTheReason) {
    // Numbers must use up the whole word, so 1s fails, and 1e400 fails because it is too large for
    // a double. Key names are matched by case: Escape is refused here, while escape is accepted
    // below. A quoted word cannot be a command either.
    const std::pair<std::string, std::string> cases[] = {
        {"wait inf", "not a finite number"},
        {"wait nan", "not a finite number"},
        {"wait 1e400", "not a finite number"},
        {"wait -1", "seconds from 0 to 3600"},
        {"wait 5000", "seconds from 0 to 3600"},
        {"wait 1s", "not a finite number"},
        {"wait \"1\"", "not a finite number"},
        {"frames 99999999999", "whole number of frames"},
        {"frames 1.5", "whole number of frames"},
        {"drag 0 0 10 10 inf", "not a finite number"},
        {"tap-at 1e9 0", "outside the screen"},
        {"wheel 0", "wheel step count"},
        {"wheel", "expects 1 number"},
        {"key enter", "unknown key 'enter'"},
        {"key Escape", "unknown key"},
        {"key a b", "expects one word"},
        {"tap", "needs a name"},
        {"tap \"Coins Panel\" Text", "must stand alone"},
        {"expect-text Label", "expects a name and a text"},
        {"wait-until-active Window", "expects a name and seconds"},
        {"wait-until-active Window inf", "not a finite number"},
        {"quit now", "takes no arguments"},
        {"fly-to moon", "unknown command"},
        {"\"tap\" x", "unknown command"},
    };
    for (const auto& [line, why] : cases) {
        AutomationScript script;
        std::string error;
        // A log line and a blank line come first, so the bad line is the third. Its number in the
        // message proves that blank lines are counted.
        EXPECT_FALSE(script.Parse("log first\n\n" + line + "\n", &error)) << line;
        // rfind with position 0 only matches at the start, so this checks that the message begins
        // with the line number and the command as it was written.
        EXPECT_EQ(error.rfind("script line 3: " + line + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(why), std::string::npos) << line << ": " << error;
    }
    AutomationScript script;
    std::string error;
    EXPECT_FALSE(script.Parse("# only a comment\n\n", &error));
    EXPECT_NE(error.find("no commands"), std::string::npos) << error;
    // These are the accepted edges: waits and frame counts of zero, a fractional wheel step, and a
    // log without text.
    EXPECT_TRUE(script.Parse("key escape\nkey 7\nkey backquote\nwait 0\nframes 0\nwheel -1.5\nlog\n", &error)) << error;
}

TEST(AutomationScriptParseTest, RefusesAFolderOrAMissingFileAsAScript) {
    // The folder has to exist on disk, since otherwise the runner would report it as unreadable
    // and not as a folder. It is removed again at the end of the test.
    const auto folder = std::filesystem::temp_directory_path() / "dwellory-script-folder";
    std::filesystem::create_directories(folder);
    AutomationScript script;
    std::string error;
    EXPECT_FALSE(script.LoadFile(folder.string(), &error));
    EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
    EXPECT_FALSE(script.LoadFile((folder / "missing.txt").string(), &error));
    EXPECT_NE(error.find("cannot read script"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

TEST_F(AutomationScriptTest, QuotedAndUnquotedNamesWithBlanksReachTheSameObjects) {
    GameObject* panel = GameObject::Create("Coins Panel");
    GameObject::Create("Text", panel)->AddComponent<Label>()->text = "1,000\ncoins";
    GameObject::Create("Black BG");
    // The doubled backslash reaches the script as an escape, which the quotes turn into the real
    // line break that the label holds. Without quotes, the words after the command are joined
    // again into one name with its blanks.
    Load("expect-active \"Coins Panel\"\n"
         "expect-active Black BG\n"
         "expect-text \"Coins Panel/Text\" \"1,000\\ncoins\"\n"
         "expect-active Coins Panel/Text\n");
    ::testing::internal::CaptureStderr();
    Run();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.Failed());
}

TEST_F(AutomationScriptTest, ExpectGonePassesOnlyOnceTheObjectIsDestroyed) {
    GameObject* window = GameObject::Create("WSettings");
    // The window is switched off but not destroyed, the one case in which being gone and being
    // hidden differ.
    window->SetActive(false);
    Load("expect-gone WSettings\n");
    std::string out = RunCapturing();
    EXPECT_TRUE(script.Failed()) << "an inactive window still exists";
    EXPECT_NE(out.find("script line 1: expect-gone WSettings: 'WSettings' still exists (inactive"), std::string::npos)
        << out;
    EXPECT_EQ(eng->ExitCode(), AutomationScript::kFailureExitCode);

    GameObject::Destroy(window);
    Frames();  // destroys are applied at the end of the frame
    // The first script has already failed and does not go on, so the check after the destroy needs
    // a new one. A name that never existed counts as gone too.
    AutomationScript after;
    std::string error;
    ASSERT_TRUE(after.Parse("expect-gone WSettings\nexpect-gone \"Never There\"\n", &error));
    after.Attach();
    Frames(2);
    EXPECT_TRUE(after.Finished());
    EXPECT_FALSE(after.Failed());
}

TEST_F(AutomationScriptTest, WaitUntilActiveReturnsWhenTheObjectShowsAndFailsAtTheBound) {
    GameObject* window = GameObject::Create("WShop");
    window->SetActive(false);
    Load("wait-until-active WShop 2\nlog shown\n");
    // 30 frames are about half a second, well inside the bound of 2 s, so the script must be
    // neither finished nor failed yet.
    Run(30);
    EXPECT_FALSE(script.Finished()) << "still waiting";
    window->SetActive(true);
    Run(2);
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.Failed());

    AutomationScript late;
    std::string error;
    ASSERT_TRUE(late.Parse("wait-until-active \"Nowhere Window\" 0.5\n", &error));
    late.Attach();
    ::testing::internal::CaptureStderr();
    int frames = 0;
    while (!late.Failed() && frames < 120) {
        Frames();
        ++frames;
    }
    std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(late.Failed());
    // The tests run at about 60 frames a second, so a bound of 0.5 s is reached after 30 frames,
    // give or take two for starting and checking.
    EXPECT_NEAR(frames, 30, 2) << "fails at the bound, not before or long after";
    EXPECT_NE(out.find("script line 1: wait-until-active \"Nowhere Window\" 0.5: no object named 'Nowhere Window' "
                       "after 0.5 s"),
              std::string::npos)
        << out;
}

TEST_F(AutomationScriptTest, WaitsCountUnscaledTimeSoAPauseCannotHoldThem) {
    // With a scale of 0 the scaled time stands still. If the waits used it, the script would never
    // reach its bound and Run would stop at its limit of 200 frames.
    Time::timeScale = 0;
    GameObject* w = GameObject::Create("Paused");
    w->SetActive(false);
    Load("wait 0.5\nwait-until-active Paused 0.5\n");
    ::testing::internal::CaptureStderr();
    int frames = Run(200);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(script.Failed()) << "the bound of wait-until-active passes while paused";
    // The two waits of 0.5 s follow each other, so the failure comes after one second, or about 60
    // frames.
    EXPECT_NEAR(frames, 60, 3);
}

TEST_F(AutomationScriptTest, WheelKeysAndTapsArriveAsInput) {
    Load("wheel -2.5\nkey escape\ntap-at 100 200\n");
    Run();
    // The tap gives two events, a press and a release, and the wheel gives one. The key is
    // recorded in its own list.
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].type, PointerEvent::Type::Wheel);
    EXPECT_FLOAT_EQ(pointers[0].wheel, -2.5f);
    EXPECT_EQ(pointers[0].pointerId, -1) << "the mouse's wheel";
    // The wheel command names no place, so the event arrives with a position that the runner
    // supplies.
    EXPECT_FLOAT_EQ(pointers[0].position.x, 512);
    EXPECT_FLOAT_EQ(pointers[0].position.y, 300);
    EXPECT_EQ(keys, std::vector<std::string>{"escape"});
    EXPECT_EQ(pointers[1].type, PointerEvent::Type::Down);
    EXPECT_EQ(pointers[2].type, PointerEvent::Type::Up);
}

TEST_F(AutomationScriptTest, ExpectShownSearchesEveryShownTextForAPart) {
    std::vector<std::string> shown = {"Play", "Welcome, Rosa!\nDay 4"};
    // The function captures the list by reference and is asked whenever a command needs the texts,
    // so it gives what the list holds at that moment.
    ShownTexts::SetSource([&] { return shown; });
    // The second command searches across the line break of a single text, so a match is not
    // limited to one line.
    Load("expect-shown \"Welcome, Rosa!\"\nexpect-shown \"Rosa!\\nDay\"\nexpect-not-shown Guest\n");
    std::string out = RunCapturing();
    EXPECT_FALSE(script.Failed()) << out;

    // The message lists the shown texts with their line breaks written as a backslash and n, which
    // keeps the report on one line.
    const std::pair<std::string, std::string> failing[] = {
        {"expect-shown Guest", "no text on screen contains 'Guest' (shown: 'Play', 'Welcome, Rosa!\\nDay 4')"},
        {"expect-not-shown Play", "the screen shows 'Play'"},
    };
    for (const auto& [line, why] : failing) {
        AutomationScript check;
        std::string error;
        ASSERT_TRUE(check.Parse(line + "\n", &error));
        check.Attach();
        ::testing::internal::CaptureStderr();
        // One frame is enough, because these checks decide at once and do not wait for the text to
        // appear.
        Frames();
        std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(check.Failed()) << line;
        EXPECT_NE(printed.find(why), std::string::npos) << printed;
    }
}

TEST_F(AutomationScriptTest, ACommandThatThrowsFailsTheRunWithExitCodeThree) {
    // The return type is written out because a body that only throws would otherwise be taken as
    // returning nothing.
    ShownTexts::SetSource([]() -> std::vector<std::string> { throw std::runtime_error("layout exploded"); });
    Load("expect-shown anything\nlog never\n");
    std::string out = RunCapturing();
    // The exception is caught by the runner and turned into an ordinary failure that names the
    // command, so it does not escape through the frame loop.
    EXPECT_TRUE(script.Failed());
    EXPECT_EQ(eng->ExitCode(), AutomationScript::kFailureExitCode);
    EXPECT_NE(out.find("script line 1: expect-shown anything: the command threw: layout exploded"), std::string::npos)
        << out;
}

TEST_F(AutomationScriptTest, PositionNamesTheCommandARunEndedIn) {
    Load("log a\nwait 10\nlog b\n");
    Run(5);
    EXPECT_FALSE(script.Finished());
    // The position is the line number and the command as written, in the same form that opens the
    // failure messages.
    EXPECT_EQ(script.Position(), "script line 2: wait 10");
}
