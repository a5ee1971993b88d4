#include "game/shop/buy_box_result_panel.h"

void BuyBoxResultPanel::CloseResultPanel() {
    ++closeCount;
    if (resultPanel) resultPanel->Close();
}
