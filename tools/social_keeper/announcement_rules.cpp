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
                                               int32_t port) {
    if (!SafeForConfiguration(passwords.keeper, true) || !SafeForConfiguration(passwords.backend, true) ||
        !SafeForConfiguration(passwords.client, true) || !SafeForConfiguration(runFolder, false) ||
        port < 0 || port > 65535)
        return std::nullopt;
    const std::string quotedFolder = "\"" + runFolder + "\"";
    std::string c;
    c += "# Made at each start of the chat server; the passwords are new each time.\n";
    c += "host: 127.0.0.1\n";
    c += "port: " + (port == 0 ? std::string("-1") : std::to_string(port)) + "\n";
    c += "ports_file_dir: " + quotedFolder + "\n";
    c += "max_payload: 4096\n";
    c += "max_connections: 1000\n";
    c += "jetstream {\n  store_dir: \"" + runFolder +
         "/jetstream\"\n  max_memory_store: 64MB\n"
         "  max_file_store: 256MB\n}\n";
    // The game's users live in an account of their own beside the server's system account, whose
    // disconnect advisories for the game's account reach the keeper (and only the keeper may read them) as
    // "plaza.gone": a plaza seat is freed as soon as its connection is gone.
    c += "system_account: SYS\n";
    c += "accounts {\n";
    c += "  SYS { exports: [ { stream: \"$SYS.ACCOUNT.GAME.DISCONNECT\" } ] }\n";
    c += "  GAME {\n    jetstream: enabled\n";
    c += "    imports: [ { stream: { account: SYS, subject: \"$SYS.ACCOUNT.GAME.DISCONNECT\" }, to: "
         "\"plaza.gone\" } ]\n";
    c += "    users = [\n";
    // The keeper also keeps the plaza's seats: it answers joins and leaves, reads the heartbeats, tells
    // rooms who came and went, and alone uses JetStream (the seats' bucket, the buffered calls' stream and
    // the newcomers' consumers).
    c += "    { user: \"" + std::string(kKeeperUser) + "\", password: \"" + passwords.keeper +
         "\",\n"
         "      permissions: { publish: { allow: [\"chat.ch.SYSTEM_6.*\", \"plaza.ev.*\", \"$JS.API.>\", "
         "\"$KV.PLAZA_SEATS.>\"] },\n"
         "                     subscribe: { allow: [\"chat.announce.*\", \"plaza.join\", \"plaza.leave\", "
         "\"plaza.hb.*.*\", \"plaza.gone\", \"_INBOX.>\"] },\n"
         "                     allow_responses: true } }\n";
    c += "    { user: \"" + std::string(kBackendUser) + "\", password: \"" + passwords.backend +
         "\",\n"
         "      permissions: { publish: { allow: [\"chat.ch.SYSTEM_6.*\"] }, subscribe: { deny: [\">\"] } } "
         "}\n";
    // Game clients: the chat channels, the keeper's requests, their seat's beats and messages (the
    // buffered ones are captured by the stream as they are published), and reading the rooms. No
    // JetStream API: a client that could make consumers could have the server deliver onto any subject.
    c += "    { user: \"" + std::string(kClientUser) + "\", password: \"" + passwords.client +
         "\",\n"
         "      permissions: { publish: { allow: [\"chat.ch.*.*\", \"chat.announce.*\", \"plaza.join\", "
         "\"plaza.leave\",\n"
         "                                         \"plaza.hb.*.*\", \"plaza.msg.*.*\", \"plaza.buf.*.*\"],\n"
         "                                deny: [\"chat.ch.SYSTEM_6.*\"] },\n"
         "                     subscribe: { allow: [\"chat.ch.*.*\", \"_INBOX.>\", \"plaza.ev.*\", "
         "\"plaza.msg.*.*\",\n"
         "                                         \"plaza.dlv.*.*.*\"] } } }\n";
    c += "    ]\n  }\n}\n";
    return c;
}

}  // namespace social_keeper
