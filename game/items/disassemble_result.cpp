/*
 * Writes one reward cell, and relays the result animation's events to the FusionControl it refers
 * to; without that reference a relay does nothing.
 */
#include "game/items/disassemble_result.h"

#include <string>

#include "engine/text/string_util.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/items/fusion_control.h"

void Disassemble_Result_Slot::Init_Result_Slot(int32_t index, int32_t amount) {
    // FusionControl::Disassemble_Result_Set hides the scroll cells before filling them, so a cell
    // with an amount has to switch itself back on.
    gameObject()->SetActive(true);
    if (reward_image) reward_image->sprite = AtlasManager::Find(5, index);
    if (reward_amount) reward_amount->text = engine::Concat({"x", std::to_string(amount)});
}

void Disassemble_Result::Awake() {}

void Disassemble_Result::Disassemble_End() {
    if (Fusion) Fusion->Disassemble_End();
}

void Disassemble_Result::Disassemble_Result_Close() {
    if (Fusion) Fusion->Disassemble_Result_Close();
}

void Disassemble_Result::Stop_Disassemble_Sound() {
    if (Fusion) Fusion->Stop_Disassemble_Sound();
}
