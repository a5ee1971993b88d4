/*
 * Table-driven checks of percent-encoding, decoding and path extraction, where decoding reports a
 * broken escape as an empty optional.
 */
#include "engine/net/url.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UrlEncodeTest, KeepsUnreservedAndEscapesEveryOtherByte) {
    struct Case {
        // A std::string, because the case with an embedded NUL needs its explicit length of 7.
        std::string text;
        const char* encoded;
    };
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b&c=d/e?f#g%", "a%2Bb%26c%3Dd%2Fe%3Ff%23g%25"},
        {"용사", "%EC%9A%A9%EC%82%AC"},
        {std::string("nul\0end", 7), "nul%00end"},
        {"\xff", "%FF"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(engine::UrlEncode(c.text), c.encoded);
        // The fallback text keeps a failed decode from passing as the empty-string case.
        EXPECT_EQ(engine::UrlDecode(c.encoded).value_or("<failed>"), c.text) << "round trip";
    }
}

TEST(UrlDecodeTest, AcceptsEitherHexCaseAndRefusesBrokenEscapes) {
    EXPECT_EQ(engine::UrlDecode("%2b%2B").value_or(""), "++");
    EXPECT_EQ(engine::UrlDecode("a+b").value_or(""), "a+b");
    EXPECT_EQ(engine::UrlDecode("a+b", /*plusAsSpace=*/true).value_or(""), "a b");
    for (const char* broken : {"%", "%2", "ab%", "%G0", "%0g", "100%"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(engine::UrlDecode(broken).has_value());
    }
}

// A question mark ends the host as well, so a slash inside the query is not taken for a path; with
// no path the result is "/". Text that starts with a slash and has no scheme is a path already.
TEST(UrlPathTest, PathRunsFromTheAuthorityToTheQuery) {
    struct Case {
        const char* url;
        const char* path;
    };
    const Case cases[] = {
        {"https://backend.test/User/Buy_Gold", "/User/Buy_Gold"},
        {"http://127.0.0.1:8080/Event/Check_2?x=1#top", "/Event/Check_2"},
        {"http://host", "/"},
        {"http://host?q=/not/path", "/"},
        {"http://host/a?next=http://other/b", "/a"},
        {"/Play/Start", "/Play/Start"},
        {"", "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::UrlPath(c.url), c.path);
    }
}

}  // namespace
