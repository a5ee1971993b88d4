#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the keeper accepts as a system announcement: a kind prefix directly followed by a decimal number
// that names a row of the kind's design table. The prefixes are tried as the clients decode them: the two
// four-letter ones first, then the four six-letter ones.
namespace social_keeper {

enum class AnnouncementKind : int32_t {
    Item = 0,
    Hero = 1,
    LegendItem = 2,
    EpicItem = 3,
    LegendHero = 4,
    LimitedSkin = 5,
};

struct Announcement {
    AnnouncementKind kind;
    int64_t number;
};

// The numbers each table allows: items are numbered from 1 to `items`, heroes and skins from 0 to one
// below their counts, as the clients number them.
struct AnnouncementTables {
    int64_t items = 0;
    int64_t heroes = 0;
    int64_t skins = 0;
};

// The prefix and number of a message; nullopt when it has no known prefix or its rest is not a number.
std::optional<Announcement> DecodeAnnouncement(std::string_view message);
// Whether the number names a row of its kind's table.
bool InTable(const Announcement& announcement, const AnnouncementTables& tables);
// The row counts from the design tables in `folder`; false with `error` set when one cannot be read.
bool ReadAnnouncementTables(const std::string& folder, AnnouncementTables* tables, std::string* error);

// The NATS server's configuration for the chat: loopback only, a random port written to a ports file in
// `runFolder`, JetStream stored there, and three users. The keeper alone posts on the channels (a
// client's lines and announcements reach it as requests, which it posts under the sender's own
// nickname); the backend may post on the system channel; game clients may send their ticket, lines and
// announcements to the keeper, subscribe to the channels and to their own request replies, and nothing
// else (no channel of their own, no JetStream).
// For the plaza the keeper also answers joins and leaves, reads heartbeats, posts room events and alone
// uses JetStream; clients send joins, leaves, beats and their calls, and read the rooms.
struct ServerPasswords {
    std::string keeper;
    std::string backend;
    std::string client;
};
// `port` 0 lets the server pick one. nullopt when a password or folder cannot be written into the file
// safely (a password must be letters and digits, a folder must not hold a double quote or backslash).
// A server of a cluster on this machine: its name, its route port and the other servers' route ports.
// Port 0: a lone server.
struct ClusterSettings {
    std::string serverName;
    int32_t port = 0;
    std::vector<int32_t> routes;
};
std::optional<std::string> ServerConfiguration(const ServerPasswords& passwords, const std::string& runFolder,
                                               int32_t port, const ClusterSettings& cluster = {});

inline constexpr const char* kKeeperUser = "keeper";
inline constexpr const char* kBackendUser = "backend";
inline constexpr const char* kClientUser = "client";

}  // namespace social_keeper
