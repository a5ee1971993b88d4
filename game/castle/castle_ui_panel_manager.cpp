/*
 * Opens the castle's screens and lets other parts of the game reach them without knowing this
 * class. Awake claims the single instance and registers callbacks in shared hooks; OnDestroy
 * clears them under the same owner. The button methods make a screen on first use, activate its
 * parent and open it, and CloseRoute passes a numbered close request to the screen concerned. The
 * story replay also depends on a server switch, which is tested both when the button is set up and
 * when it is used.
 */
#include "game/castle/castle_ui_panel_manager.h"

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/stage/objects/final_stage_manager.h"

CastleUIPanelManager* CastleUIPanelManager::instance = nullptr;

namespace {

// Server switch 6 of the second list removes the story replay entry.
constexpr size_t kNoStoryReplaySwitch = 6;

bool StoryReplayRemoved() {
    const ServerFunctionAccount* service = ServerFunctionAccount::instance;
    // The list must have at least seven entries before index 6 may be read; with no service or a
    // shorter list the entry stays available.
    return service && service->serverFlags_2.size() > kNoStoryReplaySwitch &&
           service->serverFlags_2[kNoStoryReplaySwitch];
}

// Instantiates the template under the given parent, or without one when it is null, and returns
// the T found in it. A template that does not load gives null, so callers test the result before
// using it.
template <typename T>
T* MakeScreen(const char* path, engine::GameObject* parent) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::Instantiate(*prefab, parent ? parent->transform() : nullptr);
    return made ? made->GetComponentInChildren<T>(true) : nullptr;
}

bool OwnsHeroWithoutSkin(const PlayerInfo& player, int32_t hero, int32_t skin) {
    const userHeroInfo* info = player.Hero(hero);
    // A skin index outside the owned-skin list counts as not owned, so an account with a short
    // list still gets the badge for an owned hero.
    const bool ownsSkin = skin >= 0 && static_cast<size_t>(skin) < player.Record().my_skin.size() &&
                          player.Record().my_skin[static_cast<size_t>(skin)];
    return info && info->hasHero && !ownsSkin;
}

}  // namespace

void CastleUIPanelManager::Awake() {
    // An object that fails to claim the instance stops here, before it can register hooks over
    // those of the one in use.
    if (!engine::ClaimInstance(instance, this)) return;
    // The hook callbacks capture this, so each one set here needs its matching Clear in OnDestroy;
    // otherwise it could be called on a destroyed manager.
    SceneFlowHooks::castleSubStory.Set(this, [this](int32_t idx) { MoveToSubStory(idx); });
    PopupHooks::castleStoryReplayRuns.Set(this,
                                          [this] { return storyReplayPanel && storyReplayPanel->IsReplay; });
    PopupHooks::castlePanelCloseRoute.Set(this, [this](int32_t closeIdx) { CloseRoute(closeIdx); });
    // A boss-cleared cut-scene replayed in the castle hands its pause to the replay screen, once made.
    FinalStageManager::ReStartReplayBossClearStory.Set(this, [this] {
        if (storyReplayPanel) storyReplayPanel->ReStartBossClearStory();
    });
    // Hiding the button does not close the other way in, through MoveToSubStory, which is why
    // TouchStoryButton tests the switch again.
    if (StoryReplayRemoved() && storyReplayButton) storyReplayButton->SetActive(false);
    CanOnRedSubStoryButton();
}

void CastleUIPanelManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    SceneFlowHooks::castleSubStory.Clear(this);
    PopupHooks::castleStoryReplayRuns.Clear(this);
    PopupHooks::castlePanelCloseRoute.Clear(this);
    FinalStageManager::ReStartReplayBossClearStory.Clear(this);
}

void CastleUIPanelManager::CloseRoute(int32_t closeIdx) {
    // Routes 3 to 5 belong to the collection and 6 and 7 to the story replay. A route whose screen
    // has not been made yet does nothing, and so does an unknown number.
    switch (closeIdx) {
        case 3:
            if (collectionPanel) collectionPanel->CloseMonsterPanel();
            break;
        case 4:
            if (collectionPanel) collectionPanel->CloseEquipmentPanel();
            break;
        case 5:
            if (collectionPanel) collectionPanel->CloseCollectionPanel();
            break;
        case 6:
            if (storyReplayPanel) storyReplayPanel->CloseChapterStoryReplayPanel();
            break;
        case 7:
            if (storyReplayPanel) storyReplayPanel->CloseSubStoryReplayPanel();
            break;
        default:
            break;
    }
}

bool CastleUIPanelManager::CanOnRedSubStoryButton() {
    const PlayerInfo* player = PlayerInfo::instance;
    const bool red = player && (OwnsHeroWithoutSkin(*player, 8, 12) || OwnsHeroWithoutSkin(*player, 13, 22));
    // With no player record the badge is switched off, not left in its former state.
    if (storyReplayRed) storyReplayRed->SetActive(red);
    return red;
}

void CastleUIPanelManager::TouchWebtoonButton() {
    if (!webtoonPanel)
        webtoonPanel = MakeScreen<CastleWebtoonPanel>(kWebtoonPanelPath, webtoonPanelParent.get());
    if (webtoonPanelParent) webtoonPanelParent->SetActive(true);
    if (webtoonPanel) webtoonPanel->OpenPanel();
}

void CastleUIPanelManager::TouchCollcectionButton() {
    if (!collectionPanel)
        collectionPanel = MakeScreen<CollectionPanel>(kCollectionPanelPath, collectionPanelParent.get());
    // The 3D layer replaces the 2D overlay before the collection opens;
    // CollectionPanel::CloseCollectionPanel swaps them back through OffThreeDimensionPanle.
    OnThreeDimensionPanle();
    if (collectionPanelParent) collectionPanelParent->SetActive(true);
    if (collectionPanel && collectionPanel->myPanel) collectionPanel->myPanel->Open();
}

void CastleUIPanelManager::TouchStoryButton() {
    if (StoryReplayRemoved()) return;
    if (!storyReplayPanel)
        storyReplayPanel = MakeScreen<StoryReplayPanel>(kStoryReplayPanelPath, storyReplayPanelParent.get());
    if (storyReplayPanelParent) storyReplayPanelParent->SetActive(true);
    if (storyReplayPanel) storyReplayPanel->OpenPanel();
}

void CastleUIPanelManager::OnThreeDimensionPanle() {
    if (threeDimensionPanelParent) threeDimensionPanelParent->SetActive(true);
    if (twoDimensionPanelParnet) twoDimensionPanelParnet->SetActive(false);
}

void CastleUIPanelManager::OffThreeDimensionPanle() {
    if (threeDimensionPanelParent) threeDimensionPanelParent->SetActive(false);
    if (twoDimensionPanelParnet) twoDimensionPanelParnet->SetActive(true);
}

// This pair touches the overlay alone, unlike the 3D pair above, which swaps both layers.
void CastleUIPanelManager::OnTwoDimensionPanel() {
    if (twoDimensionPanelParnet) twoDimensionPanelParnet->SetActive(true);
}

void CastleUIPanelManager::OffTwoDimensionPanel() {
    if (twoDimensionPanelParnet) twoDimensionPanelParnet->SetActive(false);
}

void CastleUIPanelManager::MoveToSubStory(int32_t _idx) {
    // The button's path runs first because it makes the screen if needed. When the server switch
    // removes the entry, it returns early, and with no screen set the side story is not touched.
    TouchStoryButton();
    if (storyReplayPanel) storyReplayPanel->TouchSubStoryLobby(_idx);
}
