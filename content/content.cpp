#include "content/content.h"

#include <string>

#include "engine/core/scene_manager.h"

namespace content {

void RegisterContent() {
    // The first scene starts the game; its components are added as the game's services are built.
    engine::RegisterScene(std::string(kFirstScene), [] {});
}

}  // namespace content
