/*
 * Turns the gap between a set end date and server time into text on a group of labels. Each
 * opening calls Remain_Time, which hides the labels, writes them once, or starts a coroutine that
 * keeps rewriting them. Hiding sets a flag that both later openings and the coroutine check.
 */
#include "game/events/remain_time_label.h"

#include "game/account/backend/server_function.h"
#include "game/events/remain_time.h"

void RemainTimeLabel::Hide() {
    hidden = true;
    for (const engine::Ref<engine::Text>& label : labels) {
        if (label) label->gameObject()->SetActive(false);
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
        Hide();
        return;
    }
    if (remain_time::UnderAnHour(remainSpan)) {
        // Reopening the screen while the loop runs must not start a second one.
        if (!timer.running()) timer = StartCoroutine(Repeat());
        return;
    }
    Write();
}

void RemainTimeLabel::Event_Remain_Repeat() {
    remainSpan = endDate - ServerFunctionAccount::ServerNow();
    if (remain_time::Ended(remainSpan)) {
        Hide();
        return;
    }
    Write();
}

engine::Routine RemainTimeLabel::Repeat() {
    for (;;) {
        Event_Remain_Repeat();
        if (hidden) co_return;
        co_await engine::WaitForSeconds(kTick);
    }
}
