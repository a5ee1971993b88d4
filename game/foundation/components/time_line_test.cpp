#include "game/foundation/components/time_line_test.h"

#include "game/stage/ui_manager.h"

void TimeLineTest::AAAAAAAAAAAAAAAAAAAAA() {
    if (UIManager* ui = UIManager::instance) ui->OnStoryPanel(1);
    if (engine::PlayableDirector* director = playableDirector.get()) director->Pause();
}
