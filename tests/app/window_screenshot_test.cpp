// Screenshots of the game's own scenes, compared for structure with reference pictures: each picture is
// reduced to a coarse grid of mean colours, and most cells must match the reference's. Fonts or small
// drawing changes move a few cells; a lost panel, a black frame or a room drawn elsewhere does not pass.
// With UPDATE_SCREENSHOTS=1 in the environment, the references are written instead (look at the
// screenshots in the test's output folder before committing them).
#if GAME_HAS_WINDOW

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/client_run.h"
#include "app/window_hookup.h"
#include "content/content.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/storage/player_prefs.h"
#include "engine/window/paint_target.h"
#include "engine/window/png_writer.h"
#include "engine/window/scene_painter.h"
#include "engine/window/world_legend.h"
#include "game/account/record/player_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/local_backend.h"

namespace {

using engine::Color;

struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;

    Color At(int32_t x, int32_t y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return Color(rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1.0f);
    }
};

uint32_t ReadUint32(const std::vector<uint8_t>& bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

// Reads the PNG files the front end writes (8-bit RGBA, one IDAT, rows without filters).
std::optional<Picture> ReadPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (png.size() < 8 + 25) return std::nullopt;
    Picture picture;
    std::vector<uint8_t> idat;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = ReadUint32(png, at);
        if (at + 12 + length > png.size()) return std::nullopt;
        const std::string type(png.begin() + static_cast<ptrdiff_t>(at + 4),
                               png.begin() + static_cast<ptrdiff_t>(at + 8));
        const auto data = png.begin() + static_cast<ptrdiff_t>(at + 8);
        if (type == "IHDR") {
            picture.width = static_cast<int32_t>(ReadUint32(png, at + 8));
            picture.height = static_cast<int32_t>(ReadUint32(png, at + 12));
        } else if (type == "IDAT") {
            idat.insert(idat.end(), data, data + length);
        }
        at += 12 + length;
    }
    if (picture.width <= 0 || picture.height <= 0) return std::nullopt;
    const size_t row = static_cast<size_t>(picture.width) * 4;
    std::vector<uint8_t> raw((row + 1) * static_cast<size_t>(picture.height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, idat.data(), static_cast<uLong>(idat.size())) != Z_OK ||
        rawSize != raw.size()) {
        return std::nullopt;
    }
    for (int32_t y = 0; y < picture.height; ++y) {
        const auto start = raw.begin() + static_cast<ptrdiff_t>((row + 1) * static_cast<size_t>(y));
        if (*start != 0) return std::nullopt;
        picture.rgba.insert(picture.rgba.end(), start + 1, start + 1 + static_cast<ptrdiff_t>(row));
    }
    return picture;
}

// The picture reduced to a grid of mean colours, as a picture of kColumns x kRows pixels.
constexpr int32_t kColumns = 12;
constexpr int32_t kRows = 20;

Picture Grid(const Picture& picture) {
    Picture grid{kColumns, kRows, {}};
    for (int32_t gy = 0; gy < kRows; ++gy) {
        for (int32_t gx = 0; gx < kColumns; ++gx) {
            double sum[3] = {0.0, 0.0, 0.0};
            int32_t count = 0;
            for (int32_t y = gy * picture.height / kRows; y < (gy + 1) * picture.height / kRows; ++y) {
                for (int32_t x = gx * picture.width / kColumns; x < (gx + 1) * picture.width / kColumns;
                     ++x) {
                    const Color c = picture.At(x, y);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                    ++count;
                }
            }
            for (double s : sum)
                grid.rgba.push_back(static_cast<uint8_t>(count ? s / count * 255.0 + 0.5 : 0));
            grid.rgba.push_back(255);
        }
    }
    return grid;
}

bool Updating() {
    const char* update = std::getenv("UPDATE_SCREENSHOTS");
    return update && std::string(update) == "1";
}

std::filesystem::path ReferencePath(const std::string& name) {
    return std::filesystem::path(SOURCE_ROOT) / "tests" / "app" / "data" / (name + "_structure.png");
}

// Compares the screenshot's grid with the reference grid: at most `maxShare` of the cells may differ by
// more than 0.1 in a channel.
void ExpectStructure(const std::string& name, const Picture& picture, float maxShare) {
    const Picture grid = Grid(picture);
    const std::filesystem::path reference = ReferencePath(name);
    if (Updating()) {
        std::string error;
        ASSERT_TRUE(engine::PngWriter::Write(reference, grid.width, grid.height, grid.rgba, &error)) << error;
        return;
    }
    const std::optional<Picture> expected = ReadPng(reference);
    ASSERT_TRUE(expected) << "no reference " << reference << " (UPDATE_SCREENSHOTS=1 writes it)";
    ASSERT_EQ(expected->width, kColumns);
    ASSERT_EQ(expected->height, kRows);
    int32_t differing = 0;
    for (int32_t y = 0; y < kRows; ++y) {
        for (int32_t x = 0; x < kColumns; ++x) {
            const Color a = grid.At(x, y);
            const Color b = expected->At(x, y);
            if (std::abs(a.r - b.r) > 0.1f || std::abs(a.g - b.g) > 0.1f || std::abs(a.b - b.b) > 0.1f)
                ++differing;
        }
    }
    EXPECT_LE(differing, static_cast<int32_t>(kColumns * kRows * maxShare))
        << name << ": " << differing << " of " << kColumns * kRows << " cells differ from " << reference;
}

// Distinct colours of a grid (to 1/8 per channel): a blank or single-colour picture has one or two.
int32_t DistinctCells(const Picture& picture) {
    std::vector<int32_t> seen;
    const Picture grid = Grid(picture);
    for (int32_t y = 0; y < kRows; ++y) {
        for (int32_t x = 0; x < kColumns; ++x) {
            const Color c = grid.At(x, y);
            const int32_t key = static_cast<int32_t>(c.r * 7.99f) * 64 +
                                static_cast<int32_t>(c.g * 7.99f) * 8 + static_cast<int32_t>(c.b * 7.99f);
            if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
        }
    }
    return static_cast<int32_t>(seen.size());
}

// Removes a test's folder, unless the references are being updated (its screenshots are to be looked at).
void RemoveFolder(const std::filesystem::path& folder) {
    if (Updating()) {
        std::fprintf(stderr, "screenshots kept in %s\n", folder.string().c_str());
        return;
    }
    std::filesystem::remove_all(folder);
}

std::filesystem::path Folder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("window_screenshot_test_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::create_directories(folder);
    return folder;
}

// A quiet client run against `backend` on the fake clock, its stored settings in `folder`.
ClientRun::Options ClientOptions(const std::filesystem::path& folder,
                                 const local_backend::LocalBackend& backend, engine::FakeClock& clock,
                                 const std::string& deviceId) {
    ClientRun::Options options;
    options.contentRoot = std::filesystem::path(SOURCE_ROOT) / "content" / "data";
    options.settings = (folder / "settings.sqlite").string();
    options.backendHost = backend.baseUrl();
    options.clock = &clock;
    options.deviceId = deviceId;
    options.log = [](const std::string&) {};
    return options;
}

TEST(WindowScreenshot, TheLoginScreenOfANewPlayer) {
    const std::filesystem::path folder = Folder("login");
    local_backend::LocalBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Start(0, (folder / "backend.sqlite").string(), &error)) << error;
    engine::FakeClock clock(test_support::kDefaultClockStart);
    ClientRun::Options options = ClientOptions(folder, backend, clock, "window-screenshot-device");
    PlayerScript::Error scriptError;
    options.script = PlayerScript::Parse(
        "wait_scene Login\nwait_active login_ui/sign_in_guest login_ui/login_Panel/Start_Button\nwait 1\n",
        &scriptError);
    ASSERT_TRUE(options.script) << scriptError.ToString();
    options.settleSeconds = 0.0f;
    options.screenshot = folder / "login.png";

    const ClientRun::Result result = ClientRun::Run(options);
    backend.Stop();
    EXPECT_EQ(result.exitCode, 0);
    const std::optional<Picture> picture = ReadPng(options.screenshot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->height, 960);
    EXPECT_GE(DistinctCells(*picture), 4);
    ExpectStructure("login", *picture, 0.1f);

    // A screenshot that cannot be written fails the run, with the reason in its log.
    options.screenshot = folder / "missing" / "login.png";
    std::vector<std::string> lines;
    options.log = [&lines](const std::string& line) { lines.push_back(line); };
    options.settings = "memory";
    local_backend::LocalBackend second;
    ASSERT_TRUE(second.Start(0, (folder / "second.sqlite").string(), &error)) << error;
    options.backendHost = second.baseUrl();
    const ClientRun::Result failed = ClientRun::Run(options);
    second.Stop();
    EXPECT_EQ(failed.exitCode, 2);
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.rfind("game: screenshot: cannot write", 0) == 0; }),
        lines.end());
    RemoveFolder(folder);
}

// The lobby of a returning player who has finished the first-play tutorial: a first run signs the guest
// up and stops at the start panel; the backend then marks the tutorial done and gives some experience, and a
// second run with the same stored login presses start and lands in the lobby, where the screenshot is taken.
TEST(WindowScreenshot, TheLobbyOfAReturningPlayer) {
    const std::filesystem::path folder = Folder("lobby");
    local_backend::LocalBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Start(0, (folder / "backend.sqlite").string(), &error)) << error;
    engine::FakeClock clock(test_support::kDefaultClockStart);
    ClientRun::Options options = ClientOptions(folder, backend, clock, "window-lobby-device");
    options.settleSeconds = 0.0f;
    PlayerScript::Error scriptError;
    options.script = PlayerScript::Parse(
        "wait_scene Login\n"
        "wait_active login_ui/sign_in_guest\n"
        "wait 0.5\n"
        "click login_ui/sign_in_guest\n"
        "wait_active login_ui/agree_panel/Confirm_Button\n"
        "wait 1\n"
        "toggle login_ui/agree_panel/terms_Toggle_1 on\n"
        "toggle login_ui/agree_panel/terms_Toggle_2 on\n"
        "click login_ui/agree_panel/Confirm_Button\n"
        "wait_active login_ui/sign_in_panel/input_id\n"
        "wait 1\n"
        "type login_ui/sign_in_panel/input_id Viewer1\n"
        "click login_ui/sign_in_panel/Confirm_Button\n"
        "wait_active login_ui/login_Panel/Start_Button\n",
        &scriptError);
    ASSERT_TRUE(options.script) << scriptError.ToString();
    ASSERT_EQ(ClientRun::Run(options).exitCode, 0);

    ASSERT_TRUE(backend.WithStore([](local_backend::BackendStore& store) {
        std::optional<local_backend::Account> account = store.FindByDevice("window-lobby-device");
        if (!account) return false;
        account->record["tutorial_index"] = 6;
        account->record["score"] = 10;
        return store.SetRecord(account->userIndex, account->record);
    }));

    options.script = PlayerScript::Parse(
        "wait_scene Login\n"
        "wait_active login_ui/login_Panel/Start_Button\n"
        "wait 1\n"
        "click login_ui/login_Panel/Start_Button\n"
        "wait_scene Lobby\n"
        "wait 2\n"
        // The day's news opens over the lobby on its first visit of the run.
        "if_active \"Canvas/News Panel/Close\" click \"Canvas/News Panel/Close\"\n"
        "wait 1\n",
        &scriptError);
    ASSERT_TRUE(options.script) << scriptError.ToString();
    options.screenshot = folder / "lobby.png";
    const ClientRun::Result result = ClientRun::Run(options);
    backend.Stop();
    EXPECT_EQ(result.exitCode, 0);
    const std::optional<Picture> picture = ReadPng(options.screenshot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->height, 960);
    EXPECT_GE(DistinctCells(*picture), 4);
    ExpectStructure("lobby", *picture, 0.1f);
    RemoveFolder(folder);
}

// The first room of chapter 1 with the hero in it, as the stage tests build it (no backend, no scene
// flow), painted as the client's screenshot is.
class StageScreenshotTest : public test_support::EngineTest {};

TEST_F(StageScreenshotTest, TheFirstRoomOfAChapterStage) {
    engine::PlayerPrefs::SetInt("Language", 2);
    content::RegisterContent();
    DataManager* data = DataManager::Create();
    ASSERT_TRUE(data && data->isLoaded);
    auto* record = engine::GameObject::Create("PlayerInfo");
    engine::DontDestroyOnLoad(record);
    PlayerInfo* player = record->AddComponent<PlayerInfo>();
    PlayerInfoTestAccess::Edit(*player).tutorial_index = 7;
    PlayerInfoTestAccess::Edit(*player).selectedChapterIdx = 0;
    InGameSaveManager::DeleteSavedRun();
    engine::SceneManager::LoadScene("Stage");
    StepFrames(2);
    GameManager* game = GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
    ASSERT_NE(game, nullptr);
    game->gameState = GameState::Ready;
    game->SpawnPlayer();
    StepSeconds(2.0f);
    ASSERT_NE(PlayerStatus::instance, nullptr);

    engine::ScenePainter painter;
    painter.SetHealthReader(HealthShareOf);
    engine::PaintTarget target(engine::Screen::width(), engine::Screen::height(), 0.5f);
    ASSERT_TRUE(target.ok());
    painter.Paint(target);
    const std::filesystem::path folder = Folder("stage");
    std::string error;
    ASSERT_TRUE(engine::PngWriter::Write(folder / "stage.png", target.width(), target.height(), target.Rgba(),
                                         &error))
        << error;
    const std::optional<Picture> picture = ReadPng(folder / "stage.png");
    ASSERT_TRUE(picture);

    // The hero is drawn where the view sees it, on a floor that fills much of the picture.
    const std::vector<engine::WorldView> views = engine::ScenePainter::Views();
    ASSERT_FALSE(views.empty());
    const engine::Vector3 heroAt =
        PlayerStatus::instance->transform()->position() + engine::Vector3(0.0f, 0.8f, 0.0f);
    const std::optional<engine::Vector3> hero = views.back().Project(heroAt);
    ASSERT_TRUE(hero);
    const Color heroColor = target.ColorAtScreen(engine::Vector2(hero->x, hero->y));
    const Color expected = engine::WorldLegend::ColorOf(engine::WorldKind::Hero);
    EXPECT_NEAR(heroColor.r, expected.r, 0.02f);
    EXPECT_NEAR(heroColor.g, expected.g, 0.02f);
    EXPECT_NEAR(heroColor.b, expected.b, 0.02f);
    int32_t floorPixels = 0;
    const Color floor = engine::WorldLegend::ColorOf(engine::WorldKind::Floor);
    for (int32_t y = 0; y < picture->height; y += 4) {
        for (int32_t x = 0; x < picture->width; x += 4) {
            const Color c = picture->At(x, y);
            floorPixels += std::abs(c.r - floor.r) < 0.03f && std::abs(c.g - floor.g) < 0.03f ? 1 : 0;
        }
    }
    EXPECT_GT(floorPixels, (picture->width / 4) * (picture->height / 4) / 5);
    // Rooms fill with enemies and pick-ups as the stage code grows: a fifth of the cells may change.
    ExpectStructure("stage_room", *picture, 0.2f);
    RemoveFolder(folder);

    // Into the first room with enemies: each whose bar the stage's own canvas shows gets none from the
    // painter, so that each has one bar.
    game->MoveToNextStage();
    StepSeconds(2.0f);
    int32_t barred = 0;
    for (const EnemyStatus* enemy : engine::FindObjectsOfType<EnemyStatus>(false)) {
        if (!enemy->myHpBar) continue;
        ++barred;
        EXPECT_FALSE(HealthShareOf(*enemy->gameObject())) << enemy->gameObject()->name;
    }
    EXPECT_GT(barred, 0) << "no enemy of the room shows the stage's health bar";
    if (PlayerStatus::instance->myHpBar) {
        EXPECT_FALSE(HealthShareOf(*PlayerStatus::instance->gameObject()));
    }
}

}  // namespace

#endif  // GAME_HAS_WINDOW
