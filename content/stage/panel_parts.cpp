/*
 * Assembles the stage panels' UI from small steps: one creates a node, others place, colour and
 * label it, and the larger ones combine these into windows and buttons. The caller's positions,
 * sizes and language keys flow into components that are newly added or already present, and most
 * helpers hand the component back for further changes. No state is kept between calls. Dressing
 * the same object twice with a window or a keyed button face adds a second set of children.
 */
#include "content/stage/panel_parts.h"

#include <utility>

#include "game/foundation/localisation/localized_text.h"

namespace content::stage::panel {

engine::GameObject* Node(const std::string& name, engine::Transform* parent, bool active) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    go->SetActive(active);
    return go;
}

// The cast is unchecked, so the object must have been created with a RectTransform, as Node does.
engine::RectTransform* Rect(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

void Place(engine::GameObject* go, engine::Vector2 at, engine::Vector2 size) {
    Rect(go)->SetAnchoredPosition(at);
    Rect(go)->SetSizeDelta(size);
}

// Only the name is filled in, and each call makes a new sprite, so two calls with the same name
// share nothing.
std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

engine::Image* Picture(engine::Image* image, engine::Vector2 at, engine::Vector2 size, engine::Color color) {
    image->color = color;
    image->raycastTarget = false;
    Place(image->gameObject(), at, size);
    return image;
}

engine::Text* Label(engine::Text* text, engine::Vector2 at, engine::Vector2 size, int32_t fontSize,
                    engine::TextAnchor alignment) {
    Place(text->gameObject(), at, size);
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

engine::Text* KeyLabel(const std::string& name, engine::Transform* parent, const std::string& key,
                       engine::Vector2 at, engine::Vector2 size, int32_t fontSize) {
    engine::GameObject* go = Node(name, parent);
    auto* text = go->AddComponent<engine::Text>();
    Label(text, at, size, fontSize);
    go->AddComponent<LocalizedText>()->SetKey(key);
    return text;
}

void MakeWindow(engine::GameObject* panel, engine::Vector2 size, const std::string& titleKey,
                engine::Vector2 at) {
    Place(panel, engine::Vector2::zero, kScreen);
    auto* veil = panel->GetComponent<engine::Image>();
    if (!veil) veil = panel->AddComponent<engine::Image>();
    veil->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    veil->raycastTarget = true;
    // The window is the panel's first part, so that everything else is drawn over it.
    engine::GameObject* window = Node("Window", panel->transform());
    window->transform()->SetSiblingIndex(0);
    Picture(window->AddComponent<engine::Image>(), at, size, kWindowColour);
    if (!titleKey.empty()) {
        // The title's centre lies 80 below the window's top edge: an 840 by 560 window at the
        // centre puts it at y = 280 - 80 = 200, with a width of 760.
        engine::Text* title = KeyLabel("Title", panel->transform(), titleKey,
                                       {at.x, at.y + size.y / 2.0f - 80.0f}, {size.x - 80.0f, 110.0f}, 56);
        title->fontStyle = engine::FontStyle::Bold;
    }
}

engine::Button* Face(engine::Button* button, engine::Vector2 at, engine::Vector2 size, const std::string& key,
                     engine::Color color, int32_t fontSize) {
    engine::GameObject* go = button->gameObject();
    auto* face = go->GetComponent<engine::Image>();
    // An image already on the button is recoloured instead of a second one being added.
    if (!face) face = go->AddComponent<engine::Image>();
    face->color = color;
    face->raycastTarget = true;
    Place(go, at, size);
    if (!key.empty()) KeyLabel("Label", go->transform(), key, engine::Vector2::zero, size, fontSize);
    return button;
}

engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                               engine::Vector2 size, const std::string& key, std::function<void()> onClick,
                               bool active, engine::Color color) {
    engine::GameObject* go = Node(name, parent, active);
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    return Face(button, at, size, key, color);
}

void DressRecheckPanel(engine::GameObject* recheck, engine::Button* retry, engine::Button* leave) {
    MakeWindow(recheck, {840.0f, 560.0f}, "Stage_Connect_Title");
    KeyLabel("Ment", recheck->transform(), "Stage_Connect_Ment", {0.0f, 40.0f}, {740.0f, 180.0f}, 38);
    // Without `leave`, retry sits in the middle; beside it, retry moves to x = -200. At 360 wide
    // the two cover -380 to -20 and 20 to 380, a gap of 40 inside the 840 wide window.
    if (retry) Face(retry, {leave ? -200.0f : 0.0f, -170.0f}, {360.0f, 120.0f}, "Stage_Connect_Retry");
    if (leave) Face(leave, {200.0f, -170.0f}, {360.0f, 120.0f}, "Stage_Panel_Close", kQuietButtonColour);
}

}  // namespace content::stage::panel
