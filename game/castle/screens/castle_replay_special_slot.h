#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One story of a hero's special-story list: a step (0 to 4) or a skin story (5 and up), locked, open
// now or seen.
class CastleReplaySpecialSlot : public engine::Behaviour {
public:
    static constexpr int32_t kLocked = 0;
    static constexpr int32_t kOpenNow = 1;
    static constexpr int32_t kSeen = 2;

    int32_t specialIdx = -1;
    int32_t stateIdx = kLocked;
    int32_t markIdx = -1;
    int32_t skinIdx = -1;
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> conditionText;
    engine::Ref<engine::Image> conditionImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::GameObject> redHighlight;

    void InitSlot(int32_t _idx, int32_t _stateIdx, int32_t _skinIdx);
    // Opens the story; a locked one says instead what is missing (the hero's level, the earlier stories,
    // the talk in the castle, the skin).
    void TouchSlot();
    std::string LockedReason() const;
    void SetMarkIdx(int32_t _markIdx) { markIdx = _markIdx; }
};
