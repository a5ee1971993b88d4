/*
 * Checks where a renderer's shading values come from and which calls leave a shared material
 * alone. The fixture registers a described shader and builds a material on it; tests attach that
 * material to mesh renderers and read values back through the material, a renderer's own instance,
 * or property blocks laid over it. Asking for material() puts a private copy into the renderer's
 * slot, while sharedMaterial() only reports what the slot holds. Two tests compare the shared
 * material's change count before and after to prove that it was not written. The last test turns
 * to bounds, baking and visibility.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/rendering/material.h"
#include "engine/rendering/material_property_block.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/rendering_system.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/rendering/texture.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;
using engine::Shader;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

class MaterialTest : public test_support::EngineTest {
protected:
    MaterialTest() {
        auto outline = std::make_shared<Shader>("Custom/Outline");
        // The defaults given here are the numbers the tests expect back, such as 0.02 for the
        // outline width, so changing one means changing the checks too.
        outline->AddColor("_Color", Color::white)
            .AddTexture("_MainTex")
            .AddFloat("_OutlineWidth", 0.02f)
            .AddColor("_OutlineColor", Color::black)
            .AddVector("_Wind", Vector4(1.0f, 0.0f, 0.0f, 0.5f));
        // Materials are built from a name alone, so the description has to be registered under
        // that same name. A name with no description offers just the built-in properties, as the
        // "Unlit/Whatever" case shows.
        engine::Resources::Register<Shader>("Custom/Outline", outline);
        heroSkin = std::make_shared<Material>("Custom/Outline");
        heroSkin->name = "HeroSkin";
        stone = std::make_shared<Texture>("Stone", 256, 256);
    }

    // Puts the given materials straight into the slots of a new renderer as shared ones. No copy
    // of a material is made, so two renderers built from heroSkin point at the same object.
    MeshRenderer* MakeRenderer(const char* name, std::vector<std::shared_ptr<Material>> materials) {
        auto* renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }

    std::shared_ptr<Material> heroSkin;
    std::shared_ptr<Texture> stone;
};

TEST_F(MaterialTest, PropertiesComeFromTheShaderWithTheirDefaults) {
    EXPECT_EQ(heroSkin->shaderName(), "Custom/Outline");
    EXPECT_TRUE(heroSkin->HasProperty("_OutlineWidth"));
    // A property can be looked up by name or by the number PropertyToID gives for the name; both
    // forms must agree.
    EXPECT_TRUE(heroSkin->HasProperty(Shader::PropertyToID("_OutlineColor")));
    EXPECT_FALSE(heroSkin->HasProperty("_Glow"));
    EXPECT_FLOAT_EQ(heroSkin->GetFloat("_OutlineWidth"), 0.02f);
    EXPECT_EQ(heroSkin->GetColor("_OutlineColor"), Color::black);
    EXPECT_EQ(heroSkin->GetVector("_Wind"), Vector4(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(heroSkin->color(), Color::white);

    // A value for a property the shader lacks is kept but does not make the property exist.
    heroSkin->SetFloat("_Glow", 2.0f);
    EXPECT_FLOAT_EQ(heroSkin->GetFloat("_Glow"), 2.0f);
    EXPECT_FALSE(heroSkin->HasProperty("_Glow"));

    // Reading what was never set gives zero and one warning per property.
    EXPECT_FLOAT_EQ(heroSkin->GetFloat("_Missing"), 0.0f);
    EXPECT_FLOAT_EQ(heroSkin->GetFloat("_Missing"), 0.0f);
    const auto& messages = engine::RenderingSystem::Get().messages();
    // "_Missing" is read twice but reported once. "_Glow" adds no message of this kind, because it
    // was given a value before it was read.
    EXPECT_EQ(
        std::count_if(messages.begin(), messages.end(),
                      [](const std::string& m) { return m.find("no float property") != std::string::npos; }),
        1);

    // A shader nobody described has the built-in colour and main texture.
    Material plain("Unlit/Whatever");
    EXPECT_TRUE(plain.HasProperty("_Color"));
    EXPECT_TRUE(plain.HasProperty("_MainTex"));
    // The outline width belongs to the registered shader's description and must not leak into a
    // material built on another name.
    EXPECT_FALSE(plain.HasProperty("_OutlineWidth"));
}

TEST_F(MaterialTest, NamedValuesReadBackAsWritten) {
    heroSkin->SetColor(Color(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_EQ(heroSkin->GetColor("_Color"), Color(1.0f, 0.5f, 0.25f, 1.0f));
    // Colours and vectors share a slot.
    EXPECT_EQ(heroSkin->GetVector("_Color"), Vector4(1.0f, 0.5f, 0.25f, 1.0f));
    heroSkin->SetInt("_Stage", 3);
    EXPECT_EQ(heroSkin->GetInt("_Stage"), 3);
    heroSkin->SetFloat("_Stage", 2.75f);
    // Floats and ints share a slot as well, and reading an int drops the fraction: 2.75 gives 2,
    // not 3.
    EXPECT_EQ(heroSkin->GetInt("_Stage"), 2);

    heroSkin->SetMainTexture(stone);
    heroSkin->SetMainTextureOffset(Vector2(0.25f, 0.0f));
    heroSkin->SetMainTextureScale(Vector2(2.0f, 1.0f));
    EXPECT_EQ(heroSkin->mainTexture(), stone);
    // The main texture is simply the "_MainTex" slot, so the shortcut and the named lookup return
    // the same pointer.
    EXPECT_EQ(heroSkin->GetTexture("_MainTex"), stone);
    EXPECT_EQ(heroSkin->mainTextureOffset(), Vector2(0.25f, 0.0f));
    EXPECT_EQ(heroSkin->mainTextureScale(), Vector2(2.0f, 1.0f));
    // A texture slot never touched has no offset and unit scale.
    EXPECT_EQ(heroSkin->GetTextureScale("_BumpMap"), Vector2(1.0f, 1.0f));
    EXPECT_EQ(heroSkin->GetTexture("_BumpMap"), nullptr);

    heroSkin->EnableKeyword("_EMISSION");
    EXPECT_TRUE(heroSkin->IsKeywordEnabled("_EMISSION"));
    heroSkin->DisableKeyword("_EMISSION");
    EXPECT_FALSE(heroSkin->IsKeywordEnabled("_EMISSION"));

    // A copy carries every value and is independent afterwards.
    Material copy(*heroSkin);
    copy.SetColor(Color::red);
    // The copy points at the same texture object; only the material's own values are separate.
    EXPECT_EQ(copy.mainTexture(), stone);
    EXPECT_EQ(heroSkin->color(), Color(1.0f, 0.5f, 0.25f, 1.0f));
}

TEST_F(MaterialTest, RendererMakesItsOwnInstanceAndLeavesTheSharedMaterialUntouched) {
    MeshRenderer* hero = MakeRenderer("Hero", {heroSkin});
    MeshRenderer* twin = MakeRenderer("Twin", {heroSkin});
    // Taken after both renderers are set up, so that only the steps below could move the count.
    const int32_t changesBefore = heroSkin->changeCount();

    EXPECT_EQ(hero->sharedMaterial(), heroSkin);
    std::shared_ptr<Material> own = hero->material();
    // An assertion rather than an expectation, because the lines below dereference the pointer and
    // must not run if it is null.
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, heroSkin);
    EXPECT_TRUE(own->isInstance());
    EXPECT_EQ(own->name, "HeroSkin (Instance)");
    EXPECT_EQ(hero->material(), own);  // made once
    // The instance has taken the slot, so from here on sharedMaterial() no longer leads back to
    // heroSkin for this renderer.
    EXPECT_EQ(hero->sharedMaterial(), own);

    own->SetColor(Color::red);
    own->SetFloat("_OutlineWidth", 0.1f);
    EXPECT_EQ(heroSkin->color(), Color::white);
    EXPECT_FLOAT_EQ(heroSkin->GetFloat("_OutlineWidth"), 0.02f);
    EXPECT_EQ(heroSkin->changeCount(), changesBefore);
    EXPECT_EQ(twin->sharedMaterial(), heroSkin);
    EXPECT_FALSE(heroSkin->isInstance());

    // Writing the shared material reaches every renderer still using it, not the instance.
    heroSkin->SetColor(Color::blue);
    EXPECT_EQ(twin->sharedMaterial()->color(), Color::blue);
    EXPECT_EQ(hero->material()->color(), Color::red);

    // Assigning a material makes it shared again: the next material() copies it anew.
    hero->SetSharedMaterial(heroSkin);
    EXPECT_EQ(hero->sharedMaterial(), heroSkin);
    std::shared_ptr<Material> second = hero->material();
    // The first instance is still held by own, so its address can't be reused and differing
    // pointers do mean a new copy.
    EXPECT_NE(second, own);
    // The new copy takes the shared material's present values: heroSkin has turned blue since the
    // first copy was made, and the red written to that copy is gone from this renderer.
    EXPECT_EQ(second->color(), Color::blue);

    // No materials: nothing to copy.
    auto* bare = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(bare->material(), nullptr);
    EXPECT_TRUE(bare->materials().empty());
}

TEST_F(MaterialTest, MaterialsCopiesEverySlotOnFirstUse) {
    auto gate = std::make_shared<Material>("Custom/Outline");
    gate->name = "Gate";
    MeshRenderer* renderer = MakeRenderer("Gate", {heroSkin, gate});
    EXPECT_EQ(renderer->materialCount(), 2);

    std::vector<std::shared_ptr<Material>> own = renderer->materials();
    // Stops the test before own[0] and own[1] are indexed in a list of the wrong size.
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]->name, "HeroSkin (Instance)");
    EXPECT_EQ(own[1]->name, "Gate (Instance)");
    // Writing through the returned pointers changes the renderer's instances; the two originals
    // must stay white.
    for (auto& m : own) m->SetColor(Color::green);
    EXPECT_EQ(heroSkin->color(), Color::white);
    EXPECT_EQ(gate->color(), Color::white);
    // Asking again gives the same instances.
    EXPECT_EQ(renderer->materials()[1], own[1]);
    EXPECT_EQ(renderer->sharedMaterials()[0], own[0]);

    // Assigning a list replaces all the slots, so two become one, and the slot holds gate itself
    // instead of an instance of it.
    renderer->SetMaterials({gate});
    EXPECT_EQ(renderer->materialCount(), 1);
    EXPECT_EQ(renderer->sharedMaterial(), gate);
}

TEST_F(MaterialTest, PropertyBlocksOverrideWithoutTouchingMaterials) {
    MeshRenderer* renderer = MakeRenderer("Enemy", {heroSkin});
    const int32_t changesBefore = heroSkin->changeCount();
    EXPECT_FALSE(renderer->HasPropertyBlock());

    MaterialPropertyBlock block;
    block.SetFloat("_OutlineWidth", 0.5f);
    block.SetColor("_Color", Color::red);
    block.SetVector("_Wind", Vector4(0.0f, 1.0f, 0.0f, 2.0f));
    block.SetTexture("_MainTex", stone);
    renderer->SetPropertyBlock(block);
    EXPECT_TRUE(renderer->HasPropertyBlock());

    // The renderer keeps a copy: later changes to the block need another SetPropertyBlock.
    block.SetFloat("_OutlineWidth", 9.0f);
    // An effective value is looked up in layers: the slot's block first, then the renderer-wide
    // block, then the material. Here the copied block gives 0.5, not the 9.0 written to the local
    // block afterwards.
    EXPECT_FLOAT_EQ(renderer->GetEffectiveFloat("_OutlineWidth"), 0.5f);
    EXPECT_EQ(renderer->GetEffectiveColor("_Color"), Color::red);
    EXPECT_EQ(renderer->GetEffectiveVector("_Wind"), Vector4(0.0f, 1.0f, 0.0f, 2.0f));
    EXPECT_EQ(renderer->GetEffectiveTexture("_MainTex"), stone);
    // What the block lacks comes from the material.
    EXPECT_EQ(renderer->GetEffectiveColor("_OutlineColor"), Color::black);

    MaterialPropertyBlock read;
    // A value put in beforehand shows that GetPropertyBlock replaces the contents of its argument
    // instead of merging into them.
    read.SetFloat("_Leftover", 1.0f);
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_OutlineWidth"), 0.5f);
    EXPECT_FALSE(read.HasFloat("_Leftover"));
    EXPECT_EQ(read.GetTexture("_MainTex"), stone);

    EXPECT_EQ(heroSkin->changeCount(), changesBefore);
    EXPECT_EQ(heroSkin->color(), Color::white);
    EXPECT_EQ(renderer->sharedMaterial(), heroSkin);  // no instance was made

    // A block for one slot wins over the renderer-wide block for that slot only.
    MaterialPropertyBlock slot;
    slot.SetFloat("_OutlineWidth", 0.75f);
    renderer->SetPropertyBlock(slot, 0);
    EXPECT_FLOAT_EQ(renderer->GetEffectiveFloat("_OutlineWidth", 0), 0.75f);
    MaterialPropertyBlock slotRead;
    renderer->GetPropertyBlock(slotRead, 0);
    EXPECT_FLOAT_EQ(slotRead.GetFloat("_OutlineWidth"), 0.75f);

    // An empty block, or none, removes the override.
    renderer->SetPropertyBlock(MaterialPropertyBlock(), 0);
    // With the slot's 0.75 gone, the renderer-wide 0.5 shows again. Removing that block as well
    // uncovers the material's 0.02.
    EXPECT_FLOAT_EQ(renderer->GetEffectiveFloat("_OutlineWidth"), 0.5f);
    renderer->SetPropertyBlock(nullptr);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_FLOAT_EQ(renderer->GetEffectiveFloat("_OutlineWidth"), 0.02f);
    // Reading back with no block set empties the argument, so the values from the earlier read
    // don't linger.
    renderer->GetPropertyBlock(read);
    EXPECT_TRUE(read.isEmpty());

    // Values a block does not hold read as zero, clear and null.
    MaterialPropertyBlock empty;
    EXPECT_FLOAT_EQ(empty.GetFloat("_X"), 0.0f);
    EXPECT_EQ(empty.GetColor("_X"), Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(empty.GetTexture("_X"), nullptr);
    // An effective value of a slot with no material is zero.
    EXPECT_FLOAT_EQ(renderer->GetEffectiveFloat("_OutlineWidth", 5), 0.0f);
}

TEST_F(MaterialTest, RendererBoundsFollowTheTransformAndTheMesh) {
    auto* body = GameObject::Create("Body")->AddComponent<engine::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>("Knight", 1200);
    mesh->bounds = engine::Bounds(Vector3(0.0f, 1.0f, 0.0f), Vector3(1.0f, 2.0f, 1.0f));
    body->SetSharedMesh(mesh);
    EXPECT_EQ(body->localBounds(), mesh->bounds);

    body->transform()->SetPosition(Vector3(10.0f, 0.0f, 5.0f));
    body->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    const engine::Bounds world = body->bounds();
    // The local centre (0, 1, 0) doubles to (0, 2, 0) and is then moved by (10, 0, 5), so y ends
    // at 2. The size (1, 2, 1) doubles to (2, 4, 2) and is not affected by the move.
    EXPECT_NEAR(world.center.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.center.y, 2.0f, 1e-5f);
    EXPECT_NEAR(world.size().y, 4.0f, 1e-5f);
    EXPECT_NEAR(world.size().x, 2.0f, 1e-5f);

    // A quarter turn about y swaps the box's x and z sizes.
    mesh->bounds = engine::Bounds(Vector3::zero, Vector3(4.0f, 1.0f, 1.0f));
    body->SetSharedMesh(mesh);
    body->transform()->SetLocalScale(Vector3::one);
    body->transform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    EXPECT_NEAR(body->bounds().size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body->bounds().size().z, 4.0f, 1e-4f);

    engine::Mesh baked;
    body->BakeMesh(baked);
    // Baking twice into one mesh shows that the name is rebuilt from the source, with a single
    // "(Baked)", while the bake count goes on rising.
    body->BakeMesh(baked);
    EXPECT_EQ(baked.name, "Knight (Baked)");
    EXPECT_EQ(baked.vertexCount, 1200);
    EXPECT_EQ(baked.bakeCount, 2);

    EXPECT_TRUE(body->isVisible());
    body->SetEnabled(false);
    EXPECT_FALSE(body->isVisible());
    // Enabled again first, so that the inactive object is the only reason left for the renderer to
    // be hidden.
    body->SetEnabled(true);
    body->gameObject()->SetActive(false);
    EXPECT_FALSE(body->isVisible());
}

}  // namespace
