/*
 * Covers the hero story request and the tutorial draw, which works in two steps. Tutorial_Buy_Hero
 * keeps ten results in boxhero10_output without touching the player, and Tutorial_Buy_Hero_Confirm
 * then credits them. A refused confirm leaves the draw waiting, while an accepted one uses it up,
 * though the results stay readable. The check request differs from the others by giving its
 * callback an integer instead of a code.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

TEST_F(GameApiTest, HeroStoryRequestBodiesAndCodes) {
    // Every path without a reply of its own now answers ERROR, which is enough here because this
    // part looks at what is sent.
    scripted->SetDefaultReply(Raw("ERROR"));
    scripted->ClearLog();
    // No answer is delivered between the two calls, so the first is still open when the second is
    // made. One logged request and one collected code show that the second was neither sent nor
    // queued.
    game->Clear_Hero_Special(1234, 8, 2, Collect());
    game->Tutorial_Buy_Hero(1234, Collect());  // dropped: one foreground request at a time
    Answer();
    ASSERT_EQ(scripted->requests().size(), 1u);
    EXPECT_EQ(scripted->requests()[0].url, std::string(kHost) + "/User/Clear_Hero_Special");
    EXPECT_EQ(LastBody(), R"({"user_index":"1234","hero_index":"8","hero_special":"2"})");
    EXPECT_EQ(codes, std::vector<std::string>{"ERROR"}) << "the dropped request never calls back";

    for (const char* path :
         {"/User/Tutorial_Buy_Hero_Check", "/User/Tutorial_Buy_Hero", "/User/Tutorial_Buy_Hero_Confirm"}) {
        SCOPED_TRACE(path);
        scripted->ClearLog();
        const std::string p = path;
        // The check needs a callback taking an integer, so it cannot share Collect() with the
        // other two requests.
        if (p == "/User/Tutorial_Buy_Hero_Check") game->Tutorial_Buy_Hero_Check(1234, [](int32_t) {});
        if (p == "/User/Tutorial_Buy_Hero") game->Tutorial_Buy_Hero(1234, Collect());
        if (p == "/User/Tutorial_Buy_Hero_Confirm") game->Tutorial_Buy_Hero_Confirm(1234, Collect());
        Answer();
        ASSERT_EQ(scripted->requests().size(), 1u);
        EXPECT_EQ(scripted->requests()[0].url, std::string(kHost) + path);
        EXPECT_EQ(LastBody(), R"({"user_index":"1234"})");
    }

    const auto special = [&](auto cb) { game->Clear_Hero_Special(kUser, 1, 0, cb); };
    EXPECT_EQ(CodeOf("/User/Clear_Hero_Special", Raw("OK"), special), "OK");
    EXPECT_EQ(CodeOf("/User/Clear_Hero_Special", Raw("END"), special), "END");
    EXPECT_EQ(CodeOf("/User/Clear_Hero_Special", Raw("WRONG"), special), "WRONG");
    EXPECT_EQ(CodeOf("/User/Clear_Hero_Special", Raw("NO"), special), "ERROR");
    // The extra space after the closing quote is enough to refuse the reply, as raw codes must
    // match the whole body.
    EXPECT_EQ(CodeOf("/User/Clear_Hero_Special", engine::ScriptedReply::Ok("\"OK\" "), special), "ERROR");
}

TEST_F(GameApiTest, TutorialDrawCheckGivesAnInteger) {
    struct Case {
        engine::ScriptedReply reply;
        int32_t value;
    };
    // OK passes byte_parameter through and NO gives 100. 101 stands for END and also for replies
    // that cannot be used: OK without the number, a failed status, or a raw body where JSON is
    // expected.
    const std::vector<Case> cases = {
        {Json(R"({"msg":"OK","byte_parameter":1})"), 1},
        {Json(R"({"msg":"NO"})"), 100},
        {Json(R"({"msg":"END"})"), 101},
        {Json(R"({"msg":"OK"})"), 101},
        {Failed(R"({"msg":"NO"})"), 101},
        {Raw("NO"), 101},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> values;
        scripted->SetReply("/User/Tutorial_Buy_Hero_Check", c.reply);
        game->Tutorial_Buy_Hero_Check(kUser, [&](int32_t v) { values.push_back(v); });
        Answer();
        // Comparing the whole list also proves that the callback ran exactly once.
        EXPECT_EQ(values, std::vector<int32_t>{c.value});
    }
}

// Ten results: hero numbers 1 to 6 (grades 3, 4, 5, 6, 2, 3), the last four as tokens.
constexpr const char* kTenDraw =
    R"({"msg":"HERO","hero_index":[1,2,3,4,5,6,1,2,3,4],"hero_token":[0,0,0,0,0,0,30,5,5,5]})";

TEST_F(GameApiTest, TutorialDrawKeepsTheResultsWithoutCrediting) {
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    // The draw's success code on the wire is HERO, and the caller receives OK.
    EXPECT_EQ(CodeOf("/User/Tutorial_Buy_Hero", Json(kTenDraw),
                     [&](auto cb) { game->Tutorial_Buy_Hero(kUser, cb); }),
              "OK");
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
    ASSERT_EQ(game->boxhero10_output.size(), 10u);
    // The reply carries no grades, so the 4 for hero number 2 is filled in on this side. Hero
    // numbers stay counted from 1 in the stored results.
    EXPECT_EQ(game->boxhero10_output[1].hero_index, 2);
    EXPECT_EQ(game->boxhero10_output[1].hero_grade, 4);
    EXPECT_EQ(game->boxhero10_output[6].hero_token, 30);

    // 99 is a marker that a rewrite would replace. The NO reply below brings its own hero list to
    // show that the list is ignored.
    game->boxhero10_output[0].hero_index = 99;
    EXPECT_EQ(CodeOf("/User/Tutorial_Buy_Hero", Json(R"({"msg":"NO","hero_index":[1],"hero_token":[0]})"),
                     [&](auto cb) { game->Tutorial_Buy_Hero(kUser, cb); }),
              "NO");
    EXPECT_EQ(game->boxhero10_output[0].hero_index, 99) << "NO leaves the map untouched";
}

TEST_F(GameApiTest, TutorialConfirmCreditsTheStoredDrawOnce) {
    ASSERT_EQ(CodeOf("/User/Tutorial_Buy_Hero", Json(kTenDraw),
                     [&](auto cb) { game->Tutorial_Buy_Hero(kUser, cb); }),
              "OK");
    // Starts above the expected 10, so adding 10 would show as 22 and keeping the larger value as
    // 12.
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionInfo[8] = 12;
    // Emptied after the draw, so the positions checked below count from the first hook of the
    // confirm.
    calls.clear();
    EXPECT_EQ(CodeOf("/User/Tutorial_Buy_Hero_Confirm", Raw("OK"),
                     [&](auto cb) { game->Tutorial_Buy_Hero_Confirm(kUser, cb); }),
              "OK");
    // Combat power follows the grade: 100, 250, 500 and 1000 for grades 3 to 6. Heroes 1 to 6 have
    // grades 3, 4, 5, 6, 2 and 3, and the list is indexed by hero number less 1.
    const int32_t combat[6] = {100, 250, 500, 1000, 0, 100};
    for (int32_t h = 0; h < 6; ++h) {
        SCOPED_TRACE(h);
        EXPECT_TRUE(PlayerInfoTestAccess::Edit(*player).userHeroInfo[h].hasHero);
        EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[h].heroIdx, h);
        EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[h].hero_combat, combat[h])
            << "grade 2 leaves the combat power";
    }
    // A result with tokens adds them to its hero: the seventh result is hero 1 with 30, so index 0
    // holds 30, and heroes 2, 3 and 4 get 5 each.
    EXPECT_EQ(player->Record().userHeroTokenInfo, (std::vector<int32_t>{30, 5, 5, 5, 0, 0}));
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[8], 10) << "set, not added";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "UpdateNewHeroCount(1)"), 6);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Chat_Hero(2)"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Chat_Hero_Legend(3)"), 1);
    // Six hero counts and two announcements fill positions 0 to 7, and the two reward checks must
    // follow once all heroes are credited.
    EXPECT_EQ(calls.size(), 10u);
    EXPECT_EQ(calls[8], "CanRewardAchieve");
    EXPECT_EQ(calls[9], "CanRewardWeeklyMission");
    EXPECT_EQ(game->boxhero10_output.size(), 10u) << "the results stay for the screen";

    // A second confirm finds nothing waiting and credits nothing again.
    EXPECT_EQ(CodeOf("/User/Tutorial_Buy_Hero_Confirm", Raw("OK"),
                     [&](auto cb) { game->Tutorial_Buy_Hero_Confirm(kUser, cb); }),
              "OK");
    // A repeated credit would show 60 at index 0. Since the ten results are still stored, their
    // presence alone must not count as a draw waiting to be credited.
    EXPECT_EQ(player->Record().userHeroTokenInfo, (std::vector<int32_t>{30, 5, 5, 5, 0, 0}));
}

TEST_F(GameApiTest, TutorialConfirmRefusalsCreditNothing) {
    ASSERT_EQ(CodeOf("/User/Tutorial_Buy_Hero", Json(kTenDraw),
                     [&](auto cb) { game->Tutorial_Buy_Hero(kUser, cb); }),
              "OK");
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    const auto confirm = [&](auto cb) { game->Tutorial_Buy_Hero_Confirm(kUser, cb); };
    // NO is a listed refusal and is passed on. The other three become ERROR: an unlisted code, a
    // failed status despite the text OK, and a JSON object where a raw code is expected.
    EXPECT_EQ(CodeOf("/User/Tutorial_Buy_Hero_Confirm", Raw("NO"), confirm), "NO");
    EXPECT_EQ(CodeOf("/User/Tutorial_Buy_Hero_Confirm", Raw("GOT"), confirm), "ERROR");
    EXPECT_EQ(CodeOf("/User/Tutorial_Buy_Hero_Confirm", Failed("\"OK\""), confirm), "ERROR");
    EXPECT_EQ(CodeOf("/User/Tutorial_Buy_Hero_Confirm", Json(R"({"msg":"OK"})"), confirm), "ERROR");
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
    // The draw still waits and is credited by a later confirm.
    EXPECT_EQ(CodeOf("/User/Tutorial_Buy_Hero_Confirm", Raw("OK"), confirm), "OK");
    // 30 shows that the four refusals did not use up the stored draw.
    EXPECT_EQ(player->Record().userHeroTokenInfo[0], 30);
}

}  // namespace
}  // namespace backend_api_test
