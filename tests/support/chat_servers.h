#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/net/chat_client.h"

namespace test_support {

// A real chat server for a test: nats-server and the social keeper, started on a free loopback port in a
// temporary folder of their own with passwords made for this start, and stopped (the folder removed)
// when the object goes. The keeper's program is named by the test (its build path).
class ChatServers {
public:
    explicit ChatServers(std::filesystem::path keeperProgram);
    ~ChatServers();
    ChatServers(const ChatServers&) = delete;
    ChatServers& operator=(const ChatServers&) = delete;

    // Starts both; false with `error` set when one does not come up within its limit.
    bool Start(std::string* error);
    void Stop();
    // Stops the NATS server only, then starts it again on the same port (the keeper reconnects by itself).
    void StopServer();
    bool StartServerAgain(std::string* error);
    // Stops the keeper only, then starts it again.
    void StopKeeper();
    bool StartKeeperAgain(std::string* error);

    // What a game client connects with.
    engine::ChatSettings ClientSettings() const;
    // What the keeper connects with (for a test that looks into the keeper's own bucket).
    engine::ChatSettings KeeperSettings() const;
    // More arguments for the keeper's serve command (set before Start).
    std::vector<std::string> keeperArguments;
    const std::string& url() const { return url_; }
    const std::string& clientPassword() const { return clientPassword_; }
    // The key the keeper checks chat tickets with (made at each start, like the passwords); a test signs
    // its players' tickets with it (tests/support/chat_tickets.h) or hands it to its local backend.
    const std::string& ticketKey() const { return ticketKey_; }
    // What the keeper printed so far (for a failing test's message).
    std::string KeeperLog() const;

private:
    bool WriteConfiguration(int port, std::string* error);
    bool StartServer(std::string* error);
    bool StartKeeper(std::string* error);

    std::filesystem::path keeperProgram_;
    std::filesystem::path folder_;
    std::string keeperPassword_, backendPassword_, clientPassword_, ticketKey_;
    std::string url_;
    int port_ = 0;
    pid_t server_ = -1;
    pid_t keeper_ = -1;
};

// A cluster of NATS servers on this machine, with a keeper beside each (keeper i relays its share of the
// rooms, the bucket and stream are replicated on every server). Each keeper knows every server's address
// and moves to another when its own goes.
class ChatCluster {
public:
    ChatCluster(std::filesystem::path keeperProgram, int servers);
    ~ChatCluster();
    ChatCluster(const ChatCluster&) = delete;
    ChatCluster& operator=(const ChatCluster&) = delete;

    bool Start(std::string* error);
    void Stop();
    // Kills one server at once, as a crash would.
    void KillServer(int index);

    engine::ChatSettings ClientSettings(int server) const;
    const std::string& ticketKey() const { return ticketKey_; }
    std::vector<std::string> keeperArguments;

private:
    std::filesystem::path keeperProgram_;
    std::filesystem::path folder_;
    int count_;
    std::string keeperPassword_, backendPassword_, clientPassword_, ticketKey_;
    std::vector<int> ports_, routes_;
    std::vector<pid_t> servers_, keepers_;
};

}  // namespace test_support
