#pragma once

#include <functional>
#include <string>

namespace engine {

class Sprite;

// What a sprite shows, in a few words: the front ends draw no art, so a picture says what it is by its
// caption. The engine knows no game data; the game installs the lookup (for its atlases, the names from
// its tables in the player's language) and the painters ask it each time they draw, so a change of
// language or of loaded tables shows at once. Without a lookup, or when it has no words for a sprite,
// the caption is empty and the picture is drawn without one.
class SpriteCaption {
public:
    using Lookup = std::function<std::string(const Sprite&)>;

    // Replaces the lookup; an empty one removes it.
    static void Install(Lookup lookup);
    static bool Installed();
    // The sprite's caption, or empty.
    static std::string Of(const Sprite& sprite);
};

}  // namespace engine
