/*
 * Backs the shared screen helpers with wrappers that tolerate absent managers, absent widgets and
 * out-of-range indices, so callers need no checks of their own. Notices take their wording through
 * the same key lookup as the screens' texts.
 */
#include "game/items/growth_ui.h"

#include "engine/text/format.h"
#include "game/account/record/stat_math.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"

namespace growth_ui {

std::string Text(const std::string& key) {
    LocalizationService* texts = LocalizationService::Instance();
    // Without a localisation service the key itself is shown, still with its line breaks replaced.
    return PopupManager::ReplaceEscapedLineBreaks(texts ? texts->GetTextByKey(key) : key);
}

void Notice(const char* key) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(Text(key));
}

void OpenGoldLack() {
    if (PopupManager::instance && PopupManager::instance->goldLackPanel) {
        PopupManager::instance->goldLackPanel->Open();
    }
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

int32_t At(const std::vector<int32_t>& values, int32_t i) {
    // The sign test comes first, so the cast to size_t never meets a negative index; in a list of
    // three, both -1 and 3 read as 0.
    return i >= 0 && i < static_cast<int32_t>(values.size()) ? values[static_cast<size_t>(i)] : 0;
}

void AddCounter(std::vector<int32_t>& counters, int32_t i, int32_t amount) {
    if (i >= 0 && i < static_cast<int32_t>(counters.size())) {
        counters[static_cast<size_t>(i)] = stat_math::Add(counters[static_cast<size_t>(i)], amount);
    }
}

void SetCounter(std::vector<int32_t>& counters, int32_t i, int32_t value) {
    if (i >= 0 && i < static_cast<int32_t>(counters.size())) counters[static_cast<size_t>(i)] = value;
}

std::string Thousands(int64_t amount) {
    // 1234567 becomes "1,234,567", and 0 stays "0".
    return engine::Format("{0:#,##0}", amount);
}

std::string Red(const std::string& text) {
    return "<color=#F83537>" + text + "</color>";
}

}  // namespace growth_ui
