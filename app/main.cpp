// The game client, headless: starts the engine on a content root, loads the first scene and runs frames
// until asked to quit or until the frame limit.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/storage/sqlite_settings_store.h"

namespace {

struct Options {
    std::filesystem::path contentRoot;
    std::optional<int64_t> frames;
    std::string scene{content::kFirstScene};
    std::string settings;  // a file path, or "memory"
    uint32_t seed = 1;
};

void PrintUsage() {
    std::fputs(
        "usage: game [--content DIR] [--frames N] [--scene NAME] [--settings FILE|memory] [--seed N]\n"
        "  --content   folder of text assets (default: $CONTENT_ROOT, else ./content/data)\n"
        "  --frames    run N frames, then stop (default: until the game quits)\n"
        "  --settings  stored settings file (default: $XDG_DATA_HOME/rpg-client/settings.sqlite)\n",
        stderr);
}

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    if (const char* root = std::getenv("CONTENT_ROOT"); root && *root) {
        options.contentRoot = root;
    } else {
        options.contentRoot = "content/data";
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            std::exit(0);
        }
        std::optional<std::string_view> v = value();
        if (!v) {
            std::fprintf(stderr, "game: %s needs a value\n", argv[i]);
            return std::nullopt;
        }
        if (arg == "--content") {
            options.contentRoot = std::string(*v);
        } else if (arg == "--frames") {
            int64_t frames = 0;
            if (!ParseNumber(*v, frames) || frames < 0) {
                std::fprintf(stderr, "game: --frames needs a whole number >= 0, not \"%.*s\"\n",
                             static_cast<int>(v->size()), v->data());
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--scene") {
            options.scene = std::string(*v);
        } else if (arg == "--settings") {
            options.settings = std::string(*v);
        } else if (arg == "--seed") {
            if (!ParseNumber(*v, options.seed)) {
                std::fputs("game: --seed needs a whole number\n", stderr);
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "game: unknown option %.*s\n", static_cast<int>(arg.size()), arg.data());
            PrintUsage();
            return std::nullopt;
        }
    }
    return options;
}

std::filesystem::path DefaultSettingsPath() {
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        base = data;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / "rpg-client" / "settings.sqlite";
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = ParseArguments(argc, argv);
    if (!options) return 2;

    std::error_code error;
    if (!std::filesystem::is_directory(options->contentRoot, error)) {
        std::fprintf(stderr, "game: content root \"%s\" is not a folder\n", options->contentRoot.string().c_str());
        return 2;
    }

    std::unique_ptr<engine::SqliteSettingsStore> settings;
    if (options->settings != "memory") {
        const std::filesystem::path path =
            options->settings.empty() ? DefaultSettingsPath() : std::filesystem::path(options->settings);
        std::filesystem::create_directories(path.parent_path(), error);
        settings = std::make_unique<engine::SqliteSettingsStore>(
            [](std::string_view message) { std::fprintf(stderr, "[settings] %.*s\n", static_cast<int>(message.size()), message.data()); });
        settings->Open(path);
    }

    engine::EngineConfig config;
    config.contentRoot = options->contentRoot;
    config.randomSeed = options->seed;
    config.settings = settings.get();
    engine::Engine engine(config);
    engine::Device::Apply(engine::DeviceConfig{});
    engine::Platform::Configure(engine::PlatformConfig{});
    content::RegisterContent();

    engine::SceneManager::AddSceneLoaded([](engine::Scene scene, engine::LoadSceneMode) {
        std::fprintf(stderr, "scene: %s\n", scene.name().c_str());
    });
    if (!engine::SceneManager::HasScene(options->scene)) {
        std::fprintf(stderr, "game: no scene named \"%s\"\n", options->scene.c_str());
        return 2;
    }
    engine::SceneManager::LoadScene(options->scene);

    int64_t frame = 0;
    while (!engine.quitRequested() && (!options->frames || frame < *options->frames)) {
        engine.Step();
        ++frame;
    }
    engine.Shutdown();
    std::fprintf(stderr, "game: stopped after %lld frames\n", static_cast<long long>(frame));
    return 0;
}
