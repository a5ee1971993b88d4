#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "game/hero/player_status.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace stage_test {

// A chapter stage with the hero in play, and the hero's walk onto a room figure.
class OfferTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // A new player's first hero with a bow: a hero of an attack class is offered level-up skills.
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = 3;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = PlayerInfo::AttackTypeOfWeapon(3);
        LoadStage();
        BeginPlay();
        ui = UIManager::instance;
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(PlayerStatus::instance, nullptr);
    }

    // Puts the hero on the figure's spot and steps until `reached` holds (at most 2 s).
    bool WalkOnto(engine::Component& figure, const std::function<bool()>& reached) {
        PlayerStatus::instance->transform()->SetPosition(figure.transform()->position());
        // A level-up choice that opens on the way (the room's experience) is answered first.
        return RunUntil(
            [&] {
                AnswerOpenChoice();
                return reached();
            },
            240);
    }

    // Enters room `room` from the one before it.
    bool EnterRoom(int32_t room) {
        game->currentStage = room - 1;
        return PassGate();
    }

    UIManager* ui = nullptr;
};

}  // namespace stage_test
