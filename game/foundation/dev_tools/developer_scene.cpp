#include "game/foundation/dev_tools/developer_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/dev_tools/check_monster.h"
#include "game/foundation/dev_tools/code_test.h"
#include "game/foundation/dev_tools/qa_manager.h"
#include "game/foundation/dev_tools/test_lang.h"

void DeveloperScene::Register() {
    engine::RegisterScene(std::string(kSceneName), [] {
        engine::GameObject* tools = engine::GameObject::Create<engine::RectTransform>("Developer Tools");
        tools->AddComponent<Test_Lang>();
        tools->AddComponent<Check_Monster>();
        tools->AddComponent<Code_Test>();
        auto* counter = engine::GameObject::Create<engine::RectTransform>("QA Counter", tools->transform());
        auto* qa = counter->AddComponent<QAManager>();
        qa->a = counter->AddComponent<engine::Text>();
    });
}
