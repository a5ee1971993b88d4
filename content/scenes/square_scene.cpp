#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/capsule_collider.h"
#include "engine/rendering/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/social/lobby_info_slot.h"
#include "game/social/plaza/square_chat_manager.h"
#include "game/social/plaza/square_follow_cam.h"
#include "game/social/plaza/square_hero_info_manager.h"
#include "game/social/plaza/square_hero_select_panel.h"
#include "game/social/plaza/square_joystick.h"
#include "game/social/plaza/square_manager.h"
#include "game/social/plaza/square_player_controller.h"
#include "game/social/plaza/square_user_info_manager.h"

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

engine::RectTransform* SizedNode(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    auto* rect = Node(name, parent)->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// The walking stick: a clear touch area over the lower left of the screen; the stick (base and knob)
// stands at the area's lower middle and shows only while touched, the hint while not.
void BuildJoystick(engine::Transform* canvas, engine::Transform* camPivot) {
    engine::GameObject* area = Node("Square Joystick", canvas);
    area->SetActive(false);
    auto* rect = area->GetComponent<engine::RectTransform>();
    rect->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(engine::Vector2::zero);
    auto* touch = area->AddComponent<engine::Image>();
    touch->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    touch->raycastTarget = true;
    auto* stick = area->AddComponent<SquareJoystick>();
    stick->joystick = SizedNode("Stick", area->transform(), engine::Vector2(240.0f, 240.0f));
    stick->joystick->SetAnchors(engine::Vector2(0.5f, 0.0f), engine::Vector2(0.5f, 0.0f));
    stick->joystick->SetAnchoredPosition3D(stick->originPos);
    stick->background =
        SizedNode("Background", stick->joystick->transform(), engine::Vector2(240.0f, 240.0f));
    stick->handle = SizedNode("Handle", stick->joystick->transform(), engine::Vector2(100.0f, 100.0f));
    stick->joystick->gameObject()->SetActive(false);
    engine::RectTransform* guide = SizedNode("Guide", area->transform(), engine::Vector2(240.0f, 240.0f));
    guide->SetAnchors(engine::Vector2(0.5f, 0.0f), engine::Vector2(0.5f, 0.0f));
    guide->SetAnchoredPosition3D(stick->originPos);
    stick->guideJoystick = guide->gameObject();
    stick->camPivot = camPivot;
    area->SetActive(true);
}

// A clear full-screen touch layer for picking avatars.
void BuildHeroSelectLayer(engine::Transform* canvas, SquareManager* plaza, engine::Camera* cam) {
    engine::GameObject* layer = Node("Hero Select Panel", canvas);
    // Below everything else on the canvas, the scene's popup stack included, so that it never takes a
    // touch meant for a panel or a stick.
    layer->transform()->SetAsFirstSibling();
    auto* rect = layer->GetComponent<engine::RectTransform>();
    rect->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2::zero);
    layer->AddComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto* select = layer->AddComponent<SquareHeroSelectPanel>();
    select->squareManager = plaza;
    select->cam = cam;
}

// The profile popup of the picked player, with the friend request and friend delete buttons.
SquareUserInfoManager* BuildProfilePopup(engine::Transform* canvas) {
    auto* profile = Part<SquareUserInfoManager>("Square User Info Manager", canvas);
    profile->user_info_panel = MakePopup("User Info Panel", profile->transform());
    engine::Transform* info = profile->user_info_panel->transform();
    profile->info_nickname = Part<engine::Text>("Nickname", info);
    profile->info_level = Part<engine::Text>("Level", info);
    profile->info_captain_text = Part<engine::Text>("Captain", info);
    profile->info_captain_image = Part<engine::Image>("Captain Image", info);
    engine::GameObject* request = Node("Friend Button", info);
    request->AddComponent<engine::Button>()->onClick.AddListener(
        [profile] { profile->TouchSendFriendButton(1); });
    profile->friend_btn = request;
    engine::GameObject* remove = Node("Delete Button", info);
    remove->AddComponent<engine::Button>()->onClick.AddListener(
        [profile] { profile->TouchSendFriendButton(5); });
    profile->delete_btn = remove;
    profile->chapter_text = Part<engine::Text>("Chapter", info);
    profile->hell_text = Part<engine::Text>("Hell", info);
    profile->top_text_1 = Part<engine::Text>("Top 1", info);
    profile->top_text_2 = Part<engine::Text>("Top 2", info);
    profile->top_text_3 = Part<engine::Text>("Top 3", info);
    profile->raid_text = Part<engine::Text>("Raid", info);
    profile->ability_text = Part<engine::Text>("Ability", info);
    profile->mastery_text = Part<engine::Text>("Mastery", info);
    engine::GameObject* heroes = Node("Heroes", info);
    profile->hero_slots_content = heroes->GetComponent<engine::RectTransform>();
    const DataManager* data = DataManager::instance;
    const size_t heroCount = data ? data->heroInfo.size() : 0;
    for (size_t i = 0; i < heroCount; ++i) {
        auto* cell = Part<Lobby_Info_Slot>("Hero " + std::to_string(i), heroes->transform());
        cell->hero_image = Part<engine::Image>("Portrait", cell->transform());
        for (size_t star = 0; star < cell->starImages.size(); ++star)
            cell->starImages[star] = Node("Star " + std::to_string(star), cell->transform());
        profile->hero_slots.push_back(cell);
    }
    return profile;
}

// The picked player's hero summary (figures, stars, six equipment slots) and its stat details.
void BuildHeroInfoPanels(engine::Transform* canvas, SquareManager* plaza) {
    auto* info = Part<SquareHeroInfoManager>("Square Hero Info Manager", canvas);
    plaza->heroInfoManager = info;
    PopupFade* summary = MakePopup("Hero Info Panel", canvas);
    plaza->heroInfoPanel = summary;
    engine::Transform* at = summary->transform();
    info->userNameText = Part<engine::Text>("User Name", at);
    info->nameText = Part<engine::Text>("Hero Name", at);
    info->levelText = Part<engine::Text>("Level", at);
    info->attackText = Part<engine::Text>("Attack", at);
    info->hpText = Part<engine::Text>("HP", at);
    info->gradeImage = Part<engine::Image>("Grade", at);
    for (int32_t i = 0; i < 5; ++i) info->stars.push_back(Node("Star " + std::to_string(i), at));
    for (int32_t j = 0; j < 6; ++j) {
        engine::GameObject* slot = Node("Item " + std::to_string(j), at);
        info->itemBackgroundImages.push_back(slot->AddComponent<engine::Image>());
        info->itemTypeImages.push_back(Part<engine::Image>("Kind", slot->transform()));
        info->itemImages.push_back(Part<engine::Image>("Icon", slot->transform()));
        info->itemLevelTexts.push_back(Part<engine::Text>("Level", slot->transform()));
    }
    Part<engine::Button>("Detail Button", at)->onClick.AddListener([plaza] {
        plaza->OpenSelectedHeroInfoDetail();
    });
    PopupFade* detail = MakePopup("Hero Info Detail Panel", canvas);
    plaza->heroInfoDetailPanel = detail;
    for (size_t i = 0; i < SquareHeroInfoManager::kDetailLines; ++i)
        info->statusDetailTexts.push_back(
            Part<engine::Text>("Line " + std::to_string(i), detail->transform()));
}

// The name popup: the picked player's name over the avatar or chat line, and its profile button.
void BuildNamePopup(engine::Transform* canvas, SquareManager* plaza) {
    PopupFade* popup = MakePopup("Square User Info Panel", canvas);
    plaza->squareUserInfoPanel = popup;
    plaza->squareUserInfoRectTf = SizedNode("Name Box", popup->transform(), engine::Vector2(320.0f, 180.0f));
    plaza->squareUserInfoName = Part<engine::Text>("Name", plaza->squareUserInfoRectTf->transform());
    Part<engine::Button>("Profile Button", plaza->squareUserInfoRectTf->transform())
        ->onClick.AddListener([plaza] { plaza->OpenSelectedUserInfo(); });
    Part<engine::Button>("Hero Button", plaza->squareUserInfoRectTf->transform())
        ->onClick.AddListener([plaza] { plaza->OpenSelectedHeroInfo(); });
    plaza->squareUserInfoManager = BuildProfilePopup(canvas);
    BuildHeroInfoPanels(canvas, plaza);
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
        // The camera pivot follows the own avatar; a drag on the canvas turns it.
        engine::GameObject* pivot = engine::GameObject::Create("Cam Pivot");
        // The main camera hangs behind and above the pivot, looking down at it.
        engine::GameObject* camera = engine::GameObject::Create("Main Camera", pivot->transform());
        camera->tag = "MainCamera";
        camera->transform()->SetLocalPosition(engine::Vector3(0.0f, 12.0f, -17.0f));
        camera->transform()->LookAt(pivot->transform()->position());
        auto* cam = camera->AddComponent<engine::Camera>();
        engine::GameObject* manager = engine::GameObject::Create("SquareManager");
        manager->tag = "Manager";
        SquareManager* plaza = manager->AddComponent<SquareManager>();
        BuildHeroSelectLayer(canvas->transform(), plaza, cam);
        BuildJoystick(canvas->transform(), pivot->transform());
        // The room chat: a ring of lines and the input.
        auto* chat =
            engine::GameObject::Create("Square Chat", canvas->transform())->AddComponent<SquareChatManager>();
        for (int32_t i = 0; i < kChatLines; ++i) {
            auto* line = Part<SquareChatLine>("Chat Line", chat->transform());
            line->chat_text =
                engine::GameObject::Create("Text", line->transform())->AddComponent<engine::Text>();
            line->squareMyRectTf = line->GetComponent<engine::RectTransform>();
            line->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
                [line] { line->TouchChatLine(); });
            chat->chatLines.push_back(line);
        }
        chat->inputField =
            engine::GameObject::Create("Chat Input", chat->transform())->AddComponent<engine::InputField>();
        plaza->chatManager = chat;
        BuildNamePopup(canvas->transform(), plaza);
        pivot->AddComponent<SquareFollowCam>()->camPivot = pivot->transform();
        canvas->AddComponent<SquareCamRotator>()->mainCam = pivot->transform();
    });
}

}  // namespace content::scenes
