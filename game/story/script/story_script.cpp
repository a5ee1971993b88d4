/*
 * Turns a story table into a list of dialogue lines and finds where its parts begin. Reading by
 * path and reading from memory both end in Build, which replaces the rows, the lines and the error
 * text together. Asking by path for the script read last returns early and keeps its lines and
 * clips. The boundary lookups walk the finished list, so a script must be read before a part's
 * cursor is asked for.
 */
#include "game/story/script/story_script.h"

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "game/account/backend/server_function.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

constexpr size_t kVoicesOffSwitch = 18;

std::string LanguageCode() {
    // Without a DataManager the text comes from the column Story_EN.
    return DataManager::instance ? DataManager::instance->csv_Lang : std::string("EN");
}

}  // namespace

void StoryScript::ReadStoryCSV(std::string_view path, int32_t chapterIdx) {
    if (path == prePathe) return;
    std::optional<CSVRows> rows = CSVReader::ReadCSVContainEnter(path);
    if (!rows) {
        // The missing path is remembered too, so asking for it again does not search for the file
        // a second time.
        prePathe = std::string(path);
        csvData.clear();
        storyInfo.clear();
        readError = "story script \"" + std::string(path) + "\" is missing";
        ++readCount;
        return;
    }
    Build(path, std::move(*rows), chapterIdx);
}

void StoryScript::ReadStoryText(std::string_view path, std::string_view text, int32_t chapterIdx) {
    Build(path, CSVReader::ReadTextContainEnter(text), chapterIdx);
}

void StoryScript::Build(std::string_view path, CSVRows rows, int32_t chapterIdx) {
    prePathe = std::string(path);
    ++readCount;
    readError.clear();
    csvData = std::move(rows);
    storyInfo.clear();
    storyInfo.reserve(csvData.size());
    const std::string textColumn = "Story_" + LanguageCode();
    const bool loadVoices = !VoicesOff();
    const std::string folder = voiceFolder.empty() ? VoiceFolder(chapterIdx) : voiceFolder;
    for (size_t i = 0; i < csvData.size(); ++i) {
        const CSVRow row = csvData[i];
        const CSVValue* type = row.Find("Story_Type");
        const CSVValue* face = row.Find("Face_Type");
        // One bad row rejects the whole script. prePathe is already set, so ReadStoryCSV will not
        // parse the same path again.
        if (!type || !type->IsInt() || !face || !face->IsInt()) {
            readError = "story script \"" + prePathe + "\" line " + std::to_string(row.line()) +
                        ": \"Story_Type\" and \"Face_Type\" must be integers";
            storyInfo.clear();
            return;
        }
        StoryInfo info;
        info.storyIdx = static_cast<int32_t>(i);
        info.storyType = *type->AsInt();
        info.storyFaceType = *face->AsInt();
        if (const CSVValue* text = row.Find(textColumn)) info.storyText = text->ToString();
        if (loadVoices)
            info.audioClip = engine::Resources::Load<engine::AudioClip>(folder + std::to_string(i));
        storyInfo.push_back(std::move(info));
    }
}

std::optional<int32_t> StoryScript::BoundaryRow(int32_t n) const {
    int32_t seen = 0;
    for (const StoryInfo& info : storyInfo) {
        // The && counts boundary rows alone: with boundaries at rows 12, 30 and 45, n = 2 returns
        // 30.
        if (info.storyType == kBoundary && ++seen == n) return info.storyIdx;
    }
    return std::nullopt;
}

int32_t StoryScript::PartCursor(int32_t part) const {
    return BoundaryRow(part + 1).value_or(0);
}

const StoryInfo* StoryScript::At(int32_t idx) const {
    if (idx < 0 || idx >= size()) return nullptr;
    return &storyInfo[static_cast<size_t>(idx)];
}

std::string StoryScript::VoiceFolder(int32_t chapterIdx) {
    if (chapterIdx <= 0) return "Voice/Tutorial_Story/";
    return "Voice/Ch" + std::to_string(chapterIdx) + "_Story/";
}

std::string StoryScript::ShownText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // i + 1 is checked first, so a lone backslash at the end of the text is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            shown.push_back('\n');
            ++i;
        } else {
            shown.push_back(text[i]);
        }
    }
    return shown;
}

bool StoryScript::VoicesOff() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // Index 18 needs at least 19 entries; with a shorter list or no account the voices stay on.
    return server && server->serverFlags_2.size() > kVoicesOffSwitch &&
           server->serverFlags_2[kVoicesOffSwitch];
}
