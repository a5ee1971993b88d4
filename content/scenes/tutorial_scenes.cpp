#include "content/scenes/scene_parts.h"
#include "content/scenes/story_panels.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/story/tutorial_game_manager.h"
#include "game/story/tutorial_manager.h"

namespace content::scenes {

void RegisterTutorialScenes() {
    engine::RegisterScene("Tutorial", [] {
        engine::GameObject* canvas = MakeCanvas("Canvas");
        AddSceneServices(canvas->transform(), false);
        engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();

        // The comic and the story, shown in turn by the tutorial flow.
        BuildTutorialComicCanvas(canvas->transform());
        BuildTutorialStoryCanvas(canvas->transform());
    });
    engine::RegisterScene("TutorialStage", [] {
        engine::GameObject* canvas = MakeCanvas("Canvas");
        AddSceneServices(canvas->transform(), false);
        auto* tutorial =
            engine::GameObject::Create("TutorialGameManager")->AddComponent<TutorialGameManager>();
        engine::GameObject* tutorialCanvas =
            engine::GameObject::Create<engine::RectTransform>("Tutorial Canvas", canvas->transform());
        tutorialCanvas->SetActive(false);
        tutorial->tutorialCanvas = tutorialCanvas;
    });
}

}  // namespace content::scenes
