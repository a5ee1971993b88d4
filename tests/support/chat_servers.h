#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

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

    // What a game client connects with.
    engine::ChatSettings ClientSettings() const;
    const std::string& url() const { return url_; }
    const std::string& clientPassword() const { return clientPassword_; }

private:
    bool WriteConfiguration(int port, std::string* error);
    bool StartServer(std::string* error);
    bool StartKeeper(std::string* error);

    std::filesystem::path keeperProgram_;
    std::filesystem::path folder_;
    std::string keeperPassword_, backendPassword_, clientPassword_;
    std::string url_;
    int port_ = 0;
    pid_t server_ = -1;
    pid_t keeper_ = -1;
};

}  // namespace test_support
