#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/text.h"

// Names for the numbers a screen shows: a count, a balance, a stat or a chance says what it counts by a
// word beside it, in the player's language, since there is no icon art to say it.
namespace content::scenes {

// The name of the caption NameNumber adds.
inline constexpr const char* kNumberCaptionName = "Caption";

// Where the caption goes in the number's box.
enum class CaptionPlace {
    // A small line across the box's top, the number moved to the box's lower part (keeping its left,
    // centre or right). The box must be tall enough for both: about `fontSize` and a third plus the
    // number's own line.
    Above,
    // At the box's left on the number's own line, the number moved to the box's right. The box must be
    // wide enough for both.
    Left,
};

// Writes `key`'s text (following the language) beside the number `value` shows. The caption is a child
// of the number, so it moves, shows and hides with it. Returns the caption; a second call for the same
// number rewrites the first caption.
engine::Text* NameNumber(engine::Text* value, const std::string& key, int32_t fontSize = 26,
                         CaptionPlace place = CaptionPlace::Above);

// The same with `words` already in the player's language (a name with its own number, "Grade 3"), for a
// screen that is built anew when the language changes.
engine::Text* NameNumberWith(engine::Text* value, const std::string& words, int32_t fontSize = 26,
                             CaptionPlace place = CaptionPlace::Above);

}  // namespace content::scenes
