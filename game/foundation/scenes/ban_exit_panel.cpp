/*
 * Ends the application when the panel's button handler is called.
 */
#include "game/foundation/scenes/ban_exit_panel.h"

#include "engine/core/application.h"

void BanExitPanel::EXITGAME() {
    engine::Application::Quit();
}
