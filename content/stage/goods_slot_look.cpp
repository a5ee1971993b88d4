/*
 * Turns the slot's count on, if one is set.
 */
#include "content/stage/goods_slot_look.h"

namespace content::stage {

void GoodsSlotLook::ShowGoodsCount() {
    if (count) count->SetActive(true);
}

}  // namespace content::stage
