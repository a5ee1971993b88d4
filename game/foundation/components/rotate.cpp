#include "game/foundation/components/rotate.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/stage/ui_manager.h"

void Rotate::Start() {
    angle = transform()->eulerAngles();
}

void Rotate::Update() {
    const UIManager* ui = UIManager::instance;
    if (!ui || ui->OnUIPanel || ui->isOnPausePanel) return;
    angle.y += 100.0f * engine::Time::deltaTime();
    transform()->SetEulerAngles(angle);
}
