#include "game/foundation/localisation/localized_text.h"

#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "game/foundation/localisation/localization_service.h"

void LocalizedText::SetKey(std::string key) {
    key_ = std::move(key);
    Listen();
    Refresh();
}

void LocalizedText::Refresh() {
    if (!label_) label_ = GetComponent<engine::Text>();
    LocalizationService* texts = LocalizationService::Instance();
    if (!label_ || !texts || key_.empty()) return;
    label_->text = texts->GetTextByKey(key_);
}

void LocalizedText::OnEnable() {
    // Shown again, the label reads the table afresh: a change announced before it listened is not missed.
    Refresh();
}

void LocalizedText::OnDestroy() {
    if (service_ && listener_ != 0) service_->OnChangeLocalization.RemoveListener(listener_);
    listener_ = 0;
}

void LocalizedText::Listen() {
    LocalizationService* texts = LocalizationService::Instance();
    if (!texts || listener_ != 0) return;
    // The label is reached weakly: one destroyed without its own teardown (never woken, say) removes its
    // listener the next time the language changes.
    auto id = std::make_shared<int32_t>(0);
    *id = texts->OnChangeLocalization.AddListener(
        [self = engine::Ref<LocalizedText>(this), id, service = engine::Ref<LocalizationService>(texts)] {
            if (self) {
                self->Refresh();
            } else if (service) {
                service->OnChangeLocalization.RemoveListener(*id);
            }
        });
    listener_ = *id;
    service_ = texts;
}
