// The lookup records start empty and keep what is written into them.
#include <gtest/gtest.h>

#include "core/time/TimeLookupRecords.h"

TEST(TimeLookupRecords, AReceiveStateStartsWithAClearedAnswerBufferAndNoSocket) {
    StateObject state;
    EXPECT_EQ(state.workSocket, -1);
    // Asserted first, because the zero check below would pass on an empty buffer without testing
    // anything.
    ASSERT_EQ(state.buffer.size(), 48u);
    for (uint8_t b : state.buffer) EXPECT_EQ(b, 0);
    EXPECT_TRUE(state.sb.empty());
}

TEST(TimeLookupRecords, AResolveStateKeepsItsHostAndAddresses) {
    ResolveState state("time.example.org");
    EXPECT_EQ(state.host(), "time.example.org");
    EXPECT_TRUE(state.IPs().empty());
    state.IPs({"192.0.2.1", "2001:db8::1"});
    // With an argument these accessors set, without one they read. The host changes after the
    // addresses are stored, to show that they survive it.
    state.host("pool.example.org");
    EXPECT_EQ(state.host(), "pool.example.org");
    EXPECT_EQ(state.IPs(), (std::vector<std::string>{"192.0.2.1", "2001:db8::1"}));
}
