#include "game/lobby/lobby_manager.h"

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/backend_api/ads_reward_grant.h"
#include "game/events/event_manager.h"
#include "game/events/tax_manager.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby/lobby_arrival.h"
#include "game/shop/shop_manager.h"

LobbyManager* LobbyManager::instance = nullptr;

void LobbyManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    AdsRewardHooks::openRewardPanel.Set(this, [this](int32_t type, int32_t index, int32_t amount) {
        if (notice_reward_manager) notice_reward_manager->Open_Reward_Panel(type, index, amount);
    });
    AdsRewardHooks::taxCollected.Set(this, [this] {
        if (tax_manager) tax_manager->End_Success();
    });
    AdsRewardHooks::shopAdsEnds.Set(this, [this](int32_t type) {
        if (shopManager) shopManager->Ads_Ends(type);
    });
    AdsRewardHooks::drawAdsAnswer.Set(this, [this](const std::string& code) {
        if (eventManager) eventManager->ReturnDrawAdsCallback(code);
    });
    AdsRewardHooks::bingoAdsAnswer.Set(this, [this](const std::string& code) {
        if (eventManager) eventManager->ReturnBingoAdsCallback(code);
    });
    SceneFlowHooks::lobbyArrival.Set(this, [] {
        if (ScenesManager::instance) LobbyArrival::Run(*ScenesManager::instance);
    });
    PopupHooks::lobbyClickTutorialRuns.Set(
        this, [this] { return lobbyClickTutorialManager && lobbyClickTutorialManager->isClickTutorial; });
    PopupHooks::lobbyCloseRoute.Set(this, [this](int32_t closeIdx) { CloseRoute(closeIdx); });
    RecordScreenHooks::setEquipmentPanelTexts.Set(this, [this](int32_t isChangeHero) {
        if (inven) inven->SetEquipmentPanelTexts(isChangeHero);
    });
    RecordScreenHooks::heroPageStats.Set(this, [this](int32_t hero) -> std::optional<HeroPageStats> {
        if (!characterSelectManager) return std::nullopt;
        return HeroPageStats{characterSelectManager->Calc_Hero_Atk(hero),
                             characterSelectManager->Calc_Hero_Hp(hero)};
    });
}

void LobbyManager::Start() {
    if (OptionManager::instance) OptionManager::instance->Init_Option_Panel();
    if (instance == this && ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void LobbyManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    AdsRewardHooks::openRewardPanel.Clear(this);
    AdsRewardHooks::taxCollected.Clear(this);
    AdsRewardHooks::shopAdsEnds.Clear(this);
    AdsRewardHooks::drawAdsAnswer.Clear(this);
    AdsRewardHooks::bingoAdsAnswer.Clear(this);
    SceneFlowHooks::lobbyArrival.Clear(this);
    PopupHooks::lobbyClickTutorialRuns.Clear(this);
    PopupHooks::lobbyCloseRoute.Clear(this);
    RecordScreenHooks::setEquipmentPanelTexts.Clear(this);
    RecordScreenHooks::heroPageStats.Clear(this);
}

void LobbyManager::CloseRoute(int32_t closeIdx) {
    switch (closeIdx) {
        case 1:
            if (characterSelectManager) characterSelectManager->TouchExitButton();
            break;
        case 2:
            if (inven) inven->ExitItemInfo();
            break;
        case 3:
            if (inven) inven->ExitFusionWindow();
            break;
        case 4:
            if (inven) {
                if (inven->fusion) inven->fusion->Anim_Fusion_Init();
                inven->OnSelectedFusionItemButtons();
            }
            break;
        case 5:
            if (buyBoxResultPanel) buyBoxResultPanel->CloseResultPanel();
            break;
        case 7:
            if (masteryManager) masteryManager->ExitSelectMasteryPanel();
            break;
        case 10:
            if (characterSelectManager) characterSelectManager->Close_Chroma_Panel();
            break;
        case 11:
            if (notice_reward_manager) notice_reward_manager->CloseRewardPanel();
            break;
        case 99:
            if (chapterSelectManager) chapterSelectManager->Close_Chapter_Panel();
            break;
        default:
            break;
    }
}

bool LobbyManager::OpenLobbyStoryPanel() {
    if (!storyPanel) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(kStoryPanelPath);
        if (!prefab) return false;
        engine::GameObject* panel = engine::Instantiate(*prefab, transform());
        if (!panel) return false;
        storyPanel = panel;
        if (auto* story = panel->GetComponentInChildren<StoryManager>(true)) lobbyStoryManager = story;
    }
    storyPanel->SetActive(true);
    return true;
}
