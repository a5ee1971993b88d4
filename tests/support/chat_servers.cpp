/*
 * Starts real nats-server and keeper processes for tests, one pair or a cluster, and takes them
 * down again. Both classes go the same way: make a temporary folder, draw fresh passwords, run the
 * keeper program once to write the server's configuration, spawn the server, then spawn the keeper
 * that connects to it. Readiness is found by polling files the children write, since they share
 * nothing else with the test. A pid of -1 stands for no process, and stopping goes in the reverse
 * order, with the folder removed last because configuration and logs live in it.
 */
#include "tests/support/chat_servers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

// POSIX leaves it to the program to declare this variable; Spawn copies it so that children keep
// PATH and the rest.
extern char** environ;

namespace test_support {

namespace {

// How long a server may take to come up or go down.
constexpr auto kStartLimit = std::chrono::seconds(15);
// Time a process has to obey SIGTERM before StopProcess turns to SIGKILL.
constexpr auto kStopLimit = std::chrono::seconds(5);
constexpr auto kPoll = std::chrono::milliseconds(10);

// Turns 16 random bytes into 32 hex digits, high half first: byte 0xA7 becomes "a7". Hex digits
// need no escaping in an environment entry.
std::string RandomPassword() {
    unsigned char bytes[16] = {};
    std::ifstream random("/dev/urandom", std::ios::binary);
    random.read(reinterpret_cast<char*>(bytes), sizeof(bytes));
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char b : bytes) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0xF]);
    }
    return out;
}

// A file that does not exist yet reads as an empty string, so the polling loops can call this
// before the child has created its log.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts `argv` with the environment plus `extra`, its output to `output`; -1 on failure.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra,
            const std::filesystem::path& output) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    environment.insert(environment.end(), extra.begin(), extra.end());
    // The pointers are taken only after `environment` is complete: a later insertion could move
    // the strings and leave the pointers dangling. Both arrays must end in a null pointer, and the
    // strings must outlive the spawn call.
    std::vector<char*> args, env;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : environment) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating matters on a restart: a ready line left by the previous process would otherwise
    // be taken for the new one's. The actions run in order, so stderr is duplicated from stdout
    // after stdout already points at the file.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    // The p variant searches PATH for a name without a slash, which is how "nats-server" is found.
    // It returns an error number instead of setting errno.
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Does not block. The call that returns true also reaps the child, so a later call for the same
// pid returns false; callers act on the first true.
bool Exited(pid_t pid, int* status) {
    return waitpid(pid, status, WNOHANG) == pid;
}

// Takes the pid by reference and leaves it at -1, so stopping twice does nothing the second time.
// The guard also keeps kill away from 0 and -1, which address a process group or every process the
// user may signal.
void StopProcess(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    const auto limit = std::chrono::steady_clock::now() + kStopLimit;
    while (!Exited(pid, &status)) {
        if (std::chrono::steady_clock::now() > limit) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this wait may block; it collects the exit status and
            // leaves no zombie.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(kPoll);
    }
    pid = -1;
}

// A loopback port nobody listens on now.
int FreePort() {
    // Binding to port 0 lets the kernel choose; getsockname then tells which port it was. The
    // result is 0 when a step fails.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0) ::close(fd);
    return port;
}

// Allows 30 seconds, twice the single server's limit. The log is read before the exit check, so a
// line printed just before the process ended still counts.
bool WaitForLine(const std::filesystem::path& log, const std::string& line, pid_t pid) {
    const auto limit = std::chrono::steady_clock::now() + kStartLimit * 2;
    for (;;) {
        if (ReadFile(log).find(line) != std::string::npos) return true;
        int status = 0;
        if (Exited(pid, &status) || std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(kPoll);
    }
}

}  // namespace

ChatCluster::ChatCluster(std::filesystem::path keeperProgram, int servers)
    : keeperProgram_(std::move(keeperProgram)), count_(servers) {}

ChatCluster::~ChatCluster() {
    Stop();
}

// Goes in stages over all members: ports, configurations and servers, server readiness, keepers,
// keeper readiness. On false, what was started stays recorded for Stop.
bool ChatCluster::Start(std::string* error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "chat_cluster.XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) {
        *error = "cannot make a temporary folder";
        return false;
    }
    folder_ = pattern;
    keeperPassword_ = RandomPassword();
    backendPassword_ = RandomPassword();
    clientPassword_ = RandomPassword();
    ticketKey_ = RandomPassword();
    // All ports are chosen before the first configuration is written, because each server's routes
    // name the cluster ports of the others.
    for (int i = 0; i < count_; ++i) {
        ports_.push_back(FreePort());
        routes_.push_back(FreePort());
    }
    for (int i = 0; i < count_; ++i) {
        const std::filesystem::path dir = folder_ / ("s" + std::to_string(i));
        std::filesystem::create_directories(dir);
        // With three servers, server 1 gets the cluster ports of 0 and 2, joined by a comma; a
        // single server gets an empty list.
        std::string routes;
        for (int j = 0; j < count_; ++j)
            if (j != i) routes += (routes.empty() ? "" : ",") + std::to_string(routes_[j]);
        const pid_t pid =
            Spawn({keeperProgram_.string(), "config", "--run-folder", dir.string(), "--port",
                   std::to_string(ports_[i]), "--server-name", "s" + std::to_string(i), "--cluster-port",
                   std::to_string(routes_[i]), "--routes", routes},
                  {"CHAT_KEEPER_PASSWORD=" + keeperPassword_, "CHAT_BACKEND_PASSWORD=" + backendPassword_,
                   "CHAT_CLIENT_PASSWORD=" + clientPassword_},
                  dir / "config.log");
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            *error = "the keeper did not write a server's configuration: " + ReadFile(dir / "config.log");
            return false;
        }
        servers_.push_back(
            Spawn({"nats-server", "-c", (dir / "nats.conf").string()}, {}, dir / "server.log"));
    }
    // Waiting starts only after every server has been spawned, so they come up side by side.
    for (int i = 0; i < count_; ++i) {
        const std::filesystem::path dir = folder_ / ("s" + std::to_string(i));
        if (servers_[i] < 0 || !WaitForLine(dir / "server.log", "Server is ready", servers_[i])) {
            *error = "a cluster server did not start: " + ReadFile(dir / "server.log");
            return false;
        }
    }
    for (int i = 0; i < count_; ++i) {
        // Keeper i has its own server first and the others after it: with three, keeper 1 lists
        // the ports of 1, 0, 2.
        std::string urls = "nats://127.0.0.1:" + std::to_string(ports_[i]);
        for (int j = 0; j < count_; ++j)
            if (j != i) urls += ",nats://127.0.0.1:" + std::to_string(ports_[j]);
        // In a cluster of three, keeper 1 is given relay "1/3" and 3 replicas.
        std::vector<std::string> argv = {keeperProgram_.string(),
                                         "serve",
                                         "--server",
                                         urls,
                                         "--relay",
                                         std::to_string(i) + "/" + std::to_string(count_),
                                         "--replicas",
                                         std::to_string(count_)};
        argv.insert(argv.end(), keeperArguments.begin(), keeperArguments.end());
        const std::filesystem::path log = folder_ / ("keeper" + std::to_string(i) + ".log");
        keepers_.push_back(
            Spawn(argv, {"CHAT_KEEPER_PASSWORD=" + keeperPassword_, "CHAT_TICKET_KEY=" + ticketKey_}, log));
    }
    for (int i = 0; i < count_; ++i) {
        const std::filesystem::path log = folder_ / ("keeper" + std::to_string(i) + ".log");
        if (keepers_[i] < 0 || !WaitForLine(log, "social_keeper ready", keepers_[i])) {
            *error = "a keeper did not start: " + ReadFile(log);
            return false;
        }
    }
    return true;
}

void ChatCluster::Stop() {
    for (pid_t& pid : keepers_) StopProcess(pid);
    for (pid_t& pid : servers_) StopProcess(pid);
    keepers_.clear();
    servers_.clear();
    if (!folder_.empty()) {
        // The error_code overload reports a failed removal instead of throwing, which matters
        // because the destructor calls this.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        folder_.clear();
    }
}

// The slot stays in the list as -1, so the other indexes keep their meaning and Stop passes over
// it. An index out of range or a server already killed is ignored.
void ChatCluster::KillServer(int index) {
    if (index < 0 || index >= static_cast<int>(servers_.size()) || servers_[index] <= 0) return;
    kill(servers_[index], SIGKILL);
    int status = 0;
    waitpid(servers_[index], &status, 0);
    servers_[index] = -1;
}

// An index outside the cluster throws std::out_of_range from at().
engine::ChatSettings ChatCluster::ClientSettings(int server) const {
    engine::ChatSettings settings;
    settings.url = "nats://127.0.0.1:" + std::to_string(ports_.at(server));
    settings.user = "client";
    settings.password = clientPassword_;
    return settings;
}

ChatServers::ChatServers(std::filesystem::path keeperProgram) : keeperProgram_(std::move(keeperProgram)) {}

ChatServers::~ChatServers() {
    Stop();
}

bool ChatServers::Start(std::string* error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "chat_servers.XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        *error = "cannot make a temporary folder";
        return false;
    }
    folder_ = pattern;
    keeperPassword_ = RandomPassword();
    backendPassword_ = RandomPassword();
    clientPassword_ = RandomPassword();
    ticketKey_ = RandomPassword();
    // The order is fixed: the server reads the configuration, and the keeper needs the url_ that
    // StartServer fills in. Port 0 is passed here because the real port is learned from the
    // running server.
    return WriteConfiguration(0, error) && StartServer(error) && StartKeeper(error);
}

void ChatServers::Stop() {
    StopProcess(keeper_);
    StopProcess(server_);
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        folder_.clear();
    }
}

void ChatServers::StopServer() {
    StopProcess(server_);
}

// The configuration is written anew with the port learned at the first start, so the address held
// by the keeper and by clients stays valid.
bool ChatServers::StartServerAgain(std::string* error) {
    return WriteConfiguration(port_, error) && StartServer(error);
}

std::string ChatServers::KeeperLog() const {
    return ReadFile(folder_ / "keeper.log");
}

void ChatServers::StopKeeper() {
    StopProcess(keeper_);
}

// The passwords, ticket key and url_ are kept, so tickets signed before the restart still match
// the key.
bool ChatServers::StartKeeperAgain(std::string* error) {
    return StartKeeper(error);
}

engine::ChatSettings ChatServers::ClientSettings() const {
    engine::ChatSettings settings;
    settings.url = url_;
    settings.user = "client";
    settings.password = clientPassword_;
    return settings;
}

engine::ChatSettings ChatServers::KeeperSettings() const {
    engine::ChatSettings settings;
    settings.url = url_;
    settings.user = "keeper";
    settings.password = keeperPassword_;
    return settings;
}

bool ChatServers::WriteConfiguration(int port, std::string* error) {
    const pid_t pid = Spawn(
        {keeperProgram_.string(), "config", "--run-folder", folder_.string(), "--port", std::to_string(port)},
        {"CHAT_KEEPER_PASSWORD=" + keeperPassword_, "CHAT_BACKEND_PASSWORD=" + backendPassword_,
         "CHAT_CLIENT_PASSWORD=" + clientPassword_},
        folder_ / "config.log");
    int status = 0;
    // Waits for the one-shot command to end; only a normal exit with status 0 counts as a written
    // configuration.
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *error = "the keeper did not write the server's configuration: " + ReadFile(folder_ / "config.log");
        return false;
    }
    return true;
}

bool ChatServers::StartServer(std::string* error) {
    // Clears port files of earlier servers, so that a reused pid cannot lead to an old address.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        if (entry.path().extension() == ".ports") std::filesystem::remove(entry.path());
    }
    server_ = Spawn({"nats-server", "-c", (folder_ / "nats.conf").string()}, {}, folder_ / "server.log");
    if (server_ < 0) {
        *error = "cannot start nats-server";
        return false;
    }
    // The server writes its address to nats-server_<pid>.ports once it listens.
    const std::filesystem::path portsFile = folder_ / ("nats-server_" + std::to_string(server_) + ".ports");
    const auto limit = std::chrono::steady_clock::now() + kStartLimit;
    for (;;) {
        const std::string ports = ReadFile(portsFile);
        const size_t at = ports.find("nats://127.0.0.1:");
        if (at != std::string::npos) {
            const size_t begin = at + std::string("nats://127.0.0.1:").size();
            size_t end = begin;
            while (end < ports.size() && ports[end] >= '0' && ports[end] <= '9') ++end;
            if (end > begin) {
                port_ = std::stoi(ports.substr(begin, end - begin));
                url_ = "nats://127.0.0.1:" + std::to_string(port_);
                return true;
            }
        }
        int status = 0;
        // Checked after the file, so an early exit ends the wait at once instead of using up the
        // whole limit.
        if (Exited(server_, &status) || std::chrono::steady_clock::now() > limit) {
            server_ = -1;
            *error = "nats-server did not start: " + ReadFile(folder_ / "server.log");
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

bool ChatServers::StartKeeper(std::string* error) {
    std::vector<std::string> argv = {keeperProgram_.string(), "serve", "--server", url_};
    // The test's own arguments come last, after the fixed ones.
    argv.insert(argv.end(), keeperArguments.begin(), keeperArguments.end());
    keeper_ = Spawn(argv, {"CHAT_KEEPER_PASSWORD=" + keeperPassword_, "CHAT_TICKET_KEY=" + ticketKey_},
                    folder_ / "keeper.log");
    if (keeper_ < 0) {
        *error = "cannot start the keeper";
        return false;
    }
    const auto limit = std::chrono::steady_clock::now() + kStartLimit;
    for (;;) {
        if (ReadFile(folder_ / "keeper.log").find("social_keeper ready") != std::string::npos) return true;
        int status = 0;
        if (Exited(keeper_, &status) || std::chrono::steady_clock::now() > limit) {
            keeper_ = -1;
            *error = "the keeper did not start: " + ReadFile(folder_ / "keeper.log");
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

}  // namespace test_support
