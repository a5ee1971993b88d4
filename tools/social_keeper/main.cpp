// The social keeper: the trusted process beside the chat's NATS server.
//
//   social_keeper config --run-folder DIR [--port N]
//       writes DIR/nats.conf (readable by its owner only) for nats-server, with the passwords taken from
//       CHAT_KEEPER_PASSWORD, CHAT_BACKEND_PASSWORD and CHAT_CLIENT_PASSWORD.
//   social_keeper serve --server URL [--tables DIR]
//       connects as the keeper (password from CHAT_KEEPER_PASSWORD) and relays announcements: a client's
//       request on chat.announce.<sender> is posted on the system channel under that sender when its
//       prefix is known and its number names a row of its table, and answered "OK"; otherwise "NO".
//       It also keeps the plaza's seats (plaza_keeper.h): joins, leaves, heartbeats and the sweep of
//       seats whose client went silent. Several keepers may serve one server: requests go to one of
//       them (a queue group) and the seats live in the server's key-value bucket.
//       Prints "social_keeper ready" once it listens; stops on SIGINT or SIGTERM.
//
// No password is ever printed.
#include <nats/nats.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/net/chat_client.h"
#include "engine/net/chat_subjects.h"
#include "engine/net/room_protocol.h"
#include "tools/social_keeper/announcement_rules.h"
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
        "       social_keeper serve --server URL [--tables DIR]\n",
        stderr);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

int WriteConfiguration(const std::string& folder, int32_t port) {
    social_keeper::ServerPasswords passwords;
    passwords.keeper = Environment("CHAT_KEEPER_PASSWORD");
    passwords.backend = Environment("CHAT_BACKEND_PASSWORD");
    passwords.client = Environment("CHAT_CLIENT_PASSWORD");
    const std::optional<std::string> text = social_keeper::ServerConfiguration(passwords, folder, port);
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

// One announcement request: checked, posted when accepted, answered either way.
void Relay(natsConnection* connection, natsMsg* request, const social_keeper::AnnouncementTables& tables) {
    const std::optional<std::string> sender = subjects::ParseAnnounceSubject(natsMsg_GetSubject(request));
    const int length = natsMsg_GetDataLength(request);
    const std::string_view text(natsMsg_GetData(request), static_cast<size_t>(length > 0 ? length : 0));
    const std::optional<social_keeper::Announcement> announcement = social_keeper::DecodeAnnouncement(text);
    const bool accepted = sender && !sender->empty() && sender->size() <= subjects::kMaxSenderBytes &&
                          subjects::IsValidUtf8(*sender) && announcement &&
                          social_keeper::InTable(*announcement, tables);
    if (accepted) {
        const std::string subject = subjects::LineSubject(engine::ChatClient::kSystemChannel, *sender);
        natsConnection_Publish(connection, subject.c_str(), text.data(), static_cast<int>(text.size()));
    }
    const char* reply = natsMsg_GetReply(request);
    if (reply && *reply) natsConnection_PublishString(connection, reply, accepted ? "OK" : "NO");
}

int Serve(const std::string& url, const std::string& tablesFolder) {
    social_keeper::AnnouncementTables tables;
    std::string error;
    if (!social_keeper::ReadAnnouncementTables(tablesFolder, &tables, &error)) {
        std::fprintf(stderr, "social_keeper: %s\n", error.c_str());
        return 1;
    }
    const std::string password = Environment("CHAT_KEEPER_PASSWORD");
    natsOptions* options = nullptr;
    natsConnection* connection = nullptr;
    natsStatus status = natsOptions_Create(&options);
    if (status == NATS_OK) status = natsOptions_SetURL(options, url.c_str());
    if (status == NATS_OK)
        status = natsOptions_SetUserInfo(options, social_keeper::kKeeperUser, password.c_str());
    if (status == NATS_OK) status = natsOptions_SetName(options, "social_keeper");
    // The keeper stays beside its server: when the server restarts, it reconnects and resubscribes.
    if (status == NATS_OK) status = natsOptions_SetMaxReconnect(options, -1);
    if (status == NATS_OK) status = natsOptions_SetReconnectWait(options, 100);
    if (status == NATS_OK) status = natsOptions_SetRetryOnFailedConnect(options, true, nullptr, nullptr);
    if (status == NATS_OK) status = natsConnection_Connect(&connection, options);
    natsOptions_Destroy(options);
    // Several keepers may serve one server: each request and beat goes to one of them (a queue group).
    const char* queue = engine::room_protocol::kKeeperQueue.data();
    natsSubscription* announcements = nullptr;
    natsSubscription* joins = nullptr;
    natsSubscription* leaves = nullptr;
    natsSubscription* beats = nullptr;
    natsSubscription* gone = nullptr;
    const auto subscribe = [&](natsSubscription** subscription, std::string_view subject) {
        if (status == NATS_OK)
            status = natsConnection_QueueSubscribeSync(subscription, connection, std::string(subject).c_str(),
                                                       queue);
    };
    subscribe(&announcements, subjects::kAnnounceWildcard);
    subscribe(&joins, engine::room_protocol::kJoinSubject);
    subscribe(&leaves, engine::room_protocol::kLeaveSubject);
    subscribe(&beats, engine::room_protocol::kHeartbeatWildcard);
    subscribe(&gone, engine::room_protocol::kGoneSubject);
    if (status == NATS_OK) status = natsConnection_FlushTimeout(connection, 5000);
    social_keeper::PlazaKeeper plaza;
    std::string plazaError;
    const bool plazaOpen = status == NATS_OK && plaza.Open(connection, &plazaError);
    const auto release = [&] {
        for (natsSubscription* s : {announcements, joins, leaves, beats, gone})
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
    std::printf("social_keeper ready on %s\n", url.c_str());
    std::fflush(stdout);
    // Each pass takes what waits on every subscription; the seats are swept twice a second.
    constexpr int64_t kSweepIntervalMs = 500;
    int64_t nextSweep = social_keeper::NowMs() + kSweepIntervalMs;
    while (!stopRequested) {
        bool busy = false;
        const auto drain = [&](natsSubscription* subscription, auto&& handle) {
            for (int n = 0; n < 200; ++n) {
                natsMsg* message = nullptr;
                if (natsSubscription_NextMsg(&message, subscription, 0) != NATS_OK) return;
                busy = true;
                handle(message);
                natsMsg_Destroy(message);
            }
        };
        drain(announcements, [&](natsMsg* m) { Relay(connection, m, tables); });
        drain(joins, [&](natsMsg* m) { plaza.HandleJoin(m); });
        drain(leaves, [&](natsMsg* m) { plaza.HandleLeave(m); });
        drain(beats, [&](natsMsg* m) { plaza.HandleHeartbeat(m); });
        drain(gone, [&](natsMsg* m) { plaza.HandleGone(m); });
        if (social_keeper::NowMs() >= nextSweep) {
            plaza.Sweep();
            nextSweep = social_keeper::NowMs() + kSweepIntervalMs;
        }
        if (natsConnection_IsClosed(connection)) break;
        if (!busy) ::usleep(2000);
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
    int32_t port = 0;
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
        } else if (arg == "--server") {
            url = std::string(value);
        } else if (arg == "--tables") {
            tables = std::string(value);
        } else {
            PrintUsage();
            return 2;
        }
    }
    if (mode == "config" && !runFolder.empty()) return WriteConfiguration(runFolder, port);
    if (mode == "serve" && !url.empty()) {
        std::signal(SIGINT, OnStopSignal);
        std::signal(SIGTERM, OnStopSignal);
        return Serve(url, tables);
    }
    PrintUsage();
    return 2;
}
