/*
 * Switches the language in two places, the code held by DataManager and the number kept in
 * PlayerPrefs, then reloads what depends on them.
 */
#include "game/foundation/dev_tools/test_lang.h"

#include <array>
#include <string_view>

#include "engine/storage/player_prefs.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"

namespace {
// The position here is the language number that gets stored (2 is EN), so reordering would change
// the meaning of saved values.
constexpr std::array<std::string_view, 14> kLanguageCodes = {"KR", "JP", "EN", "CN", "TR", "FR", "DE",
                                                             "ID", "RU", "ES", "TH", "VN", "IT", "PT"};
}  // namespace

void Test_Lang::Lang_Change(int32_t languageIdx) {
    DataManager* data = DataManager::instance;
    if (data && languageIdx >= 0 && languageIdx < static_cast<int32_t>(kLanguageCodes.size())) {
        data->csv_Lang = std::string(kLanguageCodes[static_cast<size_t>(languageIdx)]);
    }
    engine::PlayerPrefs::SetInt("Language", languageIdx);
    // The reloads come last, so that they run with the new code and number already in place.
    if (data) data->InitAll(false);
    if (LocalizationService* loc = LocalizationService::Instance()) loc->Initialize();
}
