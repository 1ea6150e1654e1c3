/*
 * Pins down what an event channel does when its own handlers change the subscription list in the
 * middle of a raise. A table of cases drives one parameterized test: the first handler makes the
 * change, two more show whether they still ran, and a second raise shows the list that is left. A
 * separate test clears the channel from a raise nested inside another.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Events.h"

using engine::EventChannel;

namespace {
// What a handler does to the channel from inside the raise.
enum class Change { Clear, UnsubscribeOthers, UnsubscribeSelf, Rebind };

struct ChangeCase {
    const char* name;
    Change change;
    std::vector<std::string> firstRaise;
    std::vector<std::string> secondRaise;
    std::size_t countAfter;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
}  // namespace

class EventChannelChangeDuringRaise : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(EventChannelChangeDuringRaise, ListStaysValidAndLaterRaisesSeeTheChange) {
    const ChangeCase& c = GetParam();
    EventChannel<> channel("Click");
    std::vector<std::string> calls;
    EventChannel<>::Token a = 0, b = 0, d = 0;
    // The handler takes the tokens by reference: b and d are still 0 when it is subscribed and get
    // their real values before the first raise.
    a = channel.Subscribe([&] {
        calls.push_back("a");
        switch (c.change) {
            case Change::Clear: channel.Clear(); break;
            case Change::UnsubscribeOthers:
                channel.Unsubscribe(b);
                channel.Unsubscribe(d);
                break;
            case Change::UnsubscribeSelf: channel.Unsubscribe(a); break;
            case Change::Rebind:  // a buy button rebinding its click in its own click
                channel.Clear();
                // Must not run in the raise that adds it: the first raise expects only "a", the
                // second only "new".
                channel.Subscribe([&] { calls.push_back("new"); });
                break;
        }
    });
    b = channel.Subscribe([&] { calls.push_back("b"); });
    d = channel.Subscribe([&] { calls.push_back("d"); });

    channel.Raise();
    EXPECT_EQ(calls, c.firstRaise);
    calls.clear();
    channel.Raise();
    EXPECT_EQ(calls, c.secondRaise);
    EXPECT_EQ(channel.Count(), c.countAfter);
}

// In UnsubscribeOthers the first handler runs in both raises, so its second run removes tokens
// that are already gone, and the count must still be 1.
INSTANTIATE_TEST_SUITE_P(
    Events, EventChannelChangeDuringRaise,
    ::testing::Values(ChangeCase{"Clear", Change::Clear, {"a"}, {}, 0},
                      ChangeCase{"UnsubscribeOthers", Change::UnsubscribeOthers, {"a"}, {"a"}, 1},
                      ChangeCase{"UnsubscribeSelf", Change::UnsubscribeSelf, {"a", "b", "d"}, {"b", "d"}, 2},
                      ChangeCase{"Rebind", Change::Rebind, {"a"}, {"new"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventChannelTest, ClearInsideANestedRaiseIsSafe) {
    EventChannel<int> channel("Nested");
    std::vector<int> seen;
    channel.Subscribe([&](int depth) {
        seen.push_back(depth);
        // Depth 0 notes 0 and raises 1 from inside; that inner call notes 1 and clears. The second
        // handler would add 11 or 10, and neither raise may reach it any more.
        if (depth == 0) channel.Raise(1);
        else channel.Clear();
    });
    channel.Subscribe([&](int depth) { seen.push_back(10 + depth); });
    channel.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(channel.Count(), 0u);
    channel.Subscribe([&](int depth) { seen.push_back(100 + depth); });
    channel.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 102}));
}
