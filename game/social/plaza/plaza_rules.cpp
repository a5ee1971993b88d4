/*
 * Turns plaza messages and numbers into checked values without keeping any state. CheckCall picks
 * a branch by the call's name, checks the argument count, types and ranges, and returns a
 * PlazaCall with the matching field filled. For set_stat it relies on set_other_stat, which
 * reverses the flattening of ret_int_arr and ret_float_arr, so those three share one field order.
 * The remaining functions handle progress numbers, icons, chat text and camera movement.
 */
#include "game/social/plaza/plaza_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <variant>

#include "engine/text/utf16.h"

namespace plaza_rules {

namespace {

constexpr size_t kStatInts = 28;
constexpr size_t kStatFloats = 7;
constexpr size_t kEquipSlots = 6;

// Null means either too few arguments or another type at i: std::get_if matches the exact type and
// converts nothing. The pointer reaches into args and lives no longer than it.
template <typename T>
const T* Arg(const engine::RoomArgs& args, size_t i) {
    return i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
}

// The result is false every time, so a check can end in "|| Fail(...)" and record its reason only
// when it did not hold. A null why drops the text.
bool Fail(std::string* why, const std::string& text) {
    if (why) *why = text;
    return false;
}

bool AllFinite(const std::vector<float>& values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

}  // namespace

// The position in this list is the wire format: heroIdx is entry 24 and heroStar entry 27. Moving,
// adding or removing an entry needs the same change in intFields of set_other_stat, and in
// kStatInts when the count changes.
std::vector<int32_t> ret_int_arr(const SquareHeroInfo& i) {
    return {i.attack,          i.hp,
            i.moveSpeed,       i.evasionRate,
            i.criticalRate,    i.criticalDamage,
            i.headShotRate,    i.vampireRate,
            i.ultimateMaxCnt,  i.ultimateDamage,
            i.hpRecovery,      i.potionRecovery,
            i.meleeAddAttack,  i.rangeAddAttack,
            i.normalAddAttack, i.bossAddAttack,
            i.meleeAddDef,     i.rangeAddDef,
            i.normalAddDef,    i.bossAddDef,
            i.trapAddDef,      i.itemRate,
            i.goldRate,        i.expRate,
            i.heroIdx,         i.skinIdx,
            i.heroLevel,       i.heroStar};
}

std::vector<float> ret_float_arr(const SquareHeroInfo& i) {
    return {i.attackSpeed, i.ultimateDamageFactor, i.ultimateCool, i.fireAttack,
            i.iceAttack,   i.poisionAttack,        i.elecAttack};
}

bool set_other_stat(SquareHeroInfo& info, const std::vector<int32_t>& ints, const std::vector<float>& floats,
                    const std::vector<int32_t>& types, const std::vector<int32_t>& grades,
                    const std::vector<int32_t>& levels) {
    // All five lengths are checked before the first write, which keeps the record untouched on
    // failure and the indexing of ints and floats below within bounds.
    if (ints.size() != kStatInts || floats.size() != kStatFloats || types.size() != kEquipSlots ||
        grades.size() != kEquipSlots || levels.size() != kEquipSlots)
        return false;
    // Pointers in the order of ret_int_arr, so that ints[k] lands in the field it was read from;
    // two swapped entries would still compile and silently mix up stats.
    int32_t* const intFields[kStatInts] = {&info.attack,          &info.hp,
                                           &info.moveSpeed,       &info.evasionRate,
                                           &info.criticalRate,    &info.criticalDamage,
                                           &info.headShotRate,    &info.vampireRate,
                                           &info.ultimateMaxCnt,  &info.ultimateDamage,
                                           &info.hpRecovery,      &info.potionRecovery,
                                           &info.meleeAddAttack,  &info.rangeAddAttack,
                                           &info.normalAddAttack, &info.bossAddAttack,
                                           &info.meleeAddDef,     &info.rangeAddDef,
                                           &info.normalAddDef,    &info.bossAddDef,
                                           &info.trapAddDef,      &info.itemRate,
                                           &info.goldRate,        &info.expRate,
                                           &info.heroIdx,         &info.skinIdx,
                                           &info.heroLevel,       &info.heroStar};
    float* const floatFields[kStatFloats] = {
        &info.attackSpeed, &info.ultimateDamageFactor, &info.ultimateCool, &info.fireAttack,
        &info.iceAttack,   &info.poisionAttack,        &info.elecAttack};
    for (size_t k = 0; k < kStatInts; ++k) *intFields[k] = ints[k];
    for (size_t k = 0; k < kStatFloats; ++k) *floatFields[k] = floats[k];
    std::copy(types.begin(), types.end(), info.equipItemType.begin());
    std::copy(grades.begin(), grades.end(), info.equipItemGrade.begin());
    std::copy(levels.begin(), levels.end(), info.equipItemLevel.begin());
    return true;
}

std::optional<PlazaCall> CheckCall(const std::string& name, const engine::RoomArgs& args,
                                   const PlazaLimits& limits, std::string* why) {
    PlazaCall call;
    const auto count = [&](size_t n) {
        return args.size() == n || Fail(why, name + " takes " + std::to_string(n) + " arguments");
    };
    // A negative limit means no range check, as set_userindex needs. Otherwise 0 to limit - 1
    // passes: with a limit of 5, 4 is accepted and 5 refused, and a limit of 0 refuses every
    // number.
    const auto number = [&](int32_t limit) -> bool {
        const int32_t* v = Arg<int32_t>(args, 0);
        if (!v) return Fail(why, name + " takes an int");
        if (limit >= 0 && (*v < 0 || *v >= limit))
            return Fail(why, name + " " + std::to_string(*v) + " is out of range");
        call.number = *v;
        return true;
    };
    if (name == "Set_Chroma") {
        call.kind = PlazaCallKind::SetChroma;
        if (!count(1) || !number(limits.chromaOrders)) return std::nullopt;
    } else if (name == "set_userindex") {
        call.kind = PlazaCallKind::SetUserIndex;
        if (!count(1) || !number(-1)) return std::nullopt;
    } else if (name == "set_emoji") {
        call.kind = PlazaCallKind::SetEmoji;
        if (!count(1) || !number(limits.emotes)) return std::nullopt;
    } else if (name == "set_Seat") {
        call.kind = PlazaCallKind::SetSeat;
        const bool* v = Arg<bool>(args, 0);
        // Fail returns false, so a null v makes the condition true and leaves here; the
        // dereference below is reached only with a bool present. The count comes first, so a wrong
        // count is the reason reported.
        if (!count(1) || (!v && !Fail(why, "set_Seat takes a bool"))) return std::nullopt;
        call.flag = *v;
    } else if (name == "input_chat") {
        call.kind = PlazaCallKind::InputChat;
        const std::string* v = Arg<std::string>(args, 0);
        if (!count(1) || (!v && !Fail(why, "input_chat takes a string"))) return std::nullopt;
        call.text = *v;
    } else if (name == "my_pos_resend") {
        call.kind = PlazaCallKind::MyPosResend;
        const engine::RoomVector* v = Arg<engine::RoomVector>(args, 0);
        if (!count(1) || (!v && !Fail(why, "my_pos_resend takes a vector"))) return std::nullopt;
        if (!std::all_of(v->begin(), v->end(), [](float f) { return std::isfinite(f); })) {
            Fail(why, "my_pos_resend with a position that is not finite");
            return std::nullopt;
        }
        call.position = *v;
    } else if (name == "set_stat") {
        call.kind = PlazaCallKind::SetStat;
        const auto* ints = Arg<std::vector<int32_t>>(args, 0);
        const auto* floats = Arg<std::vector<float>>(args, 1);
        const auto* types = Arg<std::vector<int32_t>>(args, 2);
        const auto* grades = Arg<std::vector<int32_t>>(args, 3);
        const auto* levels = Arg<std::vector<int32_t>>(args, 4);
        if (!count(5)) return std::nullopt;
        if (!ints || !floats || !types || !grades || !levels) {
            Fail(why, "set_stat takes int[28], float[7] and three int[6]");
            return std::nullopt;
        }
        if (!AllFinite(*floats) || !set_other_stat(call.stat, *ints, *floats, *types, *grades, *levels)) {
            Fail(why, "set_stat with arrays other than 28, 7 and 6 long or floats that are not finite");
            return std::nullopt;
        }
    } else {
        Fail(why, "unknown call " + name);
        return std::nullopt;
    }
    return call;
}

std::optional<PlazaProgress> DecodePlazaProgress(int32_t n) {
    if (n <= 0) return std::nullopt;
    // Each chapter spans 100 with a stage every 20, and a multiple of 100 closes the chapter
    // before it: 250 gives 50 / 20 = 2, so chapter 3 stage 2, while 200 gives 0, so chapter 2
    // stage 5.
    const int32_t stage = (n % 100) / 20;
    if (stage == 0) return PlazaProgress{n / 100, 5};
    return PlazaProgress{n / 100 + 1, stage};
}

int32_t ItemKindSprite(int32_t itemNumber) {
    if (itemNumber <= 2) return 1;
    if (itemNumber <= 4) return 2;
    if (itemNumber <= 6) return 3;
    if (itemNumber <= 12) return 4;
    if (itemNumber <= 17) return 5;
    if (itemNumber <= 22) return 6;
    if (itemNumber <= 27) return 7;
    return 8;
}

std::string MaskChat(const std::string& text, const std::vector<std::string>& noId,
                     const std::vector<std::string>& noId2) {
    const auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    const auto hits = [&](const std::string& s, const std::vector<std::string>& list) {
        // Only the text is lowered, so list entries must already be in lower case to match. An
        // empty entry is skipped because find would report it in every text and mask everything.
        const std::string low = lower(s);
        for (const std::string& entry : list)
            if (!entry.empty() && low.find(entry) != std::string::npos) return true;
        return false;
    };
    std::string out = text;
    if (out.find('\n') != std::string::npos || hits(out, noId)) out = "******";
    if (hits(out, noId2)) out = "******";
    return out;
}

std::string StripTypedMarkup(const std::string& text, int32_t preTextCnt) {
    // A length that did not grow means nothing was added, so deleting back to a markup character
    // keeps it. The text "ab<" with preTextCnt 2 has length 3 and becomes "ab"; with preTextCnt 3
    // it stays.
    if (text.empty() || engine::Utf16Length(text) <= preTextCnt) return text;
    const char last = text.back();
    if (last == '<' || last == '>' || last == '/') return text.substr(0, text.size() - 1);
    return text;
}

engine::RoomVector FollowCamPivot(float x, float z) {
    return {std::clamp(x, -17.0f, 17.0f), 0.0f, std::clamp(z, -20.0f, 20.0f)};
}

engine::RoomVector RotateCamRig(const engine::RoomVector& euler, float deltaX, float deltaY, float frameTime,
                                float sensitive) {
    // Capping t at 1 keeps a long frame from applying more than the whole drag delta.
    const float t = std::clamp(frameTime * sensitive, 0.0f, 1.0f);
    float x = euler[0] + deltaY * t;
    const float y = euler[1] - 4.0f * deltaX * t;
    // Angles above 200 stand for a tilt below zero (332 is -28), so the limit is 28 degrees either
    // way. With x 20, deltaY 30 and t 0.5 the sum 35 becomes 28; from 340 with deltaY -20 and t
    // 0.5, 330 becomes 332.
    if (x > 200.0f && x < 332.0f) {
        x = 332.0f;
    } else if (x > 28.0f && x < 200.0f) {
        x = 28.0f;
    }
    return {x, y, 0.0f};
}

}  // namespace plaza_rules
