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

protected:
    void Awake() override;
    void OnDestroy() override;
};
