#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/items/character_select_manager.h"
#include "game/items/inventory.h"
#include "game/items/mastery_manager.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/lobby_click_tutorial_manager.h"
#include "game/lobby/lobby_tutorial_manager.h"
#include "game/shop/buy_box_result_panel.h"
#include "game/shop/notice_reward_manager.h"
#include "game/story/story_manager.h"

class ShopManager;
class TaxManager;
class Event_Manager;

// The lobby scene's root component, through which other parts reach the lobby's screens. It reports
// the scene ready to the scene flow when it starts.
class LobbyManager : public engine::Behaviour {
public:
    static LobbyManager* instance;

    // The resource of the lobby story panel, created on first use.
    static constexpr const char* kStoryPanelPath = "Lobby/Story Background Panel";

    engine::Ref<CharacterSelectManager> characterSelectManager;
    engine::Ref<Inventory> inven;
    engine::Ref<StoryManager> lobbyStoryManager;
    engine::Ref<LobbyTutorialManager> lobbyTutorialManager;
    engine::Ref<Chapter_Select_Manager> chapterSelectManager;
    engine::Ref<LobbyClickTutorialManager> lobbyClickTutorialManager;
    engine::Ref<BuyBoxResultPanel> buyBoxResultPanel;
    engine::Ref<MasteryManager> masteryManager;
    engine::Ref<Notice_Reward_Manager> notice_reward_manager;
    engine::Ref<ShopManager> shopManager;
    engine::Ref<TaxManager> tax_manager;
    engine::Ref<Event_Manager> eventManager;
    engine::Ref<engine::GameObject> storyPanel;

    // Creates the lobby story panel from its resource on first use and shows it; true when it is shown,
    // false when it could not be created. The panel's story player becomes `lobbyStoryManager`.
    bool OpenLobbyStoryPanel();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The popup close routes of the lobby's screens (PopupFade::closeIdx).
    void CloseRoute(int32_t closeIdx);
};
