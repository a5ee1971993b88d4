#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"

// The diamond shop panel: diamonds buy scrolls and clear tickets. The panel checks the price it knows
// against the record and sends one request; the request's reply takes the diamonds off and credits the
// goods, and the panel then shows them in the reward popup and rewrites its diamond count.
class Diamond_Shop_Manager : public engine::Behaviour {
public:
    engine::Ref<PopupFade> shop_panel;
    engine::Ref<PopupFade> buy_check_panel;
    engine::Ref<engine::Text> my_diamond;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Text> product_name;
    int32_t buy_index = 0;

    // Diamonds of offers 1 to 8; 0 for any other offer.
    static int32_t Price(int32_t offer);
    // What offer 1 to 8 is called (its scroll kind's name, or the item-scroll bundle's), and how many of
    // each it gives; empty and 0 for any other offer.
    static std::string OfferName(int32_t offer);
    static int32_t OfferAmount(int32_t offer);
    // What offer 1 to 8 gives, by the names of its scroll kinds: the one kind's name, or for the two
    // item-scroll bundles (which share their name) the names of the four kinds each gives, so that the
    // shop's list tells them apart. Empty for any other offer.
    static std::string OfferGoodsName(int32_t offer);

    void Open_Shop();
    void Buy_Check(int32_t offer);
    void Buy_Server();
};
