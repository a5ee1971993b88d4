#include "game/lobby/energy_timer.h"

#include <algorithm>

#include "engine/text/format.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"

std::string EnergyTimer::SpanText(engine::TimeSpan remaining, engine::TimeSpan step) {
    const int64_t ticks = std::clamp<int64_t>(remaining.Ticks(), 0, step.Ticks());
    const engine::TimeSpan shown(ticks);
    // Total minutes, so a step longer than an hour still reads right.
    const int64_t minutes = ticks / engine::TimeSpan::TicksPerMinute;
    return engine::Format("{0:00} : {1:00}", minutes, shown.Seconds());
}

void EnergyTimer::Start() {
    RecordScreenHooks::startEnergyTimer.Set(this, [this] { StartTimer(); });
    StartTimer();
}

void EnergyTimer::OnDestroy() {
    RecordScreenHooks::startEnergyTimer.Clear(this);
}

void EnergyTimer::ShowText(const std::string& text) {
    shownText = text;
    if (timeText) timeText->text = text;
}

void EnergyTimer::StartTimer() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || player->Record().userEnergy > kRegenerationTop - 1) return;
    StopCoroutine(container);
    container = StartCoroutine(Countdown());
}

// Every second: the points still to regenerate are counted down; once a whole step has passed since the
// step's start, the start moves on by one step (kept in the record, so that a later lobby does not count
// the same step again) and the energy rises by one.
engine::Routine EnergyTimer::Countdown() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) co_return;
    int32_t n = kRegenerationTop - player->Record().userEnergy;
    for (;;) {
        player = PlayerInfo::instance;
        if (!player || player->Record().userEnergy > kRegenerationTop - 1 || n < 1) {
            ShowText("");
            co_return;
        }
        engine::TimeSpan elapsed = player->ServerNow() - player->Record().countStartTime;
        if (elapsed >= increaseEnergyTime) {
            player->SetCountStartTime(player->Record().countStartTime + increaseEnergyTime);
            n -= 1;
            player->SetEnergy(player->Record().userEnergy + 1, true);
            elapsed = player->ServerNow() - player->Record().countStartTime;
        }
        calcTime = increaseEnergyTime - elapsed;
        ShowText(SpanText(calcTime, increaseEnergyTime));
        co_await engine::WaitForSeconds(1.0f);
    }
}
