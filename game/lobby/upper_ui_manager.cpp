/*
 * Turns the player record's gold, ruby and energy into the top bar's strings. Awake publishes the
 * object as TopBarView::current, so a caller can ask for a redraw through the base class. Each
 * update reads the record afresh and leaves the old text when there is no record.
 */
#include "game/lobby/upper_ui_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/text/format.h"
#include "game/account/record/player_info.h"

UpperUIManager* UpperUIManager::instance = nullptr;

namespace {
// Groups digits by thousands: 1234567 becomes 1,234,567.
std::string CurrencyText(int64_t value) {
    return value == 0 ? std::string("0") : engine::Format("{0:#,##0}", value);
}
}  // namespace

void UpperUIManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    TopBarView::current = this;
}

void UpperUIManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    // Cleared only while it still points here, so a bar published later stays current.
    if (TopBarView::current == this) TopBarView::current = nullptr;
}

void UpperUIManager::UpdateGoldUI() {
    if (PlayerInfo::instance) goldText = CurrencyText(PlayerInfo::instance->userGold);
}

void UpperUIManager::UpdateRubyUI() {
    if (PlayerInfo::instance) rubyText = CurrencyText(PlayerInfo::instance->userRuby);
}

void UpperUIManager::UpdateEnergyUI() {
    if (!PlayerInfo::instance) return;
    energyText = std::to_string(PlayerInfo::instance->userEnergy) + " / " +
                 std::to_string(PlayerInfo::instance->maxEnergy);
}
