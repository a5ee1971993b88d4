// The local backend as a program: serves on 127.0.0.1 until interrupted.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/local_backend/local_backend.h"

namespace {
// The text goes to stderr, so stdout carries nothing but the line that reports the listening
// address.
void PrintUsage() {
    std::fputs(
        "usage: local_backend_server --port N --db FILE [--tables DIR]\n"
        "  --port    loopback port to listen on; 0 picks a free one (printed)\n"
        "  --db      SQLite database file (created when absent)\n"
        "  --tables  folder of the design tables the item rules read (default: the repository's)\n"
        "The key the platform's sign-in and store stand-ins sign their proofs with is read from the\n"
        "environment variable PLATFORM_PROOF_KEY (unset: no platform sign-in, link or purchase is taken);\n"
        "the key of the chat tickets, shared with the chat server's keeper, from CHAT_TICKET_KEY (unset: no\n"
        "ticket is issued).\n",
        stderr);
}
}  // namespace

// The exit status tells a calling script what happened: 0 after a help request or a stop signal, 2
// for a command line it cannot use, 1 when the tables cannot be loaded or the server cannot start.
int main(int argc, char** argv) {
    // -1 stands for "not given", because 0 is a valid request for a free port.
    int32_t port = -1;
    std::string database;
    std::string tables = LOCAL_BACKEND_TABLES_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            return 0;
        }
        // Past the help flags each option takes a value, so a last argument without one is refused
        // here, before the ++i below would step past the arguments.
        if (i + 1 >= argc) {
            PrintUsage();
            return 2;
        }
        const std::string_view value = argv[++i];
        if (arg == "--port") {
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
            // Comparing `end` with the end of the text refuses trailing characters: "80x" parses
            // as 80 but stops at the x. An empty value fails with an error code.
            if (error != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                std::fprintf(stderr, "local_backend_server: --port needs 0 to 65535\n");
                return 2;
            }
        } else if (arg == "--db") {
            database = std::string(value);
        } else if (arg == "--tables") {
            tables = std::string(value);
        } else {
            PrintUsage();
            return 2;
        }
    }
    if (port < 0 || database.empty()) {
        PrintUsage();
        return 2;
    }

    // Block the stop signals before the server's threads start, then wait for one here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    local_backend::LocalBackend backend;
    // A variable that is set but empty counts as unset, and the configuration keeps its default.
    if (const char* key = std::getenv("PLATFORM_PROOF_KEY"); key && *key)
        backend.configuration().platformKey = key;
    if (const char* key = std::getenv("CHAT_TICKET_KEY"); key && *key)
        backend.configuration().chatTicketKey = key;
    std::string error;
    if (!backend.LoadDesignTables(tables, &error)) {
        std::fprintf(stderr, "local_backend_server: %s\n", error.c_str());
        return 1;
    }
    if (!backend.Start(port, database, &error)) {
        std::fprintf(stderr, "local_backend_server: %s\n", error.c_str());
        return 1;
    }
    std::printf("local_backend listening on %s\n", backend.baseUrl().c_str());
    // Stdout is usually fully buffered when it is a pipe, so without the flush a program waiting
    // to read the chosen port would not see it while the server runs.
    std::fflush(stdout);
    int received = 0;
    // The main thread sleeps here until one of the blocked signals is pending; Stop then runs as
    // ordinary code, not inside a signal handler.
    sigwait(&stopSignals, &received);
    backend.Stop();
    return 0;
}
