#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The lobby shop: its category pages 0 boxes, 1 ruby, 2 gold, 3 diamond, 4 pick-up hero box.
class ShopManager : public engine::Behaviour {
public:
    int32_t currentCategory = 0;

    void Tap_Category(int32_t category);
    // Opens the energy purchase panel (the popup stack's `energyBuyPanel`).
    void TouchEnergyBar();
    int32_t energyBarTouches = 0;
    // The result of a box watched by advertisement: 1 gold box, 2 ruby box, 3 hero box giving tokens,
    // 4 hero box giving a new hero. Stamps the record's advertisement time of that box.
    void Ads_Ends(int32_t type);
    int32_t lastAdsEndsType = 0;

protected:
    // Offers its category switch to the popups' page moves while it exists.
    void Awake() override;
    void OnDestroy() override;
};
