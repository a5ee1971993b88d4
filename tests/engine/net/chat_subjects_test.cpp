/*
 * Checks the codec behind chat subjects: texts become tokens free of the separators and wildcards
 * a subject uses, and only a spelling the encoder itself would write decodes again. Line and
 * announce subjects are built from channel and nickname and parsed back, so the builder and the
 * parser must agree. The last check decides which byte strings count as UTF-8.
 */
#include "engine/net/chat_subjects.h"

#include <gtest/gtest.h>

#include <string>

namespace subjects = engine::chat_subjects;

TEST(ChatSubjectsTest, TokensComeBackAsTheTextsThatMadeThem) {
    const char* const texts[] = {
        "KR",       "Global 1", "Global 2", "SYSTEM_6", "JAPAN",
        "DEBUG",    "",         "a.b*c>d",  "~",        "\xED\x95\x9C\xEA\xB8\x80\xEB\x8B\x89",
        "sp ace\t", "x~41"};
    for (const std::string text : texts) {
        SCOPED_TRACE(text);
        const std::string token = subjects::EncodeToken(text);
        EXPECT_EQ(token.find_first_of(" .*>\t"), std::string::npos);
        EXPECT_EQ(subjects::DecodeToken(token), text);
    }
    EXPECT_EQ(subjects::EncodeToken("Global 1"), "Global~201");
}

TEST(ChatSubjectsTest, TokensNoEncodingMakesAreRefused) {
    // "~41" is hex for 'A', which needs no escape; accepting it would give one text two tokens.
    for (const char* token : {"", "~2", "~zz", "~41", "a b", "~2e", "a.b"}) {
        SCOPED_TRACE(token);
        EXPECT_EQ(subjects::DecodeToken(token), std::nullopt);
    }
}

TEST(ChatSubjectsTest, LineSubjectsNameTheirChannelAndSender) {
    const std::string nickname = "\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98 1";
    const auto address = subjects::ParseLineSubject(subjects::LineSubject("Global 2", nickname));
    ASSERT_TRUE(address);
    EXPECT_EQ(address->channel, "Global 2");
    EXPECT_EQ(address->sender, nickname);
    EXPECT_EQ(subjects::ParseAnnounceSubject(subjects::AnnounceSubject(nickname)), nickname);
    // In turn: no sender, one token too many, a wrong prefix, and the other kind of subject.
    for (const char* subject : {"chat.ch.KR", "chat.ch.KR.a.b", "other.KR.a", "chat.announce.a.b"}) {
        SCOPED_TRACE(subject);
        EXPECT_FALSE(subjects::ParseLineSubject(subject));
    }
    EXPECT_FALSE(subjects::ParseAnnounceSubject("chat.announce.a.b"));
}

TEST(ChatSubjectsTest, OnlyWellFormedUtf8IsText) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The refused ones are a cut-off sequence, an overlong '/', a surrogate (U+D800), a byte UTF-8
    // never uses, and a stray continuation byte.
    const Case cases[] = {{"plain", true},     {"\xED\x95\x9C", true}, {"\xF0\x9F\x98\x80", true},
                          {"\xED\x95", false}, {"\xC0\xAF", false},    {"\xED\xA0\x80", false},
                          {"\xFF", false},     {"a\x80", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(subjects::IsValidUtf8(c.text), c.valid);
    }
}
