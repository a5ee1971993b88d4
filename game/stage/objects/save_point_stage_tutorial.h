#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class JoyStick;

// The save point's scripted explanation inside a stage: a flash, an exclamation mark over the hero, the
// background dims and the priest speaks three lines, one per tap; a tap after the third closes it.
class SavePointStageTutorial : public engine::Behaviour {
public:
    engine::Ref<JoyStick> joyStick;
    engine::Ref<engine::GameObject> storyInputPanel;
    engine::Ref<engine::Image> storyBackgroundImage;
    engine::Ref<engine::Image> bangImage;
    engine::Ref<engine::Text> storyText;
    engine::Ref<engine::Text> nameText;
    int32_t currentIdx = -1;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::Button> inputButton;
    engine::Ref<engine::GameObject> npcPrist;

    void StartTutorial();
    // The input panel's tap.
    void TouchInputPanel();

    // A line of the localisation table with its written escapes turned into text: backslash-n into a line
    // break, backslash-quote into a quote.
    static std::string Unescape(const std::string& raw);

private:
    engine::Routine Opening();
    engine::Routine FadeInText();
    static void SetAlpha(engine::Graphic* graphic, float a);
};
