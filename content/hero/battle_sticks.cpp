#include "content/hero/hero_templates.h"
#include "content/scenes/scene_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/localisation/localized_text.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/ultimate_joystick.h"

namespace content::hero {

namespace {

using content::scenes::Node;
using content::scenes::Part;
using engine::Vector2;

// A clear image over a rectangle, so that touches on it reach the stick.
engine::RectTransform* TouchArea(engine::GameObject* node) {
    auto* area = node->GetComponent<engine::RectTransform>();
    auto* image = node->AddComponent<engine::Image>();
    image->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    image->raycastTarget = true;
    return area;
}

engine::RectTransform* Rect(engine::GameObject* node, Vector2 size) {
    auto* rect = node->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

}  // namespace

JoyStick* BuildBattleSticks(engine::Transform* canvas) {
    // The move stick's touch area covers the lower part of the screen.
    engine::GameObject* root = Node("JoyStick", canvas);
    engine::RectTransform* area = TouchArea(root);
    area->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.6f));
    area->SetSizeDelta(Vector2::zero);
    auto* stick = root->AddComponent<JoyStick>();

    engine::GameObject* joystick = Node("Stick", root->transform());
    stick->joystick = Rect(joystick, Vector2(300.0f, 300.0f));
    stick->joystick->SetAnchoredPosition(stick->originPos);
    // Drawn where the finger is put down: a faint ring the size of the stick's reach, and the knob that
    // follows the finger inside it.
    stick->background = Rect(Node("Background", joystick->transform()), Vector2(300.0f, 300.0f));
    auto* ring = stick->background->gameObject()->AddComponent<engine::Image>();
    ring->color = engine::Color(0.85f, 0.9f, 1.0f, 0.18f);
    ring->raycastTarget = false;
    stick->handle = Rect(Node("Handle", joystick->transform()), Vector2(120.0f, 120.0f));
    auto* knob = stick->handle->gameObject()->AddComponent<engine::Image>();
    knob->color = engine::Color(0.85f, 0.9f, 1.0f, 0.6f);
    knob->raycastTarget = false;
    // The ultimate's hold: a faint disc over the ring that fills round while a double tap is held. The
    // stick turns it white (its picture's own look) on each press and drag, and red when no enemy is left
    // to hit, so it has a picture of its own for white to show, and a group that keeps it faint.
    stick->pressImage = Part<engine::Image>("PressImage", joystick->transform());
    Rect(stick->pressImage->gameObject(), Vector2(300.0f, 300.0f));
    stick->pressImage->sprite = engine::Sprite::Create("UltimateHold", 300.0f, 300.0f, "StageUI");
    stick->pressImage->color = engine::Color::white;
    stick->pressImage->raycastTarget = false;
    stick->pressImage->type = engine::Image::Type::Filled;
    stick->pressImage->fillMethod = engine::Image::FillMethod::Radial360;
    stick->pressImage->SetFillAmount(0.0f);
    auto* faint = stick->pressImage->gameObject()->AddComponent<engine::CanvasGroup>();
    faint->SetAlpha(0.4f);
    faint->blocksRaycasts = false;
    stick->ultimateBackgroundImage = Node("UltimateBackground", joystick->transform());
    stick->ultimateBackgroundImage->SetActive(false);
    joystick->SetActive(false);
    engine::GameObject* guide = Node("Guide", root->transform());
    stick->joystickGuide = guide;
    stick->joystickGuideRectT = guide->GetComponent<engine::RectTransform>();

    // The one-hand ultimate display: its charge in the lower right corner above the dash button, clear
    // of the battlefield's middle (the stick's area spans the lower part of the screen, so the display
    // is placed from that area's centre). The hero's portrait tints it, so it is never a bare square.
    engine::GameObject* ultimate = Node("UltimateDisplay", root->transform());
    Rect(ultimate, Vector2(140.0f, 140.0f))->SetAnchoredPosition(Vector2(400.0f, -150.0f));
    stick->ultimateImage = Part<engine::Image>("UltimateImage", ultimate->transform());
    Rect(stick->ultimateImage->gameObject(), Vector2(140.0f, 140.0f));
    stick->ultimateImage->sprite = engine::Sprite::Create("UltimateDisplay", 140.0f, 140.0f, "StageUI");
    stick->ultimateImage->raycastTarget = false;
    stick->skillCoolTimeImage = Part<engine::Image>("CoolTime", ultimate->transform());
    Rect(stick->skillCoolTimeImage->gameObject(), Vector2(140.0f, 140.0f));
    stick->skillCoolTimeImage->raycastTarget = false;
    stick->skillCoolTimeImage->color = engine::Color(0.0f, 0.0f, 0.0f, 0.55f);
    // Its name across its foot, so that the square says what it is.
    auto* name = Part<engine::Text>("Label", ultimate->transform());
    Rect(name->gameObject(), Vector2(180.0f, 50.0f))->SetAnchoredPosition(Vector2(0.0f, -45.0f));
    name->fontSize = 28;
    name->fontStyle = engine::FontStyle::Bold;
    name->alignment = engine::TextAnchor::MiddleCenter;
    name->raycastTarget = false;
    name->gameObject()->AddComponent<LocalizedText>()->SetKey("Stage_Ultimate_Label");
    stick->skillCoolFinishImage = Node("CoolFinish", ultimate->transform());
    stick->ultimateFire = Node("Fire", ultimate->transform());

    // The hero-active button.
    // The hero-active button left of the dash button, in the lower right corner.
    engine::GameObject* active = Node("ActiveButton", canvas);
    Rect(active, Vector2(160.0f, 160.0f))->SetAnchoredPosition(Vector2(190.0f, -760.0f));
    stick->activeButton = active;
    stick->activeButtonImage = active->AddComponent<engine::Image>();
    stick->activeButtonImage->sprite = engine::Sprite::Create("ActiveButton", 160.0f, 160.0f, "StageUI");
    stick->activeCoolImage = Part<engine::Image>("ActiveCool", active->transform());
    active->AddComponent<engine::Button>()->onClick.AddListener([stick] { stick->TouchActiveButton(); });

    // The two-hand panel: the dash button and the ultimate stick.
    engine::GameObject* panel = Node("TwoHandPanel", canvas);
    stick->twoHandPanel = panel;
    stick->twoHandRectTransform = Rect(panel, Vector2(500.0f, 300.0f));
    engine::GameObject* dash = Node("DashButton", panel->transform());
    stick->dashRectTransform = Rect(dash, Vector2(160.0f, 160.0f));
    stick->dashButtonImage = dash->AddComponent<engine::Image>();
    dash->AddComponent<engine::Button>()->onClick.AddListener([stick] {
        if (stick->playerController) stick->playerController->StartDash();
    });
    engine::GameObject* ultimateArea = Node("UltimateStick", panel->transform());
    stick->ultimateRectTransform = Rect(ultimateArea, Vector2(220.0f, 220.0f));
    TouchArea(ultimateArea);
    auto* ultimateStick = ultimateArea->AddComponent<UltimateJoystick>();
    ultimateStick->background = Rect(Node("Background", ultimateArea->transform()), Vector2(220.0f, 220.0f));
    ultimateStick->handle = Rect(Node("Handle", ultimateArea->transform()), Vector2(90.0f, 90.0f));
    ultimateStick->buttonUltimateImage = Part<engine::Image>("ButtonImage", ultimateArea->transform());
    ultimateStick->buttonCoolTimeImage = Part<engine::Image>("ButtonCool", ultimateArea->transform());
    stick->ultimateJoystick = ultimateStick;
    panel->SetActive(false);
    return stick;
}

}  // namespace content::hero
