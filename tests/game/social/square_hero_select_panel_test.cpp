// Picking another player's avatar or chat line in the plaza: the press and the release must land on the
// same other player's avatar, and the name popup then opens over it for that player.
#include "game/social/plaza/square_hero_select_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_injector.h"
#include "engine/physics/capsule_collider.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/social/plaza/square_chat_manager.h"
#include "game/social/plaza/square_manager.h"
#include "game/social/plaza/square_player_controller.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The fixture sets no layer on the panel, so this number has to agree with the layer the panel
// itself picks by. Changing one without the other makes every avatar unpickable.
constexpr int32_t kAvatarLayer = 11;

// A plaza without a room: this player "Me" and two others stand in a row in front of the camera; the
// popup, the manager's seated players and a full-screen touch layer are built as the scene builds them.
class SquareHeroSelectTest : public lobby_test::LobbyTest {
protected:
    // Builds the camera first, because the panel and the screen points in On both use it. The
    // nickname "Me" matches the avatar at seat 0 and is also what the chat test uses as the own
    // sender.
    void SetUp() override {
        BuildLobby();
        PlayerInfoTestAccess::Edit(*player).userNickname = "Me";
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->transform()->SetPosition(Vector3(0.0f, 12.0f, -17.0f));
        camera->transform()->LookAt(Vector3::zero);
        cam = camera->AddComponent<engine::Camera>();
        plaza = engine::GameObject::Create("SquareManager")->AddComponent<SquareManager>();
        engine::Canvas* canvas = engine::Canvas::CreateScreenCanvas("Square Canvas");
        popup = content::scenes::MakePopup("Square User Info Panel", canvas->transform());
        plaza->squareUserInfoPanel = popup;
        plaza->squareUserInfoRectTf =
            content::scenes::Node("Name Box", popup->transform())->GetComponent<engine::RectTransform>();
        plaza->squareUserInfoName =
            content::scenes::Part<engine::Text>("Name", plaza->squareUserInfoRectTf->transform());
        engine::GameObject* layer = content::scenes::Node("Hero Select Panel", canvas->transform());
        layer->GetComponent<engine::RectTransform>()->SetSizeDelta(Vector2(1080.0f, 1920.0f));
        // Fully transparent, yet it must exist: it is the graphic on the touch layer that the
        // pointer test taps.
        layer->AddComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        select = layer->AddComponent<SquareHeroSelectPanel>();
        select->squareManager = plaza;
        select->cam = cam;
        mine = Avatar("Me", Vector3(-4.0f, 0.0f, 0.0f), 0);
        // Marks the own avatar. It is seated and on the pickable layer like the others, so the
        // "Me" case fails to open for this reason and not for want of a hit.
        mine->isMine = true;
        Avatar("Other", Vector3::zero, 1);
        Avatar("Third", Vector3(4.0f, 0.0f, 0.0f), 2);
        // On another layer: never picked.
        Avatar("Hidden", Vector3(0.0f, 0.0f, 6.0f), 3)->gameObject()->layer = 0;
        StepFrames(2);
    }

    // Creates an avatar whose object name, userName and seated nickname are all the same string,
    // which lets the tests go from a name to a position and to an expected pick. The user id is
    // 100 plus the seat, so "Other" at seat 1 has id 101.
    SquarePlayerController* Avatar(const std::string& name, const Vector3& position, int32_t seat) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->tag = "Player";
        object->layer = kAvatarLayer;
        object->transform()->SetPosition(position);
        auto* body = object->AddComponent<engine::CapsuleCollider>();
        body->radius = 0.5f;
        body->height = 2.0f;
        // Height 2 centred at 1 puts the capsule from the feet at 0 to a top at 2, and the chest
        // point used by On lies in its middle.
        body->center = Vector3(0.0f, 1.0f, 0.0f);
        // The own avatar is solid and the others are triggers, so picking another player has to
        // count trigger colliders as hits.
        body->isTrigger = seat != 0;
        auto* avatar = object->AddComponent<SquarePlayerController>();
        avatar->userName = name;
        plaza->square_info[seat] = Square_user_info(100 + seat, name);
        return avatar;
    }

    // The screen point of an avatar's chest; an empty name is a point on no avatar.
    Vector2 On(const std::string& name) const {
        // A point near the corner of the 1080 by 1920 layer, away from the row of avatars in the
        // middle.
        if (name.empty()) return Vector2(20.0f, 1900.0f);
        const Vector3 p = cam->WorldToScreenPoint(engine::GameObject::Find(name)->transform()->position() +
                                                  Vector3(0.0f, 1.0f, 0.0f));
        return Vector2(p.x, p.y);
    }

    bool PopupOpen() const { return popup->gameObject()->activeSelf(); }

    engine::Camera* cam = nullptr;
    SquareManager* plaza = nullptr;
    PopupFade* popup = nullptr;
    SquareHeroSelectPanel* select = nullptr;
    SquarePlayerController* mine = nullptr;
};

TEST_F(SquareHeroSelectTest, OnlyAPressAndReleaseOnTheSameOtherAvatarOpensItsNamePopup) {
    // The "Hidden" case is not blocked by "Other", which stands in front of it. The ray runs from
    // the camera at height 12, z -17 to the chest at height 1, z 6, and crosses z 0 at about 12 -
    // 11 x 17 / 23 = 3.9, well over the capsule's top at 2. Only the layer keeps it from being
    // picked.
    const struct {
        const char* down;
        const char* up;
        bool opens;
    } cases[] = {
        {"Other", "Other", true}, {"Third", "Third", true}, {"Other", "Third", false},   {"Me", "Me", false},
        {"", "Other", false},     {"Other", "", false},     {"Hidden", "Hidden", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.down) + " -> " + c.up);
        // The popup and the selection outlive a case, so both are reset; otherwise an earlier
        // success would make a case that must stay closed look open.
        popup->gameObject()->SetActive(false);
        plaza->selectedUserInfo = Square_user_info();
        select->Press(On(c.down));
        select->Release(On(c.up));
        EXPECT_EQ(PopupOpen(), c.opens);
        EXPECT_EQ(plaza->selectedUserInfo.nickName, c.opens ? c.up : "");
        if (!c.opens) continue;
        EXPECT_EQ(plaza->squareUserInfoName->text, c.up);
        // Over the avatar, three units above its feet.
        const Vector3 over = cam->WorldToScreenPoint(engine::GameObject::Find(c.up)->transform()->position() +
                                                     Vector3(0.0f, 3.0f, 0.0f));
        // The box's position is compared directly with screen coordinates, which ties this check
        // to the screen canvas the box hangs on.
        const Vector3 at = plaza->squareUserInfoRectTf->position();
        EXPECT_NEAR(at.x, over.x, 1e-2f);
        EXPECT_NEAR(at.y, over.y, 1e-2f);
    }
}

TEST_F(SquareHeroSelectTest, AnAvatarNotSeatedInTheRoomOpensNothing) {
    // The avatar and its collider stay in the scene, so the press and release still hit it; just
    // the seated entry that the pick needs is gone.
    plaza->square_info.erase(1);
    select->Press(On("Other"));
    select->Release(On("Other"));
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(plaza->selectedUserInfo.nickName, "");
}

TEST_F(SquareHeroSelectTest, ATapOnTheTouchLayerPicksThroughThePointerPath) {
    // Goes through injected input instead of calling Press and Release, so it also covers the
    // layer receiving pointer events. The frames after it let the tap be processed.
    engine::InputInjector::Tap(On("Other"));
    StepFrames(2);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(plaza->selectedUserInfo.userId, 101);
}

TEST_F(SquareHeroSelectTest, AChatLineOpensThePopupForItsSenderButNotForOnesOwnLines) {
    // Placed beside the popup under the canvas, not inside it, so the line does not depend on the
    // popup being active.
    auto* line = content::scenes::Part<SquareChatLine>("Chat Line", popup->transform()->parent());
    line->squareMyRectTf = line->GetComponent<engine::RectTransform>();
    line->squareMyRectTf->SetPosition(Vector3(300.0f, 400.0f, 0.0f));
    line->Chat_Set_Message(0, "Me", "hello");
    line->TouchChatLine();
    EXPECT_FALSE(PopupOpen());
    // The same line is written again with a new sender, so a touch must use the latest sender and
    // not the first one.
    line->Chat_Set_Message(0, "Third", "hi");
    line->TouchChatLine();
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(plaza->selectedUserInfo.nickName, "Third");
    // Here the popup sits exactly at the line's own position, without the three-unit lift used
    // over an avatar.
    EXPECT_EQ(plaza->squareUserInfoRectTf->position(), Vector3(300.0f, 400.0f, 0.0f));
}

}  // namespace
