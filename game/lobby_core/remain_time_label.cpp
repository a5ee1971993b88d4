/*
 * Turns an end date into the text of one or more labels, measured against the server's clock. An
 * opening calls Remain_Time, which works out the span and then finishes, writes once, or hands
 * over to the Repeat coroutine, whose steps work the span out again. Both paths leave it in
 * remainSpan, which Write formats and Repeat reads to decide whether to go on.
 */
#include "game/lobby_core/remain_time_label.h"

#include "game/account/backend/server_function.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/lobby_core/remain_time.h"

RemainTimeLabel& RemainTimeLabel::Of(engine::Ref<RemainTimeLabel>& slot, engine::GameObject& host,
                                     const engine::Ref<engine::Text>& label, engine::DateTime end) {
    if (!slot) slot = host.AddComponent<RemainTimeLabel>();
    slot->labels.assign(1, label);
    slot->endDate = end;
    return *slot;
}

void RemainTimeLabel::Hide() {
    hidden = true;
    for (const engine::Ref<engine::Text>& label : labels) {
        if (label) label->gameObject()->SetActive(false);
    }
}

void RemainTimeLabel::Ended() {
    if (endedKey.empty()) {
        Hide();
        return;
    }
    LocalizationService* texts = LocalizationService::Instance();
    // Without the localization service the key itself is shown.
    const std::string text = texts ? texts->GetTextByKey(endedKey) : endedKey;
    for (const engine::Ref<engine::Text>& label : labels) {
        if (label) label->text = text;
    }
}

void RemainTimeLabel::Write() {
    const std::string text = remain_time::Label(remainSpan);
    for (const engine::Ref<engine::Text>& label : labels) {
        if (label) label->text = text;
    }
}

void RemainTimeLabel::Remain_Time() {
    if (hidden) return;
    remainSpan = endDate - ServerFunctionAccount::ServerNow();
    if (remain_time::Ended(remainSpan)) {
        Ended();
        return;
    }
    if (remain_time::UnderAnHour(remainSpan)) {
        if (restartTimer) StopCoroutine(timer);
        if (!timer.running()) {
            ++timerStarts;
            timer = StartCoroutine(Repeat());
        }
        return;
    }
    Write();
}

void RemainTimeLabel::Event_Remain_Repeat() {
    remainSpan = endDate - ServerFunctionAccount::ServerNow();
    if (remain_time::Ended(remainSpan)) {
        Ended();
        return;
    }
    Write();
}

engine::Routine RemainTimeLabel::Repeat() {
    for (;;) {
        Event_Remain_Repeat();
        // The step above may have hidden the labels or reached the end, so this is tested before
        // waiting; otherwise the coroutine would sleep another 60 s to find nothing left to do.
        if (hidden || remain_time::Ended(remainSpan)) co_return;
        co_await engine::WaitForSeconds(kTick);
    }
}
