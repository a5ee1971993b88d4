#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/account/backend/server_function.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"

// Small steps the smithy and skin screens repeat: show or hide an optional widget, set an optional text,
// look up a text key, open the notice of a key, read a server switch.
namespace screen_helpers {

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

inline std::string Text(const std::string& key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : key;
}

inline void Notice(const std::string& key) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(Text(key));
}

// Entry `index` of `serverFlags_2`; false when unset. The switches are the account side's (the request
// service is one object on both sides).
inline bool Switch2(int32_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && index >= 0 && static_cast<size_t>(index) < server->serverFlags_2.size() &&
           server->serverFlags_2[static_cast<size_t>(index)];
}

}  // namespace screen_helpers
