#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "game/foundation/popups/popup_fade.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class SpriteAtlas;
}  // namespace engine

class SubStoryManager;
class SubStoryReplayManager;
class SurvivalSubStoryManager;

// One side story of the list: 0 the dungeon (hero 8, reward skin 12), 1 survival (hero 13, skin 22).
class SubStoryReplaySlot : public engine::Behaviour {
public:
    engine::Ref<SubStoryReplayManager> replayManager;
    engine::Ref<engine::RectTransform> slotRect;
    int32_t storyIdx = 0;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::GameObject> detailPanel;
    engine::Ref<engine::Image> detailBackgroundImage;
    engine::Vector2 contractSize{700.0f, 280.0f};
    engine::Vector2 expandSize{700.0f, 820.0f};
    bool isExpand = false;
    engine::Ref<engine::Image> rewardIamge;
    engine::Ref<engine::GameObject> rewardGetObj;
    bool canReplay = false;
    engine::Ref<engine::GameObject> lockObj;
    std::array<engine::Ref<engine::GameObject>, 2> redObjects;

    void InitSlot(int32_t _idx);
    void TouchSlot();
    void ExpandSlot();
    void ContractSlot();
    void TouchReplayButton();
};

// The side-story list of the story replay screen. Replaying a side story plays its castle prologue
// through the side story's own dialogue player, which then takes the player into the side story's stage.
class SubStoryReplayManager : public engine::Behaviour {
public:
    static constexpr const char* kDungeonLobbyPath = "Dungeon/Sub Story Panel_Lobby";
    static constexpr const char* kSurvivalLobbyPath = "Survival/Sub Story Panel_Lobby";

    engine::Ref<PopupFade> myPanel;
    engine::Ref<engine::RectTransform> myContent;
    std::shared_ptr<engine::SpriteAtlas> slotBackgroundAtlas;
    std::shared_ptr<engine::SpriteAtlas> slotDetailBackgroundAtlas;
    std::vector<engine::Ref<SubStoryReplaySlot>> storySlots;
    engine::Ref<SubStoryManager> subStoryManager;
    engine::Ref<SurvivalSubStoryManager> subStoryManager2;

    void OpenPanel();
    void ClosePanel();
    // Acts as a touch on side story _idx's slot.
    void ExpandSlot(int32_t _idx);
    void StartSubStory(int32_t _idx);
    std::shared_ptr<engine::Sprite> GetSprite(int32_t _idx) const;
    std::shared_ptr<engine::Sprite> GetDetailSprite(int32_t _idx) const;
    void CloseOtherSlots(int32_t _slotIdx);
    void UpdateContentSize();

    // The hero and reward skin of a side story; false for other indexes.
    static bool SideStory(int32_t idx, int32_t& hero, int32_t& skin);
    static bool OwnsHero(int32_t hero);
    static bool OwnsSkin(int32_t skin);
    // The "SubStory_Start_Error" notice naming side story idx's hero.
    static void StartErrorNotice(int32_t idx);
};
