// The cube mission board: each row's current step, claim button and bar from the record's progress and
// claimed bits, the order of the rows, and the claims.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/shop/mystic_cube_mission_manager.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using engine::ScriptedReply;
using shop_test::ShopTest;

// The fixture builds a lobby, makes the mission board from its prefab and gives the tests the
// board's rows by mission number. A test scripts the backend's reply for the load or the claim
// address, opens the board or taps a claim button, and calls Settle before it reads anything. It
// then compares what the rows draw with the player record, which holds the progress and the
// claimed bits. The row drawing test skips the backend: it writes the record through Mission and
// draws one row directly. A reply has to be scripted before the call that asks for it.
constexpr const char* kLoad = "/User/Mystic_Cube_Mission_Load";
constexpr const char* kReward = "/User/Mystic_Cube_Mission_Reward";

class CubeMissionTest : public ShopTest {
protected:
    CubeMissionTest() {
        content::scenes::RegisterShopTemplates();
        // The end lies one day and two hours ahead when it is set, so by the time the board reads
        // the clock slightly less is left. That is why the opened board is expected to show 1 day
        // and 1 hour, not 2 hours.
        service->mystic_cube_end_date = ServerFunctionAccount::ServerNow().AddDays(1).AddHours(2);
        BuildLobby();
        engine::GameObject* host = content::scenes::MakeCanvas("Event Window");
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(content::scenes::kCubeMissionPath);
        board = engine::Instantiate(*prefab, host->transform())->GetComponent<Mystic_Cube_Mission_Manager>();
        list = board->mission_slots[0]->transform()->parent();
    }
    // Mission m's row with its progress and claimed steps (bits of steps 0 to 4).
    void Mission(int32_t m, int32_t progress, int32_t claimedSteps) {
        PlayerInfoTestAccess::Edit(*player).mystic_mission[static_cast<size_t>(m)] = progress;
        // The claimed bits of all missions share one flat list, five to a mission. Step 3 of
        // mission 2 is entry 5 * 2 + 3 = 13, and the lowest bit of claimedSteps is step 0.
        for (int32_t s = 0; s < 5; ++s)
            PlayerInfoTestAccess::Edit(*player).mystic_reward_bit[static_cast<size_t>(5 * m + s)] =
                ((claimedSteps >> s) & 1) != 0;
    }
    // The slot array stays in mission order while the board moves the rows among their siblings. A
    // row is therefore found by its mission number, and its place on screen is asked for
    // separately through Position.
    Mystic_Cube_Mission_Slot& Row(int32_t m) { return *board->mission_slots[static_cast<size_t>(m)]; }
    int32_t Position(int32_t m) { return Row(m).transform()->GetSiblingIndex(); }

    Mystic_Cube_Mission_Manager* board = nullptr;
    engine::Transform* list = nullptr;
};

TEST_F(CubeMissionTest, EachRowShowsItsFirstUnclaimedStep) {
    // Mission writes by index and does not grow the list, so the list must be long enough first.
    // Mission 2 reaches entry 14.
    PlayerInfoTestAccess::Edit(*player).mystic_reward_bit.assign(31, false);
    struct Case {
        int32_t progress, claimed;
        const char* count;
        bool claim, block;
        float width;
        int32_t bit;
    };
    // The first unclaimed step sets the target. With steps 0 and 1 claimed the target is 5, so
    // progress 4 fills 620 * 4 / 5 = 496 of the bar. Progress beyond the target, as in 3/1, keeps
    // the full 620. With all five claimed the row stays on its last step, reads 12/9 and is
    // blocked instead of claimable.
    const Case cases[] = {
        {0, 0b00000, "0/1", false, false, 0.0f, 0},    {4, 0b00011, "4/5", false, false, 620.0f * 4 / 5, 2},
        {5, 0b00011, "5/5", true, false, 620.0f, 2},   {9, 0b01111, "9/9", true, false, 620.0f, 4},
        {12, 0b11111, "12/9", false, true, 620.0f, 4}, {3, 0b00000, "3/1", true, false, 620.0f, 0},
    };
    for (const Case& c : cases) {
        Mission(2, c.progress, c.claimed);
        // The same row serves all cases, and the fifth leaves its block panel on. Switching it off
        // first means that a panel found on was turned on by this case's drawing.
        Row(2).blockPanel->SetActive(false);
        Row(2).Init_Mission_Slot(2);
        EXPECT_EQ(Row(2).mission_count->text, c.count) << c.progress;
        EXPECT_EQ(Row(2).achieveButton->activeSelf(), c.claim) << c.progress;
        EXPECT_EQ(Row(2).blockPanel->activeSelf(), c.block) << c.progress;
        EXPECT_NEAR(Row(2).slideImageRT->sizeDelta().x, c.width, 0.01f) << c.progress;
        // The row's index counts steps across the whole board. Mission 2 starts at 10, so its step
        // 2 is 12, the same number as its entry in the claimed bits.
        EXPECT_EQ(Row(2).mission_idx, 10 + c.bit) << c.progress;
    }
}

TEST_F(CubeMissionTest, RowsWithAClaimStayOnTopAndFinishedMissionsGoLast) {
    // The reply counts missions from 1 and the rows from 0, so mission_1 is row 0. A reward_bit of
    // 31 is 0b11111, which claims entries 0 to 4, the five steps of that row.
    scripted->SetReply(kLoad,
                       ScriptedReply::Ok(R"({"msg":"OK","mission_1":12,"mission_2":1,"mission_3":0,)"
                                         R"("mission_4":3,"mission_5":0,"mission_6":2,"reward_bit":31})"));
    board->OpenPanel(true);
    Settle();
    // Mission 0 is finished (all five claimed), 1 and 3 and 5 have a claim, 2 and 4 are in progress.
    for (const int32_t m : {1, 3, 5}) EXPECT_LT(Position(m), Position(2)) << m;
    EXPECT_LT(Position(4), Position(0));
    // Six rows take the places 0 to 5, so 5 is the bottom of the list.
    EXPECT_EQ(Position(0), 5);
    EXPECT_EQ(board->remainTimeText->text, "1" + Text("SeasonPass_Remain_Day") + " 1" +
                                               Text("SeasonPass_Remain_Hour") + " " +
                                               Text("SeasonPass_Remain"));
}

TEST_F(CubeMissionTest, AClaimAddsACubeAndMarksItsStepOnlyWhenTheBackendConfirms) {
    // With reward_bit 1 the first step of mission 0 is claimed, and progress 3 reaches the second.
    // The claim under test is therefore entry 1 of the bits, not entry 0.
    scripted->SetReply(kLoad,
                       ScriptedReply::Ok(R"({"msg":"OK","mission_1":3,"mission_2":0,"mission_3":0,)"
                                         R"("mission_4":0,"mission_5":0,"mission_6":0,"reward_bit":1})"));
    board->OpenPanel(true);
    Settle();
    ASSERT_TRUE(Row(0).achieveButton->activeSelf());
    EXPECT_EQ(Row(0).mission_idx, 1);
    // The claim's reply is a bare JSON string, so its quotes belong to the body. Any credit made
    // before the text is compared with OK would show up in the two record checks below.
    scripted->SetReply(kReward, ScriptedReply::Ok("\"GOT\""));
    Row(0).Touch_Achieve_Button();
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_Daily_ClearError_Detail"));
    EXPECT_EQ(player->Record().userMysticCube, 0);
    EXPECT_FALSE(player->Record().mystic_reward_bit[1]);
    scripted->SetReply(kReward, ScriptedReply::Ok("\"OK\""));
    // The refused claim left the step unclaimed, so the same button can send it again without a
    // new load.
    Row(0).Touch_Achieve_Button();
    Settle();
    EXPECT_EQ(player->Record().userMysticCube, 1);
    EXPECT_TRUE(player->Record().mystic_reward_bit[1]);
    EXPECT_TRUE(reward->notice_reward_panel->gameObject()->activeSelf());
    // The next step (target 5) is not reached: the row has nothing to claim and the load is not repeated.
    EXPECT_FALSE(Row(0).achieveButton->activeSelf());
    EXPECT_EQ(Row(0).mission_count->text, "3/5");
    board->OpenPanel(false);
    // The false argument opens the board from the record as it stands. The count stays at the one
    // load made by the first opening.
    EXPECT_EQ(scripted->CountTo(kLoad), 1);
}

// A claim redraws the rows where they stand, so that the next tap lands on the row the player saw there;
// the board orders its rows again when it opens.
TEST_F(CubeMissionTest, AClaimLeavesEveryRowInItsPlace) {
    // Missions 0, 1, 3 and 5 start with a claim. Mission 1 has progress 1, enough for its first
    // step alone, so a single claim takes it out of that group and would move it if the rows were
    // sorted again.
    scripted->SetReply(kLoad,
                       ScriptedReply::Ok(R"({"msg":"OK","mission_1":3,"mission_2":1,"mission_3":0,)"
                                         R"("mission_4":3,"mission_5":0,"mission_6":2,"reward_bit":0})"));
    board->OpenPanel(true);
    Settle();
    std::vector<int32_t> before;
    // The places are noted after the opening has sorted the rows, indexed by mission, so that the
    // loop after the claim can compare like with like.
    for (int32_t m = 0; m < Mystic_Cube_Mission_Manager::kMissions; ++m) before.push_back(Position(m));
    ASSERT_TRUE(Row(1).achieveButton->activeSelf());
    scripted->SetReply(kReward, ScriptedReply::Ok("\"OK\""));
    Row(1).Touch_Achieve_Button();
    Settle();
    // Entry 5 is 5 * 1 + 0, the first step of mission 1. Without this check a claim that failed
    // would also leave the rows in place and the test would prove nothing.
    ASSERT_TRUE(player->Record().mystic_reward_bit[5]);
    ASSERT_FALSE(Row(1).achieveButton->activeSelf()) << "mission 1 has nothing more to claim";
    for (int32_t m = 0; m < Mystic_Cube_Mission_Manager::kMissions; ++m)
        EXPECT_EQ(Position(m), before[static_cast<size_t>(m)]) << m;
    board->OpenPanel(false);
    EXPECT_GT(Position(1), Position(3)) << "reopened, the row without a claim goes after those with one";
}

TEST_F(CubeMissionTest, AFailedLoadShowsTheServerError) {
    // The request itself succeeds and the failure stands in the body's msg, so the board has to
    // read the message and not just the outcome of the call.
    scripted->SetReply(kLoad, ScriptedReply::Ok(R"({"msg":"ERROR"})"));
    board->OpenPanel(true);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
}

}  // namespace
