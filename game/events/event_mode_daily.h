#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class Event_Daily_Manager;

// A level list of one adventure category: 15 levels, those beyond the next level to clear under a cover.
class Event_Mode_Daily : public engine::Behaviour {
public:
    static constexpr int32_t kLevels = 15;

    engine::Ref<Event_Daily_Manager> event_daily_manager;
    std::array<engine::Ref<engine::Text>, kLevels> level_texts;
    std::array<engine::Ref<engine::GameObject>, kLevels> block_panels;
    engine::Ref<engine::RectTransform> content;

    // c = 0 to 2.
    void Set_Block_Panel(int32_t c);
    // Kept for the list's level buttons; starts nothing.
    void Start_Event_Mode(int32_t level) {}
};
