/*
 * Runs the lobby's click tutorials as a state machine: tutorialIdx holds the feature and
 * currentIdx the step that the next tap plays. StartClickTutorial picks the feature and starts
 * OpeningSequence, though features 5, 8 and 9 first wait for the OK button of the new-content
 * panel. The sequence fades the background in and calls Begin, which shows text 0. TouchInputPanel
 * then passes each tap to Tap, which moves the effects and reports the end, and ClosingSequence
 * clears the screen. Both sequences share the handle sequence_, which blocks taps while it is set.
 * The panel class supplies the widgets through HandOver.
 */
#include "game/lobby/lobby_click_tutorial_manager.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/events/event_tap_panel_manger.h"
#include "game/events/tax_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/items/character_select_manager.h"
#include "game/items/fusion_control.h"
#include "game/items/inventory.h"
#include "game/items/mastery_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/tap_manager.h"
#include "game/social/lobby_info_manager.h"

namespace {
constexpr const char* kTutoLayer = "TutoLayer";
constexpr int32_t kFadeFrames = 30;
constexpr float kFadeStep = 0.016f;
constexpr int32_t kCaptainHero = 3;

// Without a localisation service the key itself is returned, so the box shows the key instead of
// staying empty.
std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

// An index past the end reads as off, so a list shorter than expected needs no check by the
// caller.
bool Switch(const std::vector<bool>& list, size_t i) {
    return i < list.size() && list[i];
}

// Reads serverFlags_2 when `second` is true and serverFlags otherwise. Without a server account
// every flag reads as off, and StartClickTutorial then goes on to show the tutorial.
bool Flag(bool second, size_t i) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && Switch(second ? server->serverFlags_2 : server->serverFlags, i);
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void SetAlpha(const engine::Ref<engine::Image>& image, float alpha) {
    if (!image) return;
    engine::Color c = image->color;
    c.a = alpha;
    image->color = c;
}

// Also false when there is no player or no entry for the hero, so "not owned" and "not known" are
// treated alike.
bool OwnsHero(int32_t key) {
    const PlayerInfo* player = PlayerInfo::instance;
    const ::userHeroInfo* hero = player ? player->Hero(key) : nullptr;
    return hero && hero->hasHero;
}
}  // namespace

// The position in this table is the feature number, so its order has to match the cases in Begin
// and Tap. Prefix(1) followed by step 2 gives "Lobby_ClickTutorial_Smith_2".
const char* LobbyClickTutorialManager::Prefix(int32_t n) {
    static constexpr const char* kPrefixes[kFeatures] = {
        "Lobby_ClickTutorial_HeroSelect_",    "Lobby_ClickTutorial_Smith_",  "Lobby_ClickTutorial_Ability_",
        "Lobby_ClickTutorial_Event_",         "Lobby_ClickTutorial_Skin_",   "Lobby_ClickTutorial_Tax_",
        "Lobby_ClickTutorial_ChapterSelect_", "Lobby_Tutorial_CaptainHero_", "Lobby_ClickTutorial_PVP_",
        "Lobby_ClickTutorial_Raid_"};
    return n >= 0 && n < kFeatures ? kPrefixes[n] : "";
}

void LobbyClickTutorialManager::StartClickTutorial(int32_t n) {
    if (n < 0 || n >= kFeatures) return;
    // Written before the flags are looked at, so a tutorial that a flag holds back below is still
    // marked as seen and listed in startedTutorials.
    engine::PlayerPrefs::SetInt("ClickTutorial" + std::to_string(n), 1);
    engine::PlayerPrefs::Save();
    startedTutorials.push_back(n);
    if (Flag(true, 22)) return;
    // With this flag on, no panel appears and step 8 is saved at once, whichever feature was asked
    // for.
    if (Flag(false, 23)) {
        LobbyClickTutorialEnd_Server(8);
        return;
    }
    // A filled explainRect is the sign that a panel exists, since HandOver sets it. Later
    // tutorials therefore reuse the first panel instead of creating another.
    if (!explainRect) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(kPanelPath);
        engine::Transform* parent = panelParent ? panelParent.get() : transform();
        engine::GameObject* made = prefab ? engine::Instantiate(*prefab, parent) : nullptr;
        if (made) {
            // The panel's own Awake reaches the manager through LobbyManager::instance; this
            // direct call works without it. When both run, the second only writes the same
            // references again.
            if (auto* content = made->GetComponentInChildren<LobbyClickTutorialContent>(true))
                content->HandOver(*this);
        }
    }
    isClickTutorial = true;
    tutorialIdx = n;
    // These features announce themselves first, and their opening sequence starts from
    // TouchNewContentOpenPanelButton. tutorialIdx must already be set here, because the
    // announcement picks its title from it.
    if (n == 5 || n == 8 || n == 9) {
        OpenNewContentOpenPanel();
    } else {
        StopCoroutine(sequence_);
        sequence_ = StartCoroutine(OpeningSequence());
    }
}

void LobbyClickTutorialManager::OpenNewContentOpenPanel() {
    const char* title = tutorialIdx == 5 ? "Tax_Title" : tutorialIdx == 8 ? "PVP_Title" : "Lobby_Raid_Title";
    // The translated "Lobby_New_Contents" text is the format pattern and the translated feature
    // title is the value put into it.
    if (newContentOpenText)
        newContentOpenText->text = engine::Format(Text("Lobby_New_Contents"), Text(title));
    if (backgroundImage) Show(backgroundImage->gameObject(), true);
    Show(newContentOpenPanel.get(), true);
    newContentShown = true;
}

void LobbyClickTutorialManager::TouchNewContentOpenPanelButton() {
    // Clearing newContentShown on the first press makes a second press do nothing, so the opening
    // sequence is not restarted halfway.
    if (!newContentShown) return;
    newContentShown = false;
    Show(newContentOpenPanel.get(), false);
    StopCoroutine(sequence_);
    sequence_ = StartCoroutine(OpeningSequence());
}

engine::Routine LobbyClickTutorialManager::OpeningSequence() {
    if (backgroundImage) Show(backgroundImage->gameObject(), true);
    SetAlpha(backgroundImage, 0.0f);
    // The fade counts frames, not time: 30 steps of 0.016 bring the alpha from 0 to about 0.48,
    // and the assignment after the loop sets it to exactly 0.5. Its duration therefore depends on
    // the frame rate.
    for (int32_t frame = 0; frame < kFadeFrames; ++frame) {
        if (backgroundImage) SetAlpha(backgroundImage, backgroundImage->color.a + kFadeStep);
        co_await engine::NextFrame{};
    }
    SetAlpha(backgroundImage, 0.5f);
    co_await engine::WaitForSeconds(0.35f);
    // The tax panel is opened before Begin, so it has been asked for by the time the box and the
    // effects are placed by the tax lists.
    if (tutorialIdx == 5 && LobbyManager::instance && LobbyManager::instance->tax_manager)
        LobbyManager::instance->tax_manager->OpenPanel();
    Begin();
    Show(nextButton.get(), true);
    // TouchInputPanel ignores taps while this handle is set. It is released last, when text 0 is
    // up and currentIdx is 1; if it were left set, the tutorial could not be advanced.
    sequence_.reset();
}

engine::Routine LobbyClickTutorialManager::ClosingSequence() {
    if (explainRect) Show(explainRect->gameObject(), false);
    SetAlpha(backgroundImage, 0.1f);
    for (int32_t frame = 0; frame < kFadeFrames; ++frame) {
        if (backgroundImage) SetAlpha(backgroundImage, backgroundImage->color.a - kFadeStep);
        co_await engine::NextFrame{};
    }
    SetAlpha(backgroundImage, 0.0f);
    if (backgroundImage) Show(backgroundImage->gameObject(), false);
    Show(nextButton.get(), false);
    // The tutorial counts as running until the fade-out is over, so isClickTutorial stays true for
    // the whole closing sequence and not just until the last tap.
    isClickTutorial = false;
    sequence_.reset();
}

void LobbyClickTutorialManager::End() {
    StopCoroutine(sequence_);
    sequence_ = StartCoroutine(ClosingSequence());
}

void LobbyClickTutorialManager::ShowKey(const std::string& key) {
    shownText = PopupManager::ReplaceEscapedLineBreaks(Text(key));
    if (explainText) explainText->text = shownText;
}

void LobbyClickTutorialManager::ShowText(int32_t step) {
    ShowKey(Prefix(tutorialIdx) + std::to_string(step));
}

// Takes the height of rects[i] and shifts it by `offset`. The order matters: the world position is
// copied first, local z is set back to 0 so the box stays in its own plane, and only then is the
// resulting anchored y read. With an anchored y of 300 and an offset of -1100 the box ends at (0,
// -800); x is 0 whatever the rect's own x was. If entry i is absent or empty, the offset is added
// to the box's current height.
void LobbyClickTutorialManager::BoxAt(const std::vector<engine::Ref<engine::RectTransform>>& rects, size_t i,
                                      float offset) {
    if (!explainRect) return;
    if (i < rects.size() && rects[i]) explainRect->SetPosition(rects[i]->position());
    Show(explainRect->gameObject(), true);
    engine::Vector3 local = explainRect->localPosition();
    local.z = 0.0f;
    explainRect->SetLocalPosition(local);
    explainRect->SetAnchoredPosition(engine::Vector2(0.0f, explainRect->anchoredPosition().y + offset));
}

void LobbyClickTutorialManager::BoxCentred() {
    if (!explainRect) return;
    Show(explainRect->gameObject(), true);
    explainRect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}

// Makes one hidden effect for each letter of `kinds`, 'H' for a highlight and any other letter for
// a frame. Letter k goes under parents[k], or under the manager itself when that entry is absent
// or empty, so effects always has as many entries as `kinds` has letters. "FH" gives a frame as
// effect 0 and a highlight as effect 1, the numbers that Light takes.
void LobbyClickTutorialManager::MakeEffects(const std::vector<engine::Ref<engine::Transform>>& parents,
                                            const char* kinds) {
    for (const engine::Ref<engine::GameObject>& old : effects) {
        if (old) engine::Destroy(old.get());
    }
    effects.clear();
    for (size_t k = 0; kinds[k] != '\0'; ++k) {
        engine::Transform* parent = k < parents.size() && parents[k] ? parents[k].get() : transform();
        engine::GameObject* effect = engine::GameObject::Create<engine::RectTransform>(
            kinds[k] == 'H' ? "Highlight Effect" : "Frame Effect", parent);
        effect->SetActive(false);
        effects.emplace_back(effect);
    }
}

// Shows one effect and lifts its parent above the dim background by putting the parent's canvas on
// the tutorial sorting layer. What was there before is kept in the slot, so that Out can undo it.
// An invalid effect or slot number returns before Out and leaves the slot as it was.
void LobbyClickTutorialManager::Light(size_t effect, int32_t slot) {
    if (effect >= effects.size() || !effects[effect] || slot < 1 ||
        slot > static_cast<int32_t>(slots_.size()))
        return;
    // The slot's former effect is put out first, because the slot can remember only one canvas.
    // Overwriting it would lose the layer name that has to be restored.
    Out(slot);
    EffectSlot& s = slots_[static_cast<size_t>(slot - 1)];
    engine::GameObject* object = effects[effect].get();
    object->SetActive(true);
    s.effect = object;
    engine::Transform* parentTransform = object->transform()->parent();
    if (!parentTransform) return;
    engine::GameObject* parent = parentTransform->gameObject();
    // A parent that already has a canvas only lends it: its layer name is saved before being
    // replaced. Otherwise a canvas is added, and overrideSorting lets it use its own layer instead
    // of its parent canvas's.
    if (auto* existing = parent->GetComponent<engine::Canvas>()) {
        s.canvas = existing;
        AlreadyExist(slot) = true;
        AlreadySortingLayerName(slot) = existing->sortingLayerName;
        existing->sortingLayerName = kTutoLayer;
    } else {
        auto* added = parent->AddComponent<engine::Canvas>();
        added->overrideSorting = true;
        added->sortingLayerName = kTutoLayer;
        s.canvas = added;
        AlreadyExist(slot) = false;
        AlreadySortingLayerName(slot).clear();
    }
}

// Any number other than 2 or 3 leads to slot 1's record. Light and Out check the range before they
// call this.
bool& LobbyClickTutorialManager::AlreadyExist(int32_t slot) {
    return slot == 3 ? already_exist3 : slot == 2 ? already_exist2 : already_exist;
}

std::string& LobbyClickTutorialManager::AlreadySortingLayerName(int32_t slot) {
    return slot == 3 ? already_S_L_N3 : slot == 2 ? already_S_L_N2 : already_S_L_N;
}

// Undoes Light for one slot and then empties its record. Calling it on a slot that holds nothing
// changes no object, so the end of a tutorial can call it without knowing which steps were
// reached.
void LobbyClickTutorialManager::Out(int32_t slot) {
    if (slot < 1 || slot > static_cast<int32_t>(slots_.size())) return;
    EffectSlot& s = slots_[static_cast<size_t>(slot - 1)];
    if (s.canvas) {
        // A canvas that was there before gets its old layer back, while one that Light added is
        // removed. Mixing the two up would destroy a canvas of the lobby or leave an extra one
        // behind.
        if (AlreadyExist(slot)) {
            s.canvas->sortingLayerName = AlreadySortingLayerName(slot);
        } else {
            engine::Destroy(s.canvas.get());
        }
    }
    if (s.effect) s.effect->SetActive(false);
    s = EffectSlot{};
    AlreadyExist(slot) = false;
    AlreadySortingLayerName(slot).clear();
}

// Lays the touch target of tutorial 7 over entry `parent` of captainEffectsParent. Effect k is
// made under entry k of the same list, so passing one number to PlaceTarget and Light puts the
// target and the highlight in the same place.
void LobbyClickTutorialManager::PlaceTarget(size_t parent, float w, float h) {
    if (!tempButtonRectTransform) return;
    Show(tempButtonRectTransform->gameObject(), true);
    tempButtonRectTransform->SetSizeDelta(engine::Vector2(w, h));
    if (parent < captainEffectsParent.size() && captainEffectsParent[parent])
        tempButtonRectTransform->SetPosition(captainEffectsParent[parent]->position());
    engine::Vector3 local = tempButtonRectTransform->localPosition();
    local.z = 0.0f;
    tempButtonRectTransform->SetLocalPosition(local);
}

void LobbyClickTutorialManager::SetNextButtonAct(bool on) {
    nextButtonInteractable = on;
    if (engine::Button* button = nextButton ? nextButton->GetComponent<engine::Button>() : nullptr)
        button->interactable = on;
}

// Needs the panel's parts and tutorialIdx to be set. Each case ends in FirstStep, which makes 1
// the next step.
void LobbyClickTutorialManager::Begin() {
    switch (tutorialIdx) {
        case 0:
            StartHeroSelectTuto();
            break;
        case 1:
            StartSmithTuto();
            break;
        case 2:
            StartAbilityTuto();
            break;
        case 3:
            StartEventTuto();
            break;
        case 4:
            StartSkinTuto();
            break;
        case 5:
            StartTaxTuto();
            break;
        case 6:
            StartChapterTuto();
            break;
        case 7:
            StartCaptainTuto();
            break;
        case 8:
            StartPvpTuto();
            break;
        case 9:
            StartRaidTuto();
            break;
        default:
            break;
    }
}

// Text 0 is shown here without a tap, so the first tap is step 1 and shows text 1.
void LobbyClickTutorialManager::FirstStep(int32_t n) {
    ShowKey(std::string(Prefix(n)) + "0");
    currentIdx = 1;
}

void LobbyClickTutorialManager::StartHeroSelectTuto() {
    BoxAt(heroSelectPanelRect, 0, -1100.0f);
    MakeEffects(heroSelectEffectsParent, "FFFF");
    FirstStep(0);
}

void LobbyClickTutorialManager::StartSmithTuto() {
    BoxAt(smithPanelRect, 0, 0.0f);
    MakeEffects(smithEffectsParent, "FH");
    FirstStep(1);
}

void LobbyClickTutorialManager::StartAbilityTuto() {
    BoxCentred();
    MakeEffects(abilityEffectsParent, "FFFF");
    FirstStep(2);
}

void LobbyClickTutorialManager::StartEventTuto() {
    BoxCentred();
    MakeEffects(eventEffectsParent, "FFFHHH");
    // Positions for the three highlights, effects 3 to 5. The six letters above guarantee that
    // these entries exist, which is why they are indexed without a check.
    const engine::Vector2 places[] = {{439.9f, 166.6468f}, {439.9f, 567.0857f}, {439.9f, 166.6468f}};
    for (size_t k = 0; k < 3; ++k) {
        if (auto* rect = effects[k + 3]->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(places[k]);
    }
    // Three effects are lit together, so each needs a slot of its own; in one slot, every call
    // would put out the one before.
    Light(0, 1);
    Light(1, 2);
    Light(2, 3);
    FirstStep(3);
}

void LobbyClickTutorialManager::StartSkinTuto() {
    BoxAt(skinPanelRect, 0, 500.0f);
    MakeEffects(skinEffectsParent, "FH");
    FirstStep(4);
}

void LobbyClickTutorialManager::StartTaxTuto() {
    BoxAt(taxPanelRect, 0, 830.0f);
    MakeEffects(taxEffectsParent, "FFH");
    Light(0);
    FirstStep(5);
}

void LobbyClickTutorialManager::StartChapterTuto() {
    BoxAt(chapterPanelRect, 0, 830.0f);
    MakeEffects(chapterEffectsParent, "FHF");
    Light(0);
    FirstStep(6);
}

void LobbyClickTutorialManager::StartCaptainTuto() {
    // The info panel is opened first, as this tutorial's effects and touch target point at parts
    // reached through it.
    if (info_manager) info_manager->Open_Info_Panel_Lobby_Tutorial();
    BoxCentred();
    MakeEffects(captainEffectsParent, "HHHH");
    FirstStep(7);
}

void LobbyClickTutorialManager::StartPvpTuto() {
    MoveTapPvpTutorial();
    BoxCentred();
    MakeEffects(pvpEffectsParent, "H");
    FirstStep(8);
}

void LobbyClickTutorialManager::StartRaidTuto() {
    MoveTapRaidTutorial();
    BoxCentred();
    MakeEffects(raidEffectsParent, "H");
    FirstStep(9);
}

// Plays one step. Tap does the feature's own work for the step; unless that ended the tutorial,
// the text with the same number is shown and currentIdx moves on. Taps are dropped while the
// opening or closing sequence runs, so a quick double tap cannot skip text 0 or end a tutorial
// twice.
void LobbyClickTutorialManager::TouchInputPanel() {
    if (!isClickTutorial || tutorialIdx < 0 || currentIdx < 0 || sequence_) return;
    const int32_t step = currentIdx;
    if (Tap(tutorialIdx, step)) {
        End();
        return;
    }
    // Tap has already shown the text and set currentIdx to 3. Going on would replace that text
    // with raid text 3 and move currentIdx to 4.
    if (tutorialIdx == 9 && step == 2) return;  // the raid tutorial's second tap shows its own text
    ShowText(currentIdx);
    ++currentIdx;
}

bool LobbyClickTutorialManager::Tap(int32_t n, int32_t step) {
    LobbyManager* lobby = LobbyManager::instance;
    switch (n) {
        case 0:
            // The length of the rect list is also the number of taps: with 5 entries, taps 1 to 4
            // show texts 1 to 4 and tap 5 ends the tutorial. Adding an entry to the list therefore
            // adds a step, which needs a text too.
            if (static_cast<size_t>(step) >= Count(heroSelectPanelRect)) {
                Out();
                return true;
            }
            if (step == 1) Light(0);
            if (step == 2) {
                BoxAt(heroSelectPanelRect, 1, -700.0f);
                Light(1);
            }
            if (step == 3) {
                BoxAt(heroSelectPanelRect, 3, 250.0f);
                Light(2);
            }
            if (step == 4) {
                const DataManager* data = DataManager::instance;
                if (data && lobby && lobby->characterSelectManager) {
                    // Selects the first hero in the table that the player does not own. When all
                    // are owned no button is pressed, but the last effect is still lit.
                    for (const auto& [key, info] : data->heroInfo) {
                        if (OwnsHero(key)) continue;
                        lobby->characterSelectManager->TouchCharacterButton(key);
                        break;
                    }
                }
                Light(3);
            }
            return false;
        case 1:
            if (static_cast<size_t>(step) >= Count(smithPanelRect)) {
                Out();
                return true;
            }
            if (step == 1) Light(0);
            if (step == 2 && lobby && lobby->inven && lobby->inven->fusion)
                lobby->inven->fusion->Smith_Init(1);
            if (step == 3) Light(1);
            return false;
        case 2:
            if (static_cast<size_t>(step) >= Count(abilityPanelRect)) {
                Out(1);
                Out(2);
                return true;
            }
            // Two effects are shown at a time, one in each slot. Step 2 reuses both slots, and
            // Light puts out the old pair by itself.
            if (step == 1) {
                Light(0, 1);
                Light(2, 2);
            }
            if (step == 2) {
                if (!abilityPanelRect.empty() && abilityPanelRect[0])
                    Show(abilityPanelRect[0]->gameObject(), false);
                if (abilityPanelRect.size() > 1 && abilityPanelRect[1])
                    Show(abilityPanelRect[1]->gameObject(), true);
                if (lobby && lobby->masteryManager) lobby->masteryManager->TouchMasteryButton();
                Light(1, 1);
                Light(3, 2);
            }
            return false;
        case 3:
            if (step >= 2) {
                Out(1);
                Out(2);
                Out(3);
                return true;
            }
            // The three frames lit at the beginning give way to the three highlights in the same
            // slots. This tutorial has just two texts, 0 and 1, and the second tap ends it.
            if (step == 1) {
                Light(3, 1);
                Light(4, 2);
                Light(5, 3);
            }
            return false;
        case 4:
            if (static_cast<size_t>(step) >= Count(skinPanelRect)) {
                Out();
                return true;
            }
            if (step == 1) Light(0);
            if (step == 2) Light(1);
            return false;
        case 5:
        case 6: {
            const auto& rects = n == 5 ? taxPanelRect : chapterPanelRect;
            if (static_cast<size_t>(step) >= Count(rects)) {
                if (effects.size() > 2 && effects[2]) effects[2]->SetActive(false);
                Out();
                return true;
            }
            if (step == 1) Light(1);
            if (step == 2) Light(2);
            return false;
        }
        case 7:
            if (step > 4) return true;
            if (step == 1) {
                // From here until step 4 the next button is off, so the player has to press the
                // touch target, which follows the highlighted part from step to step.
                SetNextButtonAct(false);
                Light(0);
                PlaceTarget(0, 200.0f, 150.0f);
            }
            if (step == 2) {
                if (info_manager) info_manager->Open_Info_Panel_Lobby_Tutorial2();
                Light(1);
                PlaceTarget(1, 200.0f, 150.0f);
            }
            if (step == 3) {
                // The slot is emptied before the change panel opens, so the highlight of the
                // former step does not stay lit over it.
                Out();
                if (info_manager) info_manager->Open_change_Panel();
                // Whether hero 0 is owned decides which entry is pointed at: 3 if it is, 2 if not.
                // The target and the highlight must use the same choice.
                const bool first = OwnsHero(0);
                PlaceTarget(first ? 3 : 2, 250.0f, 250.0f);
                Light(first ? 3 : 2);
            }
            if (step == 4) {
                Out();
                if (lobbyClickTutorialContent) lobbyClickTutorialContent->TouchCaptineSlot();
                // The next button comes back and the target goes away, so the tap that ends the
                // tutorial can be made on the button again.
                SetNextButtonAct(true);
                if (tempButtonRectTransform) Show(tempButtonRectTransform->gameObject(), false);
            }
            return false;
        case 8:
            // Taps 1 to 3 show texts 1 to 3, and the highlight appears with the last of them. The
            // fourth tap saves step 8 and ends the tutorial; the closing does not wait for the
            // server's answer.
            if (step > 3) {
                LobbyClickTutorialEnd_Server(8);
                Out();
                return true;
            }
            if (step == 3) Light(0);
            return false;
        case 9:
            if (step > 2) {
                LobbyClickTutorialEnd_Server(7);
                Out();
                return true;
            }
            if (step == 2) {
                Light(0);
                ShowKey("Lobby_ClickTutorial_PVP_3");
                // Set here because TouchInputPanel returns early on this step. Without it, each
                // further tap would repeat step 2 and the tutorial would not end.
                currentIdx = 3;
            }
            return false;
        default:
            return true;
    }
}

void LobbyClickTutorialManager::LobbyClickTutorialEnd_Server(int32_t idx) {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!player || !server) return;
    // idx is captured by value because the callback can run after this call has returned. The
    // player is looked up again inside it for the same reason, as the pointer held here may be out
    // of date by then.
    server->Tutorial_Save(player->Record().userID, idx, 0, [idx](const std::string& code) {
        if (code == "OK") {
            if (PlayerInfo::instance) PlayerInfo::instance->SetTutorialIndex(idx);
        } else if (PopupManager::instance) {
            PopupManager::instance->Open_Notice_Panel(Text("Lobby_ServerError_Detail"));
        }
    });
}

void LobbyClickTutorialManager::StartRaidTutorial() {
    const PlayerInfo* player = PlayerInfo::instance;
    // Needs chapter_clear of at least 100 and step 7, the step saved at the end of tutorial 9.
    // Once tutorial 8 has saved step 8, this condition no longer holds.
    if (player && player->Record().chapter_clear > 99 && player->Record().tutorial_index == 7)
        StartClickTutorial(8);
}

// Selects category 3 of the event panel and then moves the lobby to its tab; the raid version
// differs only in using category 2. Either part is skipped when its manager is absent.
void LobbyClickTutorialManager::MoveTapPvpTutorial() {
    LobbyManager* lobby = LobbyManager::instance;
    if (lobby && lobby->eventTapPanelManger) lobby->eventTapPanelManger->TouchCategoryButton(3);
    if (TapManager::instance) TapManager::instance->MoveTap(-4);
}

void LobbyClickTutorialManager::MoveTapRaidTutorial() {
    LobbyManager* lobby = LobbyManager::instance;
    if (lobby && lobby->eventTapPanelManger) lobby->eventTapPanelManger->TouchCategoryButton(2);
    if (TapManager::instance) TapManager::instance->MoveTap(-4);
}

// ---- the panel ----

void LobbyClickTutorialContent::Awake() {
    LobbyManager* lobby = LobbyManager::instance;
    if (lobby && lobby->lobbyClickTutorialManager) HandOver(*lobby->lobbyClickTutorialManager);
}

// Copies references only, so the widgets still belong to the panel. A new widget that the manager
// uses has to be added here too, or it stays empty there.
void LobbyClickTutorialContent::HandOver(LobbyClickTutorialManager& manager) {
    manager.explainRect = explainRect;
    manager.backgroundImage = backgroundImage;
    manager.explainText = explainText;
    manager.nextButton = nextButton;
    manager.lobbyClickTutorialContent = this;
    manager.tempButtonRectTransform = tempButtonRectTransform;
    manager.newContentOpenPanel = newContentOpenPanel;
    manager.newContentOpenText = newContentOpenText;
}

void LobbyClickTutorialContent::TouchInputPanel() {
    LobbyManager* lobby = LobbyManager::instance;
    if (!lobby || !lobby->lobbyClickTutorialManager) return;
    LobbyClickTutorialManager& manager = *lobby->lobbyClickTutorialManager;
    // Tutorial 7's touch target leads while the next button takes no taps.
    manager.TouchInputPanel();
}

void LobbyClickTutorialContent::TouchOkButton() {
    LobbyManager* lobby = LobbyManager::instance;
    if (lobby && lobby->lobbyClickTutorialManager)
        lobby->lobbyClickTutorialManager->TouchNewContentOpenPanelButton();
}

void LobbyClickTutorialContent::TouchCaptineSlot() {
    LobbyManager* lobby = LobbyManager::instance;
    LobbyClickTutorialManager* manager = lobby ? lobby->lobbyClickTutorialManager.get() : nullptr;
    if (manager && manager->info_manager) manager->info_manager->Change_Captain_Hero(kCaptainHero);
}

void LobbyClickTutorialContent::SetNextButtonAct(bool on) {
    LobbyManager* lobby = LobbyManager::instance;
    if (lobby && lobby->lobbyClickTutorialManager) lobby->lobbyClickTutorialManager->SetNextButtonAct(on);
}
