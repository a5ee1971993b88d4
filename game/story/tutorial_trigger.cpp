/*
 * Turns the hero's contact with trigger volumes into tutorial progress, and plays out a tutorial
 * enemy's death. Both go through the TutorialGameManager singleton: a contact does nothing without
 * it, while a death skips only the clear check.
 */
#include "game/story/tutorial_trigger.h"

#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/story/tutorial_game_manager.h"
#include "game/story/tutorial_joystick.h"
#include "game/story/tutorial_player_controller.h"

void TutorialTrigger::Start() {
    if (!tutorialJoystick) tutorialJoystick = TutorialJoystick::instance;
    // References already set are kept; either may still be null after this, so later uses check
    // them.
    if (!tutorialPlayerController) {
        if (TutorialGameManager* game = TutorialGameManager::instance)
            tutorialPlayerController = game->playerController;
    }
}

void TutorialTrigger::OnTriggerEnter(engine::Collider& other) {
    TutorialGameManager* game = TutorialGameManager::instance;
    if (!game) return;
    switch (type) {
        case kRoomExit:
            if (!other.gameObject()->CompareTag("Player")) return;
            // Contact during a room change is dropped, so currentStage is not advanced a second
            // time while it runs.
            if (game->IsRoomChanging()) return;
            // Only these exact pairs move the step: 11 with string 25 gives 12, 1 with string 3
            // gives 2. Any other exit changes the room with tutorialIdx untouched.
            if (game->tutorialIdx == 11 && game->tutorialStringsIdx == 25) {
                game->tutorialIdx = 12;
                game->StopArrowAni();
            } else if (game->tutorialIdx == 1 && game->tutorialStringsIdx == 3) {
                game->tutorialIdx = 2;
            }
            ++game->currentStage;
            game->StartRoomChange();
            break;
        case kPositionMarker:
            if (!other.gameObject()->CompareTag("Player")) return;
            if (tutorialPlayerController) tutorialPlayerController->canAttack = true;
            // Deactivating the marker makes it work once.
            gameObject()->SetActive(false);
            break;
        case kTalkPoint:
            if (!other.gameObject()->CompareTag("Player")) return;
            if (game->tutorialCanvas) game->tutorialCanvas->SetActive(true);
            game->TouchInputPanel();
            if (tutorialJoystick) tutorialJoystick->EndDrag();
            SetEnabled(false);
            if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
            break;
        default:
            break;
    }
}

engine::Routine TutorialEnemyStatus::DeadCoroutine() {
    if (enemyController) enemyController->PlayDieAnimation();
    co_await engine::WaitForSeconds(0.75f);
    if (TutorialGameManager* game = TutorialGameManager::instance) game->IsClearStage();
    // Nothing suspends after this, so the smoke is still spawned in the same resumption although
    // the enemy is now inactive.
    gameObject()->SetActive(false);
    if (deathSmokePrefab) {
        const engine::Vector3 at = transform()->position();
        engine::Instantiate(*deathSmokePrefab, engine::Vector3(at.x, 0.3f, at.z),
                            engine::Quaternion::identity);
    }
}
