#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/capsule_collider.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/social/plaza/square_chat_manager.h"
#include "game/social/plaza/square_follow_cam.h"
#include "game/social/plaza/square_manager.h"
#include "game/social/plaza/square_player_controller.h"

namespace content::scenes {

namespace {

// The avatars' colliders sit on the layer the avatar picking casts against (mask 2048).
constexpr int32_t kAvatarLayer = 11;
// Hero and skin numbers the plaza has avatar templates for.
constexpr int32_t kAvatarTemplates = 40;
constexpr int32_t kChatLines = 12;

void BuildAvatar(engine::GameObject& root, int32_t heroIdx) {
    root.tag = "Player";
    root.layer = kAvatarLayer;
    auto* body = root.AddComponent<engine::CapsuleCollider>();
    body->radius = 0.5f;
    body->height = 2.0f;
    root.AddComponent<SquarePlayerController>()->heroIdx = heroIdx;
}

}  // namespace

void RegisterSquareScene() {
    for (int32_t n = 0; n < kAvatarTemplates; ++n) {
        engine::RegisterTemplate("Square/Hero/" + std::to_string(n),
                                 [n](engine::GameObject& root) { BuildAvatar(root, n); });
        engine::RegisterTemplate("Square/HeroSkin/" + std::to_string(n),
                                 [n](engine::GameObject& root) { BuildAvatar(root, n); });
    }
    // Scene 9: the plaza. Its manager releases the room's held messages, spawns the own avatar and reports
    // the scene ready.
    engine::RegisterScene("Square", [] {
        engine::GameObject* canvas = MakeCanvas("Canvas");
        AddSceneServices(canvas->transform(), false);
        engine::GameObject* manager = engine::GameObject::Create("SquareManager");
        manager->tag = "Manager";
        SquareManager* plaza = manager->AddComponent<SquareManager>();
        // The room chat: a ring of lines and the input.
        auto* chat =
            engine::GameObject::Create("Square Chat", canvas->transform())->AddComponent<SquareChatManager>();
        for (int32_t i = 0; i < kChatLines; ++i) {
            auto* line =
                engine::GameObject::Create("Chat Line", chat->transform())->AddComponent<SquareChatLine>();
            line->chat_text =
                engine::GameObject::Create("Text", line->transform())->AddComponent<engine::Text>();
            chat->chatLines.push_back(line);
        }
        chat->inputField =
            engine::GameObject::Create("Chat Input", chat->transform())->AddComponent<engine::InputField>();
        plaza->chatManager = chat;
        // The camera pivot follows the own avatar; a drag on the canvas turns it.
        engine::GameObject* pivot = engine::GameObject::Create("Cam Pivot");
        pivot->AddComponent<SquareFollowCam>()->camPivot = pivot->transform();
        canvas->AddComponent<SquareCamRotator>()->mainCam = pivot->transform();
    });
}

}  // namespace content::scenes
