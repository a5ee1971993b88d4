/*
 * Checks the JSON layer that reads server replies and writes request bodies. Parsing never throws:
 * it returns an empty optional and, if asked, an error text. Dumping is compact and comes in two
 * kinds, one with sorted keys and one that keeps the order of insertion. The typed readers are
 * loose about how a value is written but strict about its range; each returns the value or the
 * caller's fallback, and reports through an optional state whether the member was converted,
 * missing or not convertible.
 */
#include "engine/net/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using engine::Json;
using engine::JsonValueState;
using engine::OrderedJson;

// Builds arrays within arrays: a depth of 3 gives "[[[]]]".
std::string Nested(int32_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonParseTest, MalformedTextsFailWithAMessageInsteadOfThrowing) {
    // Trailing commas, single quotes, comments and leading zeros are let through by some lenient
    // parsers but are not JSON. The byte 0xff occurs in no valid UTF-8.
    const char* cases[] = {
        "",
        "   ",
        "{",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\":1} trailing",
        "tru",
        "{'a':1}",
        "/* note */ 1",
        "\"unterminated",
        "\"bad \xff utf8\"",
        "{\"a\" 1}",
        "01",
        "\"OK",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Filled beforehand, so that a parser which fails without writing a message is noticed.
        std::string error = "stale";
        EXPECT_FALSE(engine::ParseJson(text, &error).has_value());
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error, "stale");
        EXPECT_FALSE(engine::ParseOrderedJson(text).has_value());
    }
    std::string error;
    // The stray x comes after the line feed, so the message has to count lines to name the right
    // one.
    engine::ParseJson("{\"a\":1,\n \"b\": x}", &error);
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(JsonParseTest, RawCodeAndObjectRepliesParseAndClearTheError) {
    std::string error = "stale";
    const auto code = engine::ParseJson("\"OK\"", &error);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->get<std::string>(), "OK");
    EXPECT_TRUE(error.empty());
    const auto object = engine::ParseJson(R"({"msg":"OK","gold":9007199254740993})");
    ASSERT_TRUE(object.has_value());
    // This is 2^53 + 1, the first whole number a double cannot hold; read through a double it
    // would come back as 9007199254740992.
    EXPECT_EQ((*object)["gold"].get<int64_t>(), 9007199254740993LL) << "whole numbers stay 64-bit exact";
}

TEST(JsonParseTest, NestingDeeperThanTheLimitIsRefusedWithAClearError) {
    // The limit itself is allowed: 512 levels parse and 513 do not.
    EXPECT_TRUE(engine::ParseJson(Nested(engine::kMaxJsonDepth)).has_value());
    std::string error;
    EXPECT_FALSE(engine::ParseJson(Nested(engine::kMaxJsonDepth + 1), &error).has_value());
    EXPECT_NE(error.find("nested deeper than 512"), std::string::npos) << error;
    // Far beyond the limit, where a parser that recursed once per level could run out of stack.
    // The refusal has to come first, also for the unclosed braces in the next check.
    EXPECT_FALSE(engine::ParseOrderedJson(Nested(100000), &error).has_value());
    EXPECT_FALSE(engine::ParseJson(std::string(100000, '{'), &error).has_value());
    // Brackets inside texts, escaped quotes included, are not nesting.
    const std::string inText = "[\"\\\"" + std::string(2000, '[') + "\"]";
    // One array holding one text: an escaped quote, then 2000 brackets. A depth count that took
    // the escaped quote for the end of the text would reach 2001 levels and refuse it.
    EXPECT_TRUE(engine::ParseJson(inText).has_value());
}

TEST(JsonDumpTest, CompactKeepsUtf8AndReplacesInvalidBytes) {
    const auto value = engine::ParseJson(R"({"name": "용사 Ünïcode", "list": [1, 2.5, true, null]})");
    ASSERT_TRUE(value.has_value());
    // The keys come out sorted, "list" before "name", although the input had them the other way
    // round.
    EXPECT_EQ(engine::Dump(*value), R"({"list":[1,2.5,true,null],"name":"용사 Ünïcode"})");
    Json bad = Json::object();
    bad["nick"] = std::string("a\xff") + "b";
    // The invalid byte becomes U+FFFD, which is EF BF BD in UTF-8. The literal is split because a
    // hex escape takes every hex digit that follows, and 'b' is one.
    EXPECT_EQ(engine::Dump(bad),
              "{\"nick\":\"a\xEF\xBF\xBD"
              "b\"}");
}

TEST(JsonDumpTest, OrderedJsonKeepsTheOrderKeysWereAdded) {
    OrderedJson body = OrderedJson::object();
    body["user_index"] = "7";
    body["byte_index"] = "2";
    body["isbool"] = "True";
    EXPECT_EQ(engine::Dump(body), R"({"user_index":"7","byte_index":"2","isbool":"True"})");
    EXPECT_EQ(engine::Dump(OrderedJson::object()), "{}");
    const auto parsed = engine::ParseOrderedJson(R"({"b":1,"a":2})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(engine::Dump(*parsed), R"({"b":1,"a":2})");
    // The same text as above, parsed into the other kind, loses its order.
    EXPECT_EQ(engine::Dump(*engine::ParseJson(R"({"b":1,"a":2})")), R"({"a":2,"b":1})");
}

// Each case is the member "v" of a reply, read with every typed reader.
struct ReadCase {
    const char* json;  // the value of "v"; nullptr: no such member
    // The two widths have their own expectations because some numbers fit only one: 2147483648 is
    // refused as 32 bits and converted as 64.
    JsonValueState intState;
    int32_t intValue;
    JsonValueState int64State;
    int64_t int64Value;
};

TEST(JsonReadTest, IntegerReadersAcceptTextNumbersAndRefuseWhatDoesNotFit) {
    const auto C = JsonValueState::Converted;
    const auto M = JsonValueState::Missing;
    const auto N = JsonValueState::NotConvertible;
    // No case converts to this value, so seeing it means that the fallback was returned.
    const int32_t fb = -99;
    // What counts is the value, not the spelling: "12.0" and "1e3" are whole and convert to 12 and
    // 1000, while 12.5 is refused instead of rounded. Spaces around the digits and a plus sign are
    // accepted; hex, empty texts and booleans are not. The limits are tested on both sides, so
    // 9223372036854775807 converts to 64 bits and the next number does not. A null member reads as
    // missing, the same as an absent one.
    const ReadCase cases[] = {
        {"5", C, 5, C, 5},
        {"-7", C, -7, C, -7},
        {"\"42\"", C, 42, C, 42},
        {"\" -8 \"", C, -8, C, -8},
        {"\"+3\"", C, 3, C, 3},
        {"3.0", C, 3, C, 3},
        {"\"12.0\"", C, 12, C, 12},
        {"\"1e3\"", C, 1000, C, 1000},
        {"12.5", N, fb, N, fb},
        {"\"12.5\"", N, fb, N, fb},
        {"\"abc\"", N, fb, N, fb},
        {"\"\"", N, fb, N, fb},
        {"\"0x10\"", N, fb, N, fb},
        {"2147483647", C, 2147483647, C, 2147483647},
        {"-2147483648", C, INT32_MIN, C, INT32_MIN},
        {"2147483648", N, fb, C, 2147483648LL},
        {"\"2147483648\"", N, fb, C, 2147483648LL},
        {"9223372036854775807", N, fb, C, INT64_MAX},
        {"\"-9223372036854775808\"", N, fb, C, INT64_MIN},
        {"9223372036854775808", N, fb, N, fb},
        {"\"9223372036854775808\"", N, fb, N, fb},
        {"18446744073709551615", N, fb, N, fb},
        {"1e300", N, fb, N, fb},
        {"\"NaN\"", N, fb, N, fb},
        {"true", N, fb, N, fb},
        {"[1]", N, fb, N, fb},
        {"{\"x\":1}", N, fb, N, fb},
        {"null", M, fb, M, fb},
        {nullptr, M, fb, M, fb},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "(absent)");
        // The absent case still parses an object with a member, just under another name.
        const std::string text = c.json ? std::string("{\"v\":") + c.json + "}" : "{\"w\":1}";
        const auto reply = engine::ParseJson(text);
        ASSERT_TRUE(reply.has_value());
        JsonValueState state = JsonValueState::Converted;
        EXPECT_EQ(engine::JsonGetInt32(*reply, "v", fb, &state), c.intValue);
        EXPECT_EQ(state, c.intState);
        EXPECT_EQ(engine::JsonGetInt64(*reply, "v", fb, &state), c.int64Value);
        EXPECT_EQ(state, c.int64State);
        // The ordered kind reads the same.
        const auto ordered = engine::ParseOrderedJson(text);
        EXPECT_EQ(engine::JsonGetInt32(*ordered, "v", fb, &state), c.intValue);
        EXPECT_EQ(state, c.intState);
    }
}

TEST(JsonReadTest, FloatBoolAndStringReadersFollowTheLooseRules) {
    const auto C = JsonValueState::Converted;
    const auto N = JsonValueState::NotConvertible;
    const auto reply = engine::ParseJson(R"({
        "f1": 1.5, "f2": "2.25", "f3": 3, "f4": 1e39, "f5": "1e39", "f6": "NaN", "f7": "Infinity", "f8": "x",
        "b1": true, "b2": "True", "b3": "FALSE", "b4": 1, "b5": 0, "b6": 2, "b7": "1", "b8": "yes", "b9": 1.0,
        "s1": "text", "s2": 12, "s3": -3, "s4": 1.5, "s5": false, "s6": {}, "s7": 18446744073709551615, "s8": []
    })");
    ASSERT_TRUE(reply.has_value());
    struct FloatCase {
        const char* key;
        JsonValueState state;
        float value;
    };
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it is refused
    // and does not turn into infinity. The texts "NaN" and "Infinity" are refused too.
    for (const FloatCase& c :
         {FloatCase{"f1", C, 1.5f}, FloatCase{"f2", C, 2.25f}, FloatCase{"f3", C, 3.0f},
          FloatCase{"f4", N, -1.0f}, FloatCase{"f5", N, -1.0f}, FloatCase{"f6", N, -1.0f},
          FloatCase{"f7", N, -1.0f}, FloatCase{"f8", N, -1.0f}}) {
        SCOPED_TRACE(c.key);
        // No case here expects Missing, so a reader that left the state alone would be caught.
        JsonValueState state = JsonValueState::Missing;
        EXPECT_EQ(engine::JsonGetFloat(*reply, c.key, -1.0f, &state), c.value);
        EXPECT_EQ(state, c.state);
    }
    struct BoolCase {
        const char* key;
        JsonValueState state;
        bool value;  // read with fallback false, and again with true for the refused ones
    };
    // Words match in any case. Of the numbers only the integers 0 and 1 pass: 2 is refused, and so
    // is 1.0, although the integer readers take 3.0 as 3.
    for (const BoolCase& c : {BoolCase{"b1", C, true}, BoolCase{"b2", C, true}, BoolCase{"b3", C, false},
                              BoolCase{"b4", C, true}, BoolCase{"b5", C, false}, BoolCase{"b6", N, false},
                              BoolCase{"b7", C, true}, BoolCase{"b8", N, false}, BoolCase{"b9", N, false}}) {
        SCOPED_TRACE(c.key);
        JsonValueState state = JsonValueState::Missing;
        EXPECT_EQ(engine::JsonGetBool(*reply, c.key, false, &state), c.value);
        EXPECT_EQ(state, c.state);
        // With false as the fallback, a refused value looks the same as a converted false. Reading
        // again with true shows that the fallback really is what comes back.
        if (c.state != C) {
            EXPECT_TRUE(engine::JsonGetBool(*reply, c.key, true));
        }
    }
    struct StringCase {
        const char* key;
        JsonValueState state;
        const char* value;
    };
    // Numbers and booleans turn into their JSON spelling, while objects and arrays are refused.
    // The case s7 is 2^64 - 1, which fits only an unsigned 64-bit integer and must keep all its
    // digits.
    for (const StringCase& c :
         {StringCase{"s1", C, "text"}, StringCase{"s2", C, "12"}, StringCase{"s3", C, "-3"},
          StringCase{"s4", C, "1.5"}, StringCase{"s5", C, "false"}, StringCase{"s6", N, "fb"},
          StringCase{"s7", C, "18446744073709551615"}, StringCase{"s8", N, "fb"}}) {
        SCOPED_TRACE(c.key);
        JsonValueState state = JsonValueState::Missing;
        EXPECT_EQ(engine::JsonGetString(*reply, c.key, "fb", &state), c.value);
        EXPECT_EQ(state, c.state);
    }
}

TEST(JsonReadTest, MembersOfWhatIsNotAnObjectReadAsMissing) {
    JsonValueState state = JsonValueState::Converted;
    // A reply can be a bare code such as "OK" instead of an object; asking it for a member gives
    // the fallback and does not throw.
    for (const char* text : {"[1,2]", "\"OK\"", "5", "null"}) {
        SCOPED_TRACE(text);
        const auto value = engine::ParseJson(text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(engine::JsonGetInt32(*value, "msg", 4, &state), 4);
        EXPECT_EQ(state, JsonValueState::Missing);
        EXPECT_EQ(engine::JsonGetString(*value, "msg", "none", &state), "none");
        EXPECT_EQ(state, JsonValueState::Missing);
    }
    // Reading without asking for the state is fine too.
    EXPECT_EQ(engine::JsonGetInt64(Json::object(), "gold"), 0);
}

TEST(JsonReadTest, ArrayElementsReadWithTheSameRules) {
    const auto list = engine::ParseJson(R"([1, "2", 3.5, null, "x", true])");
    ASSERT_TRUE(list.has_value());
    JsonValueState state = JsonValueState::Converted;
    EXPECT_EQ(engine::JsonAsInt32((*list)[0], -1, &state), 1);
    EXPECT_EQ(engine::JsonAsInt64((*list)[1], -1, &state), 2);
    EXPECT_EQ(state, JsonValueState::Converted);
    EXPECT_EQ(engine::JsonAsInt32((*list)[2], -1, &state), -1);
    EXPECT_EQ(state, JsonValueState::NotConvertible);
    // The same element that was refused as an integer: 3.5 has a fraction but is a good float.
    EXPECT_EQ(engine::JsonAsFloat((*list)[2], -1.0f), 3.5f);
    EXPECT_EQ(engine::JsonAsString((*list)[3], "fb", &state), "fb");
    // A null element counts as missing, just as a null member does.
    EXPECT_EQ(state, JsonValueState::Missing);
    EXPECT_EQ(engine::JsonAsString((*list)[4]), "x");
    EXPECT_TRUE(engine::JsonAsBool((*list)[5]));
}

}  // namespace
