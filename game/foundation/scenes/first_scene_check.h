#pragma once

#include <string_view>

#include "engine/core/behaviour.h"

// The component of the application's first scene: when created it loads the login scene by name at
// once (no loading panel).
class FirstSceneCheck : public engine::Behaviour {
public:
    static constexpr std::string_view kLoginSceneName = "Login";

protected:
    void Awake() override;
};
