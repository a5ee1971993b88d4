/*
 * Plays a scripted story part line by line over the lobby, the castle or the survival stage. Init
 * loads the script, sets the cursor and starts an opening coroutine, which stages the scene and
 * then shows the first line through TouchInputPanel. Each further touch moves the cursor on,
 * applies the rules of the current scene and fades the text in. Some lines of the run hide the
 * touch area and start a timeline instead, and a callback from FinalStageManager resumes the story
 * or closes it. The ended_ flag, cleared by Init, keeps touches and skips from ending a part
 * twice.
 */
#include "game/modes/survival/survival_sub_story_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/modes/survival/survival_game_manager.h"
#include "game/stage/ui_manager.h"

namespace {

void SetAlpha(engine::Graphic* graphic, float alpha) {
    // A missing graphic is accepted, so the fade coroutines keep their timing and go on to their
    // later steps without one.
    if (!graphic) return;
    engine::Color c = graphic->color;
    c.a = alpha;
    graphic->color = c;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string ShownText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The script writes a line break as the two characters backslash and n. The length test
        // keeps a backslash at the very end as plain text instead of reading past it.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The lines of the run's script that stop the text fade and hand over to the cut-scene.
bool IsCutSceneLine(int32_t line) {
    // These are zero-based row indexes of the script, so adding or removing a row above them moves
    // the pauses to other lines. The same holds for the line numbers used in RunRules and
    // SpeakerRules.
    return line == 30 || line == 33 || line == 38 || line == 45;
}

}  // namespace

void SurvivalSubStoryManager::Start() {
    if (const PlayerInfo* player = PlayerInfo::instance) userNickName = player->Record().userNickname;
}

void SurvivalSubStoryManager::OnEnable() {
    // The handler stays registered until OnDestroy, not merely while the object is enabled. It
    // therefore tests its reference before the call, and ReStartBossClearStory checks that the
    // object is active.
    const engine::Ref<SurvivalSubStoryManager> self(this);
    FinalStageManager::ReStartSurvivalBossClearStory.Set(this, [self] {
        if (self) self->ReStartBossClearStory();
    });
}

void SurvivalSubStoryManager::OnDestroy() {
    FinalStageManager::ReStartSurvivalBossClearStory.Clear(this);
}

int32_t SurvivalSubStoryManager::Scene() const {
    return ScenesManager::CurrentSceneIdx();
}

void SurvivalSubStoryManager::SetJoystick(JoyStick* stick) {
    joyStick = stick;
}

// ---- the script ----

void SurvivalSubStoryManager::ReadStoryCSV() {
    // The name of the last script read serves as the cache key. It is also set when the file is
    // missing or has a bad row, so a failed read leaves storyInfo empty and is not tried again on
    // the next Init.
    if (prePathe == kScript) return;
    std::optional<CSVRows> rows = CSVReader::ReadCSVContainEnter(kScript);
    if (!rows) {
        prePathe = kScript;
        storyInfo.clear();
        readError = std::string("story script \"") + kScript + "\" is missing";
        return;
    }
    CSVRows read = std::move(*rows);
    // The text column follows the language set at the time of the read, with English when there is
    // no DataManager. A row without that column keeps an empty text.
    const std::string textColumn =
        "Story_" + (DataManager::instance ? DataManager::instance->csv_Lang : std::string("EN"));
    prePathe = kScript;
    readError.clear();
    storyInfo.clear();
    for (size_t i = 0; i < read.size(); ++i) {
        const CSVRow row = read[i];
        const CSVValue* type = row.Find("Story_Type");
        const CSVValue* face = row.Find("Face_Type");
        // One bad row drops the whole script instead of being skipped: storyIdx has to equal the
        // position in storyInfo, since PartStart returns it as a cursor and SpeakerRules uses it
        // to find the row before.
        if (!type || !type->IsInt() || !face || !face->IsInt()) {
            readError = std::string("story script \"") + kScript + "\" line " + std::to_string(row.line()) +
                        ": \"Story_Type\" and \"Face_Type\" must be integers";
            storyInfo.clear();
            return;
        }
        Line line;
        line.storyIdx = static_cast<int32_t>(i);
        line.storyType = *type->AsInt();
        line.storyFaceType = *face->AsInt();
        if (const CSVValue* text = row.Find(textColumn)) line.storyText = text->ToString();
        storyInfo.push_back(std::move(line));
    }
}

void SurvivalSubStoryManager::ReadStoryText(std::string_view name, std::string_view text) {
    // Clearing the name first and setting it at the end makes this text the loaded script. If the
    // name equals kScript, a later ReadStoryCSV keeps these lines; otherwise it reads the file
    // again.
    prePathe.clear();
    CSVRows read = CSVReader::ReadTextContainEnter(text);
    const std::string textColumn =
        "Story_" + (DataManager::instance ? DataManager::instance->csv_Lang : std::string("EN"));
    storyInfo.clear();
    readError.clear();
    for (size_t i = 0; i < read.size(); ++i) {
        const CSVRow row = read[i];
        const CSVValue* type = row.Find("Story_Type");
        const CSVValue* face = row.Find("Face_Type");
        if (!type || !type->IsInt() || !face || !face->IsInt()) {
            readError = "story script \"" + std::string(name) + "\": bad row";
            storyInfo.clear();
            break;
        }
        Line line;
        line.storyIdx = static_cast<int32_t>(i);
        line.storyType = *type->AsInt();
        line.storyFaceType = *face->AsInt();
        if (const CSVValue* t = row.Find(textColumn)) line.storyText = t->ToString();
        storyInfo.push_back(std::move(line));
    }
    prePathe = std::string(name);
}

int32_t SurvivalSubStoryManager::PartStart(int32_t k) const {
    int32_t seen = 0;
    for (const Line& line : storyInfo) {
        // Markers are counted from 1: with markers at rows 8 and 20, k = 2 returns 20. When there
        // are fewer than k, the result is 0, the first row.
        if (line.storyType == kMarker && ++seen == k) return line.storyIdx;
    }
    return 0;
}

const SurvivalSubStoryManager::Line* SurvivalSubStoryManager::CurrentLine() const {
    // The cursor is -1 before the prologue's first line, and the script may be empty, so callers
    // must expect null.
    if (currentIdx < 0 || currentIdx >= static_cast<int32_t>(storyInfo.size())) return nullptr;
    return &storyInfo[static_cast<size_t>(currentIdx)];
}

// ---- parts ----

void SurvivalSubStoryManager::Init(int32_t idx) {
    // A new part must clear the flag, or TouchInputPanel would return at once. The coroutines of
    // the previous part are stopped so that they cannot show a line or change an alpha in this
    // one.
    ended_ = false;
    StopCoroutine(opening_);
    StopCoroutine(fade_);
    if (idx == kCastlePrologue) {
        inGameStoryIdx = idx;
        // Escape stays blocked for the whole prologue; SkipReplayCastle and CloseLobbyPrologue
        // give it back.
        if (PopupManager::instance) PopupManager::instance->canEscape = false;
        // The prologue begins at row 0 without a marker before it, so the cursor starts one row
        // earlier and the first touch lands on 0.
        currentIdx = -1;
        ReadStoryCSV();
        opening_ = StartCoroutine(PrologueFadeIn());
        return;
    }
    ReadStoryCSV();
    // The cursor stands on the part's marker; the first touch shows the line after it.
    currentIdx = PartStart(idx + 1);
    inGameStoryIdx = idx;
    if (idx == 2) {
        if (SoundManager::instance) SoundManager::instance->PauseBGM();
        if (PlayerStatus::instance) PlayerStatus::instance->PlayStroy();
        if (UIManager::instance) UIManager::instance->OffPlayerLevelUI();
    }
    opening_ = StartCoroutine(Opening(idx));
}

engine::Routine SurvivalSubStoryManager::PrologueFadeIn() {
    // The touch area stays hidden during both fades, so no touch can move the cursor before the
    // first line is shown at the end.
    Show(storyInputPanel, false);
    HidePortraits();
    engine::Image* fade = lobbyStoryFadeImage.get();
    if (fade) fade->gameObject()->SetActive(true);
    float alpha = 0.0f;
    // Alpha grows by the frame time, so each direction takes about one second whatever the frame
    // rate.
    while (alpha < 1.0f) {
        alpha += engine::Time::deltaTime();
        SetAlpha(fade, std::min(alpha, 1.0f));
        co_await engine::NextFrame{};
    }
    while (alpha > 0.0f) {
        alpha -= engine::Time::deltaTime();
        SetAlpha(fade, std::max(alpha, 0.0f));
        co_await engine::NextFrame{};
    }
    if (fade) fade->gameObject()->SetActive(false);
    Show(storyInputPanel, true);
    TouchInputPanel();
}

engine::Routine SurvivalSubStoryManager::FadeBackground(float from, float to) {
    float alpha = from;
    SetBackground(alpha);
    // The sign chooses the direction and the speed is one unit of alpha per second, so 0 to 0.4
    // takes about 0.4 s. Equal ends skip the loop and just set the value.
    const float step = to >= from ? 1.0f : -1.0f;
    while ((step > 0.0f && alpha < to) || (step < 0.0f && alpha > to)) {
        alpha += step * engine::Time::deltaTime();
        SetBackground(step > 0.0f ? std::min(alpha, to) : std::max(alpha, to));
        co_await engine::NextFrame{};
    }
    SetBackground(to);
}

engine::Routine SurvivalSubStoryManager::Opening(int32_t idx) {
    // 1. Touch area and portraits hidden; the background clear.
    Show(storyInputPanel, false);
    HidePortraits();
    SetBackground(0.0f);
    PlayerStatus* hero = PlayerStatus::instance;
    // 2. The part's staging.
    if (idx == 1) {
        if (hero) hero->transform()->SetRotation(engine::Quaternion::identity);
        if (joyStick) joyStick->EndDrag();
        if (hero && hero->myHpBar) hero->myHpBar->gameObject()->SetActive(false);
        if (joyStick) joyStick->EndDrag();
        co_await engine::NextFrame{};
    } else if (idx == 2) {
        // The background is raised to full alpha before the hero is moved and the cut-scene
        // created, and lowered only after both are done.
        co_await FadeBackground(0.0f, 1.0f);
        if (hero) hero->transform()->SetRotation(engine::Quaternion::identity);
        if (SurvivalGameManager* run = SurvivalGameManager::Current()) run->MovePlayer();
        if (joyStick) joyStick->EndDrag();
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(kBossClearCutScene)) {
            engine::GameObject* cut =
                engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
            cut->SetActive(true);
            finalStageManager = cut->GetComponentInChildren<FinalStageManager>(true);
        }
        co_await FadeBackground(1.0f, 0.0f);
    }
    // 3. The mark over the hero for a second (parts 0 and 1).
    if (idx != 2) Show(bangImage, true);
    co_await engine::WaitForSeconds{1.0f};
    Show(bangImage, false);
    // 4. The first line: the boss-cleared part waits for the cut-scene's pauses to show the touch area.
    if (idx == 2) {
        Show(storyInputPanel, false);
        TouchInputPanel();
        co_return;
    }
    // The touch area appears only once the background has reached 0.4, the level from which
    // RunRules later fades it down for a cut-scene.
    co_await FadeBackground(0.0f, 0.4f);
    Show(storyInputPanel, true);
    TouchInputPanel();
}

void SurvivalSubStoryManager::TouchInputPanel() {
    // A touch that arrives after the part has ended must not move the cursor or close the part
    // again.
    if (ended_) return;
    Show(nextButton, false);
    const int32_t scene = Scene();
    const bool lobby = scene != kSurvivalScene && scene != kCastleScene;
    // The next row is examined before the cursor moves, so a close at the end of the script leaves
    // the cursor on the last line shown.
    const int32_t next = currentIdx + 1;
    // No touch reads past the script's last line; the lobby's prologue closes at its own last line (the
    // line before its marker), where the stage's parts begin.
    const bool pastEnd = next >= static_cast<int32_t>(storyInfo.size());
    // The end test has to come first, since it keeps the index valid. An empty script gives next =
    // 0 and size 0 and closes at once.
    if (pastEnd || (lobby && storyInfo[static_cast<size_t>(next)].storyType == kMarker)) {
        if (scene == kSurvivalScene)
            EndRunPart();
        else if (scene == kCastleScene)
            SkipReplayCastle();
        else
            CloseLobbyPrologue();
        return;
    }
    ++currentIdx;
    const Line& line = storyInfo[static_cast<size_t>(currentIdx)];
    if (scene == kCastleScene) {
        if (SoundManager::instance) SoundManager::instance->PlayClick();
        if (line.storyType == kMarker) {
            SkipReplayCastle();
            return;
        }
        SpeakerRules(line, false);
    } else if (scene == kSurvivalScene) {
        // The run's rules come before the marker test, so music and cut-scene rules tied to a row
        // number also apply when that row is a marker.
        RunRules(line);
        if (line.storyType == kMarker) {
            EndRunPart();
            return;
        }
        SpeakerRules(line, true);
    }
    ShowLine();
}

void SurvivalSubStoryManager::ShowLine() {
    const Line* line = CurrentLine();
    if (!line) return;
    if (storyText) storyText->text = ShownText(line->storyText);
    // While fading is off, the text is still replaced, and RaiseBackgroundAndFade brings it in
    // after the cut-scene. Leaving fade_ alone here matters too, because at a cut-scene line it
    // holds the background fade that RunRules has just started.
    if (canTextFade && line->storyType != kMarker) {
        StopCoroutine(fade_);
        fade_ = StartCoroutine(TextFade());
    }
}

engine::Routine SurvivalSubStoryManager::TextFade() {
    // Touches stay disabled until the text is fully visible, after about half a second, and
    // touchDelay has passed. Stopping this coroutine midway leaves the button disabled until a
    // later fade runs to its end.
    if (inputButton) inputButton->interactable = false;
    float value = 0.0f;
    SetAlpha(storyText.get(), 0.0f);
    while (value < 1.0f) {
        value += 2.0f * engine::Time::deltaTime();
        SetAlpha(storyText.get(), std::min(value, 1.0f));
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{touchDelay};
    if (inputButton) inputButton->interactable = true;
    Show(nextButton, true);
}

void SurvivalSubStoryManager::RunRules(const Line& line) {
    const int32_t n = line.storyIdx;
    SurvivalGameManager* run = SurvivalGameManager::Current();
    SoundManager* sound = SoundManager::instance;
    if (run && sound && n == 19 && run->startTimeLineBGM) sound->ChangeBGMClip(run->startTimeLineBGM);
    if (run && sound && n == 38 && run->cutSceneBGM) sound->ChangeBGMClip(run->cutSceneBGM);
    if (n == 33) roDiInSkin22 = true;
    if (n == 19 || IsCutSceneLine(n)) {
        canTextFade = false;
        Show(storyInputPanel, false);
        if (IsCutSceneLine(n)) {
            StopCoroutine(fade_);
            fade_ = StartCoroutine(FadeBackground(0.4f, 0.0f));
            if (finalStageManager) finalStageManager->StartTimeLine();
        }
        return;
    }
    // Other lines turn the fade on again, otherwise the text after a pause would stay without one.
    canTextFade = true;
}

void SurvivalSubStoryManager::SpeakerRules(const Line& line, bool runRules) {
    // The comparison uses the preceding row of the script. For a part's first line that row is the
    // marker, whose type differs, so the speaker counts as new and the portrait and face are set
    // afresh.
    const Line* before = line.storyIdx > 0 && line.storyIdx - 1 < static_cast<int32_t>(storyInfo.size())
                             ? &storyInfo[static_cast<size_t>(line.storyIdx - 1)]
                             : nullptr;
    const bool otherSpeaker = line.storyIdx == 0 || !before || before->storyType != line.storyType;
    const bool sameFace =
        before && before->storyType == line.storyType && before->storyFaceType == line.storyFaceType;
    auto face = [&](int32_t f) {
        // A face number outside the list takes the nearest entry: with five names, 7 reads entry
        // 4. An empty list gives an empty name, as the clamp would have no valid range.
        if (demonSpineAniName.empty()) return std::string();
        return demonSpineAniName[static_cast<size_t>(
            std::clamp<int32_t>(f, 0, static_cast<int32_t>(demonSpineAniName.size()) - 1))];
    };
    switch (line.storyType) {
        case 0:
            // Outside the run, a line of this type leaves the name and the portraits as the line
            // before set them.
            if (!runRules) break;
            if (nameText) nameText->text.clear();
            Show(roDiGraphic, false);
            Show(demonGraphic, false);
            break;
        case 1:
            if (nameText) nameText->text = HeroName();
            Show(demonGraphic, false);
            if (line.storyIdx == 0 || otherSpeaker) {
                const bool shown = !runRules || line.storyIdx == 0 || line.storyIdx < 38;
                Show(roDiGraphic, shown);
            }
            if (!sameFace) roDiAnimation = face(line.storyFaceType);
            break;
        case 2:
            if (nameText) nameText->text = userNickName;
            if (otherSpeaker) Show(demonGraphic, true);
            Show(roDiGraphic, false);
            if (!sameFace) demonAnimation = face(line.storyFaceType);
            break;
        case 3:
        case 4:
            if (!runRules) break;
            if (nameText) nameText->text = "???";
            Show(roDiGraphic, false);
            Show(demonGraphic, false);
            break;
        default:
            break;
    }
}

void SurvivalSubStoryManager::EndRunPart() {
    if (Scene() != kSurvivalScene || ended_) return;
    // The flag is set before the UI is told, so a skip or touch arriving during that call finds
    // the part already ended.
    ended_ = true;
    Show(storyInputPanel, false);
    HidePortraits();
    UIManager* ui = UIManager::instance;
    if (inGameStoryIdx == 0 || inGameStoryIdx == 1) {
        if (ui) ui->canOpenPause = true;
    }
    const int32_t part = inGameStoryIdx;
    // Only part 2 switches off its own object, and it does so before the UI is notified. The pause
    // menu is released for parts 0 and 1 alone.
    if (part == 2) gameObject()->SetActive(false);
    if (ui) ui->OffStoryPanel_Survival(part);
}

void SurvivalSubStoryManager::SkipReplay() {
    if (Scene() != kSurvivalScene) return;
    // Skipping takes the same path as reading to the end, so a second press does nothing.
    EndRunPart();
}

void SurvivalSubStoryManager::ReStartBossClearStory() {
    if (!gameObject()->activeInHierarchy()) return;
    // A cut-scene that finishes with the cursor on this line closes the part. This path also has
    // the run take down its story panel, which EndRunPart does not do itself.
    if (currentIdx == kBossClearEndLine) {
        if (SoundManager::instance) SoundManager::instance->PauseBGM();
        if (SurvivalGameManager* run = SurvivalGameManager::Current()) run->OffSubStoryPanel();
        ended_ = true;
        if (UIManager::instance) UIManager::instance->OffStoryPanel_Survival(inGameStoryIdx);
        return;
    }
    // The fade from 0.4 to 0 started by RunRules may still be running; without this stop, two
    // coroutines would write the same alpha.
    StopCoroutine(fade_);
    fade_ = StartCoroutine(RaiseBackgroundAndFade());
}

engine::Routine SurvivalSubStoryManager::RaiseBackgroundAndFade() {
    co_await FadeBackground(0.0f, 0.4f);
    Show(storyInputPanel, true);
    // The text of the paused line was already set by ShowLine, so only its fade is left to run.
    canTextFade = true;
    co_await TextFade();
}

void SurvivalSubStoryManager::OffBossAppearStory() {
    // This hides the panel without ending the part: ended_ and the cursor keep their values.
    Show(storyInputPanel, false);
    HidePortraits();
}

void SurvivalSubStoryManager::SkipReplayCastle() {
    if (ended_) return;
    ended_ = true;
    if (PopupManager::instance) PopupManager::instance->canEscape = true;
    if (startingRun) {
        // The prologue closes and the opener's start request takes the player on: into the stage on its
        // answer, or to the opener's notice (energy short, server error) where the player stays.
        const std::function<void()> start = startingRun;
        gameObject()->SetActive(false);
        start();
        return;
    }
    // With no start callback set, the survival scene is loaded directly, after switching on the
    // scene manager's object.
    if (ScenesManager* scenes = ScenesManager::instance) {
        scenes->gameObject()->SetActive(true);
        scenes->LoadScene(kSurvivalScene);
    }
    if (leavingCastle) leavingCastle();
}

void SurvivalSubStoryManager::CloseLobbyPrologue() {
    if (ended_) return;
    ended_ = true;
    if (PopupManager::instance) PopupManager::instance->canEscape = true;
    Show(storyInputPanel, false);
    // The callback runs while this object is still active; it is switched off only afterwards.
    if (closingLobby) closingLobby();
    gameObject()->SetActive(false);
}

void SurvivalSubStoryManager::HidePortraits() {
    Show(roDiGraphic, false);
    Show(demonGraphic, false);
    for (const auto& portrait : heroSkeletonGraphics) Show(portrait, false);
}

void SurvivalSubStoryManager::SetBackground(float alpha) {
    SetAlpha(storyBackgroundImage.get(), alpha);
}

std::string SurvivalSubStoryManager::HeroName() const {
    const DataManager* data = DataManager::instance;
    // Without the data or the hero's entry the name is empty, and the caller then shows a blank
    // name instead of keeping the previous speaker's.
    if (!data) return {};
    auto it = data->heroInfo.find(kHero);
    if (it == data->heroInfo.end()) return {};
    return it->second.heroFirstName + " " + it->second.heroLastName;
}
