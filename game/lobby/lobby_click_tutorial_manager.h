#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class LobbyClickTutorialContent;
class Lobby_Info_Manager;

// The lobby's per-feature click tutorials: the first time the player reaches one of ten features, a dim
// background, an explanation box whose text changes at each tap and effects lifted above the dim layer
// walk through it. Starting a feature's tutorial marks it seen on this device ("ClickTutorial" + n); the
// raid and PvP tutorials also move the account's tutorial step on the backend.
class LobbyClickTutorialManager : public engine::Behaviour {
public:
    static constexpr const char* kPanelPath = "Lobby/LobbyClickTutorialPanel";
    static constexpr int32_t kFeatures = 10;

    // True while a feature's click tutorial runs; the back key is ignored then.
    bool isClickTutorial = false;
    int32_t tutorialIdx = -1;
    int32_t currentIdx = -1;
    // The click tutorials started in this visit, in order (feature numbers 0 to 9).
    std::vector<int32_t> startedTutorials;
    // The text shown in the explanation box, and whether the new-content panel is up.
    std::string shownText;
    bool newContentShown = false;

    // ---- set in the scene ----
    std::vector<engine::Ref<engine::RectTransform>> heroSelectPanelRect, smithPanelRect, abilityPanelRect,
        eventPanelRect, skinPanelRect, taxPanelRect, chapterPanelRect, pvpPanelRect;
    std::vector<engine::Ref<engine::Transform>> heroSelectEffectsParent, smithEffectsParent,
        abilityEffectsParent, eventEffectsParent, skinEffectsParent, taxEffectsParent, chapterEffectsParent,
        captainEffectsParent, pvpEffectsParent, raidEffectsParent;
    engine::Ref<engine::Transform> panelParent;
    engine::Ref<Lobby_Info_Manager> info_manager;

    // ---- written by the panel when it is created ----
    engine::Ref<engine::RectTransform> explainRect;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> explainText;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<LobbyClickTutorialContent> lobbyClickTutorialContent;
    engine::Ref<engine::RectTransform> tempButtonRectTransform;
    engine::Ref<engine::GameObject> newContentOpenPanel;
    engine::Ref<engine::Text> newContentOpenText;

    // The effects made at a feature's beginning, in the order its table lists them.
    std::vector<engine::Ref<engine::GameObject>> effects;

    // The only entry: begins feature n's tutorial (see the triggers of the screens that call it).
    void StartClickTutorial(int32_t n);
    // One tap: advances the running tutorial one step.
    void TouchInputPanel();
    void TouchNewContentOpenPanelButton();
    // Saves tutorial step `idx` on the backend; "OK" moves the record's step, anything else is a notice.
    void LobbyClickTutorialEnd_Server(int32_t idx);
    // Tutorial 8, when the chapter progress and the step allow it.
    void StartRaidTutorial();
    // Each feature's beginning (run by the opening sequence): places the explanation box, makes the
    // feature's effects hidden under its parents, lights the ones the first view shows, shows the first
    // text and makes step 1 the next.
    void StartHeroSelectTuto();
    void StartSmithTuto();
    void StartAbilityTuto();
    void StartEventTuto();
    void StartSkinTuto();
    void StartTaxTuto();
    void StartChapterTuto();
    void StartCaptainTuto();
    void StartPvpTuto();
    void StartRaidTuto();
    void MoveTapPvpTutorial();
    void MoveTapRaidTutorial();
    // Whether the next button takes taps (tutorial 7 turns it off while its touch target leads).
    void SetNextButtonAct(bool on);
    bool nextButtonInteractable = true;

    // The text key prefix of feature n ("" for another number).
    static const char* Prefix(int32_t n);

    // The three effect slots: whether the canvas a slot changed was there before it, and the sorting
    // layer that canvas had.
    bool already_exist = false, already_exist2 = false, already_exist3 = false;
    std::string already_S_L_N, already_S_L_N2, already_S_L_N3;

private:
    struct EffectSlot {
        engine::Ref<engine::GameObject> effect;
        engine::Ref<engine::Canvas> canvas;
    };
    // Slot `slot`'s (1 to 3) record of the canvas it changed.
    bool& AlreadyExist(int32_t slot);
    std::string& AlreadySortingLayerName(int32_t slot);

    void OpenNewContentOpenPanel();
    engine::Routine OpeningSequence();
    engine::Routine ClosingSequence();
    void Begin();
    // The first text of feature n's tutorial; step 1 comes next.
    void FirstStep(int32_t n);
    void End();
    // Shows the text of prefix + step (line breaks applied).
    void ShowText(int32_t step);
    void ShowKey(const std::string& key);
    void BoxAt(const std::vector<engine::Ref<engine::RectTransform>>& rects, size_t i, float offset);
    void BoxCentred();
    void MakeEffects(const std::vector<engine::Ref<engine::Transform>>& parents, const char* kinds);
    void Light(size_t effect, int32_t slot = 1);
    void Out(int32_t slot = 1);
    void PlaceTarget(size_t parent, float w, float h);
    static size_t Count(const std::vector<engine::Ref<engine::RectTransform>>& rects) { return rects.size(); }
    // The tap of each feature; true when it ended the tutorial.
    bool Tap(int32_t n, int32_t step);

    std::array<EffectSlot, 3> slots_;
    engine::CoroutineHandle sequence_;
};

// The panel of the click tutorials (template "Lobby/LobbyClickTutorialPanel"): when created it hands its
// parts to the lobby's click-tutorial manager; its buttons lead back to it.
class LobbyClickTutorialContent : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> explainRect;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> explainText;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::RectTransform> tempButtonRectTransform;
    engine::Ref<engine::GameObject> newContentOpenPanel;
    engine::Ref<engine::Text> newContentOpenText;

    void HandOver(LobbyClickTutorialManager& manager);
    void TouchInputPanel();
    void TouchOkButton();
    // Makes hero number 3 the captain (only when the player owns it).
    void TouchCaptineSlot();
    void SetNextButtonAct(bool on);

protected:
    void Awake() override;
};
