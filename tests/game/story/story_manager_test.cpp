/*
 * Drives a story panel through chapter and tutorial scripts and checks what it shows, where it
 * stops and whom it hands the screen to. Chapter tests either put a small script into the panel or
 * use the chapter's own, call Init with a chapter and a part, then alternate touches with waits
 * for the line to fade in. Rows of type 99 divide a script: part 3 starts at row 0, while parts 0,
 * 1 and 2 start after the first, second and third such row. Derived fixtures add a boss room or a
 * lobby to the shared tables, scene index and player record.
 */
#include "game/story/story_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_metrics.h"
#include "game/foundation/localisation/localization_service.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/scenes/scene_parts.h"
#include "content/scenes/story_panels.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/objects/final_stage_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/tutorial_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

using test_support::EngineTest;

// Columns of every script built here: the speaker or boundary type, the face index and the line's
// text.
constexpr const char* kHeader = "Story_Type,Face_Type,Story_EN\n";

// The header doesn't count as a row, so the position in rows equals the currentIdx the tests
// compare with: currentIdx 2 means rows[2]. Texts must not contain commas or line breaks, because
// nothing is quoted here.
std::string Script(const std::vector<std::string>& rows) {
    std::string text = kHeader;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// Base of all story tests. The constructor builds the tables, the scene index and the player
// record before a test creates its panel, so the panel finds them in place from its first step.
class StoryManagerTest : public EngineTest {
protected:
    StoryManagerTest() {
        engine::PlayerPrefs::SetInt("Language", 2);
        data = DataManager::Create();
        scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        // The stage scene is the default; the lobby fixture and the tutorial test overwrite this
        // index before they build their panel.
        scenes->sceneIdx = ScenesManager::kStage;
        record = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        // The tests expect this nickname on the name plate for speaker type 1.
        PlayerInfoTestAccess::Edit(*record).userNickname = "Ash";
    }

    // Each call builds a separate panel under a new root object. A stage panel then waits for
    // Init, while the tutorial panel begins its story without it.
    StoryManager* Panel(bool tutorial) {
        engine::GameObject* root = engine::GameObject::Create("Story Panel");
        return content::scenes::BuildStoryPanel(*root, tutorial ? content::scenes::StoryPanelKind::Tutorial
                                                                : content::scenes::StoryPanelKind::Stage);
    }

    // Steps until the shown line has faded in and may be advanced.
    bool Ready(StoryManager* story) {
        // Both conditions are needed, since a touch during the fade is dropped and the next button
        // stays off while a cut-scene holds the screen. The limit turns a line that never gets
        // ready into a false result instead of an endless loop.
        return RunUntil([story] { return story->nextButton->activeSelf() && !story->isFading(); }, 2000);
    }

    // Advances once and waits until the new line is ready.
    bool Advance(StoryManager* story) {
        // Call this only on a ready line. While a line is fading the touch is ignored, and the
        // wait would then succeed on the same line without having moved on.
        story->TouchInputPanel();
        return Ready(story);
    }

    std::string HeroZeroName() const {
        const HeroInfo& hero = data->heroInfo.at(0);
        return hero.heroFirstName + " " + hero.heroLastName;
    }

    // A figure that isn't assigned counts as not shown, so the check never dereferences an empty
    // reference.
    static bool Shown(const engine::Ref<engine::SkeletonGraphic>& figure) {
        return figure && figure->gameObject()->activeSelf();
    }

    // These are plain pointers to components on engine objects; the fixture never deletes them.
    DataManager* data = nullptr;
    ScenesManager* scenes = nullptr;
    PlayerInfo* record = nullptr;
};

// Walks part 0 of one script through speaker types 1, 2, 3, 4 and 0, one step at a time. Each step
// also checks that the previous speaker's figure has gone, so the order of the rows matters.
TEST_F(StoryManagerTest, ChapterSpeakerRulesNamePlatesPortraitsAndFaces) {
    auto* ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    StoryManager* story = Panel(false);
    // The part is read from the script already held for the chapter's file.
    story->script.ReadStoryText(
        StoryManager::ChapterScript(1),
        Script({"0,0,prologue", "99,0,-", "1,1,first", "1,1,same face", "1,2,new face", "2,0,rodi",
                "3,0,boss", "4,0,npc", "0,0,narration", "99,0,-"}),
        2);
    ui->OnStoryPanel(1);
    story->Init(1, 0);
    ASSERT_TRUE(Ready(story));
    // A count of 1 means Init used the script put in above; reading the chapter again would have
    // raised it to 2.
    EXPECT_EQ(story->script.readCount, 1);
    // Part 0 starts after the first boundary: that is row 1 here, so the first line is row 2.
    EXPECT_EQ(story->currentIdx, 2);
    EXPECT_EQ(story->storyText->text, "first");
    EXPECT_EQ(story->nameText->text, "Ash");
    EXPECT_TRUE(Shown(story->demonGraphic));
    // The track entry itself is kept, not just its name, because a restarted "emotion1" would have
    // the same name but be a different entry.
    const auto firstFace = story->demonGraphic->AnimationState().GetCurrent(0);
    ASSERT_NE(firstFace, nullptr);
    EXPECT_EQ(firstFace->animationName(), "emotion1");

    // A touch while the line fades in is not taken.
    story->TouchInputPanel();
    // Two touches in a row move from row 2 to row 3 and not to row 4, as the first one has already
    // started the fade of row 3.
    story->TouchInputPanel();
    EXPECT_EQ(story->currentIdx, 3);
    ASSERT_TRUE(Ready(story));
    // Row 3 repeats face 1, so the running animation must go on instead of starting over.
    EXPECT_EQ(story->demonGraphic->AnimationState().GetCurrent(0), firstFace);

    ASSERT_TRUE(Advance(story));
    EXPECT_NE(story->demonGraphic->AnimationState().GetCurrent(0), firstFace);
    EXPECT_EQ(story->demonGraphic->CurrentAnimationName(), "emotion2");

    ASSERT_TRUE(Advance(story));
    EXPECT_EQ(story->nameText->text, HeroZeroName());
    EXPECT_FALSE(Shown(story->demonGraphic));
    EXPECT_TRUE(Shown(story->roDiGraphic));
    EXPECT_EQ(story->roDiGraphic->CurrentAnimationName(), "normal");

    ASSERT_TRUE(Advance(story));
    // Speaker type 3 takes its name from the boss table; for this chapter that is the entry with
    // key 10.
    EXPECT_EQ(story->nameText->text, data->enemyBossInfo.at(10).enemyName);
    EXPECT_TRUE(story->npcObject->activeSelf());
    EXPECT_FALSE(Shown(story->roDiGraphic));

    ASSERT_TRUE(Advance(story));
    EXPECT_EQ(story->nameText->text, "Desert Nomad");
    EXPECT_FALSE(story->npcObject->activeSelf());

    ASSERT_TRUE(Advance(story));
    // Narration has no speaker, so the plate is emptied rather than left with the last name.
    EXPECT_EQ(story->nameText->text, "");

    // The closing boundary row closes the part through the stage interface.
    EXPECT_TRUE(ui->OnUIPanel);
    story->TouchInputPanel();
    EXPECT_FALSE(ui->OnUIPanel);
    EXPECT_FALSE(ui->storyPanelIdx.has_value());
    // The boundary row's own text "-" must never appear: the last spoken line stays in place when
    // the part closes.
    EXPECT_EQ(story->storyText->text, "narration");
}

// One chapter whose script gives the screen to a cut-scene: the row where this happens, and
// whether the backdrop waits before it fades.
struct HandOffCase {
    int32_t chapter;
    int32_t line;
    bool delayed;
};

class StoryHandOffTest : public StoryManagerTest, public ::testing::WithParamInterface<HandOffCase> {};

TEST_P(StoryHandOffTest, ACutSceneLineHandsTheScreenToTheCutSceneUntilItPauses) {
    const HandOffCase c = GetParam();
    std::vector<std::string> rows{"0,0,prologue", "99,0,-", "1,0,start", "99,0,-"};
    while (static_cast<int32_t>(rows.size()) < c.line)
        rows.push_back("1,0,line " + std::to_string(rows.size()));
    rows.push_back("2,1,cut-scene line");
    rows.push_back("1,0,after");
    rows.push_back("99,0,-");
    rows.push_back("99,0,-");
    StoryManager* story = Panel(false);
    story->script.ReadStoryText(StoryManager::ChapterScript(c.chapter), Script(rows), c.chapter + 1);
    auto* driver = engine::GameObject::Create("Cut-scene")->AddComponent<StoryCutSceneDriver>();
    // The driver must be assigned before the hand-off row is reached; without one the panel takes
    // the screen back by itself.
    story->finalStageManager = driver;
    story->Init(c.chapter, 1);
    ASSERT_TRUE(Ready(story));
    // Part 1 starts after the second boundary, which is row 3.
    EXPECT_EQ(story->currentIdx, 4);
    while (story->currentIdx < c.line - 1) ASSERT_TRUE(Advance(story));

    // A bare touch is used instead of Advance, because the next button stays off until the
    // cut-scene calls back and the wait would run out.
    story->TouchInputPanel();
    EXPECT_EQ(story->currentIdx, c.line);
    EXPECT_FALSE(story->storyInputPanel->activeSelf());
    EXPECT_EQ(story->storyText->text, "cut-scene line");
    // At 0.3 s a delayed backdrop is still inside its hold and has exactly the alpha 0.4, while an
    // undelayed one has already begun to fade.
    StepSeconds(0.3f);
    // With a hand-off delay the backdrop holds for 0.5 s before it fades out.
    EXPECT_EQ(story->storyBackgroundImage->color.a == 0.4f, c.delayed);
    ASSERT_TRUE(RunUntil([driver] { return driver->startTimeLineCount == 1; }, 1000));
    EXPECT_EQ(story->storyBackgroundImage->color.a, 0.0f);
    // The extra frames show that the panel doesn't come back on its own while a driver has the
    // screen.
    StepFrames(30);
    EXPECT_FALSE(story->nextButton->activeSelf());
    EXPECT_FALSE(story->storyInputPanel->activeSelf());

    // The cut-scene pauses and calls back: the panel returns and the line fades in.
    story->ReStartBossClearStory();
    ASSERT_TRUE(Ready(story));
    EXPECT_TRUE(story->storyInputPanel->activeSelf());
    EXPECT_FLOAT_EQ(story->storyBackgroundImage->color.a, 0.4f);
    ASSERT_TRUE(Advance(story));
    EXPECT_EQ(story->storyText->text, "after");
}

// Chapter index 0 hands over at row 20 without a hold, chapter index 4 at row 22 with one.
INSTANTIATE_TEST_SUITE_P(Chapters, StoryHandOffTest,
                         ::testing::Values(HandOffCase{0, 20, false}, HandOffCase{4, 22, true}));

// No driver is assigned here, so nothing would ever call ReStartBossClearStory. The panel has to
// become ready again by itself, or the player would be stuck on row 20.
TEST_F(StoryManagerTest, WithoutACutSceneTheHandOffTakesTheScreenBackItself) {
    StoryManager* story = Panel(false);
    std::vector<std::string> rows{"0,0,prologue", "99,0,-", "1,0,start", "99,0,-"};
    while (rows.size() < 20) rows.push_back("1,0,line");
    rows.push_back("1,0,cut-scene line");
    rows.push_back("99,0,-");
    story->script.ReadStoryText(StoryManager::ChapterScript(0), Script(rows), 1);
    story->Init(0, 1);
    ASSERT_TRUE(Ready(story));
    while (story->currentIdx < 19) ASSERT_TRUE(Advance(story));
    story->TouchInputPanel();
    ASSERT_TRUE(Ready(story));
    EXPECT_EQ(story->currentIdx, 20);
    EXPECT_TRUE(story->storyInputPanel->activeSelf());
}

TEST_F(StoryManagerTest, SkippingAnInStagePartClosesItAtOnce) {
    auto* ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    StoryManager* story = Panel(false);
    ui->OnStoryPanel(1);
    story->Init(0, 1);
    StepFrames(5);
    // Makes sure the opening effect is really running, so that the skip below interrupts
    // something.
    ASSERT_TRUE(story->bangImage->gameObject()->activeSelf());
    story->SkipStory();
    EXPECT_FALSE(story->bangImage->gameObject()->activeSelf());
    EXPECT_FALSE(ui->OnUIPanel);
    // Nothing of the skipped part goes on.
    StepSeconds(3.0f);
    EXPECT_FALSE(story->storyInputPanel->activeSelf());
}

TEST_F(StoryManagerTest, TheBossClearedPartMarksTheChapterCleared) {
    StoryManager* story = Panel(false);
    story->Init(0, 2);
    // The mark is checked before any frame is stepped, so Init must set it at once and not when
    // the dialogue ends.
    EXPECT_TRUE(record->Record().isClearChapter);
    EXPECT_TRUE(story->dryadFace->activeSelf());
    ASSERT_TRUE(Ready(story));
    // Part 2 begins one row after the third boundary. The position is looked up because this test
    // reads the chapter's own script.
    EXPECT_EQ(story->currentIdx, *story->script.BoundaryRow(3) + 1);
}

// The boss room of the running chapter with its cut-scene driver, and the hero with its health bar.
class BossClearStoryTest : public StoryManagerTest {
protected:
    BossClearStoryTest() {
        // Stands in for the clear cut-scene of chapter index 0: a root with a director and a
        // 10-second timeline, enough for the room's driver to load, pause and resume.
        engine::RegisterTemplate("ChapterStory/Clear/0", [](engine::GameObject& root) {
            auto* info = root.AddComponent<FinalStageInfo>();
            info->myPlayableDirector = root.AddComponent<engine::PlayableDirector>();
            info->myPlayableDirector->SetPlayableAsset(
                std::make_shared<engine::TimelineAsset>("Clear", 10.0));
        });
        modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
        stage = engine::GameObject::Create("Stage")->AddComponent<GameManager>();
        // Keeps the stage from reporting itself ready on start, since only its current room and
        // chapter index are used here.
        stage->reportReadyOnStart = false;
        modes->gameManager = stage;
        room = engine::GameObject::Create("Boss Room")->AddComponent<StageInfo>();
        // The room must be the current one, as the tests expect the cut-scene to be loaded under
        // it and its driver to be picked.
        stage->currentStageInfo = room;
        roomDriver = room->gameObject()->AddComponent<FinalStageManager>();
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        hero = heroObject->AddComponent<PlayerStatus>();
        hero->myHpBar = engine::GameObject::Create("Hero Hp Bar")->AddComponent<PlayerHpBar>();
    }

    bool HpBarShown() const { return hero->myHpBar->gameObject()->activeSelf(); }

    GameModeManager* modes = nullptr;
    GameManager* stage = nullptr;
    StageInfo* room = nullptr;
    FinalStageManager* roomDriver = nullptr;
    PlayerStatus* hero = nullptr;
};

TEST_F(BossClearStoryTest, TheBossClearedPartHidesTheHpBarAndPlaysTheRoomsClearCutScene) {
    // Boundaries at rows 1, 3 and 5 make part 2 start at row 6; the fillers run to row 19, so the
    // cut-scene line is row 20.
    std::vector<std::string> rows{"0,0,prologue", "99,0,-", "1,0,start", "99,0,-", "1,0,boss", "99,0,-"};
    while (rows.size() < 20) rows.push_back("1,0,line " + std::to_string(rows.size()));
    rows.push_back("2,1,cut-scene line");
    rows.push_back("1,0,after");
    rows.push_back("99,0,-");
    StoryManager* story = Panel(false);
    story->script.ReadStoryText(StoryManager::ChapterScript(0), Script(rows), 1);
    // A driver an earlier part left behind is not the one the clear part resumes.
    auto* stale = engine::GameObject::Create("Old Cut-scene")->AddComponent<StoryCutSceneDriver>();
    story->finalStageManager = stale;
    StepFrames(1);

    story->Init(0, 2);
    // The bar has to be gone as soon as Init returns, before the first frame of the part.
    EXPECT_FALSE(HpBarShown());
    ASSERT_TRUE(Ready(story));
    ASSERT_TRUE(roomDriver->loadedCutScene);
    // Hanging the cut-scene under the room ties its lifetime and position to that room.
    EXPECT_EQ(roomDriver->loadedCutScene->transform()->parent(), room->transform());
    EXPECT_TRUE(roomDriver->loadedCutScene->activeSelf());
    EXPECT_EQ(story->clearStageManager.get(), roomDriver);

    // The clear cut-scene holds at its marker while the dialogue runs.
    roomDriver->PauseTimeLine();
    // The root playable is taken while the timeline is paused, so a speed of 1.0 later proves that
    // this same timeline was resumed.
    engine::Playable timeline = roomDriver->playableDirector->playableGraph().GetRootPlayable(0);
    while (story->currentIdx < 19) ASSERT_TRUE(Advance(story));
    story->TouchInputPanel();
    ASSERT_EQ(story->currentIdx, 20);
    // The hand-off takes several frames, and the timeline is checked only once it is over.
    ASSERT_TRUE(RunUntil([&] { return !story->isHandingOff(); }, 1000));
    EXPECT_EQ(timeline.GetSpeed(), 1.0);
    // The old driver stays assigned, yet it must not be started: the clear part uses
    // clearStageManager instead.
    EXPECT_EQ(stale->startTimeLineCount, 0);
    StepFrames(20);
    EXPECT_FALSE(story->storyInputPanel->activeSelf());

    // The clear cut-scene pauses at its marker and hands the screen back to this story.
    roomDriver->PauseAndOnInputPanel();
    ASSERT_TRUE(Ready(story));
    EXPECT_TRUE(story->storyInputPanel->activeSelf());
    EXPECT_EQ(story->storyText->text, "cut-scene line");
    EXPECT_FALSE(HpBarShown());
}

// A chapter and part, and whether the hero's health bar must be hidden while that part runs.
struct HpBarCase {
    int32_t chapter;
    int32_t part;
    bool hidden;
};

class StoryHpBarTest : public BossClearStoryTest, public ::testing::WithParamInterface<HpBarCase> {};

TEST_P(StoryHpBarTest, TheLateChaptersCutScenePartsHideTheHeroHpBar) {
    const HpBarCase c = GetParam();
    // The running stage and the Init call must name the same chapter.
    stage->chapterIdx = c.chapter;
    StoryManager* story = Panel(false);
    // With boundaries at rows 1, 3 and 5, parts 0 and 1 start at rows 2 and 4. Part 2 would start
    // at row 6, past the last row, so that case checks the bar alone.
    std::vector<std::string> rows{"0,0,prologue", "99,0,-", "1,0,start", "99,0,-", "1,0,boss", "99,0,-"};
    story->script.ReadStoryText(StoryManager::ChapterScript(c.chapter), Script(rows), c.chapter + 1);
    story->Init(c.chapter, c.part);
    StepFrames(3);
    EXPECT_EQ(!HpBarShown(), c.hidden);
}

// Chapter index 6 hides the bar in parts 0 and 1, index 5 only in part 1 and index 3 not in part
// 1. The case {2, 2} shows that a boss-cleared part hides it in an earlier chapter too.
INSTANTIATE_TEST_SUITE_P(Parts, StoryHpBarTest,
                         ::testing::Values(HpBarCase{6, 0, true}, HpBarCase{6, 1, true},
                                           HpBarCase{5, 1, true}, HpBarCase{5, 0, false},
                                           HpBarCase{3, 1, false}, HpBarCase{2, 2, true}));

// Puts the panel in the lobby, where part 3, the prologue, is played and speakers 3 and 4 have
// figures of their own.
class LobbyStoryTest : public StoryManagerTest {
protected:
    LobbyStoryTest() {
        scenes->sceneIdx = ScenesManager::kLobby;
        engine::GameObject* canvas = content::scenes::MakeCanvas("Canvas");
        // The scene services have to be added first, because the popup manager's instance is used
        // two lines further on.
        content::scenes::AddSceneServices(canvas->transform(), false);
        review = content::scenes::MakePopup("Review Panel", canvas->transform());
        PopupManager::instance->reviewPanel = review;
    }
    PopupFade* review = nullptr;
};

TEST_F(LobbyStoryTest, ThePrologueNamesTheLobbySpeakersAndHidesThePanelAtItsEnd) {
    StoryManager* story = Panel(false);
    story->Init(0, 3);
    ASSERT_TRUE(Ready(story));
    EXPECT_EQ(story->currentIdx, 0);
    // Holds the last name seen for each speaker type, so one walk through the prologue is enough
    // to check them all afterwards.
    std::map<int32_t, std::string> names;
    while (story->gameObject()->activeSelf()) {
        const StoryInfo* line = story->CurrentLine();
        ASSERT_NE(line, nullptr);
        names[line->storyType] = story->nameText->text;
        if (line->storyType == 3) {
            EXPECT_TRUE(story->lobbyGodGraphic->activeSelf());
        }
        if (line->storyType == 4) {
            EXPECT_TRUE(story->lobbyPristGraphic->activeSelf());
            EXPECT_FALSE(story->lobbyGodGraphic->activeSelf());
        }
        story->TouchInputPanel();
        // The touch on the last line hides the panel, and a hidden panel has no new line to wait
        // for.
        if (story->gameObject()->activeSelf()) {
            ASSERT_TRUE(Ready(story));
        }
    }
    // The index stops on the boundary row itself and doesn't run into part 0.
    EXPECT_EQ(story->currentIdx, *story->script.BoundaryRow(1));
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[1], "Ash");
    EXPECT_EQ(names[2], HeroZeroName());
    EXPECT_EQ(names[3], data->npcInfo.at(0).npcFirstName + " " + data->npcInfo.at(0).npcLastName);
    EXPECT_EQ(names[4], data->npcInfo.at(1).npcFirstName + " " + data->npcInfo.at(1).npcLastName);
    // Only the prologue of chapter index 1 asks for a review.
    EXPECT_FALSE(review->gameObject()->activeSelf());
}

// The dialogue reads on a box of its own, not on the screen under it; the name plate holds every
// speaker's full name on one line; the skip button says what it does.
TEST_F(LobbyStoryTest, TheDialogueReadsOnItsOwnBoxAndItsSkipButtonSaysSkip) {
    StoryManager* story = Panel(false);
    story->Init(0, 3);
    ASSERT_TRUE(Ready(story));
    engine::Transform* input = story->storyInputPanel->transform();
    engine::Transform* skip = input->Find("Skip Button/Label");
    ASSERT_NE(skip, nullptr);
    const std::string skipText = skip->gameObject()->GetComponent<engine::Text>()->text;
    EXPECT_FALSE(skipText.empty());
    EXPECT_EQ(skipText, LocalizationService::Instance()->GetTextByKey("UI_Skip"));

    engine::Transform* box = input->Find("Dialogue Box");
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->gameObject()->GetComponent<engine::Image>()->color.a, 0.8f);
    // Corner 0 is compared as the lower left and corner 2 as the upper right; touching edges still
    // count as inside.
    const auto within = [](const engine::Transform* inner, const engine::Transform* outer) {
        const auto i = static_cast<const engine::RectTransform*>(inner)->GetWorldCorners();
        const auto o = static_cast<const engine::RectTransform*>(outer)->GetWorldCorners();
        return i[0].x >= o[0].x && i[0].y >= o[0].y && i[2].x <= o[2].x && i[2].y <= o[2].y;
    };
    for (const engine::Text* text : {story->storyText.get(), story->nameText.get()}) {
        EXPECT_TRUE(within(text->transform(), box)) << text->gameObject()->name << " lies off the box";
        // The box comes before the texts among its siblings, so it is drawn beneath them and
        // doesn't cover them.
        EXPECT_LT(box->GetSiblingIndex(), text->transform()->GetSiblingIndex());
    }
    // The longest name decides: every entry of the NPC table is measured at the plate's font size,
    // so a new, longer name in the data fails here.
    const float plate = static_cast<engine::RectTransform*>(story->nameText->transform())->rect().width;
    for (const auto& [idx, npc] : data->npcInfo) {
        const std::string name = npc.npcFirstName + " " + npc.npcLastName;
        EXPECT_LE(engine::TextMetrics::Measure(name, story->nameText->fontSize, 1.0f, false).width, plate)
            << name;
    }
}

TEST_F(LobbyStoryTest, SkippingTheSecondChaptersPrologueOpensTheReviewPrompt) {
    StoryManager* story = Panel(false);
    story->Init(1, 3);
    EXPECT_TRUE(story->isReview);
    ASSERT_TRUE(Ready(story));
    story->SkipLobbyStory();
    EXPECT_FALSE(story->isReview);
    EXPECT_TRUE(review->gameObject()->activeSelf());
    EXPECT_FALSE(story->storyBackgroundImage->gameObject()->activeSelf());
    // Checked through the hierarchy, as a panel can be hidden by a parent while its own flag is
    // still set.
    EXPECT_FALSE(story->storyInputPanel->activeInHierarchy());
    // The next prologue shows its dialogue again.
    story->Init(2, 3);
    ASSERT_TRUE(Ready(story));
    EXPECT_TRUE(story->storyInputPanel->activeInHierarchy());
    EXPECT_EQ(story->currentIdx, 0);
}

TEST_F(StoryManagerTest, TheTutorialStoryNamesRodiLateAndHandsOverAtItsEnd) {
    scenes->sceneIdx = ScenesManager::kTutorial;
    auto* flow = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    flow->fadePanel = engine::GameObject::Create("Fade Panel");
    flow->fadePanel->SetActive(false);
    StoryManager* story = Panel(true);
    // Unlike Ready, this also accepts a closed panel, since the last touch hides it and the next
    // button would never return.
    const auto ready = [&] {
        return RunUntil(
            [story] {
                return !story->gameObject()->activeSelf() ||
                       (story->nextButton->activeSelf() && !story->isFading());
            },
            2000);
    };
    ASSERT_TRUE(ready());
    EXPECT_EQ(story->script.prePathe, "Tutorial_Story_Info");
    int32_t lines = 0;
    while (story->gameObject()->activeSelf()) {
        const StoryInfo* line = story->CurrentLine();
        ASSERT_NE(line, nullptr);
        ++lines;
        const int32_t idx = story->currentIdx;
        if (line->storyType == 2) {
            EXPECT_EQ(story->nameText->text, idx < 13 ? std::string("???") : HeroZeroName()) << idx;
            EXPECT_EQ(story->roDiGraphic->color.r, idx < 10 ? 0.0f : 1.0f) << idx;
        }
        if (line->storyType == 0) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test for the larger type size.
            EXPECT_EQ(story->storyText->text.rfind("<size=50>", 0), 0u) << idx;
            EXPECT_FALSE(story->left_bar->activeSelf());
        } else {
            EXPECT_TRUE(story->left_bar->activeSelf());
        }
        story->TouchTutorialInputPanel();
        ASSERT_TRUE(ready());
    }
    // Every row was shown exactly once, so the tutorial script has no boundary rows that end it
    // early.
    EXPECT_EQ(lines, story->script.size());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialIdx"), 2);
    EXPECT_EQ(flow->tutorialIdx, 2);
    // The fade panel was switched off at the start, so finding it on shows that the flow took
    // over.
    EXPECT_TRUE(flow->fadePanel->activeSelf());
}

}  // namespace
