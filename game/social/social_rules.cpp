/*
 * Pure conversions behind the profile, friend and chat screens: stored numbers and backend codes
 * go in, and small structs, enum values or localisation keys come out. Nothing here keeps state or
 * looks up a text, so the caller does the formatting and display. Input that cannot be decoded
 * gives nullopt, while an unknown friend status code gives the general server error key.
 */
#include "game/social/social_rules.h"

#include <array>
#include <charconv>

#include "engine/text/utf16.h"

namespace social_rules {

std::optional<ChapterProgress> DecodeChapterProgress(int32_t value) {
    if (value <= 0) return std::nullopt;
    const int32_t s = value % 100;
    // For 145 the remainder is 45, which gives chapter 2, stage 3, room 5.
    ChapterProgress p{value / 100 + 1, 0, s % 20};
    if (p.room != 0) {
        p.stage = s / 20 + 1;
    } else {
        // Room 20 leaves no remainder, so the division has already moved on to the next stage: 120
        // is chapter 2, stage 1, room 20.
        p.room = 20;
        p.stage = s / 20;
        // The last room of a chapter is a full hundred and has moved the chapter on too: 100 is
        // chapter 1, stage 5, room 20.
        if (s == 0) {
            p.stage = 5;
            p.chapter = value / 100;
        }
    }
    return p;
}

// The limits are strict, so exactly 86400 seconds reads 24 hours and exactly 3600 reads 60
// minutes. Division drops the rest: 90000 seconds is 1 day.
LastLogin LastLoginOf(int64_t seconds) {
    if (seconds > 86400) return {"Last_Date_Day", seconds / 86400};
    if (seconds > 3600) return {"Last_Date_Hour", seconds / 3600};
    return {"Last_Date_Minute", seconds > 0 ? seconds / 60 : 0};
}

NicknameSearch CheckNicknameSearch(std::string_view nickname) {
    // Counted in UTF-16 units, not bytes: a three-byte Hangul syllable is 1, and a character
    // outside the basic plane is 2.
    const int32_t length = engine::Utf16Length(nickname);
    if (length < 2) return NicknameSearch::TooShort;
    if (length > 8) return NicknameSearch::TooLong;
    return NicknameSearch::Send;
}

// The action type matters only for "OK". A cell is removed only on success of types 2 to 5; a
// refused or failed action leaves the list as it was.
FriendStatusOutcome FriendStatusNotice(std::string_view code, int32_t type) {
    if (code == "OK") {
        switch (type) {
            case 1:
                return {"Friend_Status_OK", false};
            case 2:
                return {"Friend_Status_Accept", true};
            case 3:
                return {"Friend_Status_Reject", true};
            case 4:
                return {"Friend_Status_Cancel", true};
            case 5:
                return {"Friend_Status_Delete", true};
            default:
                return {"", false};
        }
    }
    if (code == "NO") return {"Friend_Status_NO", false};
    if (code == "EXIST") return {"Friend_Status_Exist", false};
    if (code == "TWICE") return {"Friend_Status_Twice", false};
    if (code == "OTHER") return {"Friend_Status_Other", false};
    if (code == "FULL") return {"Friend_Status_Full", false};
    if (code == "FULL2") return {"Friend_Status_Full_2", false};
    return {"Lobby_ServerError_Detail", false};
}

namespace {

std::optional<int32_t> WholeNumber(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" fails, as do a leading space or plus sign and a
    // number too large for 32 bits. A minus sign is accepted.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<SystemMessage> DecodeSystemMessage(std::string_view message) {
    struct Prefix {
        std::string_view text;
        SystemKind kind;
    };
    static constexpr std::array<Prefix, 6> kPrefixes = {{
        {"ITEM", SystemKind::Item},
        {"HERO", SystemKind::Hero},
        {"L_ITEM", SystemKind::ItemLegend},
        {"E_ITEM", SystemKind::ItemEpic},
        {"L_HERO", SystemKind::HeroLegend},
        {"L_SKIN", SystemKind::LimitedSkin},
    }};
    for (const Prefix& prefix : kPrefixes) {
        // No prefix is the beginning of another, so the order of the table does not affect the
        // match. "L_HERO3" gives HeroLegend, number 3 and prefix length 6.
        if (message.substr(0, prefix.text.size()) != prefix.text) continue;
        const std::optional<int32_t> number = WholeNumber(message.substr(prefix.text.size()));
        if (!number) return std::nullopt;
        return SystemMessage{prefix.kind, *number, prefix.text.size()};
    }
    return std::nullopt;
}

const char* SystemKey(SystemKind kind) {
    switch (kind) {
        case SystemKind::Item:
            return "Chat_System_Item";
        case SystemKind::ItemLegend:
            return "Chat_System_Item_Legend";
        case SystemKind::ItemEpic:
            return "Chat_System_Item_Epic";
        case SystemKind::Hero:
            return "Chat_System_Hero";
        case SystemKind::HeroLegend:
            return "Chat_System_Hero_Legend";
        case SystemKind::LimitedSkin:
            return "Chat_System_Limited_Skin";
    }
    return "";
}

}  // namespace social_rules
