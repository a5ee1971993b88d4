#include "content/scenes/scene_parts.h"
#include "engine/core/scene_manager.h"
#include "game/castle/castle_manager.h"
#include "game/castle/castle_ui_panel_manager.h"

namespace content::scenes {

void RegisterCastleScene() {
    engine::RegisterScene("TarnhallCastle", [] {
        engine::GameObject* canvas = MakeCanvas("Canvas");
        engine::Transform* ui = canvas->transform();
        AddSceneServices(ui, true);
        auto* castle = engine::GameObject::Create("CastleManager")->AddComponent<CastleManager>();
        castle->castleHeroSpecialManager =
            engine::GameObject::Create("Castle Hero Special")->AddComponent<CastleHeroSpecialManager>();
        castle->castleMiniMap = engine::GameObject::Create("Castle Mini Map")->AddComponent<CastleMiniMap>();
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
        panels->collectionPanel = collection;
        auto* replay = engine::GameObject::Create("Story Replay", ui)->AddComponent<StoryReplayPanel>();
        replay->chapterStoryReplayPanel = MakePopup("Chapter Story Replay Panel", ui, 6);
        replay->subStoryReplayPanel = MakePopup("Sub Story Replay Panel", ui, 7);
        panels->storyReplayPanel = replay;
    });
}

}  // namespace content::scenes
