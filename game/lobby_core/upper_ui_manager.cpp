/*
 * Draws the lobby's top bar from two sources: the player record, and the running values that count
 * up while rewards arrive. The Update methods for the record read PlayerInfo and do nothing
 * without it; the UpdateCalc methods add to the running fields inherited from TopBarView and leave
 * the record alone. Both write the same text fields and labels, so the last call decides what is
 * seen. Awake publishes the bar as TopBarView::current, and Start draws it once and releases the
 * layout a frame later.
 */
#include "game/lobby_core/upper_ui_manager.h"

#include <limits>

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/text/format.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/foundation/design_data/data_manager.h"

UpperUIManager* UpperUIManager::instance = nullptr;

namespace {
// The experience a level needs for the next one; 0 when the table has no such level.
int32_t LevelExp(int32_t level) {
    const DataManager* store = DataManager::instance;
    if (!store) return 0;
    const auto row = store->levelInfo.find(level);
    return row == store->levelInfo.end() ? 0 : row->second.levelExp;
}

// a + b, held at the 64-bit limits.
int64_t AddSaturated(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // Two numbers can overflow a sum only when they share a sign, so the sign of b tells which
        // limit was passed.
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

// The result may exceed 1, which UpdateCalcExpUI relies on to notice a level passed. A need of 0,
// as for a level missing from the table, gives an empty bar instead of a division by zero.
float Fill(int64_t exp, int32_t need) {
    return need > 0 ? static_cast<float>(static_cast<double>(exp) / static_cast<double>(need)) : 0.0f;
}
}  // namespace

std::string UpperUIManager::CurrencyText(int64_t value) {
    return value == 0 ? std::string("0") : engine::Format("{0:#,##0}", value);
}

void UpperUIManager::Show(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void UpperUIManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    isInstance = true;
    TopBarView::current = this;
    if (horizontalLayout) {
        horizontalLayout->childControlWidth = true;
        horizontalLayout->childControlHeight = true;
    }
}

void UpperUIManager::Start() {
    if (!isInstance) return;
    InitUI();
    StartCoroutine(ReleaseLayout());
}

void UpperUIManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    // Cleared only while it still points here, so another bar that has taken over is kept.
    if (TopBarView::current == this) TopBarView::current = nullptr;
}

engine::Routine UpperUIManager::ReleaseLayout() {
    // The layout group gets one frame to size its children before it lets go of them.
    co_await engine::NextFrame{};
    if (horizontalLayout) {
        horizontalLayout->childControlWidth = false;
        horizontalLayout->childControlHeight = false;
    }
}

void UpperUIManager::InitUI() {
    UpdateExeUI();
    // Raising by 0 builds the maximum's text and draws the energy as well, so no separate energy
    // call is needed.
    UpdateMaxEnergy(0);
    UpdateGoldUI();
    UpdateRubyUI();
    UpdateDailyMissionExp();
}

void UpperUIManager::ShowExpFill(float fill, bool atTopLevel) {
    // At the top level the bar is full whatever the experience says.
    expFill = atTopLevel ? 1.0f : fill;
    if (expImage) expImage->SetFillAmount(expFill);
    levelMaxShown = atTopLevel;
    if (level_Max_Text) level_Max_Text->SetActive(atTopLevel);
}

void UpperUIManager::UpdateExeUI() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    levelText = "Lv. " + std::to_string(player->Record().userLevel);
    Show(levelLabel.get(), levelText);
    ShowExpFill(Fill(player->Record().userExp, LevelExp(player->Record().userLevel)),
                player->Record().userLevel >= kTopLevel);
    calcFloat = expFill;
}

void UpperUIManager::UpdateMaxEnergy(int32_t value) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    player->RaiseMaxEnergy(value);
    // Rebuilt on each raise, because UpdateEnergyUI fills this text only when it is empty and
    // would go on showing the old maximum.
    energyPostfixString = " / " + std::to_string(player->Record().maxEnergy);
    UpdateEnergyUI();
}

void UpperUIManager::UpdateEnergyUI() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (energyPostfixString.empty()) energyPostfixString = " / " + std::to_string(player->Record().maxEnergy);
    energyText = std::to_string(player->Record().userEnergy) + energyPostfixString;
    Show(energyLabel.get(), energyText);
}

void UpperUIManager::UpdateGoldUI() {
    if (!PlayerInfo::instance) return;
    goldText = CurrencyText(PlayerInfo::instance->Record().userGold);
    Show(goldLabel.get(), goldText);
}

void UpperUIManager::UpdateRubyUI() {
    if (!PlayerInfo::instance) return;
    rubyText = CurrencyText(PlayerInfo::instance->Record().userRuby);
    Show(rubyLabel.get(), rubyText);
}

void UpperUIManager::UpdateDailyMissionExp() {
    if (!PlayerInfo::instance) return;
    const int32_t points = PlayerInfo::instance->Record().userDailyMissionExp;
    dailyMissionExpText = std::to_string(points);
    // 100 points fill the slider; 45 points give 0.45.
    dailyMissionFill = static_cast<float>(points) * 0.01f;
    Show(dailyMissionExpLabel.get(), dailyMissionExpText);
    if (dailyMissionSlider) dailyMissionSlider->SetValue(dailyMissionFill);
}

void UpperUIManager::UpdateCalcRubyUI(int32_t value) {
    calcRuby = AddSaturated(calcRuby, value);
    rubyText = CurrencyText(calcRuby);
    Show(rubyLabel.get(), rubyText);
}

void UpperUIManager::UpdateCalcGoldUI(int32_t value) {
    calcGold = AddSaturated(calcGold, value);
    goldText = CurrencyText(calcGold);
    Show(goldLabel.get(), goldText);
}

void UpperUIManager::UpdateCalcEnergyUI(int32_t value) {
    calcEnergy = stat_math::Add(calcEnergy, value);
    // A count-up may come before the first draw from the record, when the maximum's text is still
    // empty.
    if (energyPostfixString.empty() && PlayerInfo::instance) {
        energyPostfixString = " / " + std::to_string(PlayerInfo::instance->Record().maxEnergy);
    }
    energyText = std::to_string(calcEnergy) + energyPostfixString;
    Show(energyLabel.get(), energyText);
}

void UpperUIManager::UpdateCalcExpUI(int32_t value) {
    calcExp = stat_math::Add(calcExp, value);
    float fill = Fill(calcExp, LevelExp(calcLevel));
    // If the level needs 100 and 30 is added to 90, the fill is 1.2: the running level rises by
    // one and 20 remains. A fill of exactly 1 does not roll over. The division also guarantees a
    // nonzero need here, as Fill returns 0 otherwise.
    if (calcLevel <= kTopLevel - 1 && fill > 1.0f) {
        calcExp = stat_math::ClampToInt32(static_cast<int64_t>(calcExp) - LevelExp(calcLevel));
        calcLevel += 1;
        fill = Fill(calcExp, LevelExp(calcLevel));
    }
    const PlayerInfo* player = PlayerInfo::instance;
    // Either the running level or the record's level is enough to show the bar as complete.
    const bool atTop = calcLevel >= kTopLevel || (player && player->Record().userLevel >= kTopLevel);
    ShowExpFill(fill, atTop);
    calcFloat = expFill;
}
