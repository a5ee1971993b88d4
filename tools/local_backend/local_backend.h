#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tools/local_backend/backend_store.h"

namespace httplib {
class Server;
}

namespace local_backend {

// A reply as the handlers build it: status, body text and content type.
struct Reply {
    int status = 200;
    std::string body;
};

// A stand-in for the game's web backend on loopback: plain HTTP bound to 127.0.0.1, one SQLite file.
// It answers the version check, the account and configuration requests and the login in the forms the
// client reads, and stores accounts with their records; every other endpoint gets the generic failure.
class LocalBackend {
public:
    // Values the version check reports.
    struct Configuration {
        int32_t serverVersion = 63;
        int32_t serverTrigger = 0;
        int32_t serverFlags = 0;
        int32_t serverFlags_2 = 0;
    };

    LocalBackend();
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // Opens the database and binds 127.0.0.1:port (a free port when 0) and serves on a thread of its
    // own. False with `error` set when the database or the port cannot be had.
    bool Start(int32_t port, const std::string& databasePath, std::string* error = nullptr);
    // Stops serving and waits for the thread; also done by the destructor.
    void Stop();
    int32_t port() const { return port_; }
    // "http://127.0.0.1:<port>".
    std::string baseUrl() const;

    Configuration& configuration() { return configuration_; }
    // Runs a store call under the server's lock (tests seed coupons or ban accounts with it).
    template <typename F>
    auto WithStore(F&& call) {
        std::lock_guard<std::mutex> lock(mutex_);
        return call(store_);
    }

    // Answers one request by path and body, as the server does (also usable without a socket).
    Reply Handle(const std::string& path, const std::string& body);

    // The server zone's time ("yyyy-MM-dd HH:mm:ss", UTC plus 9 hours).
    static std::string ServerZoneNow(int64_t offsetSeconds = 0);

private:
    Reply VersionCheck();
    Reply AddUser(const nlohmann::json& request);
    Reply LoginCheck(const nlohmann::json& request);
    Reply Login(const nlohmann::json& request);
    Reply LoginLink(const nlohmann::json& request);
    Reply CouponUse(const nlohmann::json& request);
    Reply ChangeNickname(const nlohmann::json& request);
    Reply DeleteAccount(const nlohmann::json& request);
    Reply RefreshToken(const nlohmann::json& request);
    Reply TutorialSave(const nlohmann::json& request);
    Reply TutorialReset(const nlohmann::json& request);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::mutex mutex_;
    BackendStore store_;
    Configuration configuration_;
    int32_t port_ = 0;
};

}  // namespace local_backend
