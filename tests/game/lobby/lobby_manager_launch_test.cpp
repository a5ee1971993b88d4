// The hub's mode launches against a scripted backend: the local checks before any request, both request
// styles, today's entry counts and the no-weapon detour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

// The body is passed on as written, so callers supply the complete JSON text, quotes and braces
// included.
engine::ScriptedReply Json(const std::string& body) {
    return engine::ScriptedReply::Ok(body);
}

// GoogleTest builds a new fixture for each test, so this setup runs once per test and not once per
// case of a loop. The tests that loop over cases therefore reset the fields they depend on
// themselves.
class LaunchTest : public LobbyTest {
protected:
    LaunchTest() {
        // Registered first, so that the templates are already there when BuildLobby runs.
        content::templates::RegisterLobbyTemplates();
        BuildLobby();
        StepFrames(1);
    }
};

TEST_F(LaunchTest, ChapterStartNeedsFiveEnergyBeforeAnyRequest) {
    struct Case {
        int32_t energy;
        bool sent;
    };
    // 4 and 5 sit on either side of the limit: with 4 the start stops locally, while 5 is just
    // enough for the check to be sent.
    for (const Case c : {Case{4, false}, Case{5, true}, Case{0, false}, Case{20, true}}) {
        SCOPED_TRACE(c.energy);
        // The log and the touch counter would otherwise keep what the previous case left, and the
        // counts below have to belong to this case alone.
        scripted->ClearLog();
        popups->shop->energyBarTouches = 0;
        PlayerInfoTestAccess::Edit(*player).userEnergy = c.energy;
        // The scripted answer is a refusal even for the cases with enough energy, so both ways of
        // being refused end in the same expectations and only the number of requests tells them
        // apart.
        scripted->SetReply("/User/Game_Start_Check", Json(R"({"msg":"NEED","energy":0})"));
        lobby->LoadStage(120, 0);
        Settle();
        EXPECT_EQ(scripted->CountTo("/User/Game_Start_Check"), c.sent ? 1 : 0);
        EXPECT_EQ(scripted->CountTo("/User/Game_Start"), 0);
        // Refused locally or by the backend: the energy purchase panel, no scene change.
        EXPECT_TRUE(EnergyPanelOpened());
        EXPECT_EQ(lobby->launchedScene, -1);
    }
}

TEST_F(LaunchTest, AcceptedChapterCheckWritesTheSelectionAndLoadsTheStage) {
    scripted->SetReply("/User/Game_Start_Check", Json(R"({"msg":"OK","energy":20})"));
    // Passes chapter 240 with difficulty 1. Neither number appears in the request body checked
    // below; they show up in the player's record once the check is accepted.
    lobby->LoadStage(247 - 7, 1);
    Settle();
    ASSERT_EQ(scripted->CountTo("/User/Game_Start_Check"), 1);
    EXPECT_EQ(scripted->RequestsTo("/User/Game_Start_Check")[0].body,
              R"({"user_index":"77","byte_index":"0"})");
    EXPECT_EQ(player->Record().selectedChapterIdx, 240);
    EXPECT_EQ(player->Record().selectedChapterDifficulty, 1);
    EXPECT_EQ(lobby->launchedScene, ScenesManager::kStage);
}

TEST_F(LaunchTest, ChapterCheckFailureShowsTheServerError) {
    // The request itself fails here, as opposed to an answer that carries a refusal code, and the
    // launch must still end in a notice with no scene loaded.
    scripted->SetReply("/User/Game_Start_Check",
                       engine::ScriptedReply::Failure(engine::HttpError::ConnectionFailed));
    lobby->LoadStage(0, 0);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
    EXPECT_EQ(lobby->launchedScene, -1);
}

TEST_F(LaunchTest, DirectChapterStartRestartsTheEnergyCountOnlyBelowTwenty) {
    // In the direct style the start goes out as one Game_Start request, with no Game_Start_Check
    // before it; the last expectation of this test holds it to that.
    DirectStyle();
    struct Case {
        int32_t left;
        bool restarts;
    };
    // The count restarts for 15 to 19 left, which is what a start costing 5 leaves from 20 to 24.
    // With 14 left the player had 19 before, already below twenty, so the running count must be
    // kept; with 20 left there is nothing to count yet.
    for (const Case c : {Case{15, true}, Case{19, true}, Case{14, false}, Case{20, false}}) {
        SCOPED_TRACE(c.left);
        // A date far in the past, so that any rewrite of the start time shows up as a difference.
        const engine::DateTime before(2000, 1, 1);
        PlayerInfoTestAccess::Edit(*player).countStartTime = before;
        // The local energy is 25 in every case, so the different outcomes come from the energy in
        // the reply and not from the value held before the start.
        PlayerInfoTestAccess::Edit(*player).userEnergy = 25;
        lobby->launchedScene = -1;
        scripted->SetReply("/User/Game_Start",
                           Json(R"({"msg":"OK","energy":)" + std::to_string(c.left) + "}"));
        lobby->LoadStage(0, 0);
        Settle();
        EXPECT_EQ(player->Record().userEnergy, c.left);
        EXPECT_EQ(player->Record().countStartTime != before, c.restarts);
        if (c.restarts) {
            // Compared with a tolerance because the server clock may move on between the write and
            // this reading.
            EXPECT_LE(player->ServerNow() - player->Record().countStartTime,
                      engine::TimeSpan::FromSeconds(1));
        }
        EXPECT_EQ(lobby->launchedScene, ScenesManager::kStage);
    }
    EXPECT_EQ(scripted->CountTo("/User/Game_Start_Check"), 0);
}

// One day of the first adventure stage in the direct style: the free entry, the pass's extra entry, two
// paid entries, then none.
TEST_F(LaunchTest, AdventureEntriesOfOneDay) {
    DirectStyle();
    PlayerInfoTestAccess::Edit(*player).userEnergy = 100;
    scripted->SetReply("/User/Game_Start_Event", Json(R"({"msg":"OK","energy":90})"));
    struct Step {
        int32_t count;
        bool passTaken;
        int64_t ruby;
    };
    // State after each of four presses. The free entry raises the count to 1; the pass's entry
    // sets its flag and leaves the count at 1; each paid entry raises the count and takes 100
    // rubies, 500 to 400 to 300.
    const std::vector<Step> after = {{1, false, 500}, {1, true, 500}, {2, true, 400}, {3, true, 300}};
    // Count, pass flag and rubies carry over from step to step, which is what makes this one day.
    // Only the energy and the launched scene are reset.
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        PlayerInfoTestAccess::Edit(*player).userEnergy = 100;
        lobby->launchedScene = -1;
        // The first argument picks the slot of eventModeCounts, and the second is recorded as
        // selectedEventDifficulty.
        lobby->LoadStage_Event(0, 4);
        Settle();
        EXPECT_EQ(lobby->launchedScene, ScenesManager::kEventStage);
        EXPECT_EQ(player->Record().eventModeCounts[0], after[i].count);
        EXPECT_EQ(player->Record().seasonPass_daily_adventure, after[i].passTaken);
        EXPECT_EQ(player->Record().userRuby, after[i].ruby);
        EXPECT_EQ(player->Record().selectedGameMode, 1);
        EXPECT_EQ(player->Record().selectedEventDifficulty, 4);
    }
    EXPECT_EQ(scripted->CountTo("/User/Game_Start_Event"), 4);
    lobby->launchedScene = -1;
    // The fifth press is stopped locally: the request count stays at 4, and 300 rubies in hand do
    // not buy another entry.
    lobby->LoadStage_Event(0, 4);
    Settle();
    EXPECT_EQ(scripted->CountTo("/User/Game_Start_Event"), 4);
    EXPECT_EQ(NoticeShown(), Text("Event_Daily_Empty"));
    EXPECT_EQ(lobby->launchedScene, -1);
}

TEST_F(LaunchTest, AdventureRefusalsBeforeTheRequest) {
    struct Case {
        const char* name;
        int32_t energy;
        int32_t count;
        int64_t ruby;
        bool energyPanel;
        bool rubyPanel;
    };
    // Each case lacks one thing only. The first has rubies to spare but 9 energy; the second has
    // 50 energy but 99 rubies, one short of the 100 a paid entry takes.
    const Case cases[] = {
        {"nine energy", 9, 0, 500, true, false},
        {"paid entry without rubies", 50, 1, 99, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoTestAccess::Edit(*player).userEnergy = c.energy;
        PlayerInfoTestAccess::Edit(*player).eventModeCounts = {c.count, 0, 0};
        // With the pass's entry already taken, a count of 1 leads to the paid entry. Were this
        // false, the second case could use the pass and never reach the ruby check.
        PlayerInfoTestAccess::Edit(*player).seasonPass_daily_adventure = true;
        PlayerInfoTestAccess::Edit(*player).userRuby = c.ruby;
        popups->shop->energyBarTouches = 0;
        lobby->LoadStage_Event(0, 1);
        Settle();
        EXPECT_EQ(EnergyPanelOpened(), c.energyPanel);
        EXPECT_EQ(RubyPanelShown(), c.rubyPanel);
    }
    EXPECT_EQ(scripted->requests().size(), 0u);
}

TEST_F(LaunchTest, CheckStyleAdventureAnswers) {
    struct Case {
        const char* code;
        int32_t scene;
        bool energyPanel;
        bool rubyPanel;
        const char* notice;
    };
    // A scene of -1 means nothing was launched. OK and OK2 both launch, and the other codes each
    // lead to one panel or one notice.
    const Case cases[] = {
        {"OK", ScenesManager::kEventStage, false, false, nullptr},
        {"OK2", ScenesManager::kEventStage, false, false, nullptr},
        {"NEED", -1, true, false, nullptr},
        {"RUBY", -1, false, true, nullptr},
        {"END", -1, false, false, "Lobby_Raid_Error_1"},
        {"NO", -1, false, false, "Lobby_ServerError_Detail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PlayerInfoTestAccess::Edit(*player).userEnergy = 20;
        lobby->launchedScene = -1;
        popups->shop->energyBarTouches = 0;
        // Panels opened by an earlier case are hidden, since a case without a notice expects an
        // empty string and one without the ruby panel expects it closed.
        popups->rubyLackPanel->gameObject()->SetActive(false);
        popups->notice_panel->gameObject()->SetActive(false);
        scripted->SetReply("/User/Game_Start_Check",
                           Json(std::string(R"({"msg":")") + c.code + R"(","energy":20})"));
        lobby->LoadStage_Event(2, 1);
        Settle();
        EXPECT_EQ(lobby->launchedScene, c.scene);
        EXPECT_EQ(EnergyPanelOpened(), c.energyPanel);
        EXPECT_EQ(RubyPanelShown(), c.rubyPanel);
        EXPECT_EQ(NoticeShown(), c.notice ? Text(c.notice) : std::string());
    }
    // The log holds one request per case, so the last one is read. This adventure start sends
    // byte_index 13, where a chapter start sends 0.
    EXPECT_EQ(scripted->RequestsTo("/User/Game_Start_Check").back().body,
              R"({"user_index":"77","byte_index":"13"})");
    // In the check style the lobby counts nothing itself.
    EXPECT_EQ(player->Record().eventModeCounts, (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(LaunchTest, TowerEntriesOfOneDay) {
    DirectStyle();
    // The answer is a bare JSON string, so the quotes are part of the body, unlike the objects
    // with a msg field used for the other starts.
    scripted->SetReply("/Event/Ranking_Top_Start", engine::ScriptedReply::Ok("\"OK\""));
    lobby->LoadStage_Top(2);
    Settle();
    // Towers are numbered from one and their counts from zero, so tower 2 is counted in slot 1.
    EXPECT_EQ(player->Record().topModeCounts[1], 1);
    EXPECT_EQ(lobby->launchedScene, ScenesManager::kTopStagePath);
    lobby->LoadStage_Top(2);
    Settle();
    // The pass's tower entry raises the count as well as setting the flag, unlike the adventure,
    // where the count stays at 1.
    EXPECT_EQ(player->Record().topModeCounts[1], 2);
    EXPECT_TRUE(player->Record().seasonPass_daily_top);
    EXPECT_EQ(scripted->CountTo("/Event/Ranking_Top_Start"), 2);
    lobby->LoadStage_Top(2);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Event_Daily_Empty"));
    EXPECT_EQ(scripted->CountTo("/Event/Ranking_Top_Start"), 2);

    // The pass's entry already taken while one entry was made: the press does nothing.
    popups->notice_panel->gameObject()->SetActive(false);
    // The pass flag is still set from the second entry above, so lowering the count to 1 gives a
    // pass already used beside a single entry.
    PlayerInfoTestAccess::Edit(*player).topModeCounts = {0, 1, 0};
    lobby->LoadStage_Top(2);
    Settle();
    EXPECT_EQ(NoticeShown(), "");
    EXPECT_EQ(scripted->CountTo("/Event/Ranking_Top_Start"), 2);
}

// A tower of another weapon kind than the one the hero holds is refused with the tower's rule and what to
// equip to enter it, and a temporary weapon goes back.
TEST_F(LaunchTest, TowerOfAnotherWeaponNamesWhatToEquipAndTakesBackATemporaryWeapon) {
    const struct {
        int32_t tower;
        int32_t held;  // attack type of the weapon held
        const char* equip;
    } cases[] = {{1, 2, "sword"}, {2, 1, "bow"}, {3, 2, "staff"}};
    // The test attaches its own text component to the panel, so that it can read the message the
    // refusal writes.
    lobby->topWeaponErrorText = lobby->topWeaponErrorPanel->gameObject()->AddComponent<engine::Text>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tower);
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 0;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hasHero = true;
        // A hero_weapon of 0 beside a set attack type and weapon type is how the test presents a
        // temporary weapon: the player holds one that is not the hero's own.
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_weapon = 0;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = c.held;
        // Attack type 1 gives weapon type 1, and attack type 2 gives 3.
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = 2 * c.held - 1;
        lobby->LoadStage_Top(c.tower);
        // The text keys count from zero, so tower 1 reads Top_Weapon_Error_0 and
        // Top_Weapon_Equip_0.
        const std::string rule = "Top_Weapon_Error_" + std::to_string(c.tower - 1);
        const std::string equip = "Top_Weapon_Equip_" + std::to_string(c.tower - 1);
        EXPECT_EQ(lobby->topWeaponErrorText->text, Text(rule.c_str()) + "\n" + Text(equip.c_str()));
        // The comparison above looks up the same keys on both sides, so only this search for the
        // literal word shows that the text really names the weapon.
        EXPECT_NE(lobby->topWeaponErrorText->text.find(c.equip), std::string::npos)
            << lobby->topWeaponErrorText->text;
        EXPECT_TRUE(lobby->topWeaponErrorPanel->gameObject()->activeSelf());
        EXPECT_EQ(player->Record().playerAttackType, -1);
        EXPECT_EQ(player->Record().playerWeaponType, -1);
        // Closed before the next case, so that its check for an open panel cannot be met by this
        // one.
        lobby->topWeaponErrorPanel->FastClose();
    }
    EXPECT_TRUE(scripted->requests().empty());
}

TEST_F(LaunchTest, RaidWithNoEntryLeftClearsThePartyWithoutARequest) {
    // Raid mode 0 is counted in the first slot of raidModeCounts. Three entries there and a used
    // pass leave none, while the two chosen heroes give the start a party to clear.
    lobby->event_mode_manager->raid_mode = 0;
    lobby->event_mode_manager->selected_hero_index_1 = 0;
    lobby->event_mode_manager->selected_hero_index_2 = 1;
    PlayerInfoTestAccess::Edit(*player).raidModeCounts = {3, 0};
    PlayerInfoTestAccess::Edit(*player).seasonPass_daily_raid = true;
    lobby->LoadStage_Raid();
    Settle();
    EXPECT_EQ(player->Record().selectedRaidHeroIdx, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(NoticeShown(), Text("Lobby_Raid_Error_1"));
    EXPECT_TRUE(scripted->requests().empty());
}

TEST_F(LaunchTest, NoWeaponDetourReplaysTheChapterStartAndTakesTheWeaponBackWhenEnergyLacks) {
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 3;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].hasHero = true;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].hero_weapon = 0;
    PlayerInfoTestAccess::Edit(*player).playerAttackType = -1;
    PlayerInfoTestAccess::Edit(*player).playerWeaponType = -1;
    // One short of the five a chapter start needs. The energy panel must stay closed at first,
    // which shows that the missing weapon is dealt with before the energy.
    PlayerInfoTestAccess::Edit(*player).userEnergy = 4;
    lobby->LoadStage(20, 0);
    ASSERT_TRUE(lobby->noWeaponPanel);
    EXPECT_TRUE(lobby->noWeaponPanel->gameObject()->activeSelf());
    // The refused start is remembered for the replay: type 0 for a chapter start, with its
    // chapter, 20, in the first index. A type of -1 means that no start is waiting.
    EXPECT_EQ(lobby->tempNoWeaponGameType, 0);
    EXPECT_EQ(lobby->tempNoWeaponIdx0, 20);
    EXPECT_FALSE(EnergyPanelOpened());
    // The panel says why the start waits, and its start button is the way on.
    engine::Transform* panel = lobby->noWeaponPanel->transform();
    ASSERT_NE(panel->Find("Title"), nullptr);
    EXPECT_EQ(panel->Find("Title")->gameObject()->GetComponent<engine::Text>()->text,
              Text("Lobby_Hero_WeaponError_Detail"));
    engine::Transform* start = panel->Find("Start Button");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->gameObject()->GetComponent<engine::Button>(), nullptr);
    EXPECT_FALSE(start->gameObject()->GetComponentInChildren<engine::Text>()->text.empty());

    // The replay runs within the click, so its results are checked at once without Settle.
    start->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    // The replayed start stopped for energy, and the temporary weapon went back.
    EXPECT_TRUE(EnergyPanelOpened());
    EXPECT_EQ(player->Record().playerAttackType, -1);
    EXPECT_EQ(lobby->tempNoWeaponGameType, -1);
    EXPECT_TRUE(scripted->requests().empty());

    // With the energy there the replay sends the start with the hero's own weapon kind.
    const auto weapon = PlayerInfo::DefaultWeaponClass(3);
    // The weapon class may be absent, and its first member is read below, so the test stops here
    // without one.
    ASSERT_TRUE(weapon);
    PlayerInfoTestAccess::Edit(*player).userEnergy = 20;
    PlayerInfoTestAccess::Edit(*player).playerAttackType = -1;
    lobby->LoadStage(20, 0);
    // Calls the replay directly this time. The attack type is checked before Settle, so the weapon
    // must be in place before the reply is handled.
    lobby->StartGameNoWeapon();
    EXPECT_EQ(player->Record().playerAttackType, weapon->first);
    Settle();
    EXPECT_EQ(scripted->CountTo("/User/Game_Start_Check"), 1);
}

}  // namespace
}  // namespace lobby_test
