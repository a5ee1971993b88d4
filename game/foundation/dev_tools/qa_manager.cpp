/*
 * Polls the stage's mode manager each frame for its ball count.
 */
#include "game/foundation/dev_tools/qa_manager.h"

#include <string>

#include "game/foundation/dev_tools/exp_ball_counter.h"
#include "game/foundation/scenes/stage_mode_hooks.h"

void QAManager::Update() {
    engine::Text* text = a.get();
    if (!text) return;
    // The cast gives null for a manager that counts no balls, and the text then keeps its last
    // value.
    const auto* counter = dynamic_cast<const ExpBallCounter*>(StageModeHooks::modeManager());
    if (counter) text->text = std::to_string(counter->expBallCount());
}
