// The social keeper: the trusted process beside the chat's NATS server.
//
//   social_keeper config --run-folder DIR [--port N] [--server-name NAME --cluster-port N --routes N,N]
//       writes DIR/nats.conf (readable by its owner only) for nats-server, with the passwords taken from
//       CHAT_KEEPER_PASSWORD, CHAT_BACKEND_PASSWORD and CHAT_CLIENT_PASSWORD; with a cluster port, for
//       one server of a cluster on this machine whose other servers listen for routes on the given ports.
//   social_keeper serve --server URL[,URL...] [--tables DIR] [--relay I/N] [--replicas N]
//       connects as the keeper (password from CHAT_KEEPER_PASSWORD) and posts the lobby chat's lines and
//       announcements (chat_keeper.h): a connection that showed a chat ticket signed with CHAT_TICKET_KEY
//       (the key the backend signs them with) speaks under the ticket's nickname, at a bounded rate; an
//       announcement is posted on the system channel when its prefix is known and its number names a row
//       of its table, and answered "OK"; otherwise "NO".
//       It also keeps the plaza's seats (plaza_keeper.h): joins, leaves, heartbeats and the sweep of
//       seats whose client went silent. Several keepers may serve one server: joins go to one of
//       them (a queue group) and the seats live in the server's key-value bucket (replicated on N
//       servers of a cluster); every keeper hears every beat and leave, and keeper I of N relays, seats
//       newcomers in and frees the seats of the rooms whose number leaves I divided by N. When the
//       server comes back after a restart, the keeper makes again
//       what the server lost. A connection holds one seat (--seats-per-connection raises it, for load
//       tests) and asks for a few joins in ten seconds. Prints "social_keeper ready" once it listens; stops
//       on SIGINT or SIGTERM.
//
// No password is ever printed.
#include <nats/nats.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/chat_client.h"
#include "engine/net/chat_subjects.h"
#include "engine/net/room_protocol.h"
#include "tools/social_keeper/announcement_rules.h"
#include "tools/social_keeper/chat_keeper.h"
#include "tools/social_keeper/plaza_keeper.h"

namespace {

namespace subjects = engine::chat_subjects;

std::atomic<bool> stopRequested{false};

void OnStopSignal(int) {
    stopRequested = true;
}

void PrintUsage() {
    std::fputs(
        "usage: social_keeper config --run-folder DIR [--port N]\n"
        "                                  [--server-name NAME --cluster-port N --routes N,N]\n"
        "       social_keeper serve --server URL[,URL...] [--tables DIR] [--relay I/N] [--replicas N]\n"
        "                               [--seats-per-connection N]\n",
        stderr);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

int WriteConfiguration(const std::string& folder, int32_t port,
                       const social_keeper::ClusterSettings& cluster) {
    social_keeper::ServerPasswords passwords;
    passwords.keeper = Environment("CHAT_KEEPER_PASSWORD");
    passwords.backend = Environment("CHAT_BACKEND_PASSWORD");
    passwords.client = Environment("CHAT_CLIENT_PASSWORD");
    const std::optional<std::string> text =
        social_keeper::ServerConfiguration(passwords, folder, port, cluster);
    if (!text) {
        std::fprintf(stderr,
                     "social_keeper: the passwords (letters and digits) or the run folder are unusable\n");
        return 2;
    }
    const std::string path = folder + "/nats.conf";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        std::fprintf(stderr, "social_keeper: cannot write %s\n", path.c_str());
        if (fd >= 0) ::close(fd);
        return 1;
    }
    size_t written = 0;
    while (written < text->size()) {
        const ssize_t n = ::write(fd, text->data() + written, text->size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    ::close(fd);
    if (written != text->size()) {
        std::fprintf(stderr, "social_keeper: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}

std::atomic<bool> reconnected{false};

void OnReconnected(natsConnection*, void*) {
    reconnected = true;
}

int Serve(const std::string& url, const std::string& tablesFolder, int32_t relayIndex, int32_t relayCount,
          int32_t replicas, social_keeper::ConnectionLimits limits) {
    social_keeper::AnnouncementTables tables;
    std::string error;
    if (!social_keeper::ReadAnnouncementTables(tablesFolder, &tables, &error)) {
        std::fprintf(stderr, "social_keeper: %s\n", error.c_str());
        return 1;
    }
    const std::string password = Environment("CHAT_KEEPER_PASSWORD");
    social_keeper::ChatKeeper chat(Environment("CHAT_TICKET_KEY"), tables);
    natsOptions* options = nullptr;
    natsConnection* connection = nullptr;
    natsStatus status = natsOptions_Create(&options);
    // Several addresses (the servers of a cluster): the first is this keeper's own, the others where it
    // moves when that one goes.
    std::vector<std::string> servers;
    for (size_t begin = 0; begin <= url.size();) {
        const size_t comma = std::min(url.find(',', begin), url.size());
        if (comma > begin) servers.push_back(url.substr(begin, comma - begin));
        begin = comma + 1;
    }
    std::vector<const char*> serverList;
    for (const std::string& server : servers) serverList.push_back(server.c_str());
    if (status == NATS_OK && serverList.size() == 1) status = natsOptions_SetURL(options, serverList[0]);
    if (status == NATS_OK && serverList.size() > 1) {
        status = natsOptions_SetServers(options, serverList.data(), static_cast<int>(serverList.size()));
        if (status == NATS_OK) status = natsOptions_SetNoRandomize(options, true);
    }
    if (status == NATS_OK)
        status = natsOptions_SetUserInfo(options, social_keeper::kKeeperUser, password.c_str());
    if (status == NATS_OK) status = natsOptions_SetName(options, "social_keeper");
    // The keeper stays beside its server: when the server restarts, it reconnects and resubscribes.
    if (status == NATS_OK) status = natsOptions_SetMaxReconnect(options, -1);
    if (status == NATS_OK) status = natsOptions_SetReconnectWait(options, 100);
    if (status == NATS_OK) status = natsOptions_SetRetryOnFailedConnect(options, true, nullptr, nullptr);
    if (status == NATS_OK) status = natsOptions_SetReconnectedCB(options, OnReconnected, nullptr);
    // A server that restarts loses its memory of the keeper's subscriptions until it reconnects; what the
    // library buffers meanwhile stays bounded.
    if (status == NATS_OK) status = natsOptions_SetReconnectBufSize(options, 8 * 1024 * 1024);
    if (status == NATS_OK) status = natsConnection_Connect(&connection, options);
    natsOptions_Destroy(options);
    // Several keepers may serve one server: each join and announcement goes to one of them (a queue
    // group); beats, leaves and the members' messages go to every keeper.
    const char* queue = engine::room_protocol::kKeeperQueue.data();
    natsSubscription* announcements = nullptr;
    natsSubscription* binds = nullptr;
    natsSubscription* lines = nullptr;
    natsSubscription* joins = nullptr;
    natsSubscription* leaves = nullptr;
    natsSubscription* beats = nullptr;
    natsSubscription* tells = nullptr;
    natsSubscription* keeps = nullptr;
    natsSubscription* gone = nullptr;
    const auto subscribe = [&](natsSubscription** subscription, std::string_view subject, bool queued) {
        if (status != NATS_OK) return;
        const std::string s(subject);
        status = queued ? natsConnection_QueueSubscribeSync(subscription, connection, s.c_str(), queue)
                        : natsConnection_SubscribeSync(subscription, connection, s.c_str());
        // A keeper far behind drops rather than grows without bound.
        if (status == NATS_OK)
            status = natsSubscription_SetPendingLimits(*subscription, 1'000'000, 512 * 1024 * 1024);
    };
    subscribe(&announcements, subjects::kAnnounceWildcard, true);
    subscribe(&lines, subjects::kSayWildcard, true);
    // Every keeper hears every ticket: any of them may post the connection's lines.
    subscribe(&binds, subjects::kBindSubject, false);
    subscribe(&joins, engine::room_protocol::kJoinSubject, true);
    // Leaves and the server's word on a gone connection reach every keeper: each frees the seats of
    // its own rooms.
    subscribe(&leaves, engine::room_protocol::kLeaveSubject, false);
    subscribe(&beats, engine::room_protocol::kHeartbeatWildcard, false);
    subscribe(&tells, engine::room_protocol::kTellWildcard, false);
    subscribe(&keeps, engine::room_protocol::kKeepWildcard, false);
    subscribe(&gone, engine::room_protocol::kGoneSubject, false);
    if (status == NATS_OK) status = natsConnection_FlushTimeout(connection, 5000);
    social_keeper::PlazaKeeper plaza(relayIndex, relayCount, replicas, limits);
    plaza.SetTicketKey(Environment("CHAT_TICKET_KEY"));
    std::string plazaError;
    // JetStream may need a moment after the server starts (in a cluster, until its servers agree).
    bool plazaOpen = false;
    for (int attempt = 0; status == NATS_OK && !plazaOpen && attempt < 50 && !stopRequested; ++attempt) {
        plazaOpen = plaza.Open(connection, &plazaError);
        if (!plazaOpen) {
            std::fprintf(stderr, "social_keeper: %s (trying again)\n", plazaError.c_str());
            ::usleep(200'000);
        }
    }
    // The view of the rooms is complete before the first join is answered.
    for (int n = 0; plazaOpen && n < 5000 && !stopRequested; ++n) {
        plaza.Update();
        if (plaza.IsReady()) break;
    }
    const auto release = [&] {
        for (natsSubscription* s : {announcements, binds, lines, joins, leaves, beats, tells, keeps, gone})
            if (s) natsSubscription_Destroy(s);
    };
    if (status != NATS_OK || !plazaOpen) {
        if (status != NATS_OK) {
            std::fprintf(stderr, "social_keeper: cannot listen on %s: %s\n", url.c_str(),
                         natsStatus_GetText(status));
        } else {
            std::fprintf(stderr, "social_keeper: %s\n", plazaError.c_str());
        }
        release();
        plaza.Close();
        natsConnection_Destroy(connection);
        return 1;
    }
    chat.SetConnection(connection);
    std::printf("social_keeper ready on %s\n", url.c_str());
    std::fflush(stdout);
    // Each pass takes what waits on every subscription; the seats are swept twice a second.
    constexpr int64_t kSweepIntervalMs = 500;
    constexpr int64_t kReopenIntervalMs = 500;
    constexpr int64_t kWritingBudgetMs = 50;
    int64_t nextSweep = social_keeper::NowMs() + kSweepIntervalMs;
    int64_t nextReopen = 0;
    std::string lastServerId;
    bool firstPass = true;
    while (!stopRequested) {
        bool busy = false;
        // Cut off from the server (it restarted, or went with its cluster peer), the keeper does nothing:
        // what it wrote now would wait in the library's buffer and reach the server late, against a
        // bucket that changed meanwhile, and every bucket request would hold the loop for its whole limit.
        if (natsConnection_Status(connection) != NATS_CONN_STATUS_CONNECTED) {
            if (natsConnection_IsClosed(connection)) break;
            ::usleep(5000);
            continue;
        }
        // A server that came back (or another server of a cluster) has another id; the library's word on
        // the reconnection is taken too.
        char serverId[256] = {};
        const bool known =
            natsConnection_GetConnectedServerId(connection, serverId, sizeof(serverId)) == NATS_OK;
        const bool otherServer = known && *serverId && lastServerId != serverId;
        if (known && *serverId) lastServerId = serverId;
        if (reconnected.exchange(false) || (otherServer && !firstPass) || plaza.Unanswered()) {
            // The server came back: it may have lost the stream and the bucket (they live in its memory).
            std::fprintf(stderr,
                         "social_keeper: the server is back; making the plaza's stream and bucket again\n");
            plaza.Close();
        }
        if (!plaza.IsOpen() && social_keeper::NowMs() >= nextReopen) {
            nextReopen = social_keeper::NowMs() + kReopenIntervalMs;
            if (!plaza.Open(connection, &plazaError))
                std::fprintf(stderr, "social_keeper: %s (trying again)\n", plazaError.c_str());
        }
        busy |= plaza.Update();
        // Requests that write to the bucket take a few milliseconds each: a pass gives them a bounded time,
        // so the beats waiting behind a crowd of joins are still heard in time.
        const int64_t passStarted = social_keeper::NowMs();
        // Whether the queue was found empty (all that had come was taken).
        const auto drain = [&](natsSubscription* subscription, auto&& handle, bool bounded = false) {
            // Beats and relays cost microseconds: all that waits is taken, up to a bound.
            for (int n = 0; n < 20000; ++n) {
                if (bounded && n > 0 && social_keeper::NowMs() - passStarted > kWritingBudgetMs) return false;
                natsMsg* message = nullptr;
                if (natsSubscription_NextMsg(&message, subscription, 0) != NATS_OK) return true;
                busy = true;
                handle(message);
                natsMsg_Destroy(message);
            }
            return false;
        };
        // Every beat that had come by now was heard: the sweep judges silence up to here, never beyond.
        // A keeper whose loop fell behind (a server of its cluster went, and its bucket requests waited
        // their limits) has not heard the beats still queued, however late it is.
        const auto hearBeats = [&] {
            if (drain(beats, [&](natsMsg* m) { plaza.HandleHeartbeat(m); }))
                plaza.HeardBeatsUntil(social_keeper::NowMs());
        };
        drain(binds, [&](natsMsg* m) { chat.HandleBind(m); });
        drain(lines, [&](natsMsg* m) { chat.HandleSay(m); });
        drain(announcements, [&](natsMsg* m) { chat.HandleAnnounce(m); });
        // A keeper that cannot seat anyone now (its plaza is being made again after the server came back
        // or it moved to another server of its cluster, which may take JetStream seconds) leaves the
        // joins to the other keepers: it stops taking them, and refuses at once the few already waiting
        // with it, instead of holding them until it is ready.
        const bool seating = plaza.IsOpen() && plaza.IsReady() && !plaza.Unanswered();
        if (!seating && joins) {
            drain(joins, [&](natsMsg* m) { plaza.HandleJoin(m); });
            natsSubscription_Destroy(joins);
            joins = nullptr;
        } else if (seating && !joins) {
            if (natsConnection_QueueSubscribeSync(&joins, connection,
                                                  std::string(engine::room_protocol::kJoinSubject).c_str(),
                                                  queue) != NATS_OK)
                joins = nullptr;
        }
        if (plaza.IsOpen()) {
            // A member's kept and plain messages come on two subscriptions whose queues are read one
            // after the other, and the receivers can only hold a plain message back until the kept one
            // before it has come, not the other way round. So the kept ones waiting now are taken first
            // but relayed last: every plain message sent before one of them is already queued, is read
            // next and goes out ahead of it; one sent after it goes out ahead too and is held back by
            // its receivers until the kept call it follows arrives.
            std::vector<natsMsg*> kept;
            for (int n = 0; n < 20000; ++n) {
                natsMsg* message = nullptr;
                if (natsSubscription_NextMsg(&message, keeps, 0) != NATS_OK) break;
                kept.push_back(message);
            }
            drain(tells, [&](natsMsg* m) { plaza.HandleRelay(m, false); });
            busy |= !kept.empty();
            for (natsMsg* m : kept) {
                plaza.HandleRelay(m, true);
                natsMsg_Destroy(m);
            }
            hearBeats();
            if (joins)
                drain(
                    joins, [&](natsMsg* m) { plaza.HandleJoin(m); }, true);
            drain(
                leaves, [&](natsMsg* m) { plaza.HandleLeave(m); }, true);
            drain(
                gone,
                [&](natsMsg* m) {
                    plaza.HandleGone(m);
                    chat.HandleGone(m);
                },
                true);
            if (social_keeper::NowMs() >= nextSweep) {
                // Beats that came while the writes above waited on the server are heard before anyone
                // is judged silent.
                hearBeats();
                plaza.Sweep();
                nextSweep = social_keeper::NowMs() + kSweepIntervalMs;
            }
        }
        if (natsConnection_IsClosed(connection)) break;
        firstPass = false;
        if (!busy) ::usleep(1000);
    }
    release();
    plaza.Close();
    natsConnection_Close(connection);
    natsConnection_Destroy(connection);
    nats_Close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    const std::string_view mode = argv[1];
    std::string runFolder, url, tables = SOCIAL_KEEPER_TABLES_DIR;
    int32_t port = 0, relayIndex = 0, relayCount = 1, replicas = 1;
    social_keeper::ClusterSettings cluster;
    social_keeper::ConnectionLimits limits;
    const auto number = [](std::string_view text, int32_t* out) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *out);
        return error == std::errc() && end == text.data() + text.size();
    };
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) {
            PrintUsage();
            return 2;
        }
        const std::string_view value = argv[++i];
        if (arg == "--run-folder") {
            runFolder = std::string(value);
        } else if (arg == "--port") {
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (error != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                std::fprintf(stderr, "social_keeper: --port needs 0 to 65535\n");
                return 2;
            }
        } else if (arg == "--server-name") {
            cluster.serverName = std::string(value);
        } else if (arg == "--cluster-port") {
            if (!number(value, &cluster.port)) {
                std::fprintf(stderr, "social_keeper: --cluster-port needs a number\n");
                return 2;
            }
        } else if (arg == "--routes") {
            size_t begin = 0;
            while (begin <= value.size()) {
                const size_t comma = std::min(value.find(',', begin), value.size());
                int32_t route = 0;
                if (!number(value.substr(begin, comma - begin), &route)) {
                    std::fprintf(stderr, "social_keeper: --routes needs ports separated by commas\n");
                    return 2;
                }
                cluster.routes.push_back(route);
                begin = comma + 1;
            }
        } else if (arg == "--relay") {
            const size_t slash = value.find('/');
            if (slash == std::string_view::npos || !number(value.substr(0, slash), &relayIndex) ||
                !number(value.substr(slash + 1), &relayCount) || relayCount < 1 || relayIndex < 0 ||
                relayIndex >= relayCount) {
                std::fprintf(stderr, "social_keeper: --relay needs I/N with I below N\n");
                return 2;
            }
        } else if (arg == "--seats-per-connection") {
            // For load tests that seat many players over few connections.
            if (!number(value, &limits.seats) || limits.seats < 1) {
                std::fprintf(stderr, "social_keeper: --seats-per-connection needs a positive number\n");
                return 2;
            }
            limits.joins = std::max(limits.joins, limits.seats);
        } else if (arg == "--replicas") {
            if (!number(value, &replicas) || replicas < 1 || replicas > 5) {
                std::fprintf(stderr, "social_keeper: --replicas needs 1 to 5\n");
                return 2;
            }
        } else if (arg == "--server") {
            url = std::string(value);
        } else if (arg == "--tables") {
            tables = std::string(value);
        } else {
            PrintUsage();
            return 2;
        }
    }
    if (mode == "config" && !runFolder.empty()) return WriteConfiguration(runFolder, port, cluster);
    if (mode == "serve" && !url.empty()) {
        std::signal(SIGINT, OnStopSignal);
        std::signal(SIGTERM, OnStopSignal);
        return Serve(url, tables, relayIndex, relayCount, replicas, limits);
    }
    PrintUsage();
    return 2;
}
