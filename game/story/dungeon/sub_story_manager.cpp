/*
 * Plays the dungeon's side story line by line from a script table. Init picks a part and starts
 * its opening sequence, which ends in NextLine; each touch then moves currentIdx on, applies the
 * rules of the current scene and fades the text in. On certain rows the text gives way to a
 * cut-scene, which hands the screen back through ReStartBossClearStory. A boundary row, a skip or
 * the script's end closes a dungeon part in EndDungeonPart. The sequences share the handle
 * opening_, so starting one first stops the one before.
 */
#include "game/story/dungeon/sub_story_manager.h"

#include <algorithm>
#include <functional>

#include "engine/animation/skeleton_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sound/sound_switches.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/stage/objects/final_stage_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/dungeon/dungeon_game_manager.h"

namespace {

constexpr float kDialogueBackdrop = 0.4f;

void HeroTo(const engine::Vector3& at) {
    if (DungeonGameManager* dungeon = DungeonGameManager::Current()) {
        if (dungeon->playerController) dungeon->playerController->MovePlayerNextStage(at);
    }
    if (PlayerStatus* hero = PlayerStatus::instance)
        hero->transform()->SetRotation(engine::Quaternion::identity);
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    engine::Color c = graphic->color;
    c.a = alpha;
    graphic->color = c;
}

// A missing graphic counts as fully transparent, so a fade-out that starts from this value ends at
// once.
float AlphaOf(const engine::Graphic* graphic) {
    return graphic ? graphic->color.a : 0.0f;
}

}  // namespace

void SubStoryManager::Start() {
    if (const PlayerInfo* player = PlayerInfo::instance) userNickName = player->Record().userNickname;
    if (voiceAudioSource) voiceAudioSource->SetVolume(engine::PlayerPrefs::GetFloat("VoiceVolume", 1.0f));
}

void SubStoryManager::OnEnable() {
    // The callback holds a Ref and tests it before use, so a call after this object is gone does
    // nothing. It is cleared in OnDestroy and not on disabling, so it can arrive while the object
    // is inactive; ReStartBossClearStory checks for that.
    const engine::Ref<SubStoryManager> self(this);
    FinalStageManager::ReStartDungeonBossClearStory.Set(this, [self] {
        if (self) self->ReStartBossClearStory();
    });
}

void SubStoryManager::OnDestroy() {
    FinalStageManager::ReStartDungeonBossClearStory.Clear(this);
}

int32_t SubStoryManager::Scene() const {
    return ScenesManager::CurrentSceneIdx();
}

void SubStoryManager::Read(int32_t number) {
    script.voiceFolder = kVoiceFolder;
    script.ReadStoryCSV(ScriptName(number), 0);
}

// ---- parts ----

void SubStoryManager::Init(int32_t _subStoryIdx, int32_t idx) {
    // Part 3 is the castle prologue, whose script is chosen by _subStoryIdx; the other parts are
    // sections of script 0, divided by boundary rows.
    subStoryIdx = _subStoryIdx;
    if (_subStoryIdx >= 0 && static_cast<size_t>(_subStoryIdx) < chapterFinalBossSprites.size()) {
        if (npcImage) npcImage->sprite = chapterFinalBossSprites[static_cast<size_t>(_subStoryIdx)];
        if (_subStoryIdx == 0 && npcRT) {
            npcRT->SetAnchoredPosition(engine::Vector2(0.0f, 175.0f));
            npcRT->SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
            npcRT->SetLocalScale(engine::Vector3(0.4f, 0.4f, 0.4f));
        }
    }
    StopCoroutine(opening_);
    if (idx == 3) {
        opening_ = StartCoroutine(PrologueFadeIn());
        if (PopupManager::instance) PopupManager::instance->canEscape = false;
        // NextLine advances before it reads, so -1 makes row 0 the first line shown.
        currentIdx = -1;
        Read(_subStoryIdx);
        return;
    }
    opening_ = StartCoroutine(OpeningSequence(idx));
    Read(0);
    // Parts 0, 1 and 2 begin after boundaries 1, 2 and 3; part 4 begins after boundary 4, since
    // number 3 is the prologue and has no section here. The cursor is set on the boundary itself
    // and the first NextLine steps to the row below it. If the boundary isn't found the cursor is
    // 0, and row 1 comes first.
    const int32_t k = idx == 4 ? 4 : idx + 1;
    currentIdx = script.BoundaryRow(k).value_or(0);
    inGameStoryIdx = idx;
    if (idx == 2 || idx == 4) {
        if (PlayerStatus::instance) PlayerStatus::instance->PlayStroy();
        if (PlayerInfo::instance) PlayerInfo::instance->SetClearChapter(true);
    }
}

// At most one cut-scene is held: the old one is destroyed before the new one is loaded. If the
// prefab can't be loaded, finalStageManager stays null and HasTimeline reports false, so the rows
// that wait for a cut-scene go on without one.
void SubStoryManager::LoadCutScene(const char* path, const engine::Vector3& at) {
    if (finalStageManager) engine::Destroy(finalStageManager.get());
    finalStageManager = nullptr;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return;
    engine::GameObject* made = engine::Instantiate(*prefab, at, engine::Quaternion::identity);
    made->SetActive(true);
    finalStageManager = made;
}

void SubStoryManager::OffBossAppearStory() {
    if (finalStageManager) finalStageManager->SetActive(false);
}

// Moves the alpha by 1 per second in either direction: 0 to 0.4 takes about 0.4 s. Each step is
// clamped, so a long frame can't pass the target, and equal ends skip the loop and just set the
// value.
engine::Routine SubStoryManager::BackgroundFade(float from, float to) {
    float alpha = from;
    SetBackgroundAlpha(alpha);
    const float sign = to >= from ? 1.0f : -1.0f;
    while (sign > 0.0f ? alpha < to : alpha > to) {
        alpha += sign * engine::Time::deltaTime();
        SetBackgroundAlpha(sign > 0.0f ? std::min(alpha, to) : std::max(alpha, to));
        co_await engine::NextFrame{};
    }
    SetBackgroundAlpha(to);
}

void SubStoryManager::SetBackgroundAlpha(float alpha) {
    SetAlpha(storyBackgroundImage.get(), alpha);
}

// Clears the stage, prepares the part and ends in the first NextLine. Part 0 goes to dialogue over
// a dimmed backdrop; parts 1, 2 and 4 load a cut-scene and leave the touch panel off, to be turned
// on by MiddleSequence.
engine::Routine SubStoryManager::OpeningSequence(int32_t idx) {
    if (storyInputPanel) storyInputPanel->SetActive(false);
    if (roDiGraphic) roDiGraphic->gameObject()->SetActive(false);
    if (demonGraphic) demonGraphic->gameObject()->SetActive(false);
    if (npcObject) npcObject->SetActive(false);
    HidePortraits();
    SetBackgroundAlpha(0.0f);
    DungeonGameManager* dungeon = DungeonGameManager::Current();
    if (idx == 1) {
        HeroTo(engine::Vector3(0.0f, 0.0f, 3.0f));
        if (joyStick) joyStick->EndDrag();
        if (PlayerStatus* hero = PlayerStatus::instance; hero && hero->myHpBar)
            hero->myHpBar->gameObject()->SetActive(false);
        if (npcImage && !chapterFinalBossSprites.empty()) npcImage->sprite = chapterFinalBossSprites[0];
        LoadCutScene("Dungeon/Story/Dungeon_Boss_Appear", engine::Vector3(0.0f, 0.0f, 9.0f));
        co_await engine::NextFrame{};
    } else if (idx == 2) {
        if (PlayerStatus* hero = PlayerStatus::instance)
            hero->transform()->SetRotation(engine::Quaternion::identity);
        if (joyStick) joyStick->EndDrag();
        LoadCutScene("Dungeon/Story/Dungeon_Boss_Middle", engine::Vector3::zero);
    } else if (idx == 4) {
        // The backdrop covers the view before the hero is moved and the cut-scene made, and clears
        // only afterwards, so the jump isn't seen.
        co_await BackgroundFade(0.0f, 1.0f);
        HeroTo(engine::Vector3(0.0f, 0.0f, 3.0f));
        if (joyStick) joyStick->EndDrag();
        LoadCutScene("Dungeon/Story/Dungeon_Boss_End", engine::Vector3::zero);
        dungeon = DungeonGameManager::Current();
        if (dungeon) dungeon->MovePlayerStoryEndPos();
        co_await BackgroundFade(1.0f, 0.0f);
    }
    if (bangImage) {
        const bool shown = idx == 0 || idx == 2;
        bangImage->gameObject()->SetActive(shown);
        if (shown) {
            co_await engine::WaitForSeconds{1.0f};
            bangImage->gameObject()->SetActive(false);
        }
    }
    if (idx == 0) {
        co_await BackgroundFade(0.0f, kDialogueBackdrop);
        if (storyInputPanel) storyInputPanel->SetActive(true);
    } else if (storyInputPanel) {
        storyInputPanel->SetActive(false);
    }
    // This has to stay the last step: the rules for the line may stop opening_, which is this
    // routine's own handle, and start another sequence in its place.
    NextLine();
}

// The fade image covers the screen in about a second, the castle background and music are switched
// while it is opaque, and it clears again in about a second. Touch input comes on only after a
// further 0.4 s, just before the first line.
engine::Routine SubStoryManager::PrologueFadeIn() {
    if (storyInputPanel) storyInputPanel->SetActive(false);
    HidePortraits();
    if (roDiGraphic) roDiGraphic->gameObject()->SetActive(false);
    if (demonGraphic) demonGraphic->gameObject()->SetActive(false);
    engine::Image* fade = lobbyStoryFadeImage.get();
    if (fade) fade->gameObject()->SetActive(true);
    float alpha = 0.0f;
    while (alpha < 1.0f) {
        alpha += engine::Time::deltaTime();
        SetAlpha(fade, std::min(alpha, 1.0f));
        co_await engine::NextFrame{};
    }
    if (castleBackgroundImage) castleBackgroundImage->gameObject()->SetActive(true);
    if (SoundManager::instance) SoundManager::instance->ChangeBGMClip(0);
    while (alpha > 0.0f) {
        alpha -= engine::Time::deltaTime();
        SetAlpha(fade, std::max(alpha, 0.0f));
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{0.4f};
    if (storyInputPanel) storyInputPanel->SetActive(true);
    if (fade) fade->gameObject()->SetActive(false);
    NextLine();
}

// ---- lines ----

void SubStoryManager::TouchInputPanel() {
    NextLine();
}

// Advances one row and runs it through the scene's rules before showing its text. The rules can
// hold back the text fade, ask for an immediate resume or close the part, so the steps after them
// check for each.
void SubStoryManager::NextLine() {
    StopVoice();
    if (nextButton) nextButton->SetActive(false);
    ++currentIdx;
    const StoryInfo* line = script.At(currentIdx);
    if (!line) {
        // Past the last row (a script without its closing boundary row): the part ends here.
        if (Scene() == kDungeonScene) EndDungeonPart();
        return;
    }
    canTextFade = true;
    const int32_t scene = Scene();
    if (scene == kCastleScene)
        PrologueRules(*line);
    else if (scene == kDungeonScene)
        DungeonRules(*line);
    // EndDungeonPart puts the cursor past the last row, so a null here means the rules ended the
    // part and the panel's text must be left alone.
    if (!script.At(currentIdx)) return;  // the part closed
    // Written even when a cut-scene takes over, because MiddleSequence later only fades in what
    // stands here.
    if (storyText) storyText->text = StoryScript::ShownText(line->storyText);
    // The prologue's boundary row leaves the cursor in place, so without the type test it would be
    // faded in like a spoken line.
    if (canTextFade && line->storyType != StoryScript::kBoundary) StartTextFade();
    // Acted on only now, with the new text in place, so that the resumed fade shows this line.
    if (resumeAtOnce_) {
        resumeAtOnce_ = false;
        ReStartBossClearStory();
    }
}

bool SubStoryManager::HasTimeline() const {
    return finalStageManager && finalStageManager->GetComponentInChildren<FinalStageInfo>(true);
}

void SubStoryManager::StartTextFade() {
    StopCoroutine(fade_);
    fade_ = StartCoroutine(TextFade());
}

// The text takes half a second (alpha rises by 2 per second), then touchDelay passes before the
// button responds. The voice starts here and not in NextLine, so on a cut-scene row it waits until
// the screen is handed back.
engine::Routine SubStoryManager::TextFade() {
    fading_ = true;
    if (const StoryInfo* line = CurrentLine()) PlayVoice(*line);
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
    if (nextButton) nextButton->SetActive(true);
    fading_ = false;
}

void SubStoryManager::PlayVoice(const StoryInfo& line) {
    if (StoryScript::VoicesOff() || SoundSwitches::isMuteVoice() || !line.audioClip || !voiceAudioSource)
        return;
    voiceAudioSource->Stop();
    voiceAudioSource->SetClip(line.audioClip);
    voiceAudioSource->Play();
}

void SubStoryManager::StopVoice() {
    if (StoryScript::VoicesOff() || !voiceAudioSource) return;
    voiceAudioSource->Stop();
}

void SubStoryManager::HidePortraits() {
    for (const auto& portrait : heroSkeletonGraphics) {
        if (portrait) portrait->gameObject()->SetActive(false);
    }
}

void SubStoryManager::SetNames(const std::string& name, bool japaneseField) {
    // The name goes into one field and the other is emptied, or the previous speaker's name could
    // stay beside it.
    if (nameText) nameText->text = japaneseField ? std::string() : name;
    if (nameText_JP) nameText_JP->text = japaneseField ? name : std::string();
}

std::string SubStoryManager::HeroName(int32_t hero) const {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    auto it = data->heroInfo.find(hero);
    if (it == data->heroInfo.end()) return {};
    return it->second.heroFirstName + " " + it->second.heroLastName;
}

// Leaves at most one portrait showing: -1 hides them all and stops at the range check. A repeated
// speaker with the same face keeps the animation already playing; otherwise the face number picks
// a new one, from the data manager's list or from demonSpineAniName.
void SubStoryManager::ShowPortrait(int32_t portrait, const StoryInfo& line, bool fromHeroTable) {
    for (size_t i = 0; i < heroSkeletonGraphics.size(); ++i) {
        if (heroSkeletonGraphics[i] && static_cast<int32_t>(i) != portrait)
            heroSkeletonGraphics[i]->gameObject()->SetActive(false);
    }
    if (npcObject) npcObject->SetActive(false);
    if (portrait < 0 || portrait >= static_cast<int32_t>(heroSkeletonGraphics.size())) return;
    engine::SkeletonGraphic* figure = heroSkeletonGraphics[static_cast<size_t>(portrait)].get();
    if (figure) figure->gameObject()->SetActive(true);
    const StoryInfo* before = script.At(currentIdx - 1);
    if (before && before->storyType == line.storyType && before->storyFaceType == line.storyFaceType) return;
    std::string animation;
    const int32_t face = line.storyFaceType;
    if (fromHeroTable) {
        const DataManager* data = DataManager::instance;
        if (data && face >= 0 && static_cast<size_t>(face) < data->spineAniNameInfo.size())
            animation = data->spineAniNameInfo[static_cast<size_t>(face)];
    } else if (face >= 0 && static_cast<size_t>(face) < demonSpineAniName.size()) {
        animation = demonSpineAniName[static_cast<size_t>(face)];
    }
    if (animation.empty()) return;
    portraitAnimation[static_cast<size_t>(portrait)] = animation;
    ++portraitAnimationStarts;
    if (figure) figure->AnimationState().SetAnimation(0, animation, true);
}

// Row numbers here are positions in script 0, so adding or removing a script row above them shifts
// the cut-scenes, music and backgrounds to other lines. Music and cut-scene rules come first, then
// the speaker, then the rule for row 60 onwards, which overrides the speaker's figure.
void SubStoryManager::DungeonRules(const StoryInfo& line) {
    const int32_t row = currentIdx;
    SoundManager* sound = SoundManager::instance;
    if (row == 37 && sound) sound->PauseBGM();
    if (row == 40 && sound) sound->ChangeBGMClip(95);
    // On these rows the backdrop is faded out before the cut-scene runs on; the second group lets
    // it run without that fade. Either way the text waits for ReStartBossClearStory.
    if (row == 31 || row == 33 || row == 35 || row == 37 || row == 40) {
        canTextFade = false;
        if (storyInputPanel) storyInputPanel->SetActive(false);
        StopCoroutine(opening_);
        opening_ = StartCoroutine(CutSceneResume());
    } else if (row == 22 || row == 29 || row == 47) {
        canTextFade = false;
        if (storyInputPanel) storyInputPanel->SetActive(false);
        // The cut-scene brings the line back at its pause. It has held there since the part's previous
        // cut-scene line handed back (or since its start), so it is let go for its next shot; a held
        // timeline would never pause again and the touch area would stay hidden. Without a cut-scene
        // nothing would bring the line back, so it comes back at once.
        if (HasTimeline()) {
            StopCoroutine(opening_);
            opening_ = StartCoroutine(LetCutSceneGo());
        } else {
            resumeAtOnce_ = true;
        }
    }
    if (row == 52 && backgroundObjects[0])
        backgroundObjects[0]->color = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    if (row == 60) {
        if (backgroundObjects[0]) backgroundObjects[0]->gameObject()->SetActive(false);
        if (backgroundObjects[1]) backgroundObjects[1]->gameObject()->SetActive(true);
    }

    const bool japanese = DataManager::instance && DataManager::instance->csv_Lang == "JP";
    switch (line.storyType) {
        case 0:
            SetNames({}, false);
            ShowPortrait(-1, line, false);
            break;
        case 1:
            SetNames(userNickName, japanese);
            ShowPortrait(0, line, false);
            break;
        case 2:
            SetNames(HeroName(0), false);
            ShowPortrait(1, line, true);
            break;
        case 3: {
            // From row 40 to 47 inclusive the hero appears in the changed look: row 47 would take
            // portrait 6 and a name made of the skin's name and the hero's last name, row 48
            // portrait 2 and the usual name.
            const bool changed = row >= 40 && row <= 47;
            std::string name = HeroName(DungeonGameManager::kHero);
            if (changed && DataManager::instance) {
                const DataManager* data = DataManager::instance;
                auto skin = data->heroSkinInfo.find(DungeonGameManager::kRewardSkin);
                auto hero = data->heroInfo.find(DungeonGameManager::kHero);
                name = (skin != data->heroSkinInfo.end() ? skin->second.skinName : std::string()) + " " +
                       (hero != data->heroInfo.end() ? hero->second.heroLastName : std::string());
            }
            SetNames(name, false);
            ShowPortrait(changed ? 6 : 2, line, true);
            break;
        }
        case 4:
            SetNames("???", false);
            ShowPortrait(-1, line, false);
            // ShowPortrait hides npcObject, so it must be switched on after that call.
            if (npcObject) npcObject->SetActive(true);
            break;
        case 5:
            SetNames(HeroName(14), false);
            ShowPortrait(3, line, true);
            break;
        case 6:
            SetNames(HeroName(7), false);
            ShowPortrait(4, line, true);
            break;
        case 7:
            SetNames(HeroName(2), false);
            ShowPortrait(5, line, true);
            break;
        case StoryScript::kBoundary:
            EndDungeonPart();
            break;
        default:
            break;
    }
    // Uses the row taken at the top, since a boundary has moved currentIdx by now. It comes after
    // the switch to hide whatever figure the speaker's case has just shown.
    if (row >= 60) {
        if (npcObject) npcObject->SetActive(false);
        HidePortraits();
    }
}

// Two figures take turns: type 3 shows demonGraphic, type 2 roDiGraphic, and type 0 hides both. A
// figure whose previous row had the same speaker and face keeps its animation, so its loop isn't
// restarted in mid-talk.
void SubStoryManager::PrologueRules(const StoryInfo& line) {
    const int32_t row = currentIdx;
    const StoryInfo* before = script.At(row - 1);
    switch (line.storyType) {
        case 0:
            SetNames({}, false);
            if (roDiGraphic) roDiGraphic->gameObject()->SetActive(false);
            if (demonGraphic) demonGraphic->gameObject()->SetActive(false);
            break;
        case 3: {
            SetNames(HeroName(DungeonGameManager::kHero), false);
            if (row == 10 && subStoryExpImage) subStoryExpImage->SetActive(false);
            if (demonGraphic) demonGraphic->gameObject()->SetActive(true);
            if ((row == 0 || (before && before->storyType == 2)) && roDiGraphic)
                roDiGraphic->gameObject()->SetActive(false);
            const bool keep = before && before->storyType == 3 && before->storyFaceType == line.storyFaceType;
            const int32_t face = line.storyFaceType;
            if (!keep && demonGraphic && face >= 0 && static_cast<size_t>(face) < demonSpineAniName.size())
                demonGraphic->AnimationState().SetAnimation(0, demonSpineAniName[static_cast<size_t>(face)],
                                                            true);
            break;
        }
        case 2: {
            if (nameText_JP) nameText_JP->text.clear();
            if (nameText) nameText->text = HeroName(0);
            if (demonGraphic) demonGraphic->gameObject()->SetActive(false);
            if (row == 9 && subStoryExpImage) subStoryExpImage->SetActive(true);
            if ((row == 0 || !before || before->storyType != 2) && roDiGraphic)
                roDiGraphic->gameObject()->SetActive(true);
            const bool keep = before && before->storyType == 2 && before->storyFaceType == line.storyFaceType;
            const DataManager* data = DataManager::instance;
            const int32_t face = line.storyFaceType;
            if (row >= 1 && !keep && roDiGraphic && data && face >= 0 &&
                static_cast<size_t>(face) < data->spineAniNameInfo.size())
                roDiGraphic->AnimationState().SetAnimation(
                    0, data->spineAniNameInfo[static_cast<size_t>(face)], true);
            break;
        }
        case StoryScript::kBoundary:
            // Init switched this off for the prologue; it is given back before the scene is left.
            if (PopupManager::instance) PopupManager::instance->canEscape = true;
            SkipReplayCastle();
            break;
        default:
            break;
    }
}

void SubStoryManager::SkipReplay() {
    if (Scene() != kDungeonScene) return;
    EndDungeonPart();
}

// Common end of a dungeon part for a boundary row, a skip and the script's end. The stops come
// first so that no running sequence can show a line or turn the panel on after the part has
// closed.
void SubStoryManager::EndDungeonPart() {
    if (Scene() != kDungeonScene) return;
    StopCoroutine(fade_);
    StopCoroutine(opening_);
    fading_ = false;
    if (bangImage) bangImage->gameObject()->SetActive(false);
    StopVoice();
    DungeonGameManager* dungeon = DungeonGameManager::Current();
    const int32_t part = inGameStoryIdx;
    if ((part == 1 || part == 2) && dungeon) dungeon->MovePlayerOriginPos();
    if (part == 4 && storyInputPanel) storyInputPanel->SetActive(false);
    if (npcObject) npcObject->SetActive(false);
    HidePortraits();
    // Must be read before the cursor is moved below. The music changes only when the part ended on
    // the boundary row with storyIdx 46; a skip from an ordinary line leaves it as it is.
    const StoryInfo* line = CurrentLine();
    const bool toBossMusic = line && line->storyType == StoryScript::kBoundary && line->storyIdx == 46;
    // The cursor moves past the list so that a late touch shows nothing more of this part.
    currentIdx = script.size();
    if (UIManager* ui = UIManager::instance) ui->OffStoryPanel_Dungeon(part);
    if (toBossMusic && SoundManager::instance) SoundManager::instance->ChangeBGMClip(96);
}

// ---- cut-scenes ----

engine::Routine SubStoryManager::CutSceneResume() {
    float alpha = AlphaOf(storyBackgroundImage.get());
    while (alpha > 0.0f) {
        alpha -= engine::Time::deltaTime();
        SetBackgroundAlpha(std::max(alpha, 0.0f));
        co_await engine::NextFrame{};
    }
    if (!HasTimeline()) {
        // No cut-scene to pause and call back: take the screen back at once.
        ReStartBossClearStory();
        // The call above may already have put MiddleSequence into opening_, so this routine has to
        // end here.
        co_return;
    }
    co_await LetCutSceneGo();
}

engine::Routine SubStoryManager::LetCutSceneGo() {
    // A cut-scene holds at its start at its first update, which comes after the sequences of the frame it
    // was made in: letting it go before then would be undone by that hold, so it is let go a frame later.
    co_await engine::NextFrame{};
    if (HasTimeline()) finalStageManager->GetComponentInChildren<FinalStageInfo>(true)->StartTimeLine();
}

// Called by the cut-scene's callback, or directly when there is no cut-scene. It shows the line at
// currentIdx without advancing, since NextLine has already moved to it and written its text.
void SubStoryManager::ReStartBossClearStory() {
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(opening_);
    opening_ = StartCoroutine(MiddleSequence());
}

engine::Routine SubStoryManager::MiddleSequence() {
    // Only on row 47 does the talk move to the castle: its background fades in over about a second
    // before the dialogue backdrop.
    if (currentIdx == 47) {
        if (backgroundObjects[0]) backgroundObjects[0]->gameObject()->SetActive(true);
        if (SoundManager::instance) SoundManager::instance->ChangeBGMClip(94);
        float alpha = 0.0f;
        if (castleBackgroundImage) castleBackgroundImage->gameObject()->SetActive(true);
        while (alpha < 1.0f) {
            alpha += engine::Time::deltaTime();
            SetAlpha(castleBackgroundImage.get(), std::min(alpha, 1.0f));
            co_await engine::NextFrame{};
        }
    }
    co_await BackgroundFade(0.0f, kDialogueBackdrop);
    if (storyInputPanel) storyInputPanel->SetActive(true);
    StartTextFade();
}

// The object is made active before the coroutine is started, since a coroutine needs an active
// object to run on. MiddleDarken then covers the view completely before asking the dungeon for the
// middle part.
void SubStoryManager::StartMiddleStory() {
    if (storyInputPanel) storyInputPanel->SetActive(false);
    if (UIManager::instance) UIManager::instance->OnUIPanel = true;
    DungeonGameManager* dungeon = DungeonGameManager::Current();
    if (dungeon) dungeon->OnSubStoryPanel();
    gameObject()->SetActive(true);
    StopCoroutine(opening_);
    opening_ = StartCoroutine(MiddleDarken());
}

engine::Routine SubStoryManager::MiddleDarken() {
    co_await BackgroundFade(0.0f, 1.0f);
    if (DungeonGameManager* dungeon = DungeonGameManager::Current()) dungeon->StartSubStoryMiddle();
}

// ---- the castle prologue's way out ----

void SubStoryManager::SkipReplayCastle() {
    // Without a ScenesManager no scene is loaded, but leavingCastle is still called if it is set.
    if (ScenesManager* scenes = ScenesManager::instance) {
        scenes->gameObject()->SetActive(true);
        scenes->LoadScene(kDungeonScene);
    }
    if (leavingCastle) leavingCastle();
}
