/*
 * Looks up the shown sprite by pointer at late update.
 */
#include "content/stage/sprite_caption.h"

namespace content::stage {

void SpriteCaption::LateUpdate() {
    if (!image || !text) return;
    const engine::Sprite* shown = image->sprite.get();
    std::string caption;
    for (const auto& [sprite, words] : captions) {
        // The last match wins; a sprite not listed blanks the text.
        if (sprite.get() == shown) caption = words;
    }
    if (text->text != caption) text->text = caption;
}

}  // namespace content::stage
