/*
 * Holds one lookup for the whole process in a function-local static, built empty on first use, so
 * Installed and Of also work before any Install.
 */
#include "engine/ui/sprite_caption.h"

#include <utility>

#include "engine/ui/sprite.h"

namespace engine {

namespace {
SpriteCaption::Lookup& Current() {
    static SpriteCaption::Lookup lookup;
    return lookup;
}
}  // namespace

void SpriteCaption::Install(Lookup lookup) {
    Current() = std::move(lookup);
}

bool SpriteCaption::Installed() {
    return static_cast<bool>(Current());
}

std::string SpriteCaption::Of(const Sprite& sprite) {
    const Lookup& lookup = Current();
    return lookup ? lookup(sprite) : std::string();
}

}  // namespace engine
