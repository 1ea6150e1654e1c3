/*
 * Runs the URL policy, the text helpers and the curl client against fixed inputs and a server
 * inside the test process, so no outside host is called. The first two tests are pure function
 * calls. The other two send real requests to a LoopbackServer, then compare what the client
 * returned with what the server recorded. That record is how the tests tell a request refused
 * early from one that was sent and then failed.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "LoopbackServer.h"
#include "flow/cloud/HttpClient.h"
#include "flow/cloud/UrlText.h"

TEST(CloudUrlPolicy, OnlyHttpsLeavesTheDevice) {
    struct Case {
        const char* url;
        bool loopbackHttpAllowed;
        bool allowed;
    };
    const Case cases[] = {
        {"https://oauth2.googleapis.com/token", false, true},
        {"HTTPS://script.google.com/macros/s/x/exec", false, true},
        {"https://", false, false},
        {"http://example.com/", false, false},
        {"http://example.com/", true, false},
        {"http://127.0.0.1:3000/", false, false},
        {"http://127.0.0.1:3000/", true, true},
        {"http://localhost/x", true, true},
        {"http://[::1]:80/", true, true},
        // A loopback name in the user part or the fragment does not make the
        // host loopback.
        {"http://127.0.0.1@evil.example/", true, false},
        {"http://127.0.0.1.evil.example/", true, false},
        {"http://evil.example#@127.0.0.1/", true, false},
        {"ftp://127.0.0.1/", true, false},
        {"file:///etc/passwd", true, false},
        {"", true, false},
    };
    // The URL is streamed into the message because a failing row would otherwise show only two
    // booleans.
    for (const Case& c : cases) EXPECT_EQ(IsAllowedUrl(c.url, c.loopbackHttpAllowed), c.allowed) << c.url;
}

TEST(CloudUrlText, PercentEncodingRoundTripsAndQueriesParse) {
    // The é is two UTF-8 bytes, C3 A9, and each byte gets its own escape. The last four characters
    // pass through unchanged.
    EXPECT_EQ(PercentEncode("a b&c=d/é~._-"), "a%20b%26c%3Dd%2F%C3%A9~._-");
    EXPECT_EQ(PercentDecode(PercentEncode("x y+z%&=ü")), "x y+z%&=ü");
    EXPECT_EQ(PercentDecode("a+b%2"), "a b%2");  // a cut escape stays as it is
    // An empty value still keeps its name and the equals sign.
    EXPECT_EQ(FormEncode({{"grant type", "a&b"}, {"c", ""}}), "grant%20type=a%26b&c=");

    // Values are decoded after splitting, so 4%2F0Ab becomes 4/0Ab. Everything from the # on is
    // left out of the query.
    auto query = ParseQuery("http://127.0.0.1:3000/?code=4%2F0Ab&state=s1&state=s2&flag#frag=1");
    EXPECT_EQ(query["code"], "4/0Ab");
    EXPECT_EQ(query["state"], "s1");  // the first of a repeated name
    EXPECT_EQ(query.count("flag"), 1u);
    EXPECT_EQ(query.count("frag"), 0u);
}

TEST(CloudHttpClient, TalksToALoopbackServer) {
    LoopbackServer server([](const ReceivedRequest& r) {
        // The status differs by method, so the 201 below shows that POST really reached the server
        // as POST.
        return ServerAnswer{r.method == "POST" ? 201 : 200, "{\"echo\":\"" + r.body + "\"}"};
    });
    CurlHttpClient client(true);
    std::atomic<bool> cancel{false};

    HttpResponse got = client.Send({"GET", server.Url("/a?x=1"), {{"Accept", "application/json"}}, "", 3000}, cancel);
    EXPECT_TRUE(got.Ok()) << got.error;
    EXPECT_EQ(got.body, "{\"echo\":\"\"}");

    HttpResponse posted =
        client.Send({"POST", server.Url("/b"), {{"Content-Type", "application/json"}}, "hi", 3000}, cancel);
    EXPECT_EQ(posted.status, 201);
    EXPECT_EQ(posted.body, "{\"echo\":\"hi\"}");

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/a?x=1");
    EXPECT_EQ(requests[0].headers["accept"], "application/json");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].body, "hi");
}

TEST(CloudHttpClient, FailuresComeBackAsErrorsNotCrashes) {
    LoopbackServer server([](const ReceivedRequest&) {
        // The delay of 2000 ms is ten times the 200 ms limit of the late request, so that request
        // runs out of time first.
        return ServerAnswer{200, "late", "text/plain", std::chrono::milliseconds(2000)};
    });
    std::atomic<bool> cancel{false};

    // Plain HTTP to loopback is refused unless asked for, before anything is sent.
    HttpResponse refused = CurlHttpClient(false).Send({"GET", server.Url("/"), {}, "", 3000}, cancel);
    EXPECT_FALSE(refused.Ok());
    EXPECT_NE(refused.error.find("refused"), std::string::npos);

    HttpResponse late = CurlHttpClient(true).Send({"GET", server.Url("/slow"), {}, "", 200}, cancel);
    EXPECT_FALSE(late.Ok());
    EXPECT_FALSE(late.error.empty());
    // The server records a request before it waits, so the late one counts although it was never
    // answered in time. A count of 2 would mean the refused request had gone out too.
    EXPECT_EQ(server.Requests().size(), 1u);

    // The flag is already true before Send starts, so this covers a call cancelled from the
    // outset.
    std::atomic<bool> cancelled{true};
    HttpResponse stopped = CurlHttpClient(true).Send({"GET", server.Url("/slow"), {}, "", 3000}, cancelled);
    EXPECT_FALSE(stopped.Ok());
}
