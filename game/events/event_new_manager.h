#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/events/event_new_panel.h"
#include "game/foundation/popups/popup_fade.h"

// The new-player login board (14 days) and its follow-up board (days 15 to 21): one claim per day
// reached, strictly in order. The backend confirms each claim; the board credits the day's reward.
class Event_New_Manager : public engine::Behaviour {
public:
    static Event_New_Manager* instance;
    static constexpr int32_t kNewDays = 14;
    static constexpr int32_t kFollowDays = 7;
    static constexpr int32_t kCells = 5;

    // The pictures of the reward cells.
    enum class Picture : int32_t {
        Gold,
        Ruby,
        GoldKey,
        RubyKey,
        Hero,
        Sword,
        Bow,
        Magic,
        Armor,
        Ring,
        Bracelet,
        Earring,
        Necklace,
        SkillSword,
        SkillBow,
        SkillMagic
    };
    struct Cell {
        Picture picture;
        const char* count;
    };
    // A board day's reward: the cells shown and what is credited.
    struct DayReward {
        std::vector<Cell> cells;
        int32_t gold = 0;
        int32_t ruby = 0;
        int32_t goldKeys = 0;
        int32_t rubyKeys = 0;
        std::vector<int32_t> scrollKinds;  // each credited `scrollAmount`
        int32_t scrollAmount = 0;
    };
    // The reward of board day 1 to 21; nothing for other days.
    static const DayReward* RewardOf(int32_t day);

    engine::Ref<engine::Image> upperImage;
    std::array<std::shared_ptr<engine::Sprite>, 3> upperSprites;
    engine::Ref<engine::GameObject> icon_event_new;
    engine::Ref<engine::GameObject> icon_attend;
    engine::Ref<engine::GameObject> icon_event_ice;
    engine::Ref<engine::Text> day_text;
    std::array<engine::Ref<Event_New_Panel>, kNewDays> event_slots;
    std::array<engine::Ref<engine::Button>, kNewDays> eventNewButtons;
    std::shared_ptr<engine::Sprite> slot_base;
    std::shared_ptr<engine::Sprite> slot_special;
    engine::Ref<engine::GameObject> redHighlightImage;
    engine::Ref<PopupFade> reward_panel;
    std::array<engine::Ref<engine::GameObject>, kCells> reward_lists;
    std::array<engine::Ref<engine::Image>, kCells> reward_images;
    std::array<engine::Ref<engine::Text>, kCells> reward_counts;
    std::array<engine::Ref<Event_New_Panel>, kFollowDays> attend_slots;
    std::array<engine::Ref<engine::Button>, kFollowDays> attend_Buttons;
    std::shared_ptr<engine::Sprite> attend_slot_base;
    std::shared_ptr<engine::Sprite> attend_slot_special;
    engine::Ref<engine::GameObject> attend_redHighlightImage;
    engine::Ref<PopupFade> attend_reward_panel;
    std::array<engine::Ref<engine::GameObject>, kCells> attend_reward_lists;
    std::array<engine::Ref<engine::Image>, kCells> attend_reward_images;
    std::array<engine::Ref<engine::Text>, kCells> attend_reward_counts;
    // The reward pictures, one for each `Picture` in its order.
    std::shared_ptr<engine::Sprite> image_gold, image_ruby, image_goldkey, image_rubykey, image_hero,
        image_sword, image_bow, image_magic, image_armor, image_ring, image_bracelet, image_earring,
        image_necklace, image_skill_sword, image_skill_bow, image_skill_magic;
    // The field of a picture.
    std::shared_ptr<engine::Sprite>& PictureSprite(Picture picture);

    // Days whose reward this board has credited: a day is credited once, whatever answers arrive.
    std::set<int32_t> creditedDays;

    // Decides the board shown and the claimable row from the record (the lobby's start).
    void InitBoard();
    void Show_Reward(int32_t day);
    void Show_Reward_Attend(int32_t day);
    // Opens the reward panel of `day` (the follow-up board's when `followUp`) showing that day's reward,
    // as its claim shows it; it credits nothing.
    void ShowDayReward(int32_t day, bool followUp);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const DayReward* FillReward(int32_t day, std::array<engine::Ref<engine::GameObject>, kCells>& lists,
                                std::array<engine::Ref<engine::Image>, kCells>& pictures,
                                std::array<engine::Ref<engine::Text>, kCells>& counts);
    void ShowAndCredit(int32_t day, std::array<engine::Ref<engine::GameObject>, kCells>& lists,
                       std::array<engine::Ref<engine::Image>, kCells>& pictures,
                       std::array<engine::Ref<engine::Text>, kCells>& counts);
};
