// The hero's colour variants: the controller puts the variant's materials on the model.
#include <gtest/gtest.h>

#include <string>

#include "engine/rendering/material.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "tests/game/hero/hero_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

// Names the material on the hero's model. The two fallback words match no expected name, so a lost
// model or material fails the comparison and shows which was lost.
std::string Worn(engine::GameObject& hero) {
    engine::Transform* model = hero.transform()->Find("Model");
    if (!model) return "no model";
    const auto material = model->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial();
    return material ? material->name : "none";
}

TEST_F(HeroTest, SetChromaPutsTheVariantOnTheModelAndAnUnknownOrderKeepsTheLook) {
    // The index is set before the hero is spawned, as the expected names carry the 7.
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 7;
    MakeStage();
    SpawnHero();
    EXPECT_EQ(Worn(*heroObject), "Hero_Body");
    const struct {
        int32_t order;
        const char* worn;
    } steps[] = {{2, "Hero_7_Chroma_2"},
                 {1, "Hero_7_Chroma_1"},
                 {9, "Hero_7_Chroma_1"},
                 {-1, "Hero_7_Chroma_1"},
                 {0, "Hero_Body"}};
    // The steps share one hero, so order matters: 9 and -1 must keep what order 1 put on, and 0
    // brings back the plain body.
    for (const auto& step : steps) {
        controller->Set_Chroma(step.order);
        EXPECT_EQ(Worn(*heroObject), step.worn) << step.order;
    }
}

}  // namespace
}  // namespace hero_test
