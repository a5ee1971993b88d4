#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The tutorial scene's root: its fade sequence leads through the comic and story to the tutorial stage
// or the lobby. It reports the scene ready to the scene flow when it starts.
class TutorialManager : public engine::Behaviour {
public:
    static TutorialManager* instance;

    bool fadeStarted = false;

    // Shows the fade panel and runs the fade sequence.
    void StartFade();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

public:
    // ---- read and written by the comic and the story player ----
    // The phase to switch to at the next fade: 0 comic, 1 story, 2 tutorial stage, else the lobby.
    int32_t tutorialIdx = 0;
    // False while a fade runs.
    bool endFade = true;
};
