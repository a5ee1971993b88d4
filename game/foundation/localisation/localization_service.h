#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/event.h"
#include "game/foundation/localisation/csv_grid.h"
#include "game/foundation/localisation/localization_library.h"
#include "game/foundation/localisation/mono_singleton.h"

// One of the fourteen languages of the game: its number (the stored "Language"), its name (also the
// name of its text table) and the suffix the design tables use for its columns.
struct LanguageInfo {
    int32_t index;
    std::string_view name;
    std::string_view code;
};

// Answers every text lookup of the game from the table of the current language. Reached through
// MonoSingleton<LocalizationService>::Instance(), which creates it on first use and keeps it for the
// whole run; at its creation it loads the table (Initialize).
//
// Two stored settings take part: "Language" (0 to 13) chooses the table; "localization" (a language
// name, the device's language by default) is the service's language name, which decides the
// Japanese line breaking and the three-language labels but not the table.
class LocalizationService : public MonoSingleton<LocalizationService> {
public:
    static constexpr std::string_view kClassName = "LocalizationService";
    static constexpr std::string_view DefaultLocalizationName = "English";
    static constexpr std::string_view kLanguageKey = "Language";
    static constexpr std::string_view kLocalizationKey = "localization";
    static constexpr std::string_view kEmptyText = "[EMPTY]";
    static constexpr std::string_view kErrorKeyFormat = "[ERROR KEY {0}]";

    // The languages by number: 0 "Korean" "KR" to 13 "Portuguese" "PT".
    static const std::array<LanguageInfo, 14>& Languages();
    // The language of a stored "Language" number; absent outside 0 to 13.
    static std::optional<LanguageInfo> LanguageByIndex(int32_t index);
    // The language whose table a device language selects when "Language" is not stored: the language
    // of the same name, English for every other one (simplified Chinese included).
    static std::string_view LanguageNameForDevice(std::string_view deviceLanguageName);
    // The device's system language name, such as "Korean", "ChineseSimplified" or "Unknown".
    static std::string DeviceLanguageName();

    // Raised after every change of the language name (nothing in the game subscribes).
    engine::Event<> OnChangeLocalization;

    // The parsed table of the current language; absent when no table could be loaded.
    std::optional<LocalizationLibrary> localizationLibrary;
    // The Japanese line-breaking switch: set once the language name "Japanese" is set, never cleared.
    bool jp = false;

    // The text of the key in the current language, "[ERROR KEY <key>]" when the table has no such
    // key (or no table is loaded), "[EMPTY]" for an empty key.
    std::string GetTextByKey(std::string_view key);
    // As GetTextByKey; "[EMPTY]" also when `localize` is empty. `localize` is only tested for
    // emptiness: the table of the current language is always used.
    std::string GetTextByKeyWithLocalize(std::string_view key, std::string_view localize);

    // Sets the language name to the stored one (GetLocalization), which loads the table. Runs at
    // creation and again after every language change.
    void Initialize();

    // The current language name (class-wide; "English" until the first one is set).
    const std::string& Localization() const;
    // Sets the language name: loads the table, stores the name under "localization", turns the
    // Japanese switch on for "Japanese" and announces the change.
    void Localization(std::string name);

    // Stores `localize` under "localization".
    void SetLocalization(std::string_view localize);
    // The stored "localization", or the device's system language name when none is stored.
    std::string GetLocalization() const;
    // Sets the language name to "English".
    void LoadDefault();

    // The language name of the table to load, chosen by the stored "Language" (or, without one, by
    // the device language); also kept as csv_Lang. A stored number outside 0 to 13 keeps the choice
    // made before; absent when there was none.
    static std::optional<std::string> LocalizationFilePath();
    // The language name of the table chosen last (class-wide), absent before the first choice.
    static const std::optional<std::string>& csv_Lang();

    // Loads and parses the chosen table. When its text resource is missing, the English table is
    // used instead (the language name going through "English" on the way); absent when that is
    // missing too.
    std::optional<LocalizationLibrary> LoadLocalizeFileHelper();
    // The key-to-text dictionary of a grid: for every line after the header, the key in column 0
    // and the first non-empty cell after it; the first line of a key wins.
    static LocalizationLibrary ParseLocalizeFile(const CsvGrid& grid);

    // `kr` when the stored "localization" is "Korean", `jp` when it is "Japanese", else `en`.
    std::string SetLocalizedText(std::string kr, std::string jp, std::string en) const;
    // The keys of the loaded table in the order they were read (none when no table is loaded).
    std::vector<std::string> GetLocalizations() const;
    // The keys of the chosen table, loaded and parsed afresh; absent when the resource is missing.
    // The loaded table is not touched.
    static std::optional<std::vector<std::string>> GetLocalizationKeys();

protected:
    void Awake() override;

private:
    // Reads and parses the text resource of a language; absent when there is none.
    static std::optional<LocalizationLibrary> LoadTable(std::string_view languageName);

    bool initialized_ = false;
};
