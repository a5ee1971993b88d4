/*
 * Checks the helpers that turn request values into a JSON body and turn a reply back into a code,
 * a parsed object or a list of bits. Replies come in two forms: a raw one, where the whole body
 * must be one quoted code, and a JSON one, where an object must carry a text msg. Both forms
 * refuse a reply with status 500 or 404 even when its body reads OK.
 */
#include "game/backend_api/game_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

engine::HttpResponse Reply(long status, std::string body) {
    engine::HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

TEST(GameRequestTest, BodiesAreFlatStringObjectsInTheOrderGiven) {
    EXPECT_EQ(GameRequest::BuildBody({}), "{}");
    EXPECT_EQ(
        GameRequest::BuildBody({{"user_index", GameRequest::Int(1234)}, {"byte_index", GameRequest::Int(0)}}),
        "{\"user_index\":\"1234\",\"byte_index\":\"0\"}");
    // Order is the order added, not alphabetical; texts are escaped by the writer.
    EXPECT_EQ(GameRequest::BuildBody({{"z", GameRequest::Int(-5)},
                                      {"a", GameRequest::Bool(false)},
                                      {"m", GameRequest::Bool(true)},
                                      {"t", "say \"hi\""}}),
              "{\"z\":\"-5\",\"a\":\"False\",\"m\":\"True\",\"t\":\"say \\\"hi\\\"\"}");
    EXPECT_EQ(GameRequest::Int(INT32_MIN), "-2147483648");
}

TEST(GameRequestTest, RawRepliesMatchTheWholeQuotedBodyExactly) {
    struct Case {
        const char* name;
        engine::HttpResponse response;
        const char* code;
    };
    const std::vector<Case> cases = {
        {"quoted OK", Reply(200, "\"OK\""), "OK"},
        {"second listed code", Reply(200, "\"BAN\""), "BAN"},
        {"bare word", Reply(200, "OK"), "ERROR"},
        {"trailing line end", Reply(200, "\"OK\"\n"), "ERROR"},
        {"spaces around", Reply(200, " \"OK\" "), "ERROR"},
        {"space inside", Reply(200, "\"OK \""), "ERROR"},
        {"lower case", Reply(200, "\"ok\""), "ERROR"},
        {"unlisted", Reply(200, "\"NO\""), "ERROR"},
        {"JSON object", Reply(200, "{\"msg\":\"OK\"}"), "ERROR"},
        {"failed status", Reply(500, "\"OK\""), "ERROR"},
        {"empty", Reply(200, ""), "ERROR"},
    };
    // A refused raw reply gives the code ERROR, not an empty result. The accepted codes are passed
    // with the call, so BAN gets through because it is listed here and NO does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameRequest::RawCode(c.response, {"OK", "BAN"}), c.code);
    }
}

TEST(GameRequestTest, JsonRepliesNeedAnObjectWithATextMsg) {
    EXPECT_EQ(GameRequest::ReadJson(Reply(200, "{\"msg\":\"OK\",\"energy\":3}"))->msg, "OK");
    EXPECT_EQ(GameRequest::ReadJson(Reply(200, " {\"msg\" : \"ok\"} "))->msg, "ok");
    // A refused JSON reply gives a result that tests as false: msg is absent, msg is a number, the
    // outer value is a list, then a bare text, the object is cut short, and last the status is
    // 404.
    EXPECT_FALSE(GameRequest::ReadJson(Reply(200, "{\"energy\":3}")));
    EXPECT_FALSE(GameRequest::ReadJson(Reply(200, "{\"msg\":1}")));
    EXPECT_FALSE(GameRequest::ReadJson(Reply(200, "[\"OK\"]")));
    EXPECT_FALSE(GameRequest::ReadJson(Reply(200, "\"OK\"")));
    EXPECT_FALSE(GameRequest::ReadJson(Reply(200, "{\"msg\":\"OK\"")));
    EXPECT_FALSE(GameRequest::ReadJson(Reply(404, "{\"msg\":\"OK\"}")));
}

TEST(GameRequestTest, BitListsPutBitKAtEntryK) {
    const std::vector<bool> five = GameRequest::BitList(5);
    ASSERT_EQ(five.size(), 31u);
    // 5 is binary 101, so entries 0 and 2 are set and the other 29 are clear.
    for (size_t k = 0; k < five.size(); ++k) EXPECT_EQ(five[k], k == 0 || k == 2) << k;
    EXPECT_EQ(GameRequest::BitList(0), std::vector<bool>(31, false));
    // Only the low 32 bits count.
    EXPECT_EQ(GameRequest::BitList((int64_t{1} << 40) | 2), GameRequest::BitList(2));
    // -1 also has bit 31 set, and its list has 32 entries, one more than the 31 for 5 and 0, so
    // the length depends on the value.
    const std::vector<bool> negative = GameRequest::BitList(-1);
    EXPECT_EQ(negative, std::vector<bool>(32, true));
}

}  // namespace
