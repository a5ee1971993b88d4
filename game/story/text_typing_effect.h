#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "game/foundation/design_data/csv_reader.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One text of the tutorial comic. The panel sets everything but `story`, which comes from the table.
struct TextTypingClass {
    // The page image the text belongs to: texts of one page follow each other, pages ascend.
    int32_t page = 0;
    // Where the text is shown; its parent object is the text's balloon.
    engine::Ref<engine::Text> UI_Text;
    std::string story;
    // The player's nickname is appended when the text is shown.
    bool nickname = false;
    // The balloon is hidden at the start and shown when the text plays.
    bool popup = false;
};

// The tutorial comic: page images shown two at a time, fading in one after the other, with texts that
// fade in one by one. An even page that is not the last turns to the next by itself; after an odd page
// or the last one the comic waits for a touch. At its end in the tutorial scene it stores the progress
// and hands over to the tutorial flow.
class TextTypingEffect : public engine::Behaviour {
public:
    static constexpr const char* kTableName = "Webtoon_String_Info";

    std::vector<TextTypingClass> textTypingClass;
    int32_t currentIdx = 0;
    std::vector<engine::Ref<engine::Image>> PageImage;
    engine::Ref<engine::GameObject> nextImage;
    std::vector<engine::Ref<engine::Text>> backTexts;
    CSVRows csvData;
    float delay2 = 0.2f;
    float img_delay = 0.01f;
    engine::Color tempColor;
    bool currentEnd = false;
    bool isEndImageFade = true;
    // Empty, or what was wrong with the comic's table (the comic then shows its texts empty).
    std::string readError;

    // Empties the texts, hides the pop-up balloons and starts playing from `currentIdx`.
    void StartWebtoon();
    // The comic's touch and its own page turn (always with isSkip false).
    void NextPage(bool isSkip);
    // The comic has ended (its last page was touched).
    bool isEnded() const { return ended_; }

protected:
    void Start() override;

private:
    engine::Routine TextPlaying();
    engine::Routine PageFade(int32_t page);
    void ReadTexts();
    void ShowText(TextTypingClass& text, float alpha);
    void CompletePage();
    void PageComplete();
    void EndComic();
    bool ValidText(int32_t idx) const {
        return idx >= 0 && idx < static_cast<int32_t>(textTypingClass.size());
    }
    // The last text of the page of text idx.
    int32_t LastOfPage(int32_t idx) const;
    bool IsLastPage(int32_t page) const { return page + 1 >= static_cast<int32_t>(PageImage.size()); }
    void ShowPage(int32_t page, bool shown, float alpha);

    engine::CoroutineHandle co;
    bool ended_ = false;

    // ---- replay in the castle ----
public:
    // The full-screen fade of the replay's end.
    engine::Ref<engine::Image> replayFadeImage;
    // Called once the replay has faded out (the castle's replay screen sets it).
    std::function<void()> replayEnded;
    // Plays the comic again from its first page; at its end the comic fades to black, reports through
    // `replayEnded` and removes its own object.
    void StartTutorialWebtoonReplay();
    bool isReplay() const { return replay_; }

private:
    engine::Routine ReplayEndSequence();
    bool replay_ = false;
};
