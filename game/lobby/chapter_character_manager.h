#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Chapter_Select_Manager;
class Chapter_Character_Manager;

// One hero of the chapter panel's hero picker.
class Chapter_Character_Slot : public engine::Behaviour {
public:
    engine::Ref<engine::Image> hero_image;
    int32_t hero_index = 0;
    bool is_have = false;
    engine::Ref<Chapter_Character_Manager> character_manager;

    // Touching an owned hero makes it the one who plays; other heroes do nothing.
    void Touch();
};

// The chapter panel's hero picker: every hero of the player's record, owned ones first, then by design
// grade (highest first), then by hero index; touching an owned hero makes it the current hero.
class Chapter_Character_Manager : public engine::Behaviour {
public:
    engine::Ref<Chapter_Select_Manager> chapter_select_manager;
    engine::Ref<engine::Text> hero_first_name;
    engine::Ref<engine::Text> hero_last_name;
    engine::Ref<engine::Image> hero_image;
    engine::Ref<engine::Transform> content;
    std::vector<engine::Ref<Chapter_Character_Slot>> hero_slots;
    int32_t selectedHero = -1;

    void Init_Panel();
    void Init_Slots();
    void Set_Selected_Hero(int32_t hero);
    void Close_Panel();

    // The picker's order of (hero index, owned, design grade) entries.
    struct Entry {
        int32_t heroIdx = 0;
        bool owned = false;
        int32_t grade = 0;
    };
    static std::vector<Entry> Order(std::vector<Entry> heroes);
};
