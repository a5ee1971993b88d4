#include "tools/social_keeper/announcement_rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "tools/local_backend/design_table.h"

namespace social_keeper {

namespace {

struct Prefix {
    std::string_view text;
    AnnouncementKind kind;
};

constexpr std::array<Prefix, 6> kPrefixes = {{
    {"ITEM", AnnouncementKind::Item},
    {"HERO", AnnouncementKind::Hero},
    {"L_ITEM", AnnouncementKind::LegendItem},
    {"E_ITEM", AnnouncementKind::EpicItem},
    {"L_HERO", AnnouncementKind::LegendHero},
    {"L_SKIN", AnnouncementKind::LimitedSkin},
}};

// What the keeper serves to the game's account (the server names each request's sender), and what it
// publishes there for the clients to read.
constexpr const char* kServices[] = {"chat.bind",   "chat.say.*",   "chat.announce.*", "plaza.join",
                                     "plaza.leave", "plaza.hb.*.*", "plaza.tell.*.*",  "plaza.keep.*.*"};
constexpr const char* kStreams[] = {"chat.ch.*.*", "plaza.ev.*", "plaza.msg.*.*", "plaza.dlv.*.*.*"};

bool SafeForConfiguration(std::string_view text, bool password) {
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(), [password](char c) {
        if (password) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        return c != '"' && c != '\\' && c != '\n' && c != '\r';
    });
}

bool CountRows(const std::string& folder, const char* table, const char* column, int64_t* count,
               std::string* error) {
    std::vector<std::vector<int64_t>> rows;
    if (!local_backend::design_table::ReadColumns(folder + "/" + table + ".csv", {column}, &rows, error))
        return false;
    *count = static_cast<int64_t>(rows.size());
    return true;
}

}  // namespace

std::optional<Announcement> DecodeAnnouncement(std::string_view message) {
    for (const Prefix& prefix : kPrefixes) {
        if (message.substr(0, prefix.text.size()) != prefix.text) continue;
        const std::string_view rest = message.substr(prefix.text.size());
        int64_t number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (rest.empty() || error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
        return Announcement{prefix.kind, number};
    }
    return std::nullopt;
}

bool InTable(const Announcement& announcement, const AnnouncementTables& tables) {
    const int64_t n = announcement.number;
    switch (announcement.kind) {
        case AnnouncementKind::Item:
        case AnnouncementKind::LegendItem:
        case AnnouncementKind::EpicItem:
            return n >= 1 && n <= tables.items;
        case AnnouncementKind::Hero:
        case AnnouncementKind::LegendHero:
            return n >= 0 && n < tables.heroes;
        case AnnouncementKind::LimitedSkin:
            return n >= 0 && n < tables.skins;
    }
    return false;
}

bool ReadAnnouncementTables(const std::string& folder, AnnouncementTables* tables, std::string* error) {
    AnnouncementTables read;
    if (!CountRows(folder, "Item_Info", "Item_Index", &read.items, error)) return false;
    if (!CountRows(folder, "Character_Info", "Character_Index", &read.heroes, error)) return false;
    if (!CountRows(folder, "Skin_Info", "Skin_Hero", &read.skins, error)) return false;
    *tables = read;
    return true;
}

std::optional<std::string> ServerConfiguration(const ServerPasswords& passwords, const std::string& runFolder,
                                               int32_t port, const ClusterSettings& cluster) {
    if (!SafeForConfiguration(passwords.keeper, true) || !SafeForConfiguration(passwords.backend, true) ||
        !SafeForConfiguration(passwords.client, true) || !SafeForConfiguration(runFolder, false) ||
        port < 0 || port > 65535 || cluster.port < 0 || cluster.port > 65535 ||
        (cluster.port != 0 && !SafeForConfiguration(cluster.serverName, true)))
        return std::nullopt;
    for (const int32_t route : cluster.routes)
        if (route <= 0 || route > 65535) return std::nullopt;
    const std::string quotedFolder = "\"" + runFolder + "\"";
    std::string c;
    c += "# Made at each start of the chat server; the passwords are new each time.\n";
    c += "host: 127.0.0.1\n";
    c += "port: " + (port == 0 ? std::string("-1") : std::to_string(port)) + "\n";
    c += "ports_file_dir: " + quotedFolder + "\n";
    c += "max_payload: 4096\n";
    // One connection a player for the chat and one for the plaza: the limit fits tens of thousands.
    c += "max_connections: 65536\n";
    if (cluster.port != 0) {
        c += "server_name: " + cluster.serverName + "\n";
        c += "cluster {\n  name: plaza\n  host: 127.0.0.1\n  port: " + std::to_string(cluster.port) +
             "\n  routes: [";
        for (size_t i = 0; i < cluster.routes.size(); ++i)
            c += (i ? ", " : "") + std::string("\"nats-route://127.0.0.1:") +
                 std::to_string(cluster.routes[i]) + "\"";
        c += "]\n}\n";
    }
    c += "jetstream {\n  store_dir: \"" + runFolder +
         "/jetstream\"\n  max_memory_store: 256MB\n"
         "  max_file_store: 256MB\n}\n";
    // Three accounts. The server's system account sends the disconnect advisories of the game's account
    // to the keeper alone. The keeper has an account of its own: JetStream (the seats' bucket, the
    // buffered calls' stream, the newcomers' consumers), its inboxes and its replies never pass through
    // the game's account. It exports its services to the game's account with the requester's connection
    // shared (the server adds who sent each request), so the keeper knows a requester by its connection,
    // never by a secret; and it exports what it publishes for the clients to read. A seat's traffic is
    // published by the keeper only, after it checked that the sending connection holds the seat.
    c += "system_account: SYS\n";
    c += "accounts {\n";
    c += "  SYS { exports: [ { stream: \"$SYS.ACCOUNT.GAME.DISCONNECT\" } ] }\n";
    c += "  KEEPER {\n    jetstream: enabled\n";
    c += "    users = [ { user: \"" + std::string(kKeeperUser) + "\", password: \"" + passwords.keeper +
         "\" } ]\n";
    c += "    exports: [\n";
    for (const char* service : kServices) c += "      { service: \"" + std::string(service) + "\" }\n";
    for (const char* stream : kStreams) c += "      { stream: \"" + std::string(stream) + "\" }\n";
    c += "    ]\n";
    c += "    imports: [ { stream: { account: SYS, subject: \"$SYS.ACCOUNT.GAME.DISCONNECT\" }, to: "
         "\"plaza.gone\" } ]\n";
    c += "  }\n";
    c += "  GAME {\n    imports: [\n";
    for (const char* service : kServices)
        c += "      { service: { account: KEEPER, subject: \"" + std::string(service) +
             "\" }, share: true }\n";
    for (const char* stream : kStreams)
        c += "      { stream: { account: KEEPER, subject: \"" + std::string(stream) + "\" } }\n";
    c += "    ]\n";
    c += "    users = [\n";
    c += "    { user: \"" + std::string(kBackendUser) + "\", password: \"" + passwords.backend +
         "\",\n"
         "      permissions: { publish: { allow: [\"chat.ch.SYSTEM_6.*\"] }, subscribe: { deny: [\">\"] } } "
         "}\n";
    // Game clients: the keeper's services (a chat ticket, the lines and announcements it posts under
    // the ticket's nickname, joins, leaves, beats and their seat's calls and positions, which it
    // publishes for them), and reading the channels and the rooms. No JetStream, and nothing a channel
    // or a room reads may be published by a client.
    c += "    { user: \"" + std::string(kClientUser) + "\", password: \"" + passwords.client +
         "\",\n"
         "      permissions: { publish: { allow: [\"chat.bind\", \"chat.say.*\", \"chat.announce.*\", "
         "\"plaza.join\", \"plaza.leave\",\n"
         "                                         \"plaza.hb.*.*\", \"plaza.tell.*.*\", "
         "\"plaza.keep.*.*\"] },\n"
         "                     subscribe: { allow: [\"chat.ch.*.*\", \"_INBOX.>\", \"plaza.ev.*\", "
         "\"plaza.msg.*.*\",\n"
         "                                         \"plaza.dlv.*.*.*\"] } } }\n";
    c += "    ]\n  }\n}\n";
    return c;
}

}  // namespace social_keeper
