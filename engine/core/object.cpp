#include "engine/core/object.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
int32_t g_nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<LifeBlock>()), instanceId_(g_nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

void Destroy(GameObject* target, float delay) {
    if (!target || !target->IsAlive()) return;
    if (Engine* engine = Engine::CurrentOrNull()) engine->ScheduleDestroy(*target, delay);
}

void Destroy(Component* target, float delay) {
    if (!target || !target->IsAlive()) return;
    if (Engine* engine = Engine::CurrentOrNull()) engine->ScheduleDestroy(*target, delay);
}

void DestroyImmediate(GameObject* target) {
    if (!target || !target->IsAlive()) return;
    if (Engine* engine = Engine::CurrentOrNull()) engine->DestroyNow(*target);
}

void DestroyImmediate(Component* target) {
    if (!target || !target->IsAlive()) return;
    if (Engine* engine = Engine::CurrentOrNull()) engine->DestroyNow(*target);
}

void DontDestroyOnLoad(GameObject* target) {
    if (!target || !target->IsAlive()) return;
    if (Engine* engine = Engine::CurrentOrNull()) engine->KeepAcrossLoads(*target);
}

}  // namespace engine
