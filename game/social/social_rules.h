#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The numbers of the profile, friend and chat screens as pure functions.
namespace social_rules {

// A cleared-room value (chapter - 1) * 100 + (stage - 1) * 20 + room, room 1 to 20, read back.
struct ChapterProgress {
    int32_t chapter;
    int32_t stage;
    int32_t room;
};
// nullopt for 0 (nothing cleared), shown as "-".
std::optional<ChapterProgress> DecodeChapterProgress(int32_t value);

// The last-login label: its key and the whole number it is formatted with.
struct LastLogin {
    const char* key;
    int64_t value;
};
// `seconds` is now (UTC + 9 h) minus the last login; a login in the future reads 0 minutes.
LastLogin LastLoginOf(int64_t seconds);

enum class NicknameSearch : int32_t { TooShort = 0, TooLong = 1, Send = 2 };
// A searched nickname is 2 to 8 characters (UTF-16 units, as the game counts them).
NicknameSearch CheckNicknameSearch(std::string_view nickname);

// The notice of a friend status reply for action `type`, and whether the list cell goes; an empty key
// shows no notice.
struct FriendStatusOutcome {
    const char* key;
    bool removesCell;
};
FriendStatusOutcome FriendStatusNotice(std::string_view code, int32_t type);

// The kinds of a system announcement, in the table's order.
enum class SystemKind : int32_t {
    Item = 0,
    ItemLegend = 1,
    ItemEpic = 2,
    Hero = 3,
    HeroLegend = 4,
    LimitedSkin = 5,
};
struct SystemMessage {
    SystemKind kind;
    int32_t number;
    size_t prefixLength;
};
// A system channel message decoded as the chat window decodes it: the four-letter prefixes, then the
// six-letter ones; nullopt (dropped) for anything else or a rest that is not a number.
std::optional<SystemMessage> DecodeSystemMessage(std::string_view message);
// The localisation key a kind is shown with.
const char* SystemKey(SystemKind kind);

}  // namespace social_rules
