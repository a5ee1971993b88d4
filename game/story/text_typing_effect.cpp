/*
 * Plays a comic as a chain of coroutines over two lists, page images and texts, tied together by
 * each text's page number. TextPlaying fades in the texts of one page and ends in PageComplete,
 * which turns the page or waits for a touch; NextPage then starts PageFade, which starts
 * TextPlaying for the new page. The shared currentIdx, currentEnd and isEndImageFade decide
 * whether a touch completes the page, turns it or is ignored. EndComic leads either to the
 * tutorial flow or to the closing fade of a replay.
 */
#include "game/story/text_typing_effect.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/story/script/story_script.h"
#include "game/story/tutorial_manager.h"

namespace {

void SetAlpha(engine::Text* text, float alpha) {
    if (text) text->color.a = alpha;
}

// Null when the text is unset or has no parent, so callers test the result.
engine::GameObject* Balloon(const TextTypingClass& text) {
    if (!text.UI_Text) return nullptr;
    engine::Transform* parent = text.UI_Text->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace

void TextTypingEffect::Start() {
    ReadTexts();
    if (ScenesManager::CurrentSceneIdx() == ScenesManager::kTutorial) StartWebtoon();
}

void TextTypingEffect::ReadTexts() {
    std::optional<CSVRows> rows = CSVReader::ReadCSVContainEnter(kTableName);
    if (!rows) {
        readError = std::string("comic texts \"") + kTableName + "\" are missing";
        return;
    }
    csvData = std::move(*rows);
    const DataManager* data = DataManager::instance;
    const std::string column = "Webtoon_" + (data ? data->csv_Lang : std::string("EN"));
    if (csvData.size() < textTypingClass.size()) {
        readError = std::string("comic texts \"") + kTableName + "\" have " + std::to_string(csvData.size()) +
                    " rows for " + std::to_string(textTypingClass.size()) + " texts";
    }
    // Row i fills text i, and the shorter list sets the limit: with 10 rows for 12 texts the last
    // two keep the story they had.
    const size_t count = std::min(csvData.size(), textTypingClass.size());
    for (size_t i = 0; i < count; ++i) {
        const CSVValue* cell = csvData[i].Find(column);
        textTypingClass[i].story = cell ? cell->ToString() : std::string();
    }
    if (data) {
        size_t k = 0;
        // Entries are handed out in the container's order. An unset text still uses up its entry,
        // so the later ones do not shift.
        for (const auto& [key, info] : data->onomatopoeiaInfo) {
            if (k >= backTexts.size()) break;
            if (backTexts[k]) backTexts[k]->text = info.onomatopoeia;
            ++k;
        }
    }
}

void TextTypingEffect::StartWebtoon() {
    for (TextTypingClass& text : textTypingClass) {
        if (text.UI_Text) text.UI_Text->text.clear();
        if (text.popup) {
            if (engine::GameObject* balloon = Balloon(text)) balloon->SetActive(false);
        }
    }
    // Two text routines at once would both move currentIdx, so a running one is stopped first.
    if (co.running()) StopCoroutine(co);
    co = StartCoroutine(TextPlaying());
}

void TextTypingEffect::ShowText(TextTypingClass& text, float alpha) {
    if (text.popup) {
        if (engine::GameObject* balloon = Balloon(text)) balloon->SetActive(true);
    }
    if (!text.UI_Text) return;
    std::string shown = StoryScript::ShownText(text.story);
    if (text.nickname && PlayerInfo::instance) shown += PlayerInfo::instance->Record().userNickname;
    text.UI_Text->text = shown;
    SetAlpha(text.UI_Text.get(), alpha);
}

// Relies on the texts of a page standing next to each other. With pages 0, 0, 1 index 0 gives 1
// and index 2 gives 2; an invalid index comes back unchanged.
int32_t TextTypingEffect::LastOfPage(int32_t idx) const {
    if (!ValidText(idx)) return idx;
    const int32_t page = textTypingClass[static_cast<size_t>(idx)].page;
    while (ValidText(idx + 1) && textTypingClass[static_cast<size_t>(idx + 1)].page == page) ++idx;
    return idx;
}

engine::Routine TextTypingEffect::TextPlaying() {
    if (ScenesManager::CurrentSceneIdx() == ScenesManager::kTutorial) {
        // The first text waits for the flow's opening fade; a missing flow never fades.
        while (TutorialManager::instance && !TutorialManager::instance->endFade) co_await engine::NextFrame{};
    }
    while (ValidText(currentIdx)) {
        TextTypingClass& text = textTypingClass[static_cast<size_t>(currentIdx)];
        ShowText(text, 0.0f);
        while (text.UI_Text && text.UI_Text->color.a < 1.0f) {
            SetAlpha(text.UI_Text.get(),
                     std::min(1.0f, text.UI_Text->color.a + 1.5f * engine::Time::deltaTime()));
            co_await engine::NextFrame{};
        }
        // The check comes before the step, so currentIdx stays on the page's last text.
        // PageComplete and NextPage read the page number from there.
        if (!ValidText(currentIdx + 1) ||
            textTypingClass[static_cast<size_t>(currentIdx + 1)].page != text.page)
            break;
        ++currentIdx;
        co_await engine::WaitForSeconds(delay2);
    }
    PageComplete();
}

void TextTypingEffect::PageComplete() {
    currentEnd = true;
    if (!ValidText(currentIdx)) return;
    const int32_t page = textTypingClass[static_cast<size_t>(currentIdx)].page;
    // With four pages, page 0 turns to page 1 by itself, and page 1 then shows the next-page image
    // and waits.
    if (page % 2 == 0 && !IsLastPage(page)) {
        NextPage(false);
    } else if (nextImage) {
        nextImage->SetActive(true);
    }
}

// Stops the fade and shows the rest of the page at full alpha, starting with the text that was
// fading.
void TextTypingEffect::CompletePage() {
    if (co.running()) StopCoroutine(co);
    if (currentEnd) return;
    const int32_t last = LastOfPage(currentIdx);
    for (int32_t i = std::max(currentIdx, 0); i <= last && ValidText(i); ++i) {
        ShowText(textTypingClass[static_cast<size_t>(i)], 1.0f);
    }
    currentIdx = last;
    PageComplete();
}

// A touch during the page fade or after the end is ignored. On an unfinished page it only
// completes the texts, and the next touch turns the page.
void TextTypingEffect::NextPage(bool isSkip) {
    if (!isEndImageFade || ended_) return;
    if (!currentEnd) {
        CompletePage();
        return;
    }
    if (!ValidText(currentIdx)) return;
    const int32_t page = textTypingClass[static_cast<size_t>(currentIdx)].page;
    // Leaving an odd page closes the pair: page 3 hides pages 2 and 3. An even page stays visible
    // beside the one that follows.
    if (page % 2 == 1) {
        ShowPage(page - 1, false, 1.0f);
        ShowPage(page, false, 1.0f);
        if (nextImage) nextImage->SetActive(false);
    }
    if (IsLastPage(page) || !ValidText(currentIdx + 1)) {
        EndComic();
        return;
    }
    currentEnd = false;
    ++currentIdx;
    const int32_t nextPage = textTypingClass[static_cast<size_t>(currentIdx)].page;
    if (!isSkip) {
        co = StartCoroutine(PageFade(nextPage));
        return;
    }
    ShowPage(nextPage, true, 1.0f);
    // ShowText switches on a balloon only for texts marked popup, so the new page's texts are
    // marked before they are shown.
    for (TextTypingClass& text : textTypingClass) {
        if (text.page == nextPage) text.popup = true;
    }
    CompletePage();
}

void TextTypingEffect::ShowPage(int32_t page, bool shown, float alpha) {
    if (page < 0 || page >= static_cast<int32_t>(PageImage.size())) return;
    engine::Image* image = PageImage[static_cast<size_t>(page)].get();
    if (!image) return;
    image->color.a = alpha;
    image->gameObject()->SetActive(shown);
}

engine::Routine TextTypingEffect::PageFade(int32_t page) {
    isEndImageFade = false;
    ShowPage(page, true, 0.0f);
    engine::Image* image = page >= 0 && page < static_cast<int32_t>(PageImage.size())
                               ? PageImage[static_cast<size_t>(page)].get()
                               : nullptr;
    // Fifteen steps of 0.067 add up to 1.005, just enough for full alpha from 0.
    for (int32_t step = 0; step < 15; ++step) {
        if (image) image->color.a += 0.067f;
        co_await engine::WaitForSeconds(img_delay);
    }
    for (TextTypingClass& text : textTypingClass) {
        if (text.page == page) text.popup = true;
    }
    // Set before the texts start, because NextPage returns at once while it is false and the page
    // could not turn by itself.
    isEndImageFade = true;
    co = StartCoroutine(TextPlaying());
}

void TextTypingEffect::EndComic() {
    if (replay_) {
        if (ended_) return;
        ended_ = true;
        StartCoroutine(ReplayEndSequence());
        return;
    }
    if (ScenesManager::CurrentSceneIdx() != ScenesManager::kTutorial) return;
    ended_ = true;
    // The progress is stored before the flow takes over.
    engine::PlayerPrefs::SetInt("TutorialIdx", 1);
    engine::PlayerPrefs::Save();
    if (TutorialManager* flow = TutorialManager::instance) {
        flow->tutorialIdx = 1;
        flow->StartFade();
    }
}

// ---- replay in the castle ----

void TextTypingEffect::StartTutorialWebtoonReplay() {
    replay_ = true;
    ended_ = false;
    currentEnd = false;
    currentIdx = 0;
    // A table that failed to load earlier is not read again.
    if (csvData.size() == 0 && readError.empty()) ReadTexts();
    for (size_t page = 0; page < PageImage.size(); ++page) ShowPage(static_cast<int32_t>(page), false, 0.0f);
    StartWebtoon();
}

engine::Routine TextTypingEffect::ReplayEndSequence() {
    float alpha = 0.0f;
    if (replayFadeImage) {
        replayFadeImage->gameObject()->SetActive(true);
        replayFadeImage->color.a = 0.0f;
    }
    // The fade counts in its own variable, so replayEnded is still called after about a second
    // when no fade image is set.
    while (alpha < 1.0f) {
        alpha = std::min(1.0f, alpha + engine::Time::deltaTime());
        if (replayFadeImage) replayFadeImage->color.a = alpha;
        co_await engine::NextFrame{};
    }
    // The callback runs while the screen is still black; the image is hidden after it and the
    // object destroyed last.
    if (replayEnded) replayEnded();
    if (replayFadeImage) replayFadeImage->gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}
