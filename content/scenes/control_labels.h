#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/transform.h"

// The texts of the controls that the scene builders make without a label of their own: a button,
// toggle or slider with no text anywhere under it gets one from the language tables, so a player reads
// what it does in the chosen language instead of nothing (there is no art to say it).
namespace content::scenes {

// The text key of a control's label, made from its object name: "UI_" and the name's words joined by
// underscores, without a trailing number ("Castle Button" -> "UI_Castle_Button", "Slot 3" ->
// "UI_Slot"), so that the numbered copies of a control share one entry.
std::string ControlLabelKey(std::string_view objectName);

// The name of the label LabelControls gives a control.
inline constexpr const char* kControlLabelName = "Control Label";

// Gives every drawn control under `root` (inactive ones included: a button or toggle with a visible
// graphic) that has no text under it a centred label named "Label" with the current language's text of
// its key; a plain white control takes a soft button colour under it. A control whose key the language table
// does not hold, and an input field (its text is the player's), are left as they are. The label takes no
// taps: what the control hits stays as it was.
void LabelControls(engine::Transform* root);

// Gives every plain white picture under `root` (no sprite, no colour chosen by its builder) a soft
// colour: a control's the button colour, any other picture a muted slate, so that nothing on the screen is
// a bare white rectangle.
void TintBareImages(engine::Transform* root);

// Gives `control` its label from the language tables even though texts of its own lie under it (a
// badge's countdown, say, that does not say what the control is).
void LabelControl(engine::GameObject& control);

// Gives `control` a label that reads `text`: the words of what this one control stands for (a raid's
// boss on its entry), where its name's table entry would be the word its numbered copies share. The
// label is named "Label", apart from those made from a control's name.
void LabelControl(engine::GameObject& control, std::string text);

// The name of the raid's boss of `type` (0 or 1) in the current language, as the raid's entries read.
std::string RaidBossName(int32_t type);

// A label's text for `key` in the current language, or empty when the table has no such key.
std::string TableText(std::string_view key);

}  // namespace content::scenes
