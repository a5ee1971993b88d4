/*
 * Opens and closes the box panel, updates two state flags and can show the error panel.
 */
#include "game/stage/roulette_box.h"

void RouletteBox::StartRubyRoulette() {
    if (boxPanel) boxPanel->SetActive(true);
    isRubyRouletteSpinning = true;
}

void RouletteBox::TouchCloseButton() {
    if (boxPanel) boxPanel->SetActive(false);
    isServerPanel = false;
}

void RouletteBox::OnErrorPanel() {
    if (errorPanel) errorPanel->SetActive(true);
}
