#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class LobbyHeroMarkManager;

// One line of a running hero story.
struct Special_Info {
    int32_t special_isMe = 0;  // 1 the player, 0 the hero, -1 narration, 99 the end of the story
    std::string special_Ment;  // line breaks applied
    int32_t faceType = 0;
};

// A marker beside a hero figure: shown while the hero has a story waiting, unlocked by the hero's level
// or, for a hero wearing a skin, by a skin story not read on this device.
class LobbyHeroMark : public engine::Behaviour {
public:
    engine::Ref<LobbyHeroMarkManager> manager;
    int32_t heroIdx = -1;
    engine::Ref<engine::RectTransform> mark_rect;
    bool isSkinSpecial = false;
    int32_t skinIdx = -1;
    std::vector<Special_Info> specialInfo;

    void Init_Hero_Special();
    void Start_Special();
    void OffHeroMark();
    // The story level the hero's read stories and level open (0, 5, 10, 20 or 30), or -1.
    static int32_t StoryLevel(int32_t heroSpecial, int32_t heroLevel);
    static std::string SkinStoryKey(int32_t skin) { return "heroSkinSpeical" + std::to_string(skin); }
};

// Owns the markers and plays a story on its panel: the hero figure, the speaker's name and the text,
// each line fading in. Reading a hero story to its end is confirmed by the backend, which pays
// 50 rubies per story read before it; a skin story is marked read on the device when it starts.
class LobbyHeroMarkManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<LobbyHeroMark>> heroMarks;
    int32_t markIdx = 0;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> storyText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> inputButton;
    engine::Ref<engine::GameObject> nextButton;
    // The figure's picture (its shade darkens while the player or the narration speaks).
    engine::Ref<engine::Image> heroSpine;
    std::vector<Special_Info> specialInfo;
    int32_t ment_index = 0;
    int32_t hero_index = -1;
    int32_t preIdx = -1;
    bool inputInteractable = true;
    // The figure's placement record (hero key, or skin index for a skin figure) and its animation.
    int32_t placementIdx = -1;
    bool placementIsSkin = false;
    std::string figureAnimation;

    void InitHeroMark(int32_t heroIdx);
    int32_t GetHeroMarkHeroIdx(int32_t i) const;
    void SetHeroMarkPos(int32_t i, float x, float y, float z);
    bool isActive(int32_t i) const;
    void StartSpecialStory(int32_t i);
    void Set_Spine_Position(int32_t heroIdx, const std::vector<Special_Info>& lines);
    void Next_Ment();
    void ClearHeroSpecial_Server();

private:
    LobbyHeroMark* Mark(int32_t i) const;
    LobbyHeroMark* FirstMarkOf(int32_t heroIdx) const;
    engine::Routine TextFade(bool brighten, bool textOnly);
    engine::CoroutineHandle fade_;
};
