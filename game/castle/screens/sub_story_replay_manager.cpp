/*
 * Shows the side stories as expandable slots and starts the castle prologue of the chosen one.
 * Opening the list sets up each slot again from the player's record, which decides whether it is
 * locked, carries the red mark or shows its reward as taken. A touch on a slot comes back to the
 * manager, which folds the others and rebuilds the layout. Starting a story checks the hero once
 * more, creates a lobby panel under the manager, gives its dialogue player the callbacks and then
 * raises the castle's replay flag.
 */
#include "game/castle/screens/sub_story_replay_manager.h"

#include <string>

#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_side_story.h"
#include "game/castle/castle_ui_panel_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/modes/survival/survival_sub_story_manager.h"
#include "game/story/dungeon/sub_story_manager.h"

namespace {

constexpr int32_t kSkinPortraitAtlas = 13;

// Without a localisation service the key itself comes back, so a notice still has some text to
// show.
std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void HideCastleInterface() {
    if (CastleUIPanelManager* panels = CastleUIPanelManager::instance) panels->OffTwoDimensionPanel();
}

void MarkReplaying() {
    CastleUIPanelManager* panels = CastleUIPanelManager::instance;
    if (panels && panels->storyReplayPanel) panels->storyReplayPanel->IsReplay = true;
}

void Notice(std::string_view key) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(Text(key));
}

// The survival run the castle's prologue leads into starts as the lobby's does, through its start
// request: the stage loads once the backend has registered the run, so that its result is taken.
void StartSurvivalRun() {
    ServerFunctionGameSideStory* server = ServerFunctionGameSideStory::Running();
    if (!server) return;
    // The castle stays as it is until the answer arrives, and the interface is hidden for "OK"
    // alone; after "NEED" or another code the player is still in the castle with a notice. The
    // callback captures nothing, so it does not depend on the lobby panel that asked for the run.
    server->Event_SubStory2_Start([](const std::string& code) {
        if (code == "OK") {
            HideCastleInterface();
            if (ScenesManager* scenes = ScenesManager::instance) {
                scenes->gameObject()->SetActive(true);
                scenes->LoadScene(ScenesManager::kSurvivalStage);
            }
        } else if (code == "NEED") {
            Notice("Lobby_Energy_Lack_Detail");
        } else {
            Notice("Lobby_ServerError_Detail");
        }
    });
}

engine::GameObject* MakeUnder(const char* path, engine::Transform* parent) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    return prefab ? engine::Instantiate(*prefab, parent) : nullptr;
}

}  // namespace

// ---- a slot ----

void SubStoryReplaySlot::InitSlot(int32_t _idx) {
    // Stored first because touches, the replay button and CloseOtherSlots all identify the slot by
    // this index.
    storyIdx = _idx;
    if (replayManager) {
        if (backgroundImage) backgroundImage->sprite = replayManager->GetSprite(_idx);
        if (detailBackgroundImage) detailBackgroundImage->sprite = replayManager->GetDetailSprite(_idx);
    }
    int32_t hero = 0;
    int32_t skin = 0;
    if (SubStoryReplayManager::SideStory(_idx, hero, skin)) {
        const bool ownsSkin = SubStoryReplayManager::OwnsSkin(skin);
        if (rewardIamge) {
            rewardIamge->sprite = AtlasManager::Find(kSkinPortraitAtlas, skin);
            if (ownsSkin) rewardIamge->color = engine::Color(0.7f, 0.7f, 0.7f, 1.0f);
        }
        if (rewardGetObj && ownsSkin) rewardGetObj->SetActive(true);
        canReplay = SubStoryReplayManager::OwnsHero(hero);
        // Red means a reward is still open to the player: story 0 is marked when hero 8 is owned
        // and skin 12 is not, and the mark goes once the skin is owned.
        const bool red = canReplay && !ownsSkin;
        for (const engine::Ref<engine::GameObject>& mark : redObjects)
            if (mark) mark->SetActive(red);
    }
    if (lockObj) lockObj->SetActive(!canReplay);
    if (backgroundImage)
        backgroundImage->color =
            canReplay ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    // Contracting here makes the list open with its slots folded, however they were left before.
    ContractSlot();
}

// A locked slot answers with the notice and returns before any size changes. Otherwise the touch
// toggles the slot, and expanding folds the others so that one detail is open at a time. The
// layout is rebuilt last, when the sizes are final.
void SubStoryReplaySlot::TouchSlot() {
    if (!canReplay) {
        SubStoryReplayManager::StartErrorNotice(storyIdx);
        return;
    }
    if (isExpand) {
        ContractSlot();
    } else {
        ExpandSlot();
        if (replayManager) replayManager->CloseOtherSlots(storyIdx);
    }
    if (replayManager) replayManager->UpdateContentSize();
}

void SubStoryReplaySlot::ExpandSlot() {
    // Checked here as well as in TouchSlot, since this method is public and can be called
    // directly.
    if (!canReplay) return;
    isExpand = true;
    if (slotRect) slotRect->SetSizeDelta(expandSize);
    if (detailPanel) detailPanel->SetActive(true);
}

void SubStoryReplaySlot::ContractSlot() {
    isExpand = false;
    if (slotRect) slotRect->SetSizeDelta(contractSize);
    if (detailPanel) detailPanel->SetActive(false);
}

void SubStoryReplaySlot::TouchReplayButton() {
    if (replayManager) replayManager->StartSubStory(storyIdx);
}

// ---- the list ----

bool SubStoryReplayManager::SideStory(int32_t idx, int32_t& hero, int32_t& skin) {
    // For other indexes hero and skin are left unwritten, so callers set them to 0 beforehand and
    // test the result.
    if (idx == 0) {
        hero = 8;
        skin = 12;
        return true;
    }
    if (idx == 1) {
        hero = 13;
        skin = 22;
        return true;
    }
    return false;
}

bool SubStoryReplayManager::OwnsHero(int32_t hero) {
    const PlayerInfo* player = PlayerInfo::instance;
    // A missing player record or an unknown hero counts as not owned, which keeps the story
    // locked.
    const userHeroInfo* info = player ? player->Hero(hero) : nullptr;
    return info && info->hasHero;
}

bool SubStoryReplayManager::OwnsSkin(int32_t skin) {
    const PlayerInfo* player = PlayerInfo::instance;
    // The sign is tested before the cast, as a negative skin would turn into a huge size_t. Skin
    // 12 needs a list of at least 13 entries; a shorter list means not owned.
    return player && skin >= 0 && static_cast<size_t>(skin) < player->Record().my_skin.size() &&
           player->Record().my_skin[static_cast<size_t>(skin)];
}

void SubStoryReplayManager::StartErrorNotice(int32_t idx) {
    const int32_t hero = idx == 0 ? 8 : 13;
    std::string lastName;
    if (const DataManager* data = DataManager::instance) {
        // If the hero is not in the design data, the name stays empty and the notice still opens.
        const auto found = data->heroInfo.find(hero);
        if (found != data->heroInfo.end()) lastName = found->second.heroLastName;
    }
    if (PopupManager* popups = PopupManager::instance)
        popups->Open_Notice_Panel(engine::Format(Text("SubStory_Start_Error"), lastName));
}

void SubStoryReplayManager::OpenPanel() {
    // A slot's position in the vector becomes its story index, so the order of storySlots matters.
    for (size_t i = 0; i < storySlots.size(); ++i)
        if (storySlots[i]) storySlots[i]->InitSlot(static_cast<int32_t>(i));
    if (myContent) {
        // InitSlot has just contracted the slots, so the content is laid out again before it is
        // moved back to its start position.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(myContent.get());
        myContent->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    if (myPanel) myPanel->Open();
}

void SubStoryReplayManager::ClosePanel() {
    if (myPanel) myPanel->FastClose();
}

void SubStoryReplayManager::ExpandSlot(int32_t _idx) {
    if (_idx < 0 || _idx >= static_cast<int32_t>(storySlots.size())) return;
    // Going through TouchSlot keeps the lock check and the folding of the others. It also toggles:
    // a slot that is already expanded would contract.
    if (storySlots[static_cast<size_t>(_idx)]) storySlots[static_cast<size_t>(_idx)]->TouchSlot();
}

void SubStoryReplayManager::StartSubStory(int32_t _idx) {
    int32_t hero = 0;
    int32_t skin = 0;
    if (!SideStory(_idx, hero, skin)) return;
    // Ownership is read again rather than taken from the slot's canReplay, which dates from the
    // last InitSlot.
    if (!OwnsHero(hero)) {
        StartErrorNotice(_idx);
        return;
    }
    // SideStory has accepted the index, so it is 0 or 1 here and the other branch always means
    // survival.
    engine::GameObject* panel = MakeUnder(_idx == 0 ? kDungeonLobbyPath : kSurvivalLobbyPath, transform());
    if (!panel) return;
    panel->SetActive(true);
    if (_idx == 0) {
        subStoryManager = panel->GetComponentInChildren<SubStoryManager>(true);
        if (subStoryManager) {
            // The callbacks are set before Init, so they are in place for whatever Init starts.
            // The survival player also receives startingRun, because its stage has to wait for the
            // backend.
            subStoryManager->leavingCastle = HideCastleInterface;
            subStoryManager->Init(0, 3);
        }
    } else {
        subStoryManager2 = panel->GetComponentInChildren<SurvivalSubStoryManager>(true);
        if (subStoryManager2) {
            subStoryManager2->leavingCastle = HideCastleInterface;
            subStoryManager2->startingRun = StartSurvivalRun;
            subStoryManager2->Init(3);
        }
    }
    // The early returns above skip this, so a locked story or a prefab that fails to load does not
    // mark a replay as playing.
    MarkReplaying();
}

std::shared_ptr<engine::Sprite> SubStoryReplayManager::GetSprite(int32_t _idx) const {
    // Sprites are looked up by the decimal index as their name, "0" for the first story; without
    // an atlas the result is null.
    return slotBackgroundAtlas ? slotBackgroundAtlas->GetSprite(std::to_string(_idx)) : nullptr;
}

std::shared_ptr<engine::Sprite> SubStoryReplayManager::GetDetailSprite(int32_t _idx) const {
    return slotDetailBackgroundAtlas ? slotDetailBackgroundAtlas->GetSprite(std::to_string(_idx)) : nullptr;
}

void SubStoryReplayManager::CloseOtherSlots(int32_t _slotIdx) {
    // This changes slot sizes without a layout rebuild; TouchSlot follows it with
    // UpdateContentSize.
    for (const engine::Ref<SubStoryReplaySlot>& slot : storySlots)
        if (slot && slot->storyIdx != _slotIdx) slot->ContractSlot();
}

void SubStoryReplayManager::UpdateContentSize() {
    if (myContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(myContent.get());
}
