#pragma once

#include <array>
#include <cstdint>

// One battle stat slot of the battle stat snapshot: a basic value and five flat and five percentage parts
// (0 equipment, 1 partner bonuses, 2 abilities, 3 masteries, 4 the run).
class TempPlayerInfo {
public:
    static constexpr int32_t kPartCount = 5;
    static constexpr int32_t kRunPart = 4;
    // The lowest run percentage of slot 2 (the ranged attack class part).
    static constexpr int32_t kSlot2RunFloor = -50;

    int32_t statusIndex = 0;
    int32_t statusBasic = 0;
    std::array<int32_t, kPartCount> statusValues{};
    std::array<int32_t, kPartCount> statusPercentValues{};
    int32_t calcVal = 0;
    int32_t calcPer = 0;

    // Slot number, every part 0, basic 0.
    void Init(int32_t index);
    void SetBasic(int32_t value) { statusBasic = value; }
    // Adds value to a flat (isPercent 0) or percentage (1) part; a part index outside 0 to 4 does nothing.
    void SetValue(int32_t isPercent, int32_t partIndex, int32_t value);
    // Flat sum (left in calcVal) and percentage sum (left in calcPer), saturating at 32 bits.
    int32_t GetSumValue();
    int32_t GetSumPercent();
    int32_t GetRandomP() const { return statusPercentValues[kRunPart]; }
};

// One runtime stat derived from the battle stat slots.
class TempStatusInfo {
public:
    void SetValue(int32_t value) { tempValue = value; }
    int32_t GetValue() const { return tempValue; }

    int32_t tempValue = 0;
};
