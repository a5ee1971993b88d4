#pragma once

#include "engine/core/behaviour.h"

// The developer's shortcuts into other scenes, which skip every start request: back to the login scene as
// a platform-account login (login kind 1 stored under "login_value"), straight into the dungeon stage and
// straight into the PvP stage. They live only in the developer tools scene.
class Developer_Scene_Buttons : public engine::Behaviour {
public:
    void TouchLoginButton();
    void TouchDungeonButton();
    void TouchPvpButton();
};
