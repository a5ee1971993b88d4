/*
 * Registers an atlas under a resource path, loads it back, looks its sprites up by name, then
 * shows one on an image under the fixture's canvas to check sizing and fill.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Sprite;
using engine::SpriteAtlas;
using engine::Vector2;

class SpriteAtlasTest : public ui_test::UiTest {};

TEST_F(SpriteAtlasTest, AtlasesAndSpritesAreFoundByNameAndSizeTheImage) {
    auto atlas = std::make_shared<SpriteAtlas>("Icons");
    atlas->Add(Sprite::Create("17", 64.0f, 32.0f));
    atlas->Add(Sprite::Create("-1", 8.0f, 8.0f));
    // A null sprite is not stored: three Add calls leave a count of 2.
    atlas->Add(nullptr);
    engine::Resources::Register<SpriteAtlas>("Atlas/Icons", atlas);

    const std::shared_ptr<SpriteAtlas> loaded = engine::Resources::Load<SpriteAtlas>("Atlas/Icons");
    ASSERT_EQ(loaded, atlas);
    EXPECT_EQ(loaded->spriteCount(), 2);
    EXPECT_EQ(loaded->GetSprite("17"), loaded->GetSprite("17"));
    EXPECT_EQ(loaded->GetSprite("-1")->size(), Vector2(8.0f, 8.0f));
    EXPECT_EQ(loaded->GetSprite("18"), nullptr);
    EXPECT_EQ(engine::Resources::Load<SpriteAtlas>("Atlas/Missing"), nullptr);

    engine::RectTransform* icon = MakeRect("Icon", Vector2(10.0f, 10.0f));
    auto* image = icon->gameObject()->AddComponent<engine::Image>();
    image->sprite = loaded->GetSprite("17");
    // The rect starts at 10 x 10, so the 64 x 32 read below can only come from the sprite.
    image->SetNativeSize();
    EXPECT_EQ(icon->rect().size(), Vector2(64.0f, 32.0f));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 64.0f);
    // Fill amounts are held to 0..1 at both ends.
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

}  // namespace
