/*
 * Lists the comic episodes in one of three languages and opens an episode's post when its slot is
 * touched. One language number (0, 1, otherwise 2) picks the link row, the title image and the
 * table column, so those three share the same order. A language change runs SelectLanguage and
 * then ShowTitles, which reads the table and hands title and language to the slots. A slot later
 * builds its link from its own episode number and the language it was given.
 */
#include "game/castle/screens/castle_webtoon_panel.h"

#include "engine/core/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

// The order matches the rows of kLinks and the sprites in titleSprites.
constexpr std::array<const char*, 3> kLangCodes{"KR", "JP", "EN"};

// The forum posts of the episodes, by language (Korean, Japanese, English) and episode 1 to 7.
constexpr std::array<std::array<const char*, CastleWebtoonSlot::kEpisodeCount>, 3> kLinks{{
    {"https://forum.tarnhall.example/kr/comic/1", "https://forum.tarnhall.example/kr/comic/2",
     "https://forum.tarnhall.example/kr/comic/3", "https://forum.tarnhall.example/kr/comic/4",
     "https://forum.tarnhall.example/kr/comic/5", "https://forum.tarnhall.example/kr/comic/6",
     "https://forum.tarnhall.example/kr/comic/7"},
    {"https://forum.tarnhall.example/jp/comic/1", "https://forum.tarnhall.example/jp/comic/2",
     "https://forum.tarnhall.example/jp/comic/3", "https://forum.tarnhall.example/jp/comic/4",
     "https://forum.tarnhall.example/jp/comic/5", "https://forum.tarnhall.example/jp/comic/6",
     "https://forum.tarnhall.example/jp/comic/7"},
    {"https://forum.tarnhall.example/en/comic/1", "https://forum.tarnhall.example/en/comic/2",
     "https://forum.tarnhall.example/en/comic/3", "https://forum.tarnhall.example/en/comic/4",
     "https://forum.tarnhall.example/en/comic/5", "https://forum.tarnhall.example/en/comic/6",
     "https://forum.tarnhall.example/en/comic/7"},
}};

// Keeps the result within 0 to 2, so it can index the three-entry arrays without a further check.
int32_t LangOf(int32_t idx) {
    return idx == 0 || idx == 1 ? idx : 2;
}

}  // namespace

// ---- a slot ----

void CastleWebtoonSlot::SetTitle(int32_t _idx, std::string_view _title) {
    // Title and language are set together, so a touch opens the post in the language the title is
    // shown in. The number is stored as given; Link brings it into range.
    langIdx = _idx;
    if (episodeTitleText) episodeTitleText->text = std::string(_title);
}

// Episodes count from 1 and the array from 0: episode 3 in language 1 is kLinks[1][2].
std::optional<std::string> CastleWebtoonSlot::Link(int32_t episode, int32_t lang) {
    if (episode < 1 || episode > kEpisodeCount) return std::nullopt;
    return std::string(kLinks[static_cast<size_t>(LangOf(lang))][static_cast<size_t>(episode - 1)]);
}

void CastleWebtoonSlot::TouchSlot() {
    if (const std::optional<std::string> link = Link(webtoonIdx, langIdx))
        engine::Application::OpenURL(*link);
}

// ---- the list ----

void CastleWebtoonPanel::SelectLanguage(int32_t langIdx) {
    // Has to run before ShowTitles, which builds its column name from csvLang.
    langIdx_ = LangOf(langIdx);
    csvLang = kLangCodes[static_cast<size_t>(langIdx_)];
    if (titleImage) titleImage->sprite = titleSprites[static_cast<size_t>(langIdx_)];
}

void CastleWebtoonPanel::OpenPanel() {
    // The loaded rows also mark that the panel has been opened before, so the game's language is
    // applied once and a language chosen later on the panel survives closing and reopening.
    if (!randomSkillData) {
        const DataManager* data = DataManager::instance;
        const std::string code = data ? data->csv_Lang : std::string("EN");
        SelectLanguage(code == "KR" ? 0 : (code == "JP" ? 1 : 2));
        ShowTitles(langIdx_);
    }
    if (webtoonLangPanel) webtoonLangPanel->SetActive(false);
    if (myPanel) myPanel->Open();
}

void CastleWebtoonPanel::TouchOpenLangPanel() {
    if (webtoonLangPanel) webtoonLangPanel->SetActive(!webtoonLangPanel->activeSelf());
}

void CastleWebtoonPanel::TouchChangeLang(int32_t _idx) {
    if (webtoonLangPanel) webtoonLangPanel->SetActive(false);
    SelectLanguage(_idx);
    ShowTitles(_idx);
}

void CastleWebtoonPanel::ShowTitles(int32_t langIdx) {
    std::optional<CSVRows> rows = CSVReader::Read(kTableName);
    if (!rows) {
        readError = std::string("comic titles \"") + kTableName + "\" are missing";
        // Empty rows still count as loaded, so the next OpenPanel does not try again;
        // TouchChangeLang does read the table anew.
        randomSkillData.emplace();
        return;
    }
    randomSkillData = std::move(rows);
    const std::string column = "Webtoon_Title_" + csvLang;
    const CSVRows& table = *randomSkillData;
    // Row 0 is read next, so a table without rows stops here.
    if (table.size() == 0) return;
    // The column is checked on row 0 before any slot changes. If it is missing, the slots keep
    // both their titles and their link language.
    const CSVValue* label = table[0].Find(column);
    if (!label) {
        readError = std::string("comic titles \"") + kTableName + "\" have no column \"" + column + "\"";
        return;
    }
    if (langText) langText->text = label->ToString();
    // Row k titles slot k-1; rows beyond the slots are left out.
    for (size_t k = 1; k < table.size() && k - 1 < webtoonSlots.size(); ++k) {
        // An episode without a title cell gets an empty title but still takes the language, so its
        // link follows the switch.
        const CSVValue* title = table[k].Find(column);
        if (webtoonSlots[k - 1])
            webtoonSlots[k - 1]->SetTitle(langIdx, title ? title->ToString() : std::string());
    }
}
