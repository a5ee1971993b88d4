/*
 * Registers builder lambdas for the tutorial, castle, square and PvP scenes under their names.
 * Each builder makes its canvas first, because the scene services and any panels need its
 * transform as their parent, then creates its managers and fills in their references. The builders
 * capture nothing and share no state, so each run works only on the objects it creates.
 */
#include "content/scenes/scene_parts.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/castle/castle_manager.h"
#include "game/castle/castle_ui_panel_manager.h"
#include "game/foundation/scenes/scene_ready_reporter.h"
#include "game/story/tutorial_game_manager.h"
#include "game/story/tutorial_manager.h"

namespace content::scenes {

void RegisterTutorialScenes() {
    engine::RegisterScene("Tutorial", [] {
        engine::GameObject* canvas = MakeCanvas("Canvas");
        AddSceneServices(canvas->transform(), false);
        engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    });
    engine::RegisterScene("TutorialStage", [] {
        engine::GameObject* canvas = MakeCanvas("Canvas");
        AddSceneServices(canvas->transform(), false);
        // The manager is added before its canvas exists, so nothing it does while being added can
        // rely on tutorialCanvas.
        auto* tutorial =
            engine::GameObject::Create("TutorialGameManager")->AddComponent<TutorialGameManager>();
        engine::GameObject* tutorialCanvas =
            engine::GameObject::Create<engine::RectTransform>("Tutorial Canvas", canvas->transform());
        // Hidden before it is handed over, so the manager receives an inactive canvas.
        tutorialCanvas->SetActive(false);
        tutorial->tutorialCanvas = tutorialCanvas;
    });
}

void RegisterCastleScene() {
    engine::RegisterScene("TarnhallCastle", [] {
        engine::GameObject* canvas = MakeCanvas("Canvas");
        engine::Transform* ui = canvas->transform();
        AddSceneServices(ui, true);
        // The castle manager and its three helpers are created without a parent, outside the
        // canvas; only the popups they refer to go under it.
        auto* castle = engine::GameObject::Create("CastleManager")->AddComponent<CastleManager>();
        castle->castleHeroSpecialManager =
            engine::GameObject::Create("Castle Hero Special")->AddComponent<CastleHeroSpecialManager>();
        castle->castleMiniMap = engine::GameObject::Create("Castle Mini Map")->AddComponent<CastleMiniMap>();
        // The last argument of MakePopup runs from 1 here to 7 at the sub story replay, across
        // four owners, with no value used twice in the scene.
        castle->castleMiniMap->mapPanel = MakePopup("Mini Map Panel", ui, 1);
        castle->heroClickMark =
            engine::GameObject::Create("Hero Click Mark")->AddComponent<CastleHeroClickMark>();
        castle->heroClickMark->markPanel = MakePopup("Hero Click Panel", ui, 2);

        auto* panels =
            engine::GameObject::Create("CastleUIPanelManager", ui)->AddComponent<CastleUIPanelManager>();
        auto* collection = engine::GameObject::Create("Collection", ui)->AddComponent<CollectionPanel>();
        collection->monsterPanel = MakePopup("Monster Panel", ui, 3);
        collection->equipmentPanel = MakePopup("Equipment Panel", ui, 4);
        collection->collectionPanel = MakePopup("Collection Panel", ui, 5);
        // Handed over only once its three popups are set, so the panel manager never holds a
        // half-filled collection; the replay panel below follows the same order.
        panels->collectionPanel = collection;
        auto* replay = engine::GameObject::Create("Story Replay", ui)->AddComponent<StoryReplayPanel>();
        replay->chapterStoryReplayPanel = MakePopup("Chapter Story Replay Panel", ui, 6);
        replay->subStoryReplayPanel = MakePopup("Sub Story Replay Panel", ui, 7);
        panels->storyReplayPanel = replay;
    });
}

void RegisterSquareAndPvpScenes() {
    // The plaza and PvP managers report their scenes ready once they exist; until then a reporter does.
    for (const char* name : {"Square", "PVP_Stage", "PVP_Stage_Tutorial"}) {
        // One builder serves all three names: it does not capture the loop variable, so the scenes
        // start with identical contents.
        engine::RegisterScene(name, [] {
            engine::GameObject* canvas = MakeCanvas("Canvas");
            AddSceneServices(canvas->transform(), false);
            engine::GameObject::Create("SceneReadyReporter")->AddComponent<SceneReadyReporter>();
        });
    }
}

}  // namespace content::scenes
