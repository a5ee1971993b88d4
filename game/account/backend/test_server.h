#pragma once

#include <string_view>

#include "engine/core/behaviour.h"

// Developer test component: sends the login request with the test account key when its scene begins
// and ignores the answer. The key is a stored setting ("Backend_TestAccountKey"), not built in beyond
// its development default.
class TestServer : public engine::Behaviour {
public:
    static constexpr std::string_view kTestAccountKey = "Backend_TestAccountKey";
    static constexpr std::string_view kDefaultTestAccount = "test-device-0001";

protected:
    void Start() override;
};
