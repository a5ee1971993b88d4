#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
struct Avatar;
class GameObject;
class Renderer;
}  // namespace engine
class PvpHero;

// The record on every PvP hero model ("PVP_Hero/<hero>" or "PVP_Hero/<hero>_<skin order>"): the
// skeleton the unit's animator is rebound to, the two weapon bones, the hero's skill object, the
// colour-variant applier and the body mesh. Set on the model template and only read.
class PvpHeroModelInfo : public engine::Behaviour {
public:
    std::shared_ptr<const engine::Avatar> myAvatar;
    std::array<engine::Ref<engine::GameObject>, 2> weaponPos;
    engine::Ref<PvpHero> pvpHero;
    // Puts a colour variant (by chroma order) on the model. The model's material component sits in a
    // higher layer, so the template sets this call; a variant the model lacks leaves its own look.
    std::function<void(int32_t chromaOrder)> chromaManager;
    engine::Ref<engine::Renderer> myBodyMesh;
};
