// Reading what a player sees on a screen from the frame's UI state (not its pixels): the texts drawn, the
// pictures left as bare white rectangles, and what a tap at a control's centre reaches. Shared by the
// window tests of the lobby's and the stage's screens.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace screen_reading {

// The visible state of a screen, read from its objects: the texts shown and the controls' labels.
struct Shown {
    // Each shown text with the names of its object and of the control it labels (or its parent).
    struct Label {
        std::string text;
        std::string object;
        std::string owner;
        std::string key;  // the text key of the control it labels ("" for other texts)
    };
    std::vector<Label> labels;
    std::vector<std::string> whiteImages;
};

// Whether the object is drawn: active, and no canvas group over it has faded it out.
bool Drawn(const engine::GameObject& go);
// Whether the rectangle has a size and lies at least partly on the 1080 x 1920 screen.
bool OnScreen(const engine::RectTransform& rect);
// The drawn texts and the bare white pictures under `canvas`.
Shown ReadScreen(engine::Transform* canvas);
// The object's names from the scene root, joined by "/".
std::string PathOf(const engine::GameObject* go);
// Whether a tap at the centre of the object at `path` reaches it (the top hit is the object or a part
// of it).
bool TapReaches(const std::string& path);
// The path of what a tap at the centre of the object at `path` reaches first.
std::string TopAt(const std::string& path);

}  // namespace screen_reading
