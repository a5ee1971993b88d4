#include "engine/platform/platform.h"

namespace engine {

PlatformServices& Platform::Services() {
    return Engine::Current().System<PlatformServices>();
}

PlatformServices* Platform::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<PlatformServices>() : nullptr;
}

void Platform::Configure(const PlatformConfig& config) {
    Services().Configure(config);
}

}  // namespace engine
