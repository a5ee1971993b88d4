#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/game_object.h"
#include "game/pvp/skills/pvp_hero.h"

// The hero skill classes by hero index. A hero class registers a builder once, from the content
// registration that runs before any battle; the hero model template ("PVP_Hero/<hero>" and its skins)
// asks `Create` for its skill object when it is built. A hero without a registered class gets the base
// `PvpHero`, which never fires an active.
class PvpHeroRegistry {
public:
    // Adds the hero's skill component (and any effect objects it owns) to the model root and returns
    // it.
    using Builder = std::function<PvpHero*(engine::GameObject& model)>;

    // Registers (or replaces) the builder of `heroIdx`.
    static void Register(int32_t heroIdx, Builder builder);
    // Registers class `T`, a `PvpHero` with a default constructor, with its `passiveType`.
    template <typename T>
    static void Register(int32_t heroIdx, int32_t passiveType) {
        Register(heroIdx, [passiveType](engine::GameObject& model) -> PvpHero* {
            T* hero = model.AddComponent<T>();
            hero->passiveType = passiveType;
            return hero;
        });
    }
    static bool Has(int32_t heroIdx);
    // The registered class's skill object on `model`, or a base `PvpHero` when none is registered.
    static PvpHero* Create(int32_t heroIdx, engine::GameObject& model);
    // Forgets every registration (tests that register their own).
    static void Clear();
};
