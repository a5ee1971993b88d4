#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/castle/castle_hero_click_mark.h"
#include "game/castle/castle_hero_special_manager.h"
#include "game/castle/castle_mini_map.h"

// The castle scene's root component. It reports the scene ready to the scene flow when it starts.
class CastleManager : public engine::Behaviour {
public:
    static CastleManager* instance;

    engine::Ref<CastleHeroSpecialManager> castleHeroSpecialManager;
    engine::Ref<CastleMiniMap> castleMiniMap;
    engine::Ref<CastleHeroClickMark> heroClickMark;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
