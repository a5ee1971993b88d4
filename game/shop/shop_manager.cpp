#include "game/shop/shop_manager.h"

void ShopManager::Tap_Category(int32_t category) {
    currentCategory = category;
}
