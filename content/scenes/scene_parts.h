#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/popups/popup_manager.h"

// Pieces the scene builders share: a UI root, popup panels and the per-scene services.
namespace content::scenes {

// Makes `object` cover its parent whole; returns it.
inline engine::GameObject* Stretch(engine::GameObject* object) {
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    return object;
}

// Stands `object`'s children in a column at their own sizes, `spacing` apart, centred from its top.
inline engine::VerticalLayoutGroup* Column(engine::GameObject* object, float spacing) {
    auto* column = object->AddComponent<engine::VerticalLayoutGroup>();
    column->childControlWidth = false;
    column->childControlHeight = false;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    column->spacing = spacing;
    return column;
}

// A UI node (an object with a rectangle) under `parent`.
inline engine::GameObject* Node(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create<engine::RectTransform>(name, parent);
}
// A UI node under `parent` holding one widget of type T.
template <typename T>
T* Part(const std::string& name, engine::Transform* parent) {
    return Node(name, parent)->AddComponent<T>();
}

// Places `object` at `at` (from its parent's centre) with `size`; returns it.
inline engine::GameObject* Put(engine::GameObject* object, engine::Vector2 at, engine::Vector2 size) {
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return object;
}
// Places a text and gives it a size, colour and alignment a phone's screen reads; it takes no taps.
inline engine::Text* PutText(engine::Text* text, engine::Vector2 at, engine::Vector2 size, int32_t fontSize,
                             engine::Color colour = engine::Color::white,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    Put(text->gameObject(), at, size);
    text->fontSize = fontSize;
    text->color = colour;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}
// A new text `name` under `parent` saying `words`, placed and sized as PutText does.
inline engine::Text* PutText(const std::string& name, engine::Transform* parent, std::string words,
                             engine::Vector2 at, engine::Vector2 size, int32_t fontSize,
                             engine::Color colour = engine::Color::white) {
    auto* text = Part<engine::Text>(name, parent);
    text->text = std::move(words);
    return PutText(text, at, size, fontSize, colour);
}
// Gives `object` a plain picture of `colour` (its own when it has one). A control's picture takes its
// taps; any other takes none, so that it does not cover what lies under it.
inline engine::Image* Paint(engine::GameObject* object, engine::Color colour) {
    auto* image = object->GetComponent<engine::Image>();
    if (!image) image = object->AddComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = object->GetComponent<engine::Button>() != nullptr;
    return image;
}

// A text entry box `name` under `parent` at `at` with `size`, as a player finds one: a light face that takes
// the tap which focuses it, the typed text inside it in dark letters, and the hint `hint` (greyed) while it
// is empty. The given object keeps whatever was already on it (an InputField made earlier).
engine::InputField* MakeInputField(engine::GameObject* field, engine::Vector2 at, engine::Vector2 size,
                                   std::string hint, int32_t fontSize = 40);

// A root object with a UI rectangle, the parent of a scene's panels.
engine::GameObject* MakeCanvas(const std::string& name);
// The size of a popup's window on the 1080 x 1920 screen.
inline constexpr engine::Vector2 kPopupSize{960.0f, 1280.0f};

// Makes `panel` a popup's window: kPopupSize at the centre of its parent.
void LayOutAsPopup(engine::GameObject* panel);
// Dresses the popups under `root` that their builders left at the popup size (the lobby's full-screen
// pages built as popups are sized by their builders and left alone): each gets a cover over the whole
// screen that takes the taps beside its buttons while it is open (dim behind its panel), a dark panel
// behind its parts when it has no picture of its own, a close button at its upper right when it has none,
// and those of its parts that their builder did not place are laid out inside it: the title at the top,
// the texts, pictures and groups in a column under it, the buttons in rows along its foot, texts at a
// readable size. The dressed popups among `root`'s children are put, in their order, just before `over`
// (one of those children; null leaves the order alone), so that they lie over the screen's pages and bars
// and under what must stay over every popup (`over` and what follows it). The popups in `ownWayOut` are
// left without the added close button: their builder's buttons are the only ways on (a ban's quit, a
// required update, the terms' confirm and cancel), and a close beside them would skip what they decide.
// The sorting layer of what a screen keeps over its open popups (the tutorials' pointers among them).
inline constexpr const char* kOverPopupsLayer = "TutoLayer";
// Draws `object` and what lies under it over the open popups (which the popup stack draws over every
// other canvas of their own layer), and lets it take the taps there: a fade, an input blocker, a
// tutorial's panel.
void KeepOverPopups(engine::GameObject& object);
void DressPopups(engine::Transform* root, engine::Transform* over = nullptr,
                 const std::vector<const PopupFade*>& ownWayOut = {});
// Dresses the popups under `root` as DressPopups does and puts those among `root`'s children over all
// else on it, in their order: a stage's windows and HUD are no popups, and a notice opened over them
// must cover them all to be modal.
void DressPopupsOnTop(engine::Transform* root);
// Makes `panel` (a popup of any size) modal as a dressed popup is: a cover over the whole screen under its
// parts takes every tap beside its buttons while it is open, and a dark panel lies behind its parts when
// it has no picture of its own.
void MakeModal(engine::GameObject& panel);
// Lays the parts of a full-screen page that its builder did not place out over `size` at the page's
// centre (in a column or a grid, each part's own parts inside it), so that the page can be read.
void LayOutPage(engine::GameObject* page, engine::Vector2 size);
// Lays the parts of a window (a popup its builder sized) that its builder did not place out over it, and
// inside each part its builder placed (a slot, a row) that part's own unplaced parts over the part, so
// that a slot's texts and pictures read inside it.
void LayOutWindow(engine::GameObject& window);
// A hidden popup panel with its canvas group and fade under `parent`: a window of kPopupSize at the
// centre of `parent`.
PopupFade* MakePopup(const std::string& name, engine::Transform* parent, int32_t closeIdx = 0,
                     bool isFastClose = false);
// Makes `popup` a level-up badge at `at`: "Level up!" on a bright band, shown for a moment each time it
// opens (or its animator's "On" is set) and then faded out; while seen it takes the taps on it and a tap
// closes it, and once faded it takes none, so that what lies under it (a result's exit, a window's
// buttons) stays usable.
void MakeLevelUpBadge(PopupFade& popup, engine::Vector2 at);
// The services every scene with screens holds: the popup stack (with its notice, material tooltip and,
// when asked, quit confirmation), the atlas lookup and the vibration service.
PopupManager* AddSceneServices(engine::Transform* canvas, bool withExitPanel);

// Every scene builder.
void RegisterFirstScene();
void RegisterLoadingScene();
void RegisterLoginScene();
void RegisterLobbyScene();
void RegisterStageScenes();
void RegisterTutorialScenes();
void RegisterCastleScene();
void RegisterSquareAndPvpScenes();
// The sprite atlases 0 to 25 and the templates the scenes load.
void RegisterSceneAssets();

}  // namespace content::scenes
