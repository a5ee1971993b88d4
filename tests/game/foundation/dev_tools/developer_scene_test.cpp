#include <gtest/gtest.h>

#include <string_view>

#include "content/content.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "game/foundation/dev_tools/developer_scene.h"
#include "tests/support/engine_test.h"

namespace {

class DeveloperSceneTest : public test_support::EngineTest {};

// The developer tools stay out of the normal run: its content registers neither the scene nor its
// templates; the developer content registers both.
TEST_F(DeveloperSceneTest, OnlyTheDeveloperContentRegistersTheSceneAndItsTemplates) {
    constexpr std::string_view kTemplates[] = {DeveloperScene::kRimCubePath, DeveloperScene::kBeamStartPath,
                                               DeveloperScene::kBeamEndPath, DeveloperScene::kBeamLinePath};
    content::RegisterContent();
    EXPECT_FALSE(engine::SceneManager::HasScene(DeveloperScene::kSceneName));
    for (std::string_view path : kTemplates) EXPECT_EQ(engine::Resources::LoadPrefab(path), nullptr) << path;

    content::RegisterDeveloperContent();
    EXPECT_TRUE(engine::SceneManager::HasScene(DeveloperScene::kSceneName));
    for (std::string_view path : kTemplates) EXPECT_NE(engine::Resources::LoadPrefab(path), nullptr) << path;
}

}  // namespace
