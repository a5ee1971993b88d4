/*
 * Checks how a boss room shows its clear cut-scene, pauses it at a marker and hands over to the
 * story, and how the story figures come and go. InitClear instantiates the template for the
 * current chapter under the room, and the FinalStageInfo on it controls the timeline. The
 * hand-over goes through one resume slot per story kind, which outlives a single test, so a test
 * that fills the slots also clears them.
 */
#include "game/stage/objects/final_stage_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/stage/stage_templates.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

// A boss room of chapter 2 holding the cut-scene driver, with a clear cut-scene template carrying its
// own Rodi figure.
constexpr BossClearStory kStories[] = {BossClearStory::Chapter, BossClearStory::Replay,
                                       BossClearStory::Dungeon, BossClearStory::Survival};

// Every story kind's resume slot counts into `resumed`, which owns them until ClearResumes.
void CountResumes(int32_t& resumed) {
    // The address of the counter serves as the owner of each callback, and the same address has to
    // be given to Clear.
    for (const BossClearStory story : kStories)
        FinalStageManager::ReStartBossClearStory(story).Set(&resumed, [&resumed] { ++resumed; });
}

// Must run before the counter goes out of scope, because the callbacks hold a reference to that
// local variable.
void ClearResumes(const int32_t& resumed) {
    for (const BossClearStory story : kStories)
        FinalStageManager::ReStartBossClearStory(story).Clear(&resumed);
}

// Wires up by hand the player, mode manager, stage and boss room that the cut-scene code looks up.
class FinalStageTest : public test_support::EngineTest {
protected:
    FinalStageTest() {
        engine::RegisterTemplate("ChapterStory/Clear/1", [](engine::GameObject& root) {
            auto* info = root.AddComponent<FinalStageInfo>();
            info->myPlayableDirector = root.AddComponent<engine::PlayableDirector>();
            info->myPlayableDirector->SetPlayableAsset(
                std::make_shared<engine::TimelineAsset>("Clear", 10.0));
            info->myTimeLineRodi = engine::GameObject::Create("Rodi", root.transform());
        });
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
        stage = engine::GameObject::Create("Stage")->AddComponent<GameManager>();
        stage->reportReadyOnStart = false;
        // The index counts from 0, so 1 is the second chapter, and it has to match the number in
        // the template path registered above.
        stage->chapterIdx = 1;
        modes->gameManager = stage;
        room = engine::GameObject::Create("BossRoom")->AddComponent<StageInfo>();
        stage->currentStageInfo = room;
        // The driver sits on the room's own object, and the cut-scene becomes a child of that
        // object.
        manager = room->gameObject()->AddComponent<FinalStageManager>();
    }

    PlayerInfo* player = nullptr;
    GameModeManager* modes = nullptr;
    GameManager* stage = nullptr;
    StageInfo* room = nullptr;
    FinalStageManager* manager = nullptr;
};

TEST_F(FinalStageTest, TheClearCutSceneIsMadeOnceUnderTheRoom) {
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 3;
    manager->InitClear();
    ASSERT_TRUE(manager->loadedCutScene);
    engine::GameObject* first = manager->loadedCutScene.get();
    EXPECT_EQ(first->transform()->parent(), room->transform());
    EXPECT_TRUE(manager->timeLineRodi->activeSelf());
    // Hidden here so that the second InitClear has something to do: it must show the same object
    // again and not make another, which leaves the room with one child.
    manager->loadedCutScene->SetActive(false);
    manager->InitClear();
    EXPECT_EQ(manager->loadedCutScene.get(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(room->transform()->childCount(), 1);
}

// Hero index 0 is Rodi, so the cut-scene's own figure would be a double of the hero.
TEST_F(FinalStageTest, RodiAsTheHeroHidesTheSecondRodi) {
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 0;
    manager->InitClear();
    EXPECT_FALSE(manager->timeLineRodi->activeSelf());
}

TEST_F(FinalStageTest, TheMarkerHoldsTheTimelineAndHandsOverToTheStory) {
    int32_t resumed = 0;
    CountResumes(resumed);
    manager->InitClear();
    auto* info = manager->loadedCutScene->GetComponent<FinalStageInfo>();
    ASSERT_NE(info, nullptr);
    info->myPlayableDirector->Play();
    info->PauseAndOnInputPanel();
    // All four slots count into the same variable, so 1 means that exactly one story was called.
    EXPECT_EQ(resumed, 1);
    // The marker holds the timeline by setting the root speed to 0 and does not stop it;
    // StartTimeLine sets it back to 1.
    EXPECT_DOUBLE_EQ(info->myPlayableDirector->playableGraph().GetRootPlayable(0).GetSpeed(), 0.0);
    info->StartTimeLine();
    EXPECT_DOUBLE_EQ(info->myPlayableDirector->playableGraph().GetRootPlayable(0).GetSpeed(), 1.0);
    ClearResumes(resumed);
}

// A clear cut-scene shown on its own, bound to no room (as a replay far from any stage may show it), holds
// its timeline at its first marker and never calls a story.
TEST_F(FinalStageTest, AnUnboundClearCutSceneHoldsAndCallsNoStory) {
    // Registers the game's own stage templates, since the fixture provides only the one for index
    // 1.
    content::stage::RegisterStageTemplates();
    int32_t resumed = 0;
    CountResumes(resumed);
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("ChapterStory/Clear/3");
    ASSERT_NE(prefab, nullptr);
    // Instantiated directly and not through InitClear, so no room or manager is bound to it.
    engine::GameObject* scene =
        engine::Instantiate(*prefab, engine::Vector3(1000.0f, 0.0f, 1000.0f), engine::Quaternion::identity);
    auto* info = scene->GetComponent<FinalStageInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->myPlayableDirector);
    StepSeconds(10.0f);
    const std::vector<std::string>& fired = info->myPlayableDirector->firedSignals();
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "PauseAndOnInputPanel"), 0);
    // Still playing, yet at time 0 after ten seconds: the timeline is held, not stopped, and the
    // marker's signal has not fired.
    EXPECT_TRUE(info->myPlayableDirector->isPlaying());
    EXPECT_DOUBLE_EQ(info->myPlayableDirector->time(), 0.0);
    EXPECT_EQ(resumed, 0);
    ClearResumes(resumed);
}

// OffNpc hides Rodi at once but the group only two seconds later, so the ruler stays visible a
// little longer.
TEST_F(FinalStageTest, StoryFiguresShowByHeroAndLeaveTwoSecondsApart) {
    engine::GameObject* group = engine::GameObject::Create("StoryNPC");
    auto* npc = group->AddComponent<StoryNpcController>();
    npc->npcRodi = engine::GameObject::Create("Rodi", group->transform());
    npc->npcTarnhall = engine::GameObject::Create("Ruler", group->transform());
    group->SetActive(false);
    npc->OffNpc();  // already hidden: nothing
    EXPECT_FALSE(group->activeSelf());
    // With Rodi as the hero, OnNpc leaves his figure hidden; with hero 2 both figures show.
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 0;
    npc->OnNpc();
    EXPECT_FALSE(npc->npcRodi->activeSelf());
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 2;
    npc->OnNpc();
    EXPECT_TRUE(npc->npcRodi->activeSelf());
    EXPECT_TRUE(npc->npcTarnhall->activeSelf());
    npc->OffNpc();
    EXPECT_FALSE(npc->npcRodi->activeSelf());
    EXPECT_TRUE(group->activeSelf());
    // Just over two seconds, enough for the delayed hiding of the group to have run.
    StepSeconds(2.1f);
    EXPECT_FALSE(group->activeSelf());
}

}  // namespace
