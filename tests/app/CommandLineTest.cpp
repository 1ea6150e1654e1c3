/*
 * Checks how words on the command line become fields of CommandLine, and which words are refused
 * with which message. The tests go through the local Parse helper, which puts a program name in
 * front as main would receive it, and then look at the returned flag, the fields and the error
 * text. Which tests exist depends on the build: with DWELLORY_DEVELOPMENT the record options are
 * tried out, without it one of them must be unknown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {
// Parses the words after the program name.
bool Parse(CommandLine& cli, const std::vector<const char*>& words, std::string& error) {
    // The casts only satisfy the char** signature. The words are string literals, so the parser
    // must not write into them.
    std::vector<char*> argv{const_cast<char*>("dwellory")};
    for (const char* w : words) argv.push_back(const_cast<char*>(w));
    return cli.Parse(int(argv.size()), argv.data(), error);
}
}  // namespace

// The numbers sit just outside the accepted ranges: 2147483648 is one more than a 32-bit int
// holds, and 18446744073709551616 is 2 to the 64th. The forms "-1", " 5" and "5x" matter because
// C's own number readers would take them, wrapping the sign, skipping the blank or stopping at the
// x.
TEST(CommandLineTest, NumbersThatWouldWrapOrAreNotWholeAreRefused) {
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"--frames", "99999999999"}, "--frames needs a whole number from 0 to 2147483647"},
        {{"--frames", "2147483648"}, "--frames needs a whole number"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--frames", " 5"}, "--frames needs a whole number"},
        {{"--frames", "5x"}, "--frames needs a whole number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--frames"}, "--frames needs a value"},
        {{"--script", ""}, "--script needs a value"},
    };
    for (const auto& [words, why] : cases) {
        CommandLine cli;
        std::string error;
        EXPECT_FALSE(Parse(cli, words, error)) << why;
        // rfind with position 0 can match only at the start, so this is a prefix test; a case may
        // give just the first part of the message.
        EXPECT_EQ(error.rfind(why, 0), 0u) << error;
    }
    CommandLine cli;
    std::string error;
    // The largest accepted values, one below the refused ones above, so an off-by-one in either
    // limit fails here.
    ASSERT_TRUE(Parse(cli, {"--frames", "2147483647", "--seed", "18446744073709551615"}, error)) << error;
    EXPECT_EQ(cli.frames, 2147483647);
    EXPECT_EQ(*cli.seed, 18446744073709551615ull);
}

#ifdef DWELLORY_DEVELOPMENT
TEST(CommandLineTest, TheRecordSeamsTakeAFileAUtcInstantAndADump) {
    CommandLine cli;
    std::string error;
    ASSERT_TRUE(Parse(cli, {"--record", "rosa.json", "--utc-now", "2026-03-10T23:59:55Z"}, error)) << error;
    EXPECT_EQ(cli.record, "rosa.json");
    ASSERT_TRUE(cli.utcNow);
    EXPECT_TRUE(cli.utcNow->SameAs(engine::DateTime(2026, 3, 10, 23, 59, 55, engine::DateTimeKind::Utc)));

    CommandLine dump;
    ASSERT_TRUE(Parse(dump, {"--dump-record"}, error)) << error;
    EXPECT_TRUE(dump.dumpRecord);

    CommandLine watch;
    ASSERT_TRUE(Parse(watch, {"--frame-stats", "f.txt", "--save-trace", "t.txt", "--kill-at-frame", "90"}, error))
        << error;
    EXPECT_EQ(watch.frameStats, "f.txt");
    EXPECT_EQ(watch.saveTrace, "t.txt");
    EXPECT_EQ(watch.killAtFrame, 90);
    // The default lies outside the range the option accepts, which starts at 1, so "not asked for"
    // cannot be confused with a parsed frame.
    EXPECT_EQ(CommandLine().killAtFrame, -1);

    const std::pair<std::vector<const char*>, std::string> bad[] = {
        {{"--utc-now", "2026-03-10T23:59:55"}, "--utc-now needs a UTC time"},  // local, not UTC
        {{"--utc-now", "2026-02-30T10:00:00Z"}, "--utc-now needs a UTC time"},
        {{"--utc-now", "tomorrow"}, "--utc-now needs a UTC time"},
        {{"--record"}, "--record needs a value"},
        {{"--record", "a.json", "--dump-record"}, "--dump-record reads the data folder's record"},
        // Frame 0 would kill before anything ran; a kill that never comes must not pass as one.
        {{"--kill-at-frame", "0"}, "--kill-at-frame needs a whole number from 1"},
        {{"--kill-at-frame", "-5"}, "--kill-at-frame needs a whole number from 1"},
        {{"--frame-stats"}, "--frame-stats needs a value"},
    };
    for (const auto& [words, why] : bad) {
        // A fresh object for each case, so that an option set by one case cannot make the next one
        // fail for the wrong reason.
        CommandLine c;
        EXPECT_FALSE(Parse(c, words, error)) << why;
        EXPECT_EQ(error.rfind(why, 0), 0u) << error;
    }
    EXPECT_NE(CommandLine::Usage().find("--utc-now"), std::string::npos);
}
#else
TEST(CommandLineTest, AReleaseBuildHasNoRecordSeams) {
    CommandLine cli;
    std::string error;
    EXPECT_FALSE(Parse(cli, {"--dump-record"}, error));
    // The whole message is compared, so a release build must answer as it would for a word it has
    // never heard of.
    EXPECT_EQ(error, "unknown option '--dump-record'");
}
#endif
