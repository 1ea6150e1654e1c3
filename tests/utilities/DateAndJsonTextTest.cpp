// Date texts and the JSON writer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/utilities/Utilities.h"
#include "engine/core/WallClock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Fixes the local offset at seven hours, so the results do not depend on the time zone of the
// machine.
class DateTexts : public ::testing::Test {
protected:
    engine::ManualWallClock clock{DateTime(2015, 3, 3, 0, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(7)};
    // Declared after clock because it refers to it; being destroyed first, it is gone before the
    // clock is.
    engine::ScopedWallClock scoped{clock};
};

TEST_F(DateTexts, WritesTheLocalOffsetWithoutItsColon) {
    const DateTime local(2015, 3, 3, 10, 5, 7, DateTimeKind::Local);
    // A Local time takes its offset from the clock, 7 hours giving +0700, while a Utc time gives
    // +0000. The day is written without a leading zero.
    EXPECT_EQ(Utilities::DateTimeToAS3Date(local), "Tue Mar 3 10:05:07 GMT+0700 2015");
    EXPECT_EQ(Utilities::DateTimeToAS3Date(DateTime(2015, 3, 3, 3, 5, 7, DateTimeKind::Utc)),
              "Tue Mar 3 03:05:07 GMT+0000 2015");
}

TEST_F(DateTexts, ReadsTheInstantIntoLocalTime) {
    // 10:05:07 at +0700 is 03:05:07 in UTC, so this text and the UTC one below name the same
    // instant and both become 10:05:07 local time.
    const DateTime read = Utilities::AS3DateToDateTime("Tue Mar 3 10:05:07 GMT+0700 2015");
    EXPECT_TRUE(read.SameAs(DateTime(2015, 3, 3, 10, 5, 7, DateTimeKind::Local)));
    // The offset may have a colon when read, though the writer leaves it out.
    const DateTime fromUtc = Utilities::AS3DateToDateTime("Tue Mar 3 03:05:07 GMT+00:00 2015");
    EXPECT_TRUE(fromUtc.SameAs(read));
    const DateTime round = Utilities::AS3DateToDateTime(Utilities::DateTimeToAS3Date(read));
    EXPECT_TRUE(round.SameAs(read));
}

TEST_F(DateTexts, OtherFormsAreRefused) {
    // Apart from the empty text, each string spoils one part of a valid date: no offset, the wrong
    // weekday (3 March 2015 was a Tuesday), day 32, trailing text, an unknown month, hour 25.
    for (const char* text : {"", "Tue Mar 3 10:05:07 2015", "Wed Mar 3 10:05:07 GMT+0700 2015",
                             "Tue Mar 32 10:05:07 GMT+0700 2015", "Tue Mar 3 10:05:07 GMT+0700 2015 extra",
                             "Tue Foo 3 10:05:07 GMT+0700 2015", "Tue Mar 3 25:05:07 GMT+0700 2015"})
        EXPECT_THROW(Utilities::AS3DateToDateTime(std::string_view(text)), std::invalid_argument) << text;
}

// ordered_json keeps the order of insertion, so "zeta" must come out before "alpha"; a plain
// nlohmann::json would sort the keys.
TEST(ConvertToJsonString, WritesTheTreeInItsOwnOrder) {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["a"] = nlohmann::ordered_json::array({1, true});
    EXPECT_EQ(Utilities::ConvertToJsonString(data, false), "{\"a\":[1,true]}");
    // With true, each quote gets a backslash in front, so the text can be placed inside another
    // quoted string.
    EXPECT_EQ(Utilities::ConvertToJsonString(data, true), "{\\\"a\\\":[1,true]}");

    nlohmann::ordered_json ordered = nlohmann::ordered_json::object();
    ordered["zeta"] = "x";
    ordered["alpha"] = 1.5;
    ordered["list"] = nlohmann::ordered_json::array({"t", false});
    EXPECT_EQ(Utilities::ConvertToJsonString(ordered, false), "{\"zeta\":\"x\",\"alpha\":1.5,\"list\":[\"t\",false]}");
}

}  // namespace
