// The tutorial scene's fade: every visit starts with the comic whatever was stored, the comic waits for
// the opening fade, and the stored progress moves 1 (comic over) then 2 (story over) as the phases
// switch at full black.
#include "game/story/tutorial_manager.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scene_music.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/story/story_manager.h"
#include "game/story/text_typing_effect.h"
#include "tests/game/story/tutorial_fixture.h"

namespace {

using tutorial_test::TutorialTest;

class TutorialSceneTest : public TutorialTest {
protected:
    // Loads the tutorial scene with `stored` as the stored progress (-1: none) and runs its arrival.
    TutorialManager& Load(int32_t stored) {
        if (stored >= 0) engine::PlayerPrefs::SetInt(TutorialManager::kProgressKey, stored);
        SceneMusic::ResetForTests();
        engine::SceneManager::LoadScene("Tutorial");
        StepFrames(2);
        EXPECT_NE(TutorialManager::instance, nullptr);
        SceneFlowHooks::tutorialArrival();
        return *TutorialManager::instance;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    bool FadeDone(const TutorialManager& flow) {
        return RunUntil([&] { return flow.endFade && !Shown(flow.fadePanel); }, 300);
    }
};

TEST_F(TutorialSceneTest, AStoredProgressDoesNotShortenTheSceneWhichOpensOnTheComic) {
    for (int32_t stored : {1, 2, 3}) {
        SCOPED_TRACE(stored);
        TutorialManager& flow = Load(stored);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(TutorialManager::kProgressKey));
        EXPECT_EQ(flow.tutorialIdx, TutorialManager::kComic);
        EXPECT_TRUE(Shown(flow.fadePanel));
        EXPECT_FALSE(Shown(flow.webtoonCanvas)) << "the comic is shown at full black";
        ASSERT_TRUE(FadeDone(flow));
        EXPECT_TRUE(Shown(flow.webtoonCanvas));
        EXPECT_FALSE(Shown(flow.storyCanvas));
    }
}

TEST_F(TutorialSceneTest, TheFadeTakesAboutASecondEachWay) {
    TutorialManager& flow = Load(-1);
    StepSeconds(0.9f);
    EXPECT_FALSE(Shown(flow.webtoonCanvas));
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown(flow.webtoonCanvas));
    EXPECT_FALSE(flow.endFade);
    StepSeconds(1.1f);
    EXPECT_TRUE(flow.endFade);
    EXPECT_FALSE(Shown(flow.fadePanel));
}

TEST_F(TutorialSceneTest, StoredProgressMovesThroughComicAndStoryToTheStage) {
    // The comic plays and stores its progress only in the tutorial scene of the scene flow.
    engine::GameObject* scenes = engine::GameObject::Create("ScenesManager");
    engine::DontDestroyOnLoad(scenes);
    scenes->AddComponent<ScenesManager>()->sceneIdx = ScenesManager::kTutorial;
    TutorialManager& flow = Load(-1);
    auto* comic = flow.webtoonCanvas->GetComponent<TextTypingEffect>();
    ASSERT_NE(comic, nullptr);

    // The comic does not take a touch while the opening fade runs.
    StepSeconds(1.2f);
    comic->NextPage(false);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(TutorialManager::kProgressKey));
    ASSERT_TRUE(FadeDone(flow));

    // The comic turns its pages with touches; its last touch stores step 1 and fades to the story.
    for (int32_t touch = 0; touch < 200 && !engine::PlayerPrefs::HasKey(TutorialManager::kProgressKey);
         ++touch) {
        StepSeconds(0.5f);
        comic->NextPage(false);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialManager::kProgressKey, -1), 1);
    EXPECT_EQ(flow.tutorialIdx, TutorialManager::kStory);
    ASSERT_TRUE(FadeDone(flow));
    EXPECT_FALSE(Shown(flow.webtoonCanvas));
    EXPECT_TRUE(Shown(flow.storyCanvas));
    EXPECT_TRUE(Shown(flow.lobbyRoom));
    EXPECT_TRUE(Shown(flow.tutorialCam));
    EXPECT_EQ(SceneMusic::lastMusic(), 98);

    engine::Transform* panel = flow.storyCanvas->transform()->Find("Tutorial Story Panel");
    ASSERT_NE(panel, nullptr);
    auto* story = panel->gameObject()->GetComponent<StoryManager>();
    ASSERT_NE(story, nullptr);
    // Every line of the story takes a touch; the last one stores step 2 and fades to the stage.
    for (int32_t touch = 0;
         touch < 400 && engine::PlayerPrefs::GetInt(TutorialManager::kProgressKey, -1) != 2; ++touch) {
        StepSeconds(0.5f);
        story->TouchTutorialInputPanel();
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialManager::kProgressKey, -1), 2);
    EXPECT_EQ(flow.tutorialIdx, TutorialManager::kStage);
    // At full black the stage is asked for and the music stops for it.
    ASSERT_TRUE(RunUntil([] { return SceneMusic::lastMusic() == -1; }, 120));
    EXPECT_TRUE(Shown(flow.fadePanel));
}

TEST_F(TutorialSceneTest, ASecondManagerRemovesItselfAndTheFirstKeepsTheInstance) {
    TutorialManager& flow = Load(-1);
    const engine::Ref<engine::GameObject> second(engine::GameObject::Create("Second TutorialManager"));
    second->AddComponent<TutorialManager>();
    StepFrames(1);
    EXPECT_EQ(TutorialManager::instance, &flow);
    EXPECT_FALSE(second) << "the second copy is destroyed";
}

}  // namespace
