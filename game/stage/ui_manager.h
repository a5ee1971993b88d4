#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/behaviour.h"

// The in-stage interface of the running stage scene.
class UIManager : public engine::Behaviour {
public:
    static UIManager* instance;

    // A panel is open over the stage; the pause panel is open.
    bool OnUIPanel = false;
    bool isOnPausePanel = false;
    bool isStoryBossStop = false;
    bool isPlayerLevelUIShown = false;
    // The story panel open now: the chapter story part, the dungeon or the survival side-story step.
    std::optional<int32_t> storyPanelIdx;
    std::optional<int32_t> dungeonStoryIdx;
    std::optional<int32_t> survivalStoryIdx;

    // Shows the in-run level and experience bar.
    void OnPlayerLevelUI();
    // Opens the chapter story panel for part idx (0 run start, 1 boss, 2 chapter clear); parts 0 and 1
    // store "LocalStoryIdx".
    void OnStoryPanel(int32_t idx);
    void OnStoryPanel_Dungeon(int32_t idx);
    void OnStoryPanel_Survival(int32_t idx);
    // Closes the story panel; closing the opening story begins play.
    void CloseStoryPanel();

    // The run's panels and bars as the stage drives them (the interface hub builds on these).
    int32_t skillSelectPanelOpenCount = 0;
    bool lastSkillSelectPanelFromSave = false;
    bool isBossHpBarShown = false;
    int32_t bossHpBarMax = 0;
    int32_t bossHpBarValue = 0;
    bool isJoyStickPanelShown = false;
    int32_t expBarCurrent = 0;
    int32_t expBarRequired = 0;
    void OnSkillSelectPanel(bool isLoad) {
        ++skillSelectPanelOpenCount;
        lastSkillSelectPanelFromSave = isLoad;
    }
    void OnBossHpBar(int32_t maxHp) {
        isBossHpBarShown = true;
        bossHpBarMax = maxHp;
        bossHpBarValue = maxHp;
    }
    void UpdateBossHpBar(int32_t hp) { bossHpBarValue = hp; }
    void OffBossHpBar() { isBossHpBarShown = false; }
    void OffPlayerLevelUI() { isPlayerLevelUIShown = false; }
    void OnJoyStickPanel() { isJoyStickPanelShown = true; }
    // The boss-appear sound, lines and banner (counted here; the interface hub shows them).
    int32_t bossAppearEffectCount = 0;
    void PlayBossAppearEffect() { ++bossAppearEffectCount; }
    void UpdateExpBar(int32_t current, int32_t required) {
        expBarCurrent = current;
        expBarRequired = required;
    }

    // The hero's calls: the two-hand dash button made usable or not, the warning that an ultimate has
    // no target.
    bool isDashButtonInteractable = true;
    int32_t ultimateWarningCount = 0;
    void OnDashButton() { isDashButtonInteractable = true; }
    void OffDashButton() { isDashButtonInteractable = false; }
    void SetUltimateWarningText() { ++ultimateWarningCount; }

protected:
    void Awake() override;
    void OnDestroy() override;
};
