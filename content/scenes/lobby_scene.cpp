#include "content/scenes/inventory_panel.h"
#include "content/scenes/options_panel.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "game/events/event_special_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/items/fusion_control.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby/tap_manager.h"
#include "game/lobby/upper_ui_manager.h"
#include "game/shop/shop_manager.h"

namespace content::scenes {

namespace {
template <typename T>
T* Screen(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create<engine::RectTransform>(name, parent)->AddComponent<T>();
}
}  // namespace

void RegisterLobbyScene() {
    engine::RegisterScene("Lobby", [] {
        engine::GameObject* canvas = MakeCanvas("Canvas");
        engine::Transform* ui = canvas->transform();
        PopupManager* popups = AddSceneServices(ui, true);

        auto* lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
        lobby->characterSelectManager = Screen<CharacterSelectManager>("Character Select", ui);
        lobby->characterSelectManager->heroPanel = MakePopup("Hero Panel", ui, 1);
        lobby->characterSelectManager->chromaPanel = MakePopup("Chroma Panel", ui, 10);
        lobby->inven = BuildInventoryPanel(ui);
        lobby->inven->fusionWindow = MakePopup("Fusion Window", ui, 3);
        lobby->inven->fusion = Screen<FusionControl>("Fusion", ui);
        lobby->lobbyTutorialManager = Screen<LobbyTutorialManager>("Lobby Tutorial", ui);
        lobby->lobbyClickTutorialManager = Screen<LobbyClickTutorialManager>("Lobby Click Tutorial", ui);
        lobby->chapterSelectManager = Screen<Chapter_Select_Manager>("Chapter Select", ui);
        lobby->chapterSelectManager->chapterPanel = MakePopup("Chapter Panel", ui, 99);
        popups->chapterSelectPanel = lobby->chapterSelectManager->chapterPanel;
        lobby->buyBoxResultPanel = Screen<BuyBoxResultPanel>("Buy Box Result", ui);
        lobby->buyBoxResultPanel->resultPanel = MakePopup("Box Result Panel", ui, 5);
        lobby->masteryManager = Screen<MasteryManager>("Mastery", ui);
        lobby->masteryManager->selectMasteryPanel = MakePopup("Select Mastery Panel", ui, 7);
        lobby->notice_reward_manager = Screen<Notice_Reward_Manager>("Notice Reward", ui);
        lobby->notice_reward_manager->rewardPanel = MakePopup("Reward Panel", ui, 11);

        popups->characterSelectPanel = lobby->characterSelectManager->heroPanel;
        popups->energyBuyPanel = MakePopup("Energy Buy Panel", ui);
        popups->goldLackPanel = MakePopup("Gold Lack Panel", ui);
        popups->rubyLackPanel = MakePopup("Ruby Lack Panel", ui);
        popups->diamondLackPanel = MakePopup("Diamond Lack Panel", ui);
        popups->reviewPanel = MakePopup("Review Panel", ui);
        popups->shop = Screen<ShopManager>("Shop", ui);
        popups->shopScrollbar = Screen<engine::Scrollbar>("Shop Scrollbar", ui);

        Screen<UpperUIManager>("Upper UI", ui);
        Screen<TapManager>("Tap Bar", ui);
        Screen<Event_Special_Manager>("Event Special", ui);
        BuildOptionsPanel(ui, ScenesManager::kLobby);
    });
}

}  // namespace content::scenes
