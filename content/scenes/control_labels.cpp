#include "content/scenes/control_labels.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/foundation/localisation/localization_service.h"

namespace content::scenes {

namespace {

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Whether the control shows a text of its own somewhere under it (shown or not: a builder that made a
// text for it fills it when it needs to).
bool HasText(const engine::GameObject& go) {
    return !go.GetComponentsInChildren<engine::Text>(true).empty();
}

// A button or toggle that is drawn: a clear touch area over a picture needs no label.
bool IsLabelledControl(const engine::GameObject& go) {
    if (!go.GetComponent<engine::Button>() && !go.GetComponent<engine::Toggle>()) return false;
    const auto* graphic = go.GetComponent<engine::Graphic>();
    return graphic && graphic->color.a > 0.0f;
}

// The colour of a control drawn as a plain white square: a soft blue-grey, so that the dark label reads
// and nothing is a bare white rectangle.
constexpr engine::Color kControlColour{0.78f, 0.82f, 0.9f, 1.0f};

void AddLabel(engine::GameObject& control, std::string text, const char* name = kControlLabelName) {
    if (auto* image = control.GetComponent<engine::Image>();
        image && !image->activeSprite() && image->color == engine::Color::white) {
        image->color = kControlColour;
    }
    auto* node = engine::GameObject::Create<engine::RectTransform>(name, control.transform());
    auto* rect = node->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetOffsetMin(engine::Vector2(8.0f, 4.0f));
    rect->SetOffsetMax(engine::Vector2(-8.0f, -4.0f));
    auto* label = node->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color(0.08f, 0.08f, 0.1f, 1.0f);
    // The largest size from 26 (the smallest a phone reads) to 36 at which the text fits the control.
    label->fontSize = 36;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 26;
    label->resizeTextMaxSize = 36;
    label->raycastTarget = false;
}

}  // namespace

void TintBareImages(engine::Transform* root) {
    if (!root) return;
    constexpr engine::Color kPictureColour{0.34f, 0.38f, 0.48f, 1.0f};
    for (engine::Image* image : root->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
        if (image->activeSprite() || image->color != engine::Color::white) continue;
        const engine::GameObject* go = image->gameObject();
        const bool control = go->GetComponent<engine::Button>() || go->GetComponent<engine::Toggle>();
        image->color = control ? kControlColour : kPictureColour;
    }
}

std::string ControlLabelKey(std::string_view objectName) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : objectName) {
        if (IsWordCharacter(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    const auto isNumber = [](const std::string& w) {
        return std::all_of(w.begin(), w.end(),
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    while (words.size() > 1 && isNumber(words.back())) words.pop_back();
    std::string key = "UI";
    for (const std::string& w : words) key += "_" + w;
    return key;
}

std::string TableText(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    if (!texts) return "";
    // The lookup loads the table when the scene is built before the service woke.
    std::string text = texts->GetTextByKey(key);
    return texts->localizationLibrary && texts->localizationLibrary->ContainsKey(key) ? text : std::string();
}

void LabelControl(engine::GameObject& control) {
    std::string text = TableText(ControlLabelKey(control.name));
    if (!text.empty()) AddLabel(control, std::move(text));
}

void LabelControl(engine::GameObject& control, std::string text) {
    // Named apart from the labels made from a control's name: its words are not its name's entry.
    if (!text.empty()) AddLabel(control, std::move(text), "Label");
}

std::string RaidBossName(int32_t type) {
    return TableText(type == 0 ? "Raid_Boss_Last_Name" : "Raid_Boss1_Last_Name");
}

void LabelControls(engine::Transform* root) {
    if (!root) return;
    std::vector<engine::GameObject*> controls;
    std::vector<engine::Transform*> open{root};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        engine::GameObject* go = t->gameObject();
        if (IsLabelledControl(*go) && !HasText(*go)) controls.push_back(go);
        for (engine::Transform* child : t->children()) open.push_back(child);
    }
    for (engine::GameObject* control : controls) {
        std::string text = TableText(ControlLabelKey(control->name));
        if (!text.empty()) AddLabel(*control, std::move(text));
    }
}

}  // namespace content::scenes
