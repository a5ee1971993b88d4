#include "game/foundation/localisation/localization_service.h"

#include <algorithm>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/format.h"
#include "game/foundation/localisation/csv_reader2.h"
#include "game/foundation/localisation/japanese_line_breaker.h"

namespace {

constexpr std::array<LanguageInfo, 14> kLanguages{{
    {0, "Korean", "KR"},
    {1, "Japanese", "JP"},
    {2, "English", "EN"},
    {3, "ChineseTraditional", "CN"},
    {4, "Turkish", "TR"},
    {5, "French", "FR"},
    {6, "German", "DE"},
    {7, "Indonesian", "ID"},
    {8, "Russian", "RU"},
    {9, "Spanish", "ES"},
    {10, "Thai", "TH"},
    {11, "Vietnamese", "VN"},
    {12, "Italian", "IT"},
    {13, "Portuguese", "PT"},
}};

// Stands for "no choice yet" when a stored "Language" is absent or not an integer.
constexpr int32_t kNoLanguage = -1;

// The class-wide fields of the service, kept per engine so that every run starts from the same
// state: the current language name and the name of the table chosen last.
class LocalizationClassState : public engine::EngineSystem {
public:
    std::string _localization{LocalizationService::DefaultLocalizationName};
    std::optional<std::string> csvLang;
};

LocalizationClassState& ClassState() {
    if (engine::Engine* running = engine::Engine::CurrentOrNull())
        return running->System<LocalizationClassState>();
    // Outside a run nothing loads; the fields still read as at the start.
    static LocalizationClassState detached;
    return detached;
}

}  // namespace

// ---- languages ----

const std::array<LanguageInfo, 14>& LocalizationService::Languages() {
    return kLanguages;
}

std::optional<LanguageInfo> LocalizationService::LanguageByIndex(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(kLanguages.size())) return std::nullopt;
    return kLanguages[static_cast<size_t>(index)];
}

std::string_view LocalizationService::LanguageNameForDevice(std::string_view deviceLanguageName) {
    for (const LanguageInfo& language : kLanguages) {
        if (language.name != DefaultLocalizationName && language.name == deviceLanguageName)
            return language.name;
    }
    return DefaultLocalizationName;
}

std::string LocalizationService::DeviceLanguageName() {
    return engine::SystemLanguageName(engine::Application::systemLanguage());
}

// ---- lifecycle ----

void LocalizationService::Awake() {
    if (!initialized_) Initialize();
}

void LocalizationService::Initialize() {
    initialized_ = true;
    Localization(GetLocalization());
}

// ---- lookups ----

std::string LocalizationService::GetTextByKey(std::string_view key) {
    return GetTextByKeyWithLocalize(key, Localization());
}

std::string LocalizationService::GetTextByKeyWithLocalize(std::string_view key, std::string_view localize) {
    // A lookup while a scene is being built can come before Awake; the table is loaded first.
    if (!initialized_) Initialize();
    if (key.empty() || localize.empty()) return std::string(kEmptyText);
    const std::string* text = localizationLibrary ? localizationLibrary->Find(key) : nullptr;
    if (!text) return engine::Format(kErrorKeyFormat, key);
    if (jp) return JapaneseLineBreaker::Split(*text);
    return *text;
}

// ---- language name ----

const std::string& LocalizationService::Localization() const {
    return ClassState()._localization;
}

void LocalizationService::Localization(std::string name) {
    ClassState()._localization = name;
    localizationLibrary = LoadLocalizeFileHelper();
    SetLocalization(name);
    if (name == "Japanese") jp = true;
    OnChangeLocalization.Invoke();
}

void LocalizationService::SetLocalization(std::string_view localize) {
    engine::PlayerPrefs::SetString(kLocalizationKey, localize);
}

std::string LocalizationService::GetLocalization() const {
    return engine::PlayerPrefs::GetString(kLocalizationKey, DeviceLanguageName());
}

void LocalizationService::LoadDefault() {
    Localization(std::string(DefaultLocalizationName));
}

// ---- tables ----

std::optional<std::string> LocalizationService::LocalizationFilePath() {
    LocalizationClassState& state = ClassState();
    if (engine::PlayerPrefs::HasKey(kLanguageKey)) {
        // A number outside the table (or a value that is not a number) keeps the choice made before.
        if (auto language = LanguageByIndex(engine::PlayerPrefs::GetInt(kLanguageKey, kNoLanguage))) {
            state.csvLang = std::string(language->name);
        }
    } else {
        state.csvLang = std::string(LanguageNameForDevice(DeviceLanguageName()));
    }
    return state.csvLang;
}

const std::optional<std::string>& LocalizationService::csv_Lang() {
    return ClassState().csvLang;
}

std::optional<LocalizationLibrary> LocalizationService::LoadTable(std::string_view languageName) {
    if (languageName.empty()) return std::nullopt;
    const std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText(languageName);
    if (!asset) return std::nullopt;
    return ParseLocalizeFile(CSVReader2::SplitCsvGrid(asset->text));
}

std::optional<LocalizationLibrary> LocalizationService::LoadLocalizeFileHelper() {
    const std::optional<std::string> chosen = LocalizationFilePath();
    if (chosen) {
        if (auto table = LoadTable(*chosen)) return table;
    }
    // The chosen table is missing. The language name goes to "English" (stored and announced like
    // any change), and the English table stands in, so that the texts stay readable.
    if (Localization() != DefaultLocalizationName) {
        LoadDefault();
        std::optional<LocalizationLibrary> fallback = std::move(localizationLibrary);
        localizationLibrary.reset();
        return fallback;
    }
    if (chosen && *chosen == DefaultLocalizationName) return std::nullopt;
    return LoadTable(DefaultLocalizationName);
}

LocalizationLibrary LocalizationService::ParseLocalizeFile(const CsvGrid& grid) {
    LocalizationLibrary library;
    for (int32_t line = 1; line < grid.height(); ++line) {
        const std::optional<std::string>& key = grid.At(0, line);
        if (!key || key->empty()) continue;
        for (int32_t column = 1; column < grid.width(); ++column) {
            const std::optional<std::string>& value = grid.At(column, line);
            if (value && !value->empty() && !library.ContainsKey(*key)) library.TryAdd(*key, *value);
        }
    }
    return library;
}

// ---- helpers without callers in the game ----

std::string LocalizationService::SetLocalizedText(std::string kr, std::string jp, std::string en) const {
    const std::string localization = GetLocalization();
    if (localization == "Korean") return kr;
    if (localization == "Japanese") return jp;
    return en;
}

std::vector<std::string> LocalizationService::GetLocalizations() const {
    if (!localizationLibrary) return {};
    return localizationLibrary->keys();
}

std::optional<std::vector<std::string>> LocalizationService::GetLocalizationKeys() {
    const std::optional<std::string> chosen = LocalizationFilePath();
    if (!chosen) return std::nullopt;
    std::optional<LocalizationLibrary> table = LoadTable(*chosen);
    if (!table) return std::nullopt;
    return table->keys();
}
