// The event stage run in its scene against the local backend: the start, the rooms built ahead with
// their layouts, the section stats, the boss-event tiers and the resume of a saved run.
#include "game/modes/event/event_game_manager.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/core/resources.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_hp_bar.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "tests/game/modes/event/event_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"

namespace event_test {
namespace {

// Whether p stands on one of the layout's slots once its room is parked (the slots are where the room
// stands when played).
bool OnASlot(const EventGameManager& run, const StageInfo& room, const engine::Vector3& p) {
    // A parked room keeps its enemies at the same offsets as in play, only moved from the arena
    // position of its size to the common parking place. An enemy on a slot 2 to the right of the
    // arena position is therefore looked for 2 to the right of mapSpawnPos.
    const engine::Vector3 shift = run.mapSpawnPos - run.mapPos[static_cast<size_t>(room.size)];
    const auto near = [&](const engine::Vector3& slot) {
        // Only x and z are compared, so the height an enemy stands at does not matter, and a
        // hundredth of a unit absorbs the rounding of the shift.
        return std::abs(slot.x + shift.x - p.x) < 0.01f && std::abs(slot.z + shift.z - p.z) < 0.01f;
    };
    // Size 0 uses the first slot list and any other size the second; a search in the wrong list
    // would compare against places the room never uses.
    if (room.size == 0) return std::any_of(run.map15Pos.begin(), run.map15Pos.end(), near);
    return std::any_of(run.map21Pos.begin(), run.map21Pos.end(), near);
}

TEST_F(EventStageTest, AFreshMeleeRunStartsOnTheBackendAndBuildsThreeRoomsAhead) {
    // Read before the scene loads, because the start request sent during loading already takes the
    // energy.
    const int64_t energy = Record()["energy"].get<int64_t>();
    EventGameManager& run = LoadEvent(1, 0);
    // The backend counts the run first and the player's record follows when the reply is handled,
    // so the two are awaited one after the other. The size is tested before the first count is
    // read, as the list may still be empty.
    ASSERT_TRUE(RunUntilAnswered([&] { return Record()["event_1"] == 1; }));
    ASSERT_TRUE(RunUntilAnswered([&] {
        return player->Record().eventModeCounts.size() >= 1 && player->Record().eventModeCounts[0] == 1;
    }));
    EXPECT_EQ(Record()["energy"].get<int64_t>(), energy - 10);
    EXPECT_EQ(player->Record().userEnergy, energy - 10);
    EXPECT_EQ(GameModeManager::CurrentMode(), GameMode::Event_Melee);
    // The drawn bosses are already in the save when the run begins, before any room is played.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("BossStageIdx"));

    ASSERT_EQ(run.bossIdx.size(), 3u);
    // A set drops duplicates, so three entries in it mean that no boss was drawn twice.
    EXPECT_EQ(std::set<int32_t>(run.bossIdx.begin(), run.bossIdx.end()).size(), 3u);
    for (int32_t b : run.bossIdx)
        EXPECT_NE(std::find(run.canSpawnBossIdxList.begin(), run.canSpawnBossIdxList.end(), b),
                  run.canSpawnBossIdxList.end())
            << b;
    ASSERT_EQ(run.bossStageInfos.size(), 3u);
    for (const auto& room : run.bossStageInfos) {
        ASSERT_TRUE(room);
        EXPECT_FALSE(room->gameObject()->activeSelf()) << "a boss room waits hidden until entered";
        EXPECT_FALSE(room->enemyList.empty());
    }
    ASSERT_EQ(run.stageInfos.size(), 3u);
    for (const auto& room : run.stageInfos) {
        ASSERT_TRUE(room);
        EXPECT_FALSE(room->gameObject()->activeSelf());
        // The normal rooms wait hidden on one shared parking spot until they are entered, which is
        // why the slot check has to shift the layout.
        EXPECT_LT((room->transform()->position() - run.mapSpawnPos).magnitude(), 0.01f);
        int32_t placed = 0;
        for (const auto& enemy : room->enemyList) {
            ASSERT_TRUE(enemy);
            // Split enemies come with another enemy and take no slot of their own. They are left
            // out of the slot check and of the number compared with the allowed range.
            if (enemy->isSplit) continue;
            ++placed;
            EXPECT_TRUE(OnASlot(run, *room, enemy->transform()->position())) << "layout " << room->size;
        }
        const auto [low, high] = event_rules::EnemyCountRange(room->size, 0, true);
        EXPECT_GE(placed, low);
        EXPECT_LE(placed, high);
        // Unlike the number of placed enemies, the living count includes the split ones, since the
        // room is not empty while they stand.
        EXPECT_EQ(room->livingEnemyCount, static_cast<int32_t>(room->enemyList.size()));
    }
}

TEST_F(EventStageTest, EnemyAndBossStatsFollowTheRoomsSection) {
    // With this flag set the scene does not send the start itself, so the test needs no wait for
    // the backend before it changes the run.
    server->serverFlags[13] = true;  // the lobby has started the run
    EventGameManager& run = LoadEvent(1, 0);
    // Row 0 of the table: enemies 20 damage and 300 HP, bosses 60 and 5000.
    struct Case {
        int32_t room;
        int32_t damage;
        int32_t hp;
        int32_t summonDamage;
        int32_t summonHp;
    };
    // The factor follows the section of ten rooms: rooms 1 and 9 keep the table's values, room 11
    // takes 1.1 times as much (22 and 330) and rooms 21 and 29 take 1.3 times (26 and 390).
    // Summoned enemies get half of the result, so room 11 gives 11 and 165.
    const Case cases[] = {{1, 20, 300, 10, 150},
                          {9, 20, 300, 10, 150},
                          {11, 22, 330, 11, 165},
                          {21, 26, 390, 13, 195},
                          {29, 26, 390, 13, 195}};
    // One and the same room serves every case and only the room number changes. The stats
    // therefore have to be worked out from the table each time: multiplying what is already there
    // would turn 22 into about 28 in room 21 instead of 26.
    StageInfo* room = run.stageInfos[0].get();
    for (const Case& c : cases) {
        run.currentStage = c.room;
        run.currentStageInfo = room;
        run.SetEnemyStatusFactor();
        for (const auto& enemy : room->enemyList) {
            // A split enemy gets half of its section's values, so in room 21 it has 13 damage and
            // 195 HP.
            EXPECT_EQ(enemy->damage, enemy->isSplit ? c.damage / 2 : c.damage) << c.room;
            EXPECT_EQ(enemy->maxHp, enemy->isSplit ? c.hp / 2 : c.hp) << c.room;
            // Setting the factor also refills the enemy, so a raised maximum does not leave it
            // wounded at the start of its room.
            EXPECT_EQ(enemy->currentHp, enemy->maxHp) << c.room;
            EXPECT_FALSE(enemy->isElite) << "no elites below difficulty 10";
        }
        EXPECT_EQ(run.GetSummonEnemyDamage(), c.summonDamage);
        EXPECT_EQ(run.GetSummonEnemyHp(), c.summonHp);
    }
    // The bosses of rooms 10, 20 and 30 grow by the same factors as the enemies: 60 becomes 66 at
    // 1.1 and 78 at 1.3, and 5000 HP becomes 5500 and 6500.
    const int32_t bossDamage[3] = {60, 66, 78};
    const int32_t bossHp[3] = {5000, 5500, 6500};
    for (int32_t i = 0; i < 3; ++i) {
        run.currentStage = 10 * (i + 1);
        run.currentStageInfo = run.bossStageInfos[static_cast<size_t>(i)];
        run.SetBossStatusFactor();
        // The boss is the first entry of its room's enemy list.
        const EnemyStatus* boss =
            EnemyStatus::Of(run.bossStageInfos[static_cast<size_t>(i)]->enemyList[0].get());
        EXPECT_EQ(boss->damage, bossDamage[i]);
        EXPECT_EQ(boss->maxHp, bossHp[i]);
    }
}

TEST_F(EventStageTest, HighDifficultiesMakeElitesByRoom) {
    server->serverFlags[13] = true;
    EventGameManager& run = LoadEvent(2, 10);
    struct Case {
        int32_t room;
        int32_t elites;
    };
    for (const Case c : {Case{3, 1}, Case{12, 2}, Case{24, 3}}) {
        // A fresh room of the run for each case.
        run.currentStage = c.room - 3;
        // The current room is set three back before the call, to 0, 9 and 21 for the three cases,
        // which matches a run that builds its rooms three ahead. The new room is appended, so the
        // last entry is the one to look at.
        run.InstanciateStage(c.room);
        StageInfo* room = run.stageInfos.back().get();
        run.currentStage = c.room;
        run.currentStageInfo = room;
        run.SetEnemyStatusFactor();
        // Holding owners in a set counts an elite once, however many of its split parts are in the
        // room.
        std::set<const EnemyStatus*> elite;
        int32_t groups = 0;
        for (const auto& enemy : room->enemyList) {
            if (!enemy->isSplit) ++groups;
            // A split enemy is traced to its parent if it has one and otherwise stands for itself,
            // so its elite mark is looked up on the enemy it belongs to.
            const EnemyStatus* owner = enemy->isSplit && EnemyStatus::Of(enemy.get())->splitParent
                                           ? EnemyStatus::Of(enemy.get())->splitParent.get()
                                           : EnemyStatus::Of(enemy.get());
            if (owner->isElite) elite.insert(owner);
        }
        // A room cannot have more elites than it has enemies that are not split. Room 24 asks for
        // three, but if it holds only two such enemies, two is the right number.
        EXPECT_EQ(static_cast<int32_t>(elite.size()), std::min(c.elites, groups)) << c.room;
    }
}

TEST_F(EventStageTest, BossEventTiersAndItsTenthBoss) {
    server->serverFlags[13] = true;
    EventGameManager& run = LoadEvent(3, 0);
    // This kind draws ten bosses at once, but loads only the first few of their rooms.
    ASSERT_EQ(run.bossIdx.size(), 10u);
    EXPECT_EQ(run.bossIdx[9] % 5, 0);
    // The first nine draws must avoid every index in this list; the last boss is drawn under its
    // own rule, a multiple of five.
    for (size_t i = 0; i < 9; ++i)
        for (int32_t excluded : {1, 5, 9, 10, 15, 20, 25, 30, 35, 45}) EXPECT_NE(run.bossIdx[i], excluded);
    EXPECT_EQ(run.bossStageInfos.size(), 3u) << "three boss rooms ahead";
    // Each boss room is its own chapter's: the boss it holds is of the same kind as the one in that
    // chapter's room (chapters 3 to 8 have bosses of their own).
    bool laterChapter = false;
    for (size_t i = 0; i < run.bossStageInfos.size(); ++i) {
        const int32_t b = run.bossIdx[i];
        laterChapter = laterChapter || event_rules::ChapterOfBoss(b) >= 2;
        // ChapterOfBoss counts from zero while the content folders count from one, so chapter 2 of
        // the rules is found under Ch3.
        const std::string path = "Stage/Ch" + std::to_string(event_rules::ChapterOfBoss(b) + 1) + "/Boss" +
                                 std::to_string(event_rules::StageOfBoss(b));
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        ASSERT_NE(prefab, nullptr) << path;
        // A separate copy of the chapter's room shows which controller to expect. It is destroyed
        // at the end of each pass, so that it does not stay in the scene next to the run's own
        // rooms.
        engine::GameObject* own = engine::Instantiate(*prefab);
        const EnemyController* expected = own->GetComponentInChildren<EnemyController>(true);
        const EnemyController* loaded = run.bossStageInfos[i]->GetComponentInChildren<EnemyController>(true);
        ASSERT_NE(expected, nullptr) << path;
        ASSERT_NE(loaded, nullptr) << path;
        // typeid on the dereferenced pointers compares the real classes of the two controllers and
        // not the base class they are declared with. Both pointers are asserted first, because a
        // null one would make typeid throw.
        EXPECT_EQ(typeid(*loaded), typeid(*expected)) << path;
        engine::Destroy(own);
    }
    EXPECT_TRUE(laterChapter) << "the drawn bosses should include one of chapters 3 to 8";
    BeginPlay();
    const int32_t tierDamage[3] = {60, 66, 78};
    for (int32_t r = 1; r <= 3; ++r) {
        // An assertion, because every check that follows in this pass reads the room behind the
        // gate.
        ASSERT_TRUE(PassEventGate()) << r;
        ASSERT_EQ(run.currentStage, r);
        // Each room entered adds one at the end: after the first gate there are 4, after the third
        // there are 6.
        EXPECT_EQ(run.bossStageInfos.size(), static_cast<size_t>(3 + r)) << "one more room loaded ahead";
        const EnemyStatus* boss = EnemyStatus::Of(run.currentStageInfo->enemyList[0].get());
        EXPECT_EQ(boss->damage, tierDamage[event_rules::BossEventTier(r)]) << r;
        // Rooms count from 1 and bosses from 0, so room r belongs to entry r - 1.
        EXPECT_EQ(run.chapterIdx, event_rules::ChapterOfBoss(run.bossIdx[static_cast<size_t>(r - 1)])) << r;
        // The third room is only looked at; nothing further on needs it cleared.
        if (r == 3) break;
        KillRoom();
        ASSERT_TRUE(RunUntil(
            [&] {
                // The fallen enemies can bring a level-up choice, and the room does not reach
                // Clear until that choice is answered.
                TakePick();
                return run.gameState == GameState::Clear;
            },
            300))
            << r;
        CollectBalls();
    }
}

TEST_F(EventStageTest, AResumedRunGoesOnAfterTheRoomItSavedWithItsGoodsAndBosses) {
    const int64_t energy = Record()["energy"].get<int64_t>();
    // Held as a pointer, because the resume loads the scene again and brings a new manager that
    // this variable has to follow.
    EventGameManager* run = &LoadEvent(1, 0);
    // The start must have reached the backend before the run goes on; otherwise the energy
    // compared at the end could still be the amount before its cost.
    ASSERT_TRUE(RunUntilAnswered([&] { return Record()["event_1"] == 1; }));
    BeginPlay();
    ASSERT_TRUE(PassEventGate());
    ASSERT_EQ(run->currentStage, 1);
    KillRoom();
    ASSERT_TRUE(RunUntil(
        [&] {
            TakePick();
            return run->gameState == GameState::Clear;
        },
        300));
    // The balls are gathered before the scene is left, so that nothing of the cleared room is
    // still under way when the run is resumed.
    CollectBalls();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StageIdx"), 1);
    // A copy, since the manager that owns the list does not outlive the next scene load.
    const std::vector<int32_t> bosses = run->bossIdx;
    // The saved goods are those of the moment the gate opened.
    const int32_t gold = engine::PlayerPrefs::GetInt("Gold");
    // With no kill at all the comparison after the resume would hold even if the number had not
    // been saved.
    EXPECT_GT(run->killEnemyCount, 0);
    const int32_t kills = run->killEnemyCount;

    // The game is closed and the run taken up again from the lobby's restart.
    run = &LoadEvent(1, 0, false);
    // Passing false kept the save, and the manager has to find it while the scene loads. The room
    // number is the one last cleared, so the run stands before room 2.
    EXPECT_TRUE(run->hasSaveData);
    EXPECT_EQ(run->currentStage, 1);
    EXPECT_EQ(run->bossIdx, bosses);
    // Entry 9 of the goods is the gold, compared with the amount read from the save before the
    // scene was loaded again.
    EXPECT_EQ(run->tempAcquiredGoods[9], gold);
    EXPECT_EQ(run->killEnemyCount, kills);
    // The room index stands one past the first of the three rebuilt rooms, so the next gate leads
    // to entry 1, as checked below.
    EXPECT_EQ(run->stageInfosIdx, 1);
    EXPECT_EQ(run->stageInfos.size(), 3u);
    // A start sent by mistake would need some frames to reach the backend, so the energy is read
    // only after these have passed.
    StepFrames(30);
    EXPECT_EQ(Record()["energy"].get<int64_t>(), energy - 10) << "a resume sends no start";
    BeginPlay();
    ASSERT_TRUE(PassEventGate());
    EXPECT_EQ(run->currentStage, 2);
    EXPECT_EQ(run->currentStageInfo.get(), run->stageInfos[1].get());
    EXPECT_FALSE(run->currentStageInfo->enemyList.empty());
}

TEST_F(EventStageTest, ARunSavedAtRoomTwelveResumesInTheSecondBosssChapter) {
    EventGameManager* run = &LoadEvent(1, 0);
    ASSERT_TRUE(RunUntilAnswered([&] { return Record()["event_1"] == 1; }));
    // The bosses are read from the first run, because the resumed one must take the same list from
    // the save and pick its chapter from it.
    const std::vector<int32_t> bosses = run->bossIdx;
    // Writing the room number straight into the save replaces playing twelve rooms. The next load
    // must not be a fresh one, as that would delete the save.
    engine::PlayerPrefs::SetInt("StageIdx", 12);
    // The scrolls are saved as one text of numbers, each followed by a comma; the 3 in second
    // place comes back as entry 1 of the goods.
    engine::PlayerPrefs::SetString("AcquiredScrolls", "0,3,0,0,0,0,0,0,0,");
    run = &LoadEvent(1, 0, false);
    EXPECT_EQ(run->currentStage, 12);
    // Room 12 lies behind the first boss room, so the chapter is that of the second boss, entry 1,
    // and it stays the same in room 13.
    EXPECT_EQ(run->chapterIdx, event_rules::ChapterOfBoss(bosses[1]));
    EXPECT_EQ(run->tempAcquiredGoods[1], 3);
    BeginPlay();
    ASSERT_TRUE(PassEventGate());
    EXPECT_EQ(run->currentStage, 13);
    EXPECT_EQ(run->chapterIdx, event_rules::ChapterOfBoss(bosses[1]));
}

TEST_F(EventStageTest, ARefusedStartGoesBackWithoutASave) {
    backend.WithStore([&](local_backend::BackendStore& s) {
        nlohmann::ordered_json record = s.FindByIndex(user)->record;
        // A start costs 10 energy, so 3 is too little. The date is set to the present along with
        // it, which leaves no elapsed time that could count as recovery.
        record["energy"] = 3;
        record["energy_date"] = local_backend::LocalBackend::ServerZoneNow();
        return s.SetRecord(user, record);
    });
    LoadEvent(1, 0);
    // The refusal reaches the client as a removed save, so the wait watches that key and not the
    // backend's record.
    ASSERT_TRUE(RunUntilAnswered([&] { return !engine::PlayerPrefs::HasKey("HasInGameData"); }));
    // An empty list and a first count of 0 both mean that no run was counted; the emptiness is
    // tested first, so the entry is read only if it exists.
    EXPECT_TRUE(player->Record().eventModeCounts.empty() || player->Record().eventModeCounts[0] == 0);
}

}  // namespace
}  // namespace event_test

namespace event_test {
namespace {

// The found items of a boss event go into the inventory only at the index the accepted reply names; a
// reply that names none leaves the inventory to be read again instead of using an index left from an
// earlier request. An index the reply names that an owned item holds keeps that item, and the inventory
// is read again.
TEST_F(EventStageTest, FoundItemsTakeOnlyTheIndexTheReplyGives) {
    struct Case {
        const char* reply;
        bool placed;
        int32_t ownedAt;  // an item the player owns under this index; 0 none
    };
    // Two found items take the named index and the one after it, here 40 and 41. The third case
    // therefore collides on the second item although 40 itself is free, and then neither item is
    // placed.
    const Case cases[] = {{R"({"msg":"OK","item_index_first":40})", true, 0},
                          {R"({"msg":"CLEAR"})", false, 0},
                          {R"({"msg":"OK","item_index_first":40})", false, 41}};
    server->serverFlags[13] = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reply) + " owned at " + std::to_string(c.ownedAt));
        // The inventory is emptied for each case, so the items placed by an earlier one cannot
        // take part in the comparison.
        player->ReplaceInvenItems({});
        InvenItem owned;
        owned.invenIdx = c.ownedAt;
        owned.itemIdx = 405;
        owned.itemGrade = 5;
        owned.itemLv = 30;
        if (c.ownedAt != 0) record_items::Put(*player, owned);
        EventGameManager& run = LoadEvent(3, 0);
        // The scene is loaded over the real connection first, and only the requests from here on
        // get prepared replies. The real transport is put back at the end of each pass for the
        // next load.
        engine::ScriptedHttpTransport& scripted = engine::Http().UseScripted();
        scripted.SetReply("/Play/Server_Connect", engine::ScriptedReply::Ok(R"({"msg":"OK"})"));
        scripted.SetReply("/User/Game_Result_Event_Elite", engine::ScriptedReply::Ok(c.reply));
        // The reload is answered, so that it does not hold back the next case's requests.
        scripted.SetReply("/User/Item_Load", engine::ScriptedReply::Ok(R"({"msg":"NO"})"));
        // A copy taken before the result is sent, because crediting changes the record itself.
        const std::map<int32_t, InvenItem> before = player->Record().invenItems;
        const int64_t gold = player->Record().userGold;
        // The found items are kept twice, as a list and as the text that goes into the request, so
        // the test has to set both to the same items.
        run.acquiredItemIdx = {3, 17};
        run.acquiredItem = "3,17";
        run.currentStage = 4;
        // The room counts as cleared, so the request names room 4 itself as the last one cleared.
        run.gameState = GameState::Clear;
        run.EndGame(true);
        // Waits for the crediting and not just for the reply, as the gold and the inventory are
        // compared right after it.
        ASSERT_TRUE(RunUntil([&] { return run.isResultCredited; }, 300));
        StepFrames(3);  // the reload's reply, before the transport is swapped
        EXPECT_GE(player->Record().userGold, gold);
        if (c.placed) {
            ASSERT_EQ(player->Record().invenItems.count(40), 1u);
            EXPECT_EQ(player->Record().invenItems.at(40).itemIdx, 3);
            EXPECT_EQ(player->Record().invenItems.at(41).itemIdx, 17);
            EXPECT_TRUE(player->Record().invenItems.at(41).isNew);
            EXPECT_EQ(player->Record().invenItems.size(), before.size() + 2);
            EXPECT_FALSE(run.inventoryReloadAsked());
        } else {
            EXPECT_EQ(player->Record().invenItems.size(), before.size());
            EXPECT_EQ(player->Record().invenItems.count(7), before.count(7));
            // Items that could not be placed must lead to exactly one reading of the inventory;
            // without it the player would not see them.
            EXPECT_TRUE(run.inventoryReloadAsked());
            EXPECT_EQ(scripted.CountTo("/User/Item_Load"), 1);
        }
        if (c.ownedAt != 0) {
            // The owned item at 41 must keep its grade and level, so a found item written over it
            // would show in any of these fields.
            const InvenItem& kept = player->Record().invenItems.at(c.ownedAt);
            EXPECT_EQ(kept.itemIdx, 405);
            EXPECT_EQ(kept.itemGrade, 5);
            EXPECT_EQ(kept.itemLv, 30);
            EXPECT_EQ(player->Record().invenItems.count(40), 0u) << "all found items wait for the reload";
        }
        const auto sent = scripted.RequestsTo("/User/Game_Result_Event_Elite");
        // Exactly one result may go out, as a second would report the same run twice.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent[0].body.find(R"("result_item":"3,17")"), std::string::npos) << sent[0].body;
        EXPECT_NE(sent[0].body.find(R"("clear_stage":"4")"), std::string::npos) << sent[0].body;
        engine::Http().UseCurl();
    }
}

// A result the backend does not accept is sent again with the same body, seed included, and is
// credited once it is accepted.
TEST_F(EventStageTest, AResendSendsTheSameResult) {
    server->serverFlags[13] = true;
    EventGameManager& run = LoadEvent(2, 0);
    engine::ScriptedHttpTransport& scripted = engine::Http().UseScripted();
    scripted.SetReply("/Play/Server_Connect", engine::ScriptedReply::Ok(R"({"msg":"OK"})"));
    scripted.SetReply("/User/Game_Result_Event_Upgrade_New", engine::ScriptedReply::Ok(R"({"msg":"NO"})"));
    // An item and some gold give the result something to carry, so that equal bodies say more than
    // two empty ones would.
    run.AcquireItem(1, 3);
    run.AddTempGold(1000);
    run.currentStage = 7;
    run.gameState = GameState::Start;  // the hero fell in room 7
    const int64_t gold = player->Record().userGold;
    run.EndGame(false);
    ASSERT_TRUE(run.resendButton);
    ASSERT_TRUE(run.exitButton);
    // The reply NO is turned into the code ERROR, which brings up the resend button and credits
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return run.lastResultCode() == "ERROR"; }, 300));
    EXPECT_EQ(player->Record().userGold, gold) << "nothing is credited before an accepted reply";
    EXPECT_TRUE(run.resendButton->gameObject()->activeSelf());
    scripted.SetReply("/User/Game_Result_Event_Upgrade_New", engine::ScriptedReply::Ok(R"({"msg":"OK"})"));
    run.TouchResendButton();
    ASSERT_TRUE(RunUntil([&] { return run.isResultCredited; }, 300));
    const auto sent = scripted.RequestsTo("/User/Game_Result_Event_Upgrade_New");
    ASSERT_EQ(sent.size(), 2u);
    // The whole texts are compared, so a newly drawn seed or gold scaled a second time for the
    // resend would make them differ.
    EXPECT_EQ(sent[0].body, sent[1].body);
    // Room 7 was not cleared when the hero fell, so the result names the room before it, 7 - 1 =
    // 6. The run's own room number is set back in the same way.
    EXPECT_NE(sent[0].body.find(R"("clear_stage":"6")"), std::string::npos) << sent[0].body;
    // 1000 gold with the hero's gold increase and the pass's 20 percent, scaled once.
    EXPECT_EQ(player->Record().userGold, gold + run.tempAcquiredGoods[9]);
    EXPECT_EQ(run.currentStage, 6);
    // The exit becomes usable once the result has been credited.
    EXPECT_TRUE(run.exitButton->interactable);
    engine::Http().UseCurl();
}

TEST_F(EventStageTest, HeroCarriesTheScenesHealthBarAndTheButtonTheWeaponsPicture) {
    for (const int32_t weapon : {3, 4, 6}) {
        SCOPED_TRACE(weapon);
        // The weapon and its attack type are changed together and before the scene is loaded, so
        // the hero is built from a matching pair.
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = weapon;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = PlayerInfo::AttackTypeOfWeapon(weapon);
        EventGameManager& run = LoadEvent(1, 0);
        ASSERT_EQ(run.ultimateImages.size(), 6u);
        // Each pointer in the chain is asserted before it is followed, so a scene without the
        // button ends the test here.
        ASSERT_TRUE(run.joystick && run.joystick->ultimateImage);
        const engine::Image& button = *run.joystick->ultimateImage;
        // Weapons are numbered from 1 and the pictures from 0: weapon 3 uses entry 2, and weapon 6
        // the last of the six.
        EXPECT_EQ(button.sprite, run.ultimateImages[static_cast<size_t>(weapon - 1)]);
        const auto* rect = dynamic_cast<const engine::RectTransform*>(button.transform());
        ASSERT_NE(rect, nullptr);
        // One line covers both outcomes: the picture sits at (5, 5) for weapons 4 and 6 and must
        // not sit there for weapon 3.
        EXPECT_EQ(rect->anchoredPosition() == engine::Vector2(5.0f, 5.0f), weapon != 3);
        ASSERT_TRUE(run.hpCanvasManager && run.hpCanvasManager->playerHpBar);
        // The addresses are compared, because the hero has to drive the very bar that the scene's
        // canvas shows and not another one like it.
        EXPECT_EQ(run.hero->GetComponent<PlayerStatus>()->myHpBar.get(),
                  run.hpCanvasManager->playerHpBar.get());
    }
}

}  // namespace
}  // namespace event_test
