/*
 * Drives a tutorial save point through its whole conversation on a hand-built object tree, and
 * checks how its story text is unescaped. The fixture wires the component's references itself, so
 * a test can call StartTutorial, let simulated time pass for the opening and the fades, and tap
 * through TouchInputPanel. Progress is read back from currentIdx and from which objects are
 * active.
 */
#include "game/stage/objects/save_point_stage_tutorial.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace {

class SavePointTest : public test_support::EngineTest {
protected:
    SavePointTest() {
        engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("SavePoint");
        scene = root->AddComponent<SavePointStageTutorial>();
        auto make = [&](const char* name) {
            return engine::GameObject::Create<engine::RectTransform>(name, root->transform());
        };
        scene->storyBackgroundImage = make("Dim")->AddComponent<engine::Image>();
        scene->bangImage = make("Bang")->AddComponent<engine::Image>();
        scene->storyText = make("Story")->AddComponent<engine::Text>();
        scene->nameText = make("Name")->AddComponent<engine::Text>();
        scene->nextButton = make("Next");
        scene->inputButton = make("Input")->AddComponent<engine::Button>();
        scene->storyInputPanel = make("Panel");
        // The panel and the priest start hidden, so finding npcPrist active later proves that the
        // opening showed it.
        scene->storyInputPanel->SetActive(false);
        scene->npcPrist = make("Priest");
        scene->npcPrist->SetActive(false);
    }

    SavePointStageTutorial* scene = nullptr;
};

TEST(SavePointText, WrittenEscapesBecomeText) {
    EXPECT_EQ(SavePointStageTutorial::Unescape("a\\nb"), "a\nb");
    EXPECT_EQ(SavePointStageTutorial::Unescape("say \\\"hi\\\""), "say \"hi\"");
    // The last backslash has no character after it to form an escape with, so it stays as written.
    EXPECT_EQ(SavePointStageTutorial::Unescape("end\\"), "end\\");
}

TEST_F(SavePointTest, ThreeLinesOneTapEachAndTheFourthTapCloses) {
    scene->StartTutorial();
    StepSeconds(5.0f);  // the opening: flash, mark, dimming
    EXPECT_TRUE(scene->npcPrist->activeSelf());
    EXPECT_EQ(scene->currentIdx, 0);
    EXPECT_NEAR(scene->storyBackgroundImage->color.a, 0.4f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_TRUE(scene->inputButton->interactable);
    // A tap while the next line fades in does nothing.
    scene->TouchInputPanel();
    EXPECT_EQ(scene->currentIdx, 1);
    scene->TouchInputPanel();
    EXPECT_EQ(scene->currentIdx, 1);
    StepSeconds(0.6f);
    scene->TouchInputPanel();
    EXPECT_EQ(scene->currentIdx, 2);
    StepSeconds(0.6f);
    // Of the four taps one was swallowed by the fade, so the index went 0, 1, 1, 2; this one finds
    // no further line and deactivates the object.
    scene->TouchInputPanel();
    EXPECT_FALSE(scene->gameObject()->activeSelf());
}

}  // namespace
