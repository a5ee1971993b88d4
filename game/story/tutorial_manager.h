#pragma once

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
};
