#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/design_data/csv_reader.h"

namespace engine {
class AudioClip;
}

// One dialogue line of a story script.
struct StoryInfo {
    // 0-based index of the row among the rows read; also the number of its voice clip.
    int32_t storyIdx = 0;
    // Speaker code: 0 narration, 1 to 9 speakers, 99 the boundary that closes a part.
    int32_t storyType = 0;
    // The line in the current language, backslash-n pairs still written as two characters.
    std::string storyText;
    // Expression index of the speaker's portrait.
    int32_t storyFaceType = 0;
    std::shared_ptr<engine::AudioClip> audioClip;
};

// The reader of the story scripts that a story player keeps: the rows of the file read last and its
// lines. Asking again for the file read last keeps what was read (voices included).
class StoryScript {
public:
    static constexpr int32_t kBoundary = 99;

    CSVRows csvData;
    std::vector<StoryInfo> storyInfo;
    std::string prePathe;
    // Empty, or what was wrong with the file read last (a missing file, a row without its codes). A
    // faulty file yields no lines.
    std::string readError;
    // How many times a file was actually read (not kept from the read before).
    int32_t readCount = 0;
    // The voice folder of the side stories, which replaces the chapter's when set.
    std::string voiceFolder;

    // Reads script `path`; `chapterIdx` picks the voice folder: 0 the tutorial's, n the chapter number
    // n's (1 to 8). Nothing happens when `path` is the file read last.
    void ReadStoryCSV(std::string_view path, int32_t chapterIdx);
    // The same on a script already in memory (content checks and tests); always reads.
    void ReadStoryText(std::string_view path, std::string_view text, int32_t chapterIdx);

    // The row of the n-th boundary (n from 1), if the script has that many.
    std::optional<int32_t> BoundaryRow(int32_t n) const;
    // The cursor before the first line of in-stage part p (0, 1 or 2): the (p+1)-th boundary row, or 0
    // when the script has fewer boundary rows.
    int32_t PartCursor(int32_t part) const;

    int32_t size() const { return static_cast<int32_t>(storyInfo.size()); }
    // The line at `idx`, or null outside the list.
    const StoryInfo* At(int32_t idx) const;

    // The voice folder of a chapter number (0 the tutorial).
    static std::string VoiceFolder(int32_t chapterIdx);
    // A text as shown: each backslash-n pair becomes a line break.
    static std::string ShownText(std::string_view text);
    // Server switch 18 of the second switch list: voice clips are off.
    static bool VoicesOff();

private:
    void Build(std::string_view path, CSVRows rows, int32_t chapterIdx);
};
