// The game client, headless: starts the engine on a content root, loads the first scene and runs frames
// until asked to quit, until the frame limit, or until its player script has finished.
#include <cstdio>
#include <optional>
#include <string>

#include "app/client_run.h"

int main(int argc, char** argv) {
    std::string error;
    const std::optional<ClientRun::Options> options = ClientRun::ParseArguments(argc, argv, &error);
    if (!options) {
        if (error.empty()) {
            std::fputs(ClientRun::Usage(), stderr);
            return 0;
        }
        std::fprintf(stderr, "game: %s\n", error.c_str());
        std::fputs(ClientRun::Usage(), stderr);
        return 2;
    }
    const ClientRun::Result result = ClientRun::Run(*options);
    std::fprintf(stderr, "game: stopped after %lld frames\n", static_cast<long long>(result.frames));
    return result.exitCode;
}
