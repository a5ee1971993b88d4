#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/story/story_replay_driver.h"

namespace engine {
class Image;
class Material;
class RectTransform;
class Renderer;
class Sprite;
class SpriteAtlas;
class Text;
}  // namespace engine

class ChapterStoryReplayManager;
class StoryManager;
class TextTypingEffect;

// The replay map behind a chapter replay: the chapter's ground, backdrop, gates and scenery, the replay
// camera and a figure. Indexes of the material lists are chapter indexes 0 to 7.
class ChapterStoryReplayMap : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> mapBackRenderer;
    std::vector<std::shared_ptr<engine::Material>> mapBackMaterials;
    engine::Ref<engine::Renderer> mapGroundRenderer;
    std::vector<std::shared_ptr<engine::Material>> mapGroundMaterials;
    std::array<engine::Ref<engine::Renderer>, 2> gateRenderers;
    std::vector<std::shared_ptr<engine::Material>> gateMaterials;
    std::array<engine::Ref<engine::Renderer>, 2> gateStandRenderers;
    std::vector<std::shared_ptr<engine::Material>> gateStandMaterials;
    std::vector<std::string> mapDecoPrefabs;
    engine::Ref<engine::GameObject> mapDecoObj;
    engine::Ref<engine::GameObject> gateObj;
    engine::Ref<engine::GameObject> storyCam;
    engine::Ref<engine::GameObject> npcObj;

    // Dresses the map for a chapter index and shows it (fog off).
    void InitMap(int32_t _chapterIdx);
    // Fog back on, map hidden.
    void OffMap();
    void OffStoryCam();
    void OnNpc();
    void OffNpc();
};

// One entry of the chapter-story list: 0 the tutorial, 1 to 8 the chapters.
class ChapterStoryReplaySlot : public engine::Behaviour {
public:
    engine::Ref<ChapterStoryReplayManager> replayManager;
    engine::Ref<engine::RectTransform> slotRect;
    int32_t storyIdx = 0;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::RectTransform> detailPanel;
    engine::Ref<engine::Text> detailText;
    engine::Vector2 contractSize{700.0f, 260.0f};
    bool isExpand = false;
    bool canReplay = false;
    engine::Ref<engine::GameObject> lockObj;

    void InitSlot(int32_t _idx);
    void TouchSlot();
    void ExpandSlot();
    void ContractSlot();
    void TouchReplayButton();
};

// The chapter-story list of the story replay screen and the driver of a chapter replay over the castle:
// lobby part, first part, boss appearance, boss cleared, each played by the replay's story player, which
// reports every part's end back here. The tutorial entry plays the tutorial comic, then its story.
class ChapterStoryReplayManager : public engine::Behaviour, public StoryReplayDriver {
public:
    static constexpr const char* kStoryCanvasPath = "TarnhallCastle/Panel/Chapter Story Replay Canvas";
    static constexpr const char* kReplayMapPath = "TarnhallCastle/Panel/Chapter Replay Map";
    static constexpr const char* kTutorialWebtoonPath = "TarnhallCastle/Panel/Tutorial Webtoon Panel";
    static constexpr int32_t kEntryCount = 9;
    static constexpr int32_t kLobbyPart = 3;

    engine::Ref<PopupFade> myPanel;
    engine::Ref<engine::RectTransform> myContent;
    std::shared_ptr<engine::SpriteAtlas> slotBackgroundAtlas;
    std::vector<engine::Ref<ChapterStoryReplaySlot>> storySlots;
    engine::Ref<StoryManager> storyManager;
    int32_t selectedStoryIdx = -1;
    int32_t detailStoryIdx = -1;
    engine::Ref<ChapterStoryReplayMap> chapterMap;
    engine::Ref<engine::GameObject> tempBoss;
    engine::Ref<engine::Image> fadePanel;
    engine::Ref<TextTypingEffect> tutorialWebtoonPanel;

    void OpenPanel();
    void ClosePanel();
    // Starts the replay of an entry; a locked entry answers with the "Chapter_Error" notice.
    void ReplayStory(int32_t _idx);
    void ReplayNextStory() override;
    void OffTwoDimensionCanvas() override;
    void SetStoryBossAppear() override;
    void SetStoryBossClear() override;
    void EndReplay();
    void OnTutorialStoryReplay();
    void ReStartBossClearStory();
    std::shared_ptr<engine::Sprite> GetSprite(int32_t _idx) const;
    void CloseOtherSlots(int32_t _slotIdx);
    void UpdateContentSize();

    // The entry can be replayed: the tutorial always, chapter n once chapter_clear reaches n x 100.
    static bool CanReplay(int32_t entry);
    // Shows the "Chapter_Error" notice for an entry.
    static void ChapterErrorNotice(int32_t entry);

private:
    engine::Routine EndReplayDelay();
    engine::Routine TutorialWebtoonStartDelay();
    void SetReplaying(bool on);

    engine::CoroutineHandle fade_;
};
