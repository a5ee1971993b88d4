#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace net_test {

// A cpp-httplib server on a free port of 127.0.0.1, listening on a thread of its own. Handlers that
// wait use WaitUnlessStopping so that Stop() never hangs on them.
class LoopbackServer {
public:
    LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>()) {}
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
        // Enough workers for every request of a test to be held at once. The library owns the pool.
        server_->new_task_queue = [] { return new httplib::ThreadPool(64); };
        server_->set_keep_alive_timeout(1);
        // Small replies go out at once instead of waiting on the client's acknowledgement (Nagle), which
        // would otherwise add tens of milliseconds to every request on a kept connection.
        server_->set_socket_options([](socket_t sock) {
            int yes = 1;
            ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
            ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
        });
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& http() { return *server_; }

    // Binds and starts listening; false when no port could be bound.
    bool Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        RaiseBacklog(port_);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() is only heard once the accept loop runs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server_->is_running();
    }

    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    int port() const { return port_; }
    std::string Url(std::string_view path, std::string_view scheme = "http",
                    std::string_view host = "127.0.0.1") const {
        return std::string(scheme) + "://" + std::string(host) + ":" + std::to_string(port_) +
               std::string(path);
    }

    // Waits for `limit`, or less when the server is stopping; true when it stopped.
    bool WaitUnlessStopping(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(mutex_);
        return cv_.wait_for(lock, limit, [this] { return stopping_; });
    }

    // A port of 127.0.0.1 that was bound and closed again, so nothing listens there.
    static int ClosedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return -1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        int port = -1;
        socklen_t length = sizeof(address);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port = ntohs(address.sin_port);
        }
        ::close(fd);
        return port;
    }

private:
    // The library listens with a backlog of 5, which drops part of a burst of connections and leaves the
    // kernel to retry them a second later. Listening again on the same socket raises the backlog.
    static void RaiseBacklog(int port) {
        for (int fd = 0; fd < 4096; ++fd) {
            sockaddr_in address{};
            socklen_t length = sizeof(address);
            if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
            if (address.sin_family != AF_INET || ntohs(address.sin_port) != port) continue;
            int listening = 0;
            socklen_t size = sizeof(listening);
            if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening) {
                ::listen(fd, SOMAXCONN);
                return;
            }
        }
    }

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool stopping_ = false;
};

}  // namespace net_test
