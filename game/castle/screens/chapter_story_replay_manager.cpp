/*
 * Lists the chapter stories and replays them part by part. Entry 0 is the tutorial; an entry n
 * above it stands for the chapter with index n - 1, the number the map and StoryManager take.
 * OpenPanel creates the story canvas and the replay map and fills the slots, a slot's replay
 * button starts ReplayStory, and calls to ReplayNextStory then move through the parts until
 * EndReplay restores the castle screen. selectedStoryIdx and detailStoryIdx hold the place in
 * between. OpenPanel has to come first, since without its StoryManager a replay does not start.
 */
#include "game/castle/screens/chapter_story_replay_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/rendering/render_settings.h"
#include "engine/rendering/renderer.h"
#include "engine/text/format.h"
#include "engine/text/string_util.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/castle/castle_ui_panel_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/story/story_manager.h"
#include "game/story/text_typing_effect.h"

namespace {

constexpr int32_t kTutorialEntry = 0;
constexpr int32_t kComicMusic = 99;
constexpr int32_t kTutorialStoryMusic = 98;
// The replay map is set far from the origin; the boss stands 4 units further along z than the map.
const engine::Vector3 kMapPlace(1000.0f, 0.0f, 1000.0f);
const engine::Vector3 kBossPlace(1000.0f, 0.0f, 1004.0f);

std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

// Turns the two characters backslash and n into one line break. The replacement is one character
// long, so the search goes on at the position right after it.
std::string LineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, 1, '\n');
    return text;
}

void SetMaterialOf(const engine::Ref<engine::Renderer>& renderer,
                   const std::vector<std::shared_ptr<engine::Material>>& materials, int32_t chapter) {
    // A chapter with no material in the list leaves the renderer with the material it had.
    if (!renderer || chapter < 0 || chapter >= static_cast<int32_t>(materials.size())) return;
    renderer->SetSharedMaterial(materials[static_cast<size_t>(chapter)]);
}

// The final boss model's scale per entry; absent keeps the template's.
std::optional<float> BossScale(int32_t entry) {
    switch (entry) {
        case 1:
        case 5:
        case 8:
            return 2.0f;
        case 2:
            return 1.0f;
        case 3:
            return 1.35f;
        case 4:
            return 1.5f;
        default:
            return std::nullopt;
    }
}

// Null if the prefab does not load, so callers test the result.
engine::GameObject* MakeAt(const char* path, const engine::Vector3& at, engine::Transform* parent) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    return prefab ? engine::Instantiate(*prefab, at, engine::Quaternion::identity, parent) : nullptr;
}

StoryReplayPanel* ReplayPanel() {
    CastleUIPanelManager* panels = CastleUIPanelManager::instance;
    return panels ? panels->storyReplayPanel.get() : nullptr;
}

}  // namespace

// ---- the replay map ----

void ChapterStoryReplayMap::InitMap(int32_t _chapterIdx) {
    // Takes the chapter index from 0, one below the list entry.
    SetMaterialOf(mapBackRenderer, mapBackMaterials, _chapterIdx);
    SetMaterialOf(mapGroundRenderer, mapGroundMaterials, _chapterIdx);
    for (const engine::Ref<engine::Renderer>& gate : gateRenderers)
        SetMaterialOf(gate, gateMaterials, _chapterIdx);
    for (const engine::Ref<engine::Renderer>& stand : gateStandRenderers)
        SetMaterialOf(stand, gateStandMaterials, _chapterIdx);
    // The decoration of the chapter shown before is removed first, so repeated replays do not pile
    // up. The reference is cleared because a chapter without a decoration prefab sets no new one.
    if (mapDecoObj) engine::Destroy(mapDecoObj.get());
    mapDecoObj = nullptr;
    if (_chapterIdx >= 0 && _chapterIdx < static_cast<int32_t>(mapDecoPrefabs.size())) {
        if (const engine::Prefab* prefab =
                engine::Resources::LoadPrefab(mapDecoPrefabs[static_cast<size_t>(_chapterIdx)]))
            mapDecoObj = engine::Instantiate(*prefab, transform());
    }
    // Index 6 is list entry 7, the one entry shown without the gate object.
    if (gateObj) gateObj->SetActive(_chapterIdx != 6);
    // Fog stays off while the map is shown; OffMap switches it on again, whatever it was before.
    engine::RenderSettings::SetFog(false);
    gameObject()->SetActive(true);
    if (storyCam) storyCam->SetActive(true);
}

void ChapterStoryReplayMap::OffMap() {
    engine::RenderSettings::SetFog(true);
    gameObject()->SetActive(false);
}

// InitMap switches the camera back on, so this lasts until the next map setup at most.
void ChapterStoryReplayMap::OffStoryCam() {
    if (storyCam) storyCam->SetActive(false);
}

void ChapterStoryReplayMap::OnNpc() {
    if (npcObj) npcObj->SetActive(true);
}

void ChapterStoryReplayMap::OffNpc() {
    if (npcObj) npcObj->SetActive(false);
}

// ---- a slot ----

void ChapterStoryReplaySlot::InitSlot(int32_t _idx) {
    storyIdx = _idx;
    if (backgroundImage && replayManager) backgroundImage->sprite = replayManager->GetSprite(_idx);
    if (_idx == kTutorialEntry) {
        if (titleText) titleText->text = "0. " + Text("Login_Logo_Ment");
        canReplay = true;
    } else {
        // The title keys count from 0: entry 3 reads "Lobby_ChapterSelect_Chpater_2_Title".
        if (titleText)
            titleText->text = Text("Lobby_ChapterSelect_Chpater_" + std::to_string(_idx - 1) + "_Title");
        // Worked out again each time the list opens, so a chapter cleared since then unlocks
        // without further steps.
        canReplay = ChapterStoryReplayManager::CanReplay(_idx);
    }
    if (lockObj) lockObj->SetActive(!canReplay);
    if (backgroundImage)
        backgroundImage->color =
            canReplay ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    // Whatever was expanded before, the list opens with its slots contracted.
    ContractSlot();
}

void ChapterStoryReplaySlot::TouchSlot() {
    if (!canReplay) {
        ChapterStoryReplayManager::ChapterErrorNotice(storyIdx);
        return;
    }
    if (isExpand) {
        ContractSlot();
    } else {
        ExpandSlot();
        if (replayManager) replayManager->CloseOtherSlots(storyIdx);
    }
    // The content is laid out last, once this slot and the others have their new sizes.
    if (replayManager) replayManager->UpdateContentSize();
}

void ChapterStoryReplaySlot::ExpandSlot() {
    if (!canReplay) return;
    isExpand = true;
    std::string summary = Text("Story_Summary_" + std::to_string(storyIdx));
    // Only the summaries of entries 0 and 1 go through Format, with the player's nickname; the
    // others are shown as they are written.
    if (storyIdx == 0 || storyIdx == 1) {
        const PlayerInfo* player = PlayerInfo::instance;
        summary = engine::Format(summary, player ? player->Record().userNickname : std::string());
    }
    if (detailText) detailText->text = LineBreaks(summary);
    float detailHeight = 0.0f;
    if (detailPanel) {
        // The order matters: the text is set, the panel is switched on and its layout is rebuilt,
        // and only then is its height read. Measured earlier, it would be the height for the
        // previous text.
        detailPanel->gameObject()->SetActive(true);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(detailPanel.get());
        detailHeight = detailPanel->sizeDelta().y;
    }
    // A detail height of 300 makes the slot 717 high; without a detail panel it is 417.
    if (slotRect) slotRect->SetSizeDelta(engine::Vector2(700.0f, detailHeight + 417.0f));
}

void ChapterStoryReplaySlot::ContractSlot() {
    isExpand = false;
    if (slotRect) slotRect->SetSizeDelta(contractSize);
    if (detailPanel) detailPanel->gameObject()->SetActive(false);
}

void ChapterStoryReplaySlot::TouchReplayButton() {
    // ReplayStory checks again whether the entry is unlocked, so the button needs no check of its
    // own.
    if (replayManager) replayManager->ReplayStory(storyIdx);
}

// ---- the list ----

bool ChapterStoryReplayManager::CanReplay(int32_t entry) {
    // The tutorial is open even without a player record; the other entries are locked in that
    // case.
    if (entry == kTutorialEntry) return true;
    const PlayerInfo* player = PlayerInfo::instance;
    // Entry 3 needs a chapter_clear of at least 300, so 299 keeps it locked. The product is taken
    // in 64 bits, so a large entry cannot overflow it.
    return player &&
           static_cast<int64_t>(player->Record().chapter_clear) >= static_cast<int64_t>(entry) * 100;
}

void ChapterStoryReplayManager::ChapterErrorNotice(int32_t entry) {
    if (PopupManager* popups = PopupManager::instance)
        popups->Open_Notice_Panel(engine::Format(Text("Chapter_Error"), std::to_string(entry)));
}

void ChapterStoryReplayManager::OpenPanel() {
    // Canvas and map are made once and kept for later openings. If a prefab did not load, the next
    // opening tries again.
    if (!storyManager) {
        if (engine::GameObject* canvas = MakeAt(kStoryCanvasPath, transform()->position(), nullptr)) {
            storyManager = canvas->GetComponentInChildren<StoryManager>(true);
            if (storyManager) storyManager->SetChapterStoryReplayManager(this);
        }
    }
    if (!chapterMap) {
        if (engine::GameObject* map = MakeAt(kReplayMapPath, transform()->position(), nullptr)) {
            map->transform()->SetPosition(kMapPlace);
            chapterMap = map->GetComponentInChildren<ChapterStoryReplayMap>(true);
        }
    }
    if (fadePanel) fadePanel->gameObject()->SetActive(false);
    // The position in storySlots is the entry number, so the slots have to be arranged in entry
    // order.
    for (size_t i = 0; i < storySlots.size(); ++i)
        if (storySlots[i]) storySlots[i]->InitSlot(static_cast<int32_t>(i));
    if (myContent) {
        // The rebuild comes after the slots are contracted, so the content takes its short size
        // before it is moved back to its start position.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(myContent.get());
        myContent->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    if (myPanel) myPanel->Open();
}

void ChapterStoryReplayManager::ClosePanel() {
    if (myPanel) myPanel->FastClose();
}

// Sets the flag on the castle's replay panel; without that panel nothing is recorded.
void ChapterStoryReplayManager::SetReplaying(bool on) {
    if (StoryReplayPanel* panel = ReplayPanel()) panel->IsReplay = on;
}

void ChapterStoryReplayManager::ReplayStory(int32_t _idx) {
    if (_idx < 0 || _idx >= kEntryCount) return;
    if (!CanReplay(_idx)) {
        ChapterErrorNotice(_idx);
        return;
    }
    if (!storyManager) return;
    selectedStoryIdx = _idx;
    detailStoryIdx = kLobbyPart;
    // The story object is switched on before InitReplay is called on its manager.
    storyManager->gameObject()->SetActive(true);
    if (_idx != kTutorialEntry) {
        if (storyManager->storyBackgroundPanel) storyManager->storyBackgroundPanel->SetActive(true);
        storyManager->InitReplay(_idx - 1, kLobbyPart);
    } else {
        // The comic is created on the first tutorial replay and reused afterwards, so its end
        // callback is set once.
        if (!tutorialWebtoonPanel) {
            const engine::Prefab* prefab = engine::Resources::LoadPrefab(kTutorialWebtoonPath);
            engine::Transform* parent = storyManager->tutorialWebtoonReplayParent.get();
            if (engine::GameObject* comic = prefab ? engine::Instantiate(*prefab, parent) : nullptr) {
                tutorialWebtoonPanel = comic->GetComponentInChildren<TextTypingEffect>(true);
                if (tutorialWebtoonPanel) {
                    // The comic shows once the screen has faded to black.
                    tutorialWebtoonPanel->gameObject()->SetActive(false);
                    // The callback captures nothing and looks the panel up when it runs, so it
                    // holds no pointer that could outlive its object.
                    tutorialWebtoonPanel->replayEnded = [] {
                        if (StoryReplayPanel* panel = ReplayPanel()) panel->OnTutorialStoryReplay();
                    };
                }
            }
        }
        // The background stays off during the comic; OnTutorialStoryReplay switches it on for the
        // story that follows.
        if (storyManager->storyBackgroundPanel) storyManager->storyBackgroundPanel->SetActive(false);
        // A fade still running is stopped first, or two routines would write the same alpha in
        // turn.
        StopCoroutine(fade_);
        fade_ = StartCoroutine(TutorialWebtoonStartDelay());
    }
    SetReplaying(true);
}

void ChapterStoryReplayManager::ReplayNextStory() {
    const int32_t e = selectedStoryIdx;
    if (e < 0 || !storyManager) return;
    // The tutorial has no numbered parts, so the first call for it ends the replay.
    if (e == kTutorialEntry) {
        EndReplay();
        StopCoroutine(fade_);
        fade_ = StartCoroutine(EndReplayDelay());
        return;
    }
    // One call moves on by one part. Entry 3 starts in ReplayStory as InitReplay(2, kLobbyPart);
    // three calls here then play (2, 0), (2, 1) and (2, 2), and the fourth finds detailStoryIdx at
    // 2 and ends the replay.
    switch (detailStoryIdx) {
        case kLobbyPart:
        case -1:
            detailStoryIdx = 0;
            if (chapterMap) {
                // The map is set up once per replay, on leaving the lobby part, and the later
                // parts reuse it. Entry 7 does not switch the NPC on here.
                chapterMap->InitMap(e - 1);
                if (e != 7) chapterMap->OnNpc();
            }
            storyManager->InitReplay(e - 1, 0);
            break;
        case 0:
            detailStoryIdx = 1;
            // Entry 6 plays its part 1 without the NPC; SetStoryBossAppear can bring it back.
            if (e == 6 && chapterMap) chapterMap->OffNpc();
            storyManager->InitReplay(e - 1, 1);
            break;
        case 1:
            detailStoryIdx = 2;
            storyManager->InitReplay(e - 1, 2);
            break;
        default:
            // The castle screen is restored first, and the fade from black then uncovers it.
            EndReplay();
            StopCoroutine(fade_);
            fade_ = StartCoroutine(EndReplayDelay());
            break;
    }
}

void ChapterStoryReplayManager::OffTwoDimensionCanvas() {
    if (CastleUIPanelManager* panels = CastleUIPanelManager::instance) panels->OffTwoDimensionPanel();
}

void ChapterStoryReplayManager::SetStoryBossAppear() {
    if (chapterMap) chapterMap->OnNpc();
    // A boss left from an earlier appearance is removed, so a repeated call leaves one in the
    // scene.
    if (tempBoss) engine::Destroy(tempBoss.get());
    // Entry 3 loads "Collection_Enemy/Boss/15".
    const std::string path = "Collection_Enemy/Boss/" + std::to_string(selectedStoryIdx * 5);
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    engine::GameObject* boss =
        prefab
            ? engine::Instantiate(*prefab, kBossPlace, engine::Quaternion::Euler(0.0f, 180.0f, 0.0f), nullptr)
            : nullptr;
    // Assigned even when null, so the reference does not keep pointing at the boss just destroyed.
    tempBoss = boss;
    if (!boss) return;
    // Entry 3 is scaled to 1.35 on all axes; entries 6 and 7 have no value and keep the prefab's
    // scale.
    if (const std::optional<float> scale = BossScale(selectedStoryIdx))
        boss->transform()->SetLocalScale(engine::Vector3(*scale, *scale, *scale));
}

void ChapterStoryReplayManager::SetStoryBossClear() {
    if (tempBoss) {
        // Deactivated before Destroy, so the boss is out of sight at once, whenever the object
        // itself is removed.
        tempBoss->SetActive(false);
        engine::Destroy(tempBoss.get());
    }
    tempBoss = nullptr;
    if (chapterMap) chapterMap->OffNpc();
}

// Undoes what a replay changed: the map goes and the fog returns, the castle's two-dimensional
// panel comes back and the replay flag is cleared.
void ChapterStoryReplayManager::EndReplay() {
    if (chapterMap) chapterMap->OffMap();
    if (CastleUIPanelManager* panels = CastleUIPanelManager::instance) panels->OnTwoDimensionPanel();
    SetReplaying(false);
}

// Fades from full black to clear in about one second, as alpha drops by the frame time: frames of
// 0.25 s give 0.75, 0.5, 0.25 and 0.
engine::Routine ChapterStoryReplayManager::EndReplayDelay() {
    if (!fadePanel) co_return;
    fadePanel->gameObject()->SetActive(true);
    fadePanel->color.a = 1.0f;
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        alpha -= engine::Time::deltaTime();
        // The panel is tested again after each wait, since it may have gone between frames. The
        // last step can fall below 0, so the value written is held at 0.
        if (fadePanel) fadePanel->color.a = std::max(alpha, 0.0f);
        co_await engine::NextFrame{};
    }
    if (fadePanel) fadePanel->gameObject()->SetActive(false);
}

// Darkens the screen over about one second and swaps the scene at full black, so the castle canvas
// is not seen vanishing. Without a fade panel the wait still runs and the comic starts after it.
engine::Routine ChapterStoryReplayManager::TutorialWebtoonStartDelay() {
    float alpha = 0.0f;
    if (fadePanel) {
        fadePanel->gameObject()->SetActive(true);
        fadePanel->color.a = 0.0f;
    }
    while (alpha < 1.0f) {
        alpha = std::min(1.0f, alpha + engine::Time::deltaTime());
        if (fadePanel) fadePanel->color.a = alpha;
        co_await engine::NextFrame{};
    }
    OffTwoDimensionCanvas();
    if (SoundManager::instance) SoundManager::instance->ChangeBGMClip(kComicMusic);
    if (tutorialWebtoonPanel) {
        // ReplayStory left the comic inactive, so it is switched on before its replay starts.
        tutorialWebtoonPanel->gameObject()->SetActive(true);
        tutorialWebtoonPanel->StartTutorialWebtoonReplay();
    }
    // The black is removed in one step, not faded, and the comic is there at once.
    if (fadePanel) fadePanel->gameObject()->SetActive(false);
}

// Second half of the tutorial replay, after the comic. The music changes even if there is no story
// manager to play the story.
void ChapterStoryReplayManager::OnTutorialStoryReplay() {
    if (SoundManager::instance) SoundManager::instance->ChangeBGMClip(kTutorialStoryMusic);
    if (!storyManager) return;
    if (storyManager->storyBackgroundPanel) storyManager->storyBackgroundPanel->SetActive(true);
    storyManager->StartTutorialStoryReplay();
}

void ChapterStoryReplayManager::ReStartBossClearStory() {
    if (storyManager) storyManager->ReStartBossClearStory();
}

std::shared_ptr<engine::Sprite> ChapterStoryReplayManager::GetSprite(int32_t _idx) const {
    // The atlas names its sprites by entry number, so entry 3 uses "3". Null without an atlas.
    return slotBackgroundAtlas ? slotBackgroundAtlas->GetSprite(std::to_string(_idx)) : nullptr;
}

// Compares the storyIdx set by InitSlot and leaves the layout to the caller, which rebuilds it
// once after all slots have changed.
void ChapterStoryReplayManager::CloseOtherSlots(int32_t _slotIdx) {
    for (const engine::Ref<ChapterStoryReplaySlot>& slot : storySlots)
        if (slot && slot->storyIdx != _slotIdx) slot->ContractSlot();
}

void ChapterStoryReplayManager::UpdateContentSize() {
    if (myContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(myContent.get());
}
