#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The tutorial stage's controller. It reports the scene ready to the scene flow when it starts.
class TutorialGameManager : public engine::Behaviour {
public:
    static TutorialGameManager* instance;

    int32_t gameState = 0;
    engine::Ref<engine::GameObject> tutorialCanvas;
    // Lines of the scripted dialogue shown so far.
    int32_t dialogueLine = 0;

    // Advances the scripted tutorial dialogue by one line.
    void TouchInputPanel();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
