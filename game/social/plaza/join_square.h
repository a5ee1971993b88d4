#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "game/foundation/hooks/hook.h"

// What the plaza entry asks of the lobby screen, which sets these while it lives.
struct SquareLobbyHooks {
    // Whether the lobby screen exists.
    Hook<bool()> lobbyExists;
    // Hides the lobby's plaza button.
    Hook<void()> offSquareButton;
};

// The lobby's plaza entry: fills the avatar record, starts the connection and gives up after 15
// seconds when the plaza has not started loading by then. The connection attempt itself is not
// cancelled: a room joined later still loads the plaza.
class JoinSquare : public engine::Behaviour {
public:
    static constexpr float kTimeOutSeconds = 15.0f;

    static SquareLobbyHooks lobbyHooks;

    // The lobby's plaza buttons. Makes the connection manager when none exists yet.
    void test();

private:
    engine::Routine TimeOut();
};
