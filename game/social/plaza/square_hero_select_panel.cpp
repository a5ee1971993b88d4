/*
 * Makes one ray pick on press and another on release, and compares the two by player name. When
 * they agree and the avatar is not the own one, the plaza manager is asked to open its popup at
 * the avatar's projected screen position.
 */
#include "game/social/plaza/square_hero_select_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "engine/ui/pointer_event_data.h"
#include "game/account/record/player_info.h"
#include "game/social/plaza/square_manager.h"
#include "game/social/plaza/square_player_controller.h"

SquarePlayerController* SquareHeroSelectPanel::Pick(const engine::Vector2& screenPoint) {
    if (!cam) return nullptr;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Vector3(screenPoint.x, screenPoint.y, 0.0f));
    // Cleared first so that the collider of an earlier pick cannot linger in the member.
    hitInfo = engine::RaycastHit();
    // The other players' avatars carry trigger colliders: they are picked all the same.
    if (!engine::Physics::Raycast(ray, hitInfo, kPickDistance, kAvatarMask,
                                  engine::QueryTriggerInteraction::Collide))
        return nullptr;
    engine::GameObject* hit = hitInfo.collider ? hitInfo.collider->gameObject() : nullptr;
    if (!hit || !hit->CompareTag("Player")) return nullptr;
    return hit->GetComponent<SquarePlayerController>();
}

void SquareHeroSelectPanel::Press(const engine::Vector2& screenPoint) {
    // A press that hits no avatar stores null, which makes the following release do nothing.
    tempHeroDown = Pick(screenPoint);
}

void SquareHeroSelectPanel::Release(const engine::Vector2& screenPoint) {
    tempHero = Pick(screenPoint);
    if (!tempHero || !tempHeroDown || tempHero->userName != tempHeroDown->userName) return;
    SquareManager* manager = squareManager ? squareManager.get() : SquareManager::instance;
    if (!manager || !cam) return;
    const std::string& name = tempHero->userName;
    // The own avatar is recognised by its flag or by the account's nickname; either is enough to
    // refuse the popup.
    if (tempHero->isMine || (PlayerInfo::instance && name == PlayerInfo::instance->Record().userNickname))
        return;
    // The raised point is projected, not the feet: an avatar at (2, 0, 5) uses (2, 3, 5). Only x
    // and y of the result are passed on.
    calcVec = cam->WorldToScreenPoint(tempHero->transform()->position() +
                                      engine::Vector3(0.0f, kPopupHeight, 0.0f));
    manager->OpenSquareChatDetail(engine::Vector2(calcVec.x, calcVec.y), name);
}

void SquareHeroSelectPanel::OnPointerDown(engine::PointerEventData& eventData) {
    Press(eventData.position);
}

void SquareHeroSelectPanel::OnPointerUp(engine::PointerEventData& eventData) {
    Release(eventData.position);
}
