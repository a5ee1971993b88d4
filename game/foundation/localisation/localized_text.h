#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/localisation/localization_service.h"

// A static label that shows the text of one key in the current language and follows every language
// change at once: it rewrites its text whenever the localisation service announces a new table, so a
// screen that stays up through the change (a stage run, say) does not keep the old language until the
// next scene.
class LocalizedText : public engine::Behaviour {
public:
    // Sets the key and shows its text at once; the label follows the language from then on.
    void SetKey(std::string key);
    const std::string& key() const { return key_; }

    // Rewrites the label with the key's text in the current language.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Listen();

    std::string key_;
    engine::Ref<engine::Text> label_;
    engine::Ref<LocalizationService> service_;
    int32_t listener_ = 0;
};
