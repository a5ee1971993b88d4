/*
 * Fonts are assigned by name, so the loaded resource serves only to supply that name and to prove
 * that the font exists.
 */
#include "game/foundation/localisation/font_changer.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/text.h"
#include "game/foundation/localisation/font_asset.h"

void FontChanger::ChangeAllFonts() {
    const std::shared_ptr<FontAsset> thai = engine::Resources::Load<FontAsset>(kThaiFontPath);
    if (!thai) return;
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>(true)) {
        if (text->font == thai->name || text->CompareTag(kFreezeTag)) continue;
        text->font = thai->name;
    }
}
