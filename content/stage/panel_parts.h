#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"

// The pieces the stage's panels are drawn with, on the 1080 x 1920 screen (positions from the centre of
// the parent, y up): dark windows over a dimmed battlefield, labels that read the language tables and
// buttons with a face and a label of their own.
namespace content::stage::panel {

inline constexpr engine::Vector2 kScreen{1080.0f, 1920.0f};
inline constexpr engine::Color kWindowColour{0.1f, 0.11f, 0.16f, 0.97f};
inline constexpr engine::Color kButtonColour{0.2f, 0.45f, 0.8f, 1.0f};
inline constexpr engine::Color kQuietButtonColour{0.32f, 0.34f, 0.42f, 1.0f};
inline constexpr engine::Color kGoldColour{1.0f, 0.84f, 0.3f, 1.0f};
// The name of the tower's run points, on every figure of them (the path map, the HUD, the merchant's
// balance and prices) and on their icon, whose sprite is named by it.
inline constexpr const char* kTowerPointsKey = "Caption_Tower_Points";
// A side story's skip: in its dialogue box's top right corner, beside the speaker's name, as the other
// stories' skips lie; clear of the run's top bar and above the battle's buttons.
inline constexpr engine::Vector2 kStorySkipAt{400.0f, -410.0f};
inline constexpr engine::Vector2 kStorySkipSize{200.0f, 80.0f};

engine::GameObject* Node(const std::string& name, engine::Transform* parent, bool active = true);
engine::RectTransform* Rect(engine::GameObject* go);
void Place(engine::GameObject* go, engine::Vector2 at, engine::Vector2 size);
std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name);

// A picture of a plain colour (or tinted by `sprite`) at `at`; touches pass through it.
engine::Image* Picture(engine::Image* image, engine::Vector2 at, engine::Vector2 size, engine::Color color);
// A label's place, size, font size and alignment; touches pass through it. Long texts wrap.
engine::Text* Label(engine::Text* text, engine::Vector2 at, engine::Vector2 size, int32_t fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A label that shows the text of `key` in the player's language and follows a change of language.
engine::Text* KeyLabel(const std::string& name, engine::Transform* parent, const std::string& key,
                       engine::Vector2 at, engine::Vector2 size, int32_t fontSize);

// Makes `panel` a modal window: the panel covers the whole screen with a dimmed veil that holds the
// touches, and a dark window of `size` lies at `at`, with the title of `titleKey` at its top (none when
// the key is empty). The panel's parts keep their places from the screen's centre.
void MakeWindow(engine::GameObject* panel, engine::Vector2 size, const std::string& titleKey,
                engine::Vector2 at = engine::Vector2::zero);

// Gives `button` a face of `color` at `at` and, with a key, a label from the language tables.
engine::Button* Face(engine::Button* button, engine::Vector2 at, engine::Vector2 size, const std::string& key,
                     engine::Color color = kButtonColour, int32_t fontSize = 42);
// A button with a face and a label, calling `onClick`.
engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                               engine::Vector2 size, const std::string& key, std::function<void()> onClick,
                               bool active = true, engine::Color color = kButtonColour);

// Dresses a lost-connection panel: a window with its title and message, the retry button and, when
// given, a button that gives up.
void DressRecheckPanel(engine::GameObject* recheck, engine::Button* retry, engine::Button* leave = nullptr);

}  // namespace content::stage::panel
