// A whole run of the headless client against the local backend and the chat servers on loopback, in a
// folder of the test's own: the backend on the client's clock, the client's options for a player script,
// the guest sign-up of a new player, and reading the run's log.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/client_run.h"
#include "engine/core/clock.h"
#include "tests/support/chat_servers.h"
#include "tests/support/test_world.h"
#include "tools/local_backend/local_backend.h"

// A stored record's hero columns made three long for heroes 1, 2 and 3 at level 80 (the backend numbers
// heroes from 1), each column's first entry kept: the roster of three that a raid's turns, the side modes
// and their roads are played with.
void GiveThreeHeroes(nlohmann::ordered_json& record);

class ScriptedRunTest : public ::testing::Test {
protected:
    // `name` names the folder, with the process and the test case.
    explicit ScriptedRunTest(const std::string& name);
    ~ScriptedRunTest() override;

    // The backend with the design tables, and the chat server with its keeper. The backend measures a
    // mode's length on its own clock, from the start request to the result; a headless run plays minutes
    // in seconds of wall time, so the backend reads the game's clock instead, as the client last logged it
    // (its thread never touches the client's clock).
    void StartServers();
    // The client's options for the player script at `scriptPath`.
    ClientRun::Options Options(const std::string& scriptPath);
    // A new player signs up as a guest under `nickname`, up to the first scene after the start panel.
    void SignUp(const std::string& nickname);
    // This installation's device identifier, the guest account's key, as the client keeps it.
    std::string StoredDeviceId() const;
    nlohmann::ordered_json Record(int64_t user);

    static std::string AllOf(const std::vector<std::string>& log);
    // The lines appear in this order (other lines may stand between them).
    static void ExpectInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines);
    static int32_t Count(const std::vector<std::string>& log, const std::string& line);

    std::filesystem::path folder;
    local_backend::LocalBackend backend;
    test_support::ChatServers chat{SOCIAL_KEEPER_PROGRAM};
    engine::FakeClock clock{test_support::kDefaultClockStart};
    std::atomic<int64_t> now{0};
};
