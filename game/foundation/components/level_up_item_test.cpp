#include "game/foundation/components/level_up_item_test.h"

#include "engine/core/game_object.h"

void Level_Up_Item_Test::OnEnable() {
    StartCoroutine(Block());
}

void Level_Up_Item_Test::OnDisable() {
    // Switched off early (its panel closed): the button must not stay blocked.
    if (engine::Button* button = Levelup_Btn.get()) button->interactable = true;
}

engine::Routine Level_Up_Item_Test::Block() {
    if (engine::Button* button = Levelup_Btn.get()) button->interactable = false;
    co_await engine::WaitForSeconds(fireDotTime);
    gameObject()->SetActive(false);
    if (engine::Button* button = Levelup_Btn.get()) button->interactable = true;
}
