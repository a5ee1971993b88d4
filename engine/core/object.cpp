/*
 * Gives each engine object its instance id and life block, and passes the free destroy calls on to
 * the current engine. An object's death is recorded both in its own flag and in the block its weak
 * references share. The reporter below ends the program when a Ref is dereferenced without a live
 * target.
 */
#include "engine/core/object.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#if defined(__GXX_ABI_VERSION)
#include <cxxabi.h>
#endif

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
int32_t g_nextInstanceId = 1;
}

namespace detail {

void DereferencedDeadRef(const std::type_info& type, bool wasSet) {
    std::string name = type.name();
#if defined(__GXX_ABI_VERSION)
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence free as the deleter; if it fails, the raw
    // type name stays in the message.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && readable) name = readable.get();
#endif
    std::fprintf(stderr, "engine::Ref<%s> dereferenced %s\n", name.c_str(),
                 wasSet ? "after its target was destroyed" : "without a target (never set, or set to null)");
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

}  // namespace detail

Object::Object() : life_(std::make_shared<LifeBlock>()), instanceId_(g_nextInstanceId++) {}

Object::~Object() {
    alive_ = false;
    // References may still hold the block after this object's memory is gone, so they must find it
    // cleared.
    life_->alive = false;
}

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
