#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// The tutorial scene's controller. Its black fade strings the scene's phases together: the comic, the
// story told in the lobby-like room, then the tutorial stage (or the lobby). The comic and story players
// move `tutorialIdx` on and call StartFade when they end; the switch happens at full black.
class TutorialManager : public engine::Behaviour {
public:
    static TutorialManager* instance;

    // The stored progress marker of the first-play tutorial: 0 at sign-up, 1 after the comic, 2 after the
    // story, 3 at the last line of the tutorial stage. This scene deletes it when it starts.
    static constexpr const char* kProgressKey = "TutorialIdx";
    // The phases `tutorialIdx` switches to at full black; any other value goes to the lobby.
    static constexpr int32_t kComic = 0;
    static constexpr int32_t kStory = 1;
    static constexpr int32_t kStage = 2;

    engine::Ref<engine::GameObject> webtoonCanvas;
    engine::Ref<engine::GameObject> storyCanvas;
    int32_t tutorialIdx = kComic;
    engine::Ref<engine::GameObject> fadePanel;
    // The black image of the fade panel; only its alpha changes.
    engine::Ref<engine::Image> fadeImage;
    // False while a fade runs, true once it has finished.
    bool endFade = false;
    engine::Ref<engine::GameObject> tutorialCam;
    engine::Ref<engine::GameObject> lobbyRoom;

    // Shows the fade panel and runs the fade: about a second to black, the switch by `tutorialIdx`,
    // about a second back to clear. A fade asked for while one runs starts over from clear.
    void StartFade();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FadeSequence();
    void SetFadeAlpha(float alpha);
    // The phase switch at full black.
    void SwitchPhase();

    engine::CoroutineHandle fadeRoutine_;
};
