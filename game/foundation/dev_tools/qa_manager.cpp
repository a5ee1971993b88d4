#include "game/foundation/dev_tools/qa_manager.h"

#include <string>

#include "game/foundation/dev_tools/exp_ball_counter.h"
#include "game/stage/game_mode_manager.h"

void QAManager::Update() {
    engine::Text* text = a.get();
    if (!text || !GameModeManager::instance) return;
    const auto* counter = dynamic_cast<const ExpBallCounter*>(GameModeManager::instance->gameManager.get());
    if (counter) text->text = std::to_string(counter->expBallCount());
}
