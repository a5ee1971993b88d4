/*
 * Keeps the parts of one battle stat slot and adds them up on request, so a part can change at any
 * time and the sums follow at the next GetSum call.
 */
#include "game/account/record/temp_player_info.h"

#include "game/account/record/stat_math.h"

void TempPlayerInfo::Init(int32_t index) {
    statusIndex = index;
    statusBasic = 0;
    statusValues.fill(0);
    statusPercentValues.fill(0);
    calcVal = 0;
    calcPer = 0;
}

void TempPlayerInfo::SetValue(int32_t isPercent, int32_t partIndex, int32_t value) {
    if (partIndex < 0 || partIndex >= kPartCount) return;
    if (isPercent == 0) {
        statusValues[partIndex] = stat_math::Add(statusValues[partIndex], value);
        return;
    }
    int32_t& part = statusPercentValues[partIndex];
    // With slot 2 at a run part of -30, adding -40 gives -70, which is put back to -50.
    part = stat_math::Add(part, value);
    // A run penalty never takes the ranged class part below -50 %.
    if (statusIndex == 2 && partIndex == kRunPart && value < 0 && part <= kSlot2RunFloor)
        part = kSlot2RunFloor;
}

int32_t TempPlayerInfo::GetSumValue() {
    int64_t sum = statusBasic;
    for (const int32_t v : statusValues) sum += v;
    calcVal = stat_math::ClampToInt32(sum);
    return calcVal;
}

// Starts from 0, not 100: parts 20 and -5 give 15.
int32_t TempPlayerInfo::GetSumPercent() {
    int64_t sum = 0;
    for (const int32_t v : statusPercentValues) sum += v;
    calcPer = stat_math::ClampToInt32(sum);
    return calcPer;
}
