/*
 * Registers one builder for each of four DeveloperScene paths, each adding to the root it is
 * handed whatever components that object needs.
 */
#include <memory>
#include <string>

#include "content/templates/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/rendering/line_renderer.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "game/foundation/dev_tools/developer_scene.h"
#include "game/foundation/dev_tools/material_test_2.h"

namespace content::templates {

void RegisterDeveloperTemplates() {
    engine::RegisterTemplate(std::string(DeveloperScene::kRimCubePath), [](engine::GameObject& root) {
        auto* mesh = root.AddComponent<engine::MeshRenderer>();
        // Created inside the builder, so each run makes a new material and objects built from this
        // template don't share one.
        mesh->SetSharedMaterial(std::make_shared<engine::Material>());
        // The link is set after AddComponent returns, so code that runs during the add can't rely
        // on mesh_test.
        root.AddComponent<Material_Test_2>()->mesh_test = mesh;
    });
    // Both beam ends are bare objects: their builders add nothing to the root.
    engine::RegisterTemplate(std::string(DeveloperScene::kBeamStartPath), [](engine::GameObject&) {});
    engine::RegisterTemplate(std::string(DeveloperScene::kBeamEndPath), [](engine::GameObject&) {});
    engine::RegisterTemplate(std::string(DeveloperScene::kBeamLinePath), [](engine::GameObject& root) {
        root.AddComponent<engine::LineRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    });
}

}  // namespace content::templates
