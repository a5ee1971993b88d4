#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"

// The mastery page (lobby page 3, second sub-page): twelve masteries of three types, each levelled one
// level at a time for gold and the scrolls of its type, each level adding a fixed percentage to one stat
// slot. The record changes only after the backend's "OK".
class MasteryManager : public engine::Behaviour {
public:
    static constexpr int32_t kMaxShownLevel = 10;

    int32_t selectedIdx = -1;  // the mastery whose popup is open
    std::array<int32_t, 3> canLevelUpCounts{};
    std::string levelS = "Lv. ";

    // ---- widgets (scene-set) ----
    std::vector<engine::Ref<engine::Text>> masteryLvTexts;    // per mastery
    std::vector<engine::Ref<engine::Text>> masteryNameTexts;  // per mastery: its name on its cell
    std::vector<engine::Ref<engine::GameObject>> upImages;    // per mastery
    engine::Ref<engine::GameObject> redHighlightImage;
    engine::Ref<PopupFade> selectMasteryPanel;  // the detail popup
    engine::Ref<engine::Image> masteryBackgroundImage, mastery_grade, arrowImgae, masteryIngredientImage;
    std::vector<std::shared_ptr<engine::Sprite>> gradeSprite;  // one per group of three masteries
    engine::Ref<engine::Text> masteryNameText, masteryLevelText, masteryDetailText, masteryPreValueText,
        masteryValueText, masteryIngredientText, goldText;
    engine::Ref<engine::GameObject> levelUpText, maxLevelText, Eff_Level_Up_Item;
    engine::Ref<engine::Animator> masterySelectAnimator;
    engine::Ref<engine::Text> abilityTitleText, masteryTitleText;

    // Recounts the masteries of a type (1 to 3) that can rise now, sets their marks and the red dot.
    void CanLevelUpMastery(int32_t type);
    // Whether mastery m can take its next level (its cap and the scrolls of its type; gold is not asked).
    bool CanLevelUp(int32_t m) const;
    void SelectMasteryButton(int32_t m);
    void ExitSelectMasteryPanel();
    void TouchLevelUpButton();
    void CanLevelUpMastery_Server();
    void TouchMasteryButton();

protected:
    void Start() override;

private:
    void OnReply(int32_t m, int32_t oldLevel, const std::string& code);
    void DrawValues(int32_t m, bool redWhenShort);
};
