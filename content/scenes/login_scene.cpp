#include "content/scenes/scene_parts.h"

#include <iostream>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/backend/http_client.h"
#include "game/account/backend/server_function.h"
#include "game/account/backend/server_loading_manager.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_clip_table.h"

namespace content::scenes {

namespace {
constexpr float kBarWidth = 800.0f;
constexpr float kBarHeight = 50.0f;

engine::GameObject* Rect(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create<engine::RectTransform>(name, parent);
}

SpineFigureLayer* Layer(const char* name, engine::Transform* parent) {
    return Rect(name, parent)->AddComponent<SpineFigureLayer>();
}

// The scene flow manager with its loading panel and resume popup, on one object kept across scenes.
void BuildScenesManager() {
    engine::GameObject* root = Rect("ScenesManager", nullptr);
    auto* manager = root->AddComponent<ScenesManager>();

    engine::GameObject* panel = Rect("Loading Panel", root->transform());
    manager->LoadingPanel = panel;
    engine::GameObject* barFrame = Rect("Loading Bar", panel->transform());
    auto* frameRect = static_cast<engine::RectTransform*>(barFrame->transform());
    frameRect->SetSizeDelta(engine::Vector2(kBarWidth, kBarHeight));
    manager->loadingBarParentRT = frameRect;
    engine::GameObject* fill = Rect("Fill", barFrame->transform());
    auto* fillRect = static_cast<engine::RectTransform*>(fill->transform());
    fillRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    manager->loadingBarRT = fillRect;
    fill->AddComponent<engine::Image>();
    manager->loadingText = Rect("Loading Text", panel->transform())->AddComponent<engine::Text>();

    engine::GameObject* card = Rect("Hero Card", panel->transform());
    manager->layoutGroup = card->AddComponent<engine::HorizontalLayoutGroup>();
    manager->contentSizeFitter = card->AddComponent<engine::ContentSizeFitter>();
    manager->gradeImage = Rect("Grade", card->transform())->AddComponent<engine::Image>();
    for (size_t w = 0; w < manager->weaponTypeImages.size(); ++w) {
        engine::GameObject* icon = Rect("Weapon Type", card->transform());
        icon->AddComponent<engine::Image>();
        manager->weaponTypeImages[w] = icon;
    }
    manager->nameText = Rect("Name", card->transform())->AddComponent<engine::Text>();
    manager->explainText = Rect("Explain", panel->transform())->AddComponent<engine::Text>();

    engine::GameObject* leftLogo = Rect("Left Logo", panel->transform());
    engine::GameObject* rightLogo = Rect("Right Logo", panel->transform());
    manager->leftLogo = leftLogo;
    manager->rightLogo = rightLogo;
    manager->leftLogoImage = leftLogo->AddComponent<engine::Image>();
    manager->rightLogoImage = rightLogo->AddComponent<engine::Image>();
    for (size_t l = 0; l < manager->logoSprites.size(); ++l) {
        manager->logoSprites[l] = engine::Sprite::Create("Logo_" + std::to_string(l), 512.0f, 256.0f);
    }

    engine::GameObject* left = Rect("Left Spine", panel->transform());
    engine::GameObject* right = Rect("Right Spine", panel->transform());
    manager->leftSpineHolder = left;
    manager->rightSpineHolder = right;
    manager->leftSpineFront = Layer("Front", left->transform());
    manager->leftSpineBack = Layer("Back", left->transform());
    manager->rightSpineFront = Layer("Front", right->transform());
    manager->rightSpineBack = Layer("Back", right->transform());
    panel->SetActive(false);

    manager->RestartPanel = MakePopup("Restart Panel", root->transform(), 8);
}
}  // namespace

void RegisterLoginScene() {
    engine::RegisterScene("Login", [] {
        // The services kept for the whole run are created here; a later visit's copies remove themselves.
        BuildScenesManager();
        DataManager::Create();
        engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        ServerFunction::CreateDefault();
        engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        ServerLoadingManager::CreateDefault();
        std::string soundError;
        if (SoundClipTable::CreateService(&soundError) == nullptr || !soundError.empty()) {
            std::cerr << "sound clips: " << soundError << "\n";
        }
        engine::GameObject* canvas = MakeCanvas("Canvas");
        AddSceneServices(canvas->transform(), true);
    });
}

}  // namespace content::scenes
