#pragma once

#include <optional>
#include <string>
#include <string_view>

// How chat channels, senders and announcements map onto the NATS subjects the chat server carries.
//
//   chat.ch.<channel>.<sender>   a line on a channel, its payload the text
//   chat.say.<channel>           a line for the keeper, which posts it under the sender's own nickname
//   chat.bind                    the request that shows the keeper a connection's ticket
//   chat.announce.<sender>       an announcement request to the keeper, its payload e.g. "L_ITEM12" (the
//                                keeper posts it under the sender's own nickname, whatever <sender> says)
//
// Only the keeper posts on chat.ch; a client's connection speaks under the nickname of the ticket it
// showed, never under a name of its choosing.
//
// A subject token may hold neither blanks, dots nor the wildcards, so channel names ("Global 1") and
// nicknames (any script) are carried escaped: ASCII letters, digits, '_' and '-' stand for themselves,
// every other byte is '~' and two upper-case hex digits, and the empty text is a lone '~'. Decoding gives
// back exactly the text that was encoded.
namespace engine::chat_subjects {

std::string EncodeToken(std::string_view text);
// nullopt for a token no encoding produces (a stray '~', lower-case or missing hex digits, a byte that
// should have been escaped).
std::optional<std::string> DecodeToken(std::string_view token);

// "chat.ch.<channel>.<sender>".
std::string LineSubject(std::string_view channel, std::string_view sender);
// "chat.ch.<channel>.*": every sender's lines on a channel.
std::string ChannelWildcard(std::string_view channel);
// "chat.say.<channel>": a line for the keeper to post on a channel under the sender's bound nickname.
std::string SaySubject(std::string_view channel);
inline constexpr std::string_view kSayWildcard = "chat.say.*";
// The channel of a say subject; nullopt for anything else.
std::optional<std::string> ParseSaySubject(std::string_view subject);
// The request that binds a connection to the nickname of its ticket, the ticket its payload.
inline constexpr std::string_view kBindSubject = "chat.bind";
// The header of an announcement request that carries the backend's grant of it.
inline constexpr const char* kGrantHeader = "Chat-Grant";
// What the game hands the chat client to announce: the announcement, a line feed and its grant (a line
// feed never stands in an announcement).
inline constexpr char kGrantSeparator = '\n';

// "chat.announce.<sender>".
std::string AnnounceSubject(std::string_view sender);
inline constexpr std::string_view kAnnounceWildcard = "chat.announce.*";

struct LineAddress {
    std::string channel;
    std::string sender;
};
// The channel and sender of a line subject; nullopt for anything else.
std::optional<LineAddress> ParseLineSubject(std::string_view subject);
// The sender of an announcement subject; nullopt for anything else.
std::optional<std::string> ParseAnnounceSubject(std::string_view subject);

// Whether a text is well-formed UTF-8 (lines and nicknames from the network must be).
bool IsValidUtf8(std::string_view text);

// The longest line a client publishes or accepts, in bytes.
inline constexpr size_t kMaxLineBytes = 512;
// The longest nickname carried, in bytes.
inline constexpr size_t kMaxSenderBytes = 64;

}  // namespace engine::chat_subjects
