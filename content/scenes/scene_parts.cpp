#include "content/scenes/scene_parts.h"

#include <memory>

#include "engine/core/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/services/vibrate_manager.h"

namespace content::scenes {

namespace {
// Sprite names each atlas holds: the indexes the callers pass, from -20 (status effects, the weapon-less
// skill) to 150.
constexpr int32_t kFirstSprite = -20;
constexpr int32_t kLastSprite = 150;

std::string AtlasPath(int32_t atlas) {
    return "Atlas/" + std::to_string(atlas);
}
}  // namespace

engine::GameObject* MakeCanvas(const std::string& name) {
    return engine::GameObject::Create<engine::RectTransform>(name);
}

void LayOutAsPopup(engine::GameObject* panel) {
    // A popup is a window of its own at its parent's centre, sized for a 1080 x 1920 phone screen, so
    // that it is drawn and hit at that size rather than as the bare default square.
    auto* rect = static_cast<engine::RectTransform*>(panel->transform());
    rect->SetSizeDelta(kPopupSize);
}

PopupFade* MakePopup(const std::string& name, engine::Transform* parent, int32_t closeIdx, bool isFastClose) {
    engine::GameObject* panel = engine::GameObject::Create<engine::RectTransform>(name, parent);
    LayOutAsPopup(panel);
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* fade = panel->AddComponent<PopupFade>();
    fade->canvasGroup = group;
    fade->closeIdx = closeIdx;
    fade->isFastClose = isFastClose;
    panel->SetActive(false);
    return fade;
}

PopupManager* AddSceneServices(engine::Transform* canvas, bool withExitPanel) {
    engine::GameObject* services = engine::GameObject::Create("SceneServices");
    auto* atlases = services->AddComponent<AtlasManager>();
    for (int32_t a = 0; a < AtlasManager::kAtlasCount; ++a) {
        atlases->spriteAtlas.push_back(engine::Resources::Load<engine::SpriteAtlas>(AtlasPath(a)));
    }
    services->AddComponent<VibrateManager>();

    auto* popups = services->AddComponent<PopupManager>();
    popups->notice_panel = MakePopup("Notice Panel", canvas);
    popups->notice_ment =
        engine::GameObject::Create<engine::RectTransform>("Ment", popups->notice_panel->transform())
            ->AddComponent<engine::Text>();
    PopupFade* material = MakePopup("Notice Material Panel", canvas);
    popups->notice_material_panel = material;
    auto text = [&](const char* name) {
        return engine::GameObject::Create<engine::RectTransform>(name, material->transform())
            ->AddComponent<engine::Text>();
    };
    auto image = [&](const char* name) {
        return engine::GameObject::Create<engine::RectTransform>(name, material->transform())
            ->AddComponent<engine::Image>();
    };
    popups->notice_material_name = text("Name");
    popups->notice_material_detail = text("Detail");
    popups->notice_material_amount = text("Amount");
    popups->notice_material_background = image("Background");
    popups->notice_material_image = image("Icon");
    if (withExitPanel) popups->exitGamePanel = MakePopup("Exit Game Panel", canvas);
    popups->upperUIBlockPanel =
        engine::GameObject::Create<engine::RectTransform>("Upper UI Block Panel", canvas);
    popups->upperUIBlockPanel->SetActive(false);
    return popups;
}

void RegisterSceneAssets() {
    for (int32_t a = 0; a < AtlasManager::kAtlasCount; ++a) {
        auto atlas = std::make_shared<engine::SpriteAtlas>(AtlasPath(a));
        for (int32_t s = kFirstSprite; s <= kLastSprite; ++s) {
            atlas->Add(engine::Sprite::Create(std::to_string(s), 64.0f, 64.0f, AtlasPath(a)));
        }
        engine::Resources::Register<engine::SpriteAtlas>(AtlasPath(a), atlas);
    }
}

}  // namespace content::scenes
