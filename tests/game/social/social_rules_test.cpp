/*
 * Checks the social_rules functions by value alone, with no scene, server or stored record. Each
 * test walks a table of inputs and expected results, and SCOPED_TRACE names the failing row, since
 * the assertions share one line for the whole table. The rows cluster around the boundaries where
 * a result changes, so moving a limit by one shows up here. Functions that can refuse their input
 * return an optional, and its presence is checked before its fields.
 */
#include "game/social/social_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using social_rules::NicknameSearch;
using social_rules::SystemKind;

TEST(SocialRulesTest, ChapterProgressReadsBackTheClearedRoom) {
    struct Case {
        int32_t value;
        bool shown;
        int32_t chapter, stage, room;
    };
    // Progress counts cleared rooms from 1, with 20 rooms to a stage and 5 stages to a chapter, so
    // value = (chapter - 1) * 100 + (stage - 1) * 20 + room. 780 is 700 + 60 + 20, chapter 8 stage
    // 4 room 20. Multiples of 20 must stay room 20 of their stage, not room 0 of the next. Zero
    // and negative values give no progress.
    const Case cases[] = {
        {0, false, 0, 0, 0},   {60, true, 1, 3, 20}, {61, true, 1, 4, 1},  {100, true, 1, 5, 20},
        {1, true, 1, 1, 1},    {20, true, 1, 1, 20}, {101, true, 2, 1, 1}, {780, true, 8, 4, 20},
        {800, true, 8, 5, 20}, {-5, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto p = social_rules::DecodeChapterProgress(c.value);
        ASSERT_EQ(p.has_value(), c.shown);
        if (!p) continue;
        EXPECT_EQ(p->chapter, c.chapter);
        EXPECT_EQ(p->stage, c.stage);
        EXPECT_EQ(p->room, c.room);
    }
}

TEST(SocialRulesTest, LastLoginTextsUseTheLargestWholeUnit) {
    struct Case {
        int64_t seconds;
        std::string key;
        int64_t value;
    };
    // A unit is used only once its length is exceeded: 86400 seconds still reads as 24 hours and
    // 86401 as 1 day, just as 3600 reads as 60 minutes. Negative spans clamp to 0 minutes.
    const Case cases[] = {
        {25 * 3600, "Last_Date_Day", 1}, {86400, "Last_Date_Hour", 24}, {86401, "Last_Date_Day", 1},
        {3600, "Last_Date_Minute", 60},  {3601, "Last_Date_Hour", 1},   {59 * 60, "Last_Date_Minute", 59},
        {-500, "Last_Date_Minute", 0},   {0, "Last_Date_Minute", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const auto got = social_rules::LastLoginOf(c.seconds);
        EXPECT_EQ(got.key, c.key);
        EXPECT_EQ(got.value, c.value);
    }
}

TEST(SocialRulesTest, SearchedNicknamesAreTwoToEightCharacters) {
    // Both limits are inclusive. The lone syllable is the row that catches a byte count: its three
    // bytes would pass as Send.
    const std::pair<std::string, NicknameSearch> cases[] = {
        {"a", NicknameSearch::TooShort},
        {"ab", NicknameSearch::Send},
        {"abcdefgh", NicknameSearch::Send},
        {"abcdefghi", NicknameSearch::TooLong},
        // Hangul counts one character a syllable, not three bytes.
        {"\xED\x95\x9C\xEA\xB8\x80", NicknameSearch::Send},
        {"\xED\x95\x9C", NicknameSearch::TooShort},
    };
    for (const auto& [nickname, expected] : cases) {
        SCOPED_TRACE(nickname);
        EXPECT_EQ(social_rules::CheckNicknameSearch(nickname), expected);
    }
}

TEST(SocialRulesTest, FriendCodesGiveTheirNoticeAndOnlySuccessfulChangesRemoveTheCell) {
    struct Case {
        const char* code;
        int32_t type;
        std::string key;
        bool removes;
    };
    // The type picks the notice only for "OK"; an unlisted type gives an empty key. Codes outside
    // the known set fall back to the server error text.
    const Case cases[] = {
        {"OK", 1, "Friend_Status_OK", false},
        {"OK", 2, "Friend_Status_Accept", true},
        {"OK", 3, "Friend_Status_Reject", true},
        {"OK", 4, "Friend_Status_Cancel", true},
        {"OK", 5, "Friend_Status_Delete", true},
        {"OK", 9, "", false},
        {"NO", 5, "Friend_Status_NO", false},
        {"EXIST", 1, "Friend_Status_Exist", false},
        {"TWICE", 1, "Friend_Status_Twice", false},
        {"OTHER", 1, "Friend_Status_Other", false},
        {"FULL", 2, "Friend_Status_Full", false},
        {"FULL2", 2, "Friend_Status_Full_2", false},
        {"ERROR", 5, "Lobby_ServerError_Detail", false},
        {"FULL3", 1, "Lobby_ServerError_Detail", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.type));
        const auto got = social_rules::FriendStatusNotice(c.code, c.type);
        EXPECT_EQ(got.key, c.key);
        EXPECT_EQ(got.removesCell, c.removes);
    }
}

TEST(SocialRulesTest, SystemMessagesDecodeLongPrefixesApartAndDropTheRest) {
    struct Case {
        const char* message;
        bool decoded;
        SystemKind kind;
        int32_t number;
    };
    // A number must follow the prefix and fit an int32_t, and 0 is valid.
    const Case cases[] = {
        {"L_ITEM12", true, SystemKind::ItemLegend, 12},
        {"ITEM12", true, SystemKind::Item, 12},
        {"E_ITEM4", true, SystemKind::ItemEpic, 4},
        {"HERO3", true, SystemKind::Hero, 3},
        {"L_HERO3", true, SystemKind::HeroLegend, 3},
        {"L_SKIN0", true, SystemKind::LimitedSkin, 0},
        {"ITEMx", false, {}, 0},
        {"ITE", false, {}, 0},
        {"L_ITEM", false, {}, 0},
        {"hello", false, {}, 0},
        {"ITEM99999999999", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto got = social_rules::DecodeSystemMessage(c.message);
        ASSERT_EQ(got.has_value(), c.decoded);
        if (!got) continue;
        EXPECT_EQ(got->kind, c.kind);
        EXPECT_EQ(got->number, c.number);
    }
}

}  // namespace
