/*
 * Keeps one shared map from hero index to builder and uses it to put a skill component on a hero
 * model.
 */
#include "game/pvp/skills/pvp_hero_registry.h"

#include <map>
#include <utility>

#include "engine/core/game_object.h"
#include "game/pvp/skills/pvp_hero.h"

namespace {

std::map<int32_t, PvpHeroRegistry::Builder>& Builders() {
    // Built on first use, so a registration made during static initialisation still finds a ready
    // map.
    static std::map<int32_t, PvpHeroRegistry::Builder> builders;
    return builders;
}

}  // namespace

void PvpHeroRegistry::Register(int32_t heroIdx, Builder builder) {
    // An empty builder is ignored and leaves an earlier registration in place.
    if (builder) Builders()[heroIdx] = std::move(builder);
}

bool PvpHeroRegistry::Has(int32_t heroIdx) {
    return Builders().count(heroIdx) > 0;
}

PvpHero* PvpHeroRegistry::Create(int32_t heroIdx, engine::GameObject& model) {
    const auto it = Builders().find(heroIdx);
    if (it != Builders().end()) {
        // A builder that returns null falls through to the base component.
        if (PvpHero* hero = it->second(model)) return hero;
    }
    return model.AddComponent<PvpHero>();
}

void PvpHeroRegistry::Clear() {
    Builders().clear();
}
