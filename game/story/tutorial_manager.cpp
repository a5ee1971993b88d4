/*
 * Runs a fade to black and back and swaps the scene's phase while the screen is covered. StartFade
 * is the single way in, called by the arrival hook and after each phase; FadeSequence calls
 * SwitchPhase at full black, which reads `tutorialIdx`. Callers must therefore set `tutorialIdx`
 * before the fade reaches black.
 */
#include "game/story/tutorial_manager.h"

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scene_music.h"
#include "game/foundation/scenes/scenes_manager.h"

TutorialManager* TutorialManager::instance = nullptr;

namespace {

// The tutorial conversation music of the story room; -1 stops the music for the stage's own.
constexpr int32_t kConversationMusic = 98;
constexpr int32_t kNoMusic = -1;

void ShowObject(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TutorialManager::Awake() {
    // Every visit plays the whole scene from the comic, whatever an earlier visit stored.
    engine::PlayerPrefs::DeleteKey(kProgressKey);
    engine::PlayerPrefs::Save();
    // A second manager stops here and takes over neither the phase nor the arrival hook; Start
    // makes the same check before it ends the loading screen.
    if (!engine::ClaimInstance(instance, this)) return;
    tutorialIdx = kComic;
    SceneFlowHooks::tutorialArrival.Set(this, [this] { StartFade(); });
}

void TutorialManager::Start() {
    if (instance != this) return;
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void TutorialManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    SceneFlowHooks::tutorialArrival.Clear(this);
}

void TutorialManager::StartFade() {
    ShowObject(fadePanel.get(), true);
    endFade = false;
    // Stopping the running fade keeps two routines from writing the alpha at once. If it had not
    // reached black yet, its switch is left to the new fade.
    StopCoroutine(fadeRoutine_);
    fadeRoutine_ = StartCoroutine(FadeSequence());
}

void TutorialManager::SetFadeAlpha(float alpha) {
    if (!fadeImage) return;
    engine::Color color = fadeImage->color;
    color.a = alpha;
    fadeImage->color = color;
}

engine::Routine TutorialManager::FadeSequence() {
    float alpha = 0.0f;
    SetFadeAlpha(alpha);
    while (alpha < 1.0f) {
        co_await engine::NextFrame{};
        alpha += engine::Time::deltaTime();
        SetFadeAlpha(alpha < 1.0f ? alpha : 1.0f);
    }
    SwitchPhase();
    // Starts from exactly 1, dropping the overshoot of the last frame, so the way back also takes
    // a full second.
    alpha = 1.0f;
    while (alpha > 0.0f) {
        co_await engine::NextFrame{};
        alpha -= engine::Time::deltaTime();
        SetFadeAlpha(alpha > 0.0f ? alpha : 0.0f);
    }
    endFade = true;
    ShowObject(fadePanel.get(), false);
}

void TutorialManager::SwitchPhase() {
    switch (tutorialIdx) {
        case kComic:
            ShowObject(webtoonCanvas.get(), true);
            break;
        case kStory:
            SceneMusic::ChangeBGMClip(kConversationMusic);
            ShowObject(tutorialCam.get(), true);
            ShowObject(webtoonCanvas.get(), false);
            ShowObject(storyCanvas.get(), true);
            ShowObject(lobbyRoom.get(), true);
            break;
        case kStage:
            if (ScenesManager::instance) ScenesManager::instance->LoadScene(ScenesManager::kTutorialStage);
            SceneMusic::ChangeBGMClip(kNoMusic);
            break;
        // An index past the known phases leaves the tutorial for the lobby instead of stalling on
        // a black screen.
        default:
            if (ScenesManager::instance) ScenesManager::instance->LoadScene(ScenesManager::kLobby);
            break;
    }
}
