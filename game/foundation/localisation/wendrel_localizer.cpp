/*
 * Picks one of three scene texts by the stored language name and writes it once, at start, into
 * the label component on the same object.
 */
#include "game/foundation/localisation/wendrel_localizer.h"

#include "engine/storage/player_prefs.h"
#include "engine/text/string_util.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "game/foundation/localisation/localization_service.h"

void WendrelLocalizer::Start() {
    // The scene's texts carry line breaks as the two characters backslash and n.
    kor_string = engine::Replace(kor_string, "\\n", "\n");
    jap_string = engine::Replace(jap_string, "\\n", "\n");
    eng_string = engine::Replace(eng_string, "\\n", "\n");

    const std::string localization = engine::PlayerPrefs::GetString(
        LocalizationService::kLocalizationKey, LocalizationService::DeviceLanguageName());
    // Names other than these two, unknown ones included, fall back to English.
    const std::string& shown = localization == "Korean"     ? kor_string
                               : localization == "Japanese" ? jap_string
                                                            : eng_string;
    // The flag alone decides which component is looked up; if the object lacks it, nothing is
    // written.
    if (Text3D) {
        if (auto* mesh = GetComponent<engine::TextMesh>()) mesh->text = shown;
    } else {
        if (auto* label = GetComponent<engine::Text>()) label->text = shown;
    }
}
