/*
 * Checks the support mail built from the player record, the language in the design data and the
 * stored device value. Compose gives subject and body, MailLink escapes both into a mailto link,
 * and the button methods hand a link to the application. The fixture makes the data manager and
 * the record first, and the tests then edit those shared objects or the preferences before
 * composing again.
 */
#include "game/account/support/questions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/net/url.h"
#include "engine/platform/system_info.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class QuestionsTest : public test_support::EngineTest {
protected:
    QuestionsTest() {
        // Stored before the data manager is created, so the preference is already in place for
        // anything Create reads.
        engine::PlayerPrefs::SetInt("Language", 2);
        data = DataManager::Create();
        record = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*record).userID = 1234;
        PlayerInfoTestAccess::Edit(*record).userNickname = "Hero";
    }
    DataManager* data = nullptr;
    PlayerInfo* record = nullptr;
};

TEST_F(QuestionsTest, UserIdIsZeroPaddedToEightDigits) {
    // The line breaks on both sides pin the whole value: 1234 gains four zeros, while the nine
    // digits of 123456789 below are neither padded nor cut.
    EXPECT_TRUE(Has(Questions::Compose(SupportCategory::Error).body, "\nUser ID : 00001234\n"));
    PlayerInfoTestAccess::Edit(*record).userID = 123456789;
    EXPECT_TRUE(Has(Questions::Compose(SupportCategory::Error).body, "\nUser ID : 123456789\n"));
}

TEST_F(QuestionsTest, FactLinesFollowCategoryAndLanguageGroup) {
    struct Case {
        const char* lang;
        SupportCategory category;
        const char* subject;
        bool user, installer, region;
        // Number of leading characters of the device identifier expected after the slash, 10 or 6
        // by category.
        int32_t idChars;
    };
    // In these rows the user lines are missing only for Ban, the installer shows for Error,
    // Account and Ban, and the region shows for EN and FR but not for JP or KR. Review has its own
    // subject in KR but shares the general one in EN.
    const std::vector<Case> cases = {
        {"EN", SupportCategory::Error, "[Bug Report]", true, true, true, 10},
        {"FR", SupportCategory::Account, "[Account Problem]", true, true, true, 10},
        {"FR", SupportCategory::Cash, "[Payment Problem]", true, false, true, 10},
        {"JP", SupportCategory::Account, "[アカウントの問題]", true, true, false, 10},
        {"JP", SupportCategory::Cash, "[請求問題]", true, false, false, 10},
        {"KR", SupportCategory::Etc, "[기타 문제]", true, false, false, 6},
        {"KR", SupportCategory::Review, "[게임 평가]", true, false, false, 6},
        {"EN", SupportCategory::Review, "[Etc Problem]", true, false, true, 6},
        {"KR", SupportCategory::Ban, "[영구 정지]", false, true, false, 10},
        {"EN", SupportCategory::Ban, "[Account Suspension]", false, true, true, 10},
    };
    // Twelve characters, so the cut to the first six, abcdef, is visible in the body.
    engine::PlayerPrefs::SetString("device_value", "abcdefghijkl");
    const std::string uid = engine::SystemInfo::deviceUniqueIdentifier();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.subject);
        // The language is changed on the live data manager, so one fixture serves all rows as long
        // as Compose reads it afresh on each call.
        data->csv_Lang = c.lang;
        const Questions::Mail mail = Questions::Compose(c.category);
        EXPECT_EQ(mail.subject, c.subject);
        EXPECT_EQ(Has(mail.body, "\nUser ID : "), c.user);
        EXPECT_EQ(Has(mail.body, "\nUser NickName : Hero"), c.user);
        EXPECT_EQ(Has(mail.body, "\nInstaller : "), c.installer);
        EXPECT_EQ(Has(mail.body, std::string("\nRegion : ") + c.lang), c.region);
        // The closing line break makes the length exact: an identifier part longer than idChars
        // would fail here.
        EXPECT_TRUE(Has(mail.body, "\nDevice Check : abcdef/" + uid.substr(0, c.idChars) + "\n"));
        EXPECT_TRUE(mail.body.ends_with("\n\n_________________________"));
    }
}

TEST_F(QuestionsTest, TimeLineIsUniversalTimePlusNineAndShortKeysAreWhole) {
    engine::PlayerPrefs::SetString("device_value", "ab");
    const std::string body = Questions::Compose(SupportCategory::Error).body;
    // The fake clock starts at 2026-01-01 00:00 UTC.
    EXPECT_TRUE(Has(body, "Time : 01/01/2026 09:00:"));
    // A value shorter than six characters is used whole, without padding.
    EXPECT_TRUE(Has(body, "\nDevice Check : ab/"));
    // With the key gone a fallback text goes through the same cut to six characters, which leaves
    // DEFAUL.
    engine::PlayerPrefs::DeleteKey("device_value");
    EXPECT_TRUE(Has(Questions::Compose(SupportCategory::Error).body, "\nDevice Check : DEFAUL/"));
}

TEST_F(QuestionsTest, EscapingKeepsPlayerTextInsideItsLinkPart) {
    // A blank must become %20 and not a plus sign, and a real plus sign must be escaped to stay a
    // plus.
    EXPECT_EQ(Questions::EscapeURL("a b+c"), "a%20b%2Bc");
    // The nickname holds the characters that would end a link part or start a new mail header: an
    // ampersand, an equals sign, a question mark and a line break.
    PlayerInfoTestAccess::Edit(*record).userNickname = "Bad Guy&cc=x@evil.test\r\nBcc: y?z=1";
    const std::string link = Questions::MailLink(SupportCategory::Error);
    ASSERT_TRUE(link.starts_with("mailto:" + std::string(Questions::kDefaultSupportMail) + "?subject="));
    // Exactly one parameter separator, no raw line break, blank or reserved character from the text.
    EXPECT_EQ(link.find('&'), link.rfind('&'));
    // First and last position agree only when the character occurs once; the prefix check above
    // already proved there is one.
    EXPECT_EQ(link.find('?'), link.rfind('?'));
    EXPECT_EQ(link.find_first_of(" \r\n+"), std::string::npos);
    EXPECT_TRUE(Has(link, "Bad%20Guy%26cc%3Dx%40evil.test%0D%0ABcc%3A%20y%3Fz%3D1"));
    // Decoding the body part gives the body back whole.
    const size_t body = link.find("&body=") + 6;
    // A failed decode becomes an empty string, which cannot match the composed body.
    EXPECT_EQ(engine::UrlDecode(link.substr(body)).value_or(""),
              Questions::Compose(SupportCategory::Error).body);
}

TEST_F(QuestionsTest, ButtonsOpenTheMailAndChannelLinks) {
    auto* questions = engine::GameObject::Create("Questions")->AddComponent<Questions>();
    questions->Click_Ban();
    EXPECT_TRUE(engine::Application::lastOpenedURL().starts_with("mailto:"));
    // The brackets of the subject arrive escaped as %5B and %5D.
    EXPECT_TRUE(Has(engine::Application::lastOpenedURL(), "subject=%5BAccount%20Suspension%5D"));
    // The channel address comes from the preferences and is opened exactly as stored, without
    // escaping.
    engine::PlayerPrefs::SetString(Questions::kChannelUrlKey, "https://channel.test/page");
    questions->Open_Kakao();
    EXPECT_EQ(engine::Application::lastOpenedURL(), "https://channel.test/page");
}

}  // namespace
