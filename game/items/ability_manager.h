#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend_api/records/growth_reply.h"
#include "game/foundation/popups/popup_fade.h"

// The talent page (lobby page 3, first sub-page): nine talents raised one total level at a time for gold.
// The backend picks which talent rises; while the request runs the icons flash at random, then the chosen
// talent blinks and the result popup shows its old and new level and value. The record changes only after
// the backend's "OK".
class AbilityManager : public engine::Behaviour {
public:
    static AbilityManager* instance;
    static constexpr int32_t kMaxTotal = 150;

    // ---- state ----
    int32_t levelCount = 0;           // sum of the nine talent levels
    int32_t selectedAbilityIdx = -1;  // the talent the pending confirmed level-up raised
    bool isResponsedServer = false;   // the running request's reply has arrived
    std::string levelS = "Lv. ";
    // Every talent index lit by the flash sequence of the last level-up, in order.
    std::vector<int32_t> flashHistory;

    // ---- widgets (scene-set), per talent index ----
    std::vector<engine::Ref<engine::RectTransform>> abilityRect;
    std::vector<engine::Ref<engine::Text>> abilityLevelText, abilityNameText;
    std::vector<engine::Ref<engine::Image>> abilityImage;
    std::vector<engine::Ref<engine::GameObject>> abilityEffetGO;
    engine::Ref<engine::Text> goldText, ability_Level_Text;
    engine::Ref<engine::Button> levelUpButton;
    engine::Ref<engine::GameObject> blockPanel, redHighlightImage, upImage;
    // The result popup.
    engine::Ref<PopupFade> popupFade;
    engine::Ref<engine::Animator> abilityResultAnimator;
    engine::Ref<engine::Text> abilityResultNameText, abilityResultPreLevelText, abilityResultLevelText,
        abilityResultValueTitleText, abilityResultPreValueText, abilityResultValueText;
    engine::Ref<engine::Image> abilityResultImage;
    // The explain bubble.
    engine::Ref<engine::Text> abilityExplain_Title, abilityExplainText;
    engine::Ref<engine::Animator> abilityExplainAnimator;
    engine::Ref<engine::RectTransform> abilityExplainRect;
    std::vector<engine::Color> explainTextColors;
    // The two sub-page titles.
    engine::Ref<engine::Text> abilityTitleText, masteryTitleText;

    // ---- operations ----
    void InitLevelCount();
    void InitAbilitySlot();
    void Set_Ability_Level_Text();
    void UpdateAbilityRedHighlight();
    void Set_Ability_Info();
    void pushLevelUpButton();
    void pushLevelUpButton_Multi();
    void CanLevelUpAbility_Server();
    void SetResult();
    // Opens the result of talent `k` risen to level `L`: its name and picture, the level and the value
    // before and after. It shows only; the level was raised before.
    void ShowResult(int32_t k, int32_t L);
    void ShowAbilityExplain(int32_t i);
    // Hides the explain bubble (it also hides by itself kExplainSeconds after it opened).
    void HideAbilityExplain();
    static constexpr float kExplainSeconds = 3.0f;
    void TouchAbilityButton();

    // The cap of the total talent level for an account level: 3 x level, at most 150.
    static int32_t Cap(int32_t userLevel);
    // Whether the talent total can take one more level now (cap and gold).
    bool CanLevelUp() const;
    // The gold price of the next level at the current total; absent past the table.
    int32_t Price() const;

    // Title colours of the selected and the other sub-page.
    static constexpr engine::Color kTitleOn{255.0f / 255.0f, 223.0f / 255.0f, 171.0f / 255.0f, 1.0f};
    static constexpr engine::Color kTitleOff{255.0f / 255.0f, 223.0f / 255.0f, 171.0f / 255.0f,
                                             109.0f / 255.0f};

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FlashSequence();
    engine::Routine BlinkSequence();
    engine::Routine ExplainSequence();
    void OnReply(const GrowthReply& reply);
    void Unlock(bool releasePopups);
    int32_t TalentCount() const;
    void Flash(int32_t& previous);

    engine::CoroutineHandle flashRoutine_;
    engine::CoroutineHandle blinkRoutine_;
    engine::CoroutineHandle explainRoutine_;
};
