/*
 * Checks the global fog and sky settings, the fog strength worked out from them, and the choice of
 * a post-processing profile on a camera. The static settings calls read and write values held by
 * the rendering system, which also collects the messages about bad requests. Tests rely on a fresh
 * start: two of them expect fog to be off at first, though both turn it on later.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/post_process_effect.h"
#include "engine/rendering/render_settings.h"
#include "engine/rendering/rendering_system.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Color;
using engine::FogMode;
using engine::PostProcessEffect;
using engine::PostProcessProfile;
using engine::RenderSettings;

class RenderSettingsTest : public test_support::EngineTest {};

TEST_F(RenderSettingsTest, FogAndSkyAreKeptPerEngine) {
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::skybox(), nullptr);

    auto night = std::make_shared<engine::Material>("Skybox/6 Sided");
    night->name = "NightSky";
    RenderSettings::SetSkybox(night);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color(0.1f, 0.1f, 0.3f, 1.0f));
    EXPECT_EQ(RenderSettings::skybox(), night);
    EXPECT_EQ(RenderSettings::fogColor(), Color(0.1f, 0.1f, 0.3f, 1.0f));
    // The same values as the rendering system holds them.
    EXPECT_EQ(engine::RenderingSystem::Get().renderSettings.skybox, night);
    EXPECT_TRUE(engine::RenderingSystem::Get().renderSettings.fog);

    RenderSettings::SetFogDensity(-1.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.0f);
    // NaN gets its own check because comparing it with zero is always false, so a plain test for
    // negative values would let it through.
    RenderSettings::SetFogDensity(NAN);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.0f);
}

TEST_F(RenderSettingsTest, FogFactorFollowsTheMode) {
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(100.0f), 0.0f);  // fog off
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(10.0f);
    RenderSettings::SetFogEndDistance(30.0f);
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(5.0f), 0.0f);
    // Linear fog is the share of the way from start to end: (20 - 10) / (30 - 10) = 0.5. Distances
    // outside that range are held to 0 and 1.
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(20.0f), 0.5f);
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(40.0f), 1.0f);
    // Start and end at the same distance: a hard edge.
    RenderSettings::SetFogStartDistance(30.0f);
    // With start equal to end that division would have a zero divisor, so only the side of the
    // edge decides.
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(29.0f), 0.0f);
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(31.0f), 1.0f);

    RenderSettings::SetFogMode(FogMode::Exponential);
    RenderSettings::SetFogDensity(0.1f);
    // Density times distance is 0.1 x 10 = 1, hence exp(-1). The squared mode below uses (0.1 x
    // 20) squared = 4.
    EXPECT_NEAR(RenderSettings::FogFactor(10.0f), 1.0f - std::exp(-1.0f), 1e-6f);
    RenderSettings::SetFogMode(FogMode::ExponentialSquared);
    EXPECT_NEAR(RenderSettings::FogFactor(20.0f), 1.0f - std::exp(-4.0f), 1e-6f);
}

TEST_F(RenderSettingsTest, PostProcessingProfileIsChosenByNumber) {
    auto* camera = engine::GameObject::Create("StageCamera")->AddComponent<engine::Camera>();
    auto* effect = camera->gameObject()->AddComponent<PostProcessEffect>();
    const char* names[] = {"Normal", "Hell", "Melee", "Range", "Boss"};
    for (const char* name : names) {
        auto profile = std::make_shared<PostProcessProfile>(name);
        profile->SetSwitch("bloom", true).SetFloat("bloom.intensity", 1.5f);
        effect->profiles.push_back(profile);
    }
    auto scene = std::make_shared<PostProcessProfile>("SceneDefault");
    effect->profile = scene;
    // The profile in use was assigned directly and not picked by number, so there is no index to
    // report.
    EXPECT_EQ(effect->profileIndex(), -1);

    EXPECT_TRUE(effect->SelectProfile(1));
    EXPECT_EQ(effect->profile->name, "Hell");
    EXPECT_EQ(effect->profileIndex(), 1);
    EXPECT_TRUE(effect->profile->IsOn("bloom"));
    EXPECT_FALSE(effect->profile->IsOn("vignette"));
    EXPECT_EQ(effect->profile->GetFloat("bloom.intensity"), 1.5f);
    // A value the profile doesn't set comes back empty, which keeps it distinct from one set to
    // zero.
    EXPECT_FALSE(effect->profile->GetColor("tint").has_value());

    // A number with no profile keeps the one in use.
    EXPECT_FALSE(effect->SelectProfile(5));
    EXPECT_FALSE(effect->SelectProfile(-1));
    EXPECT_EQ(effect->profile->name, "Hell");
    // Only the one successful choice is counted; the refused numbers 5 and -1 are not.
    EXPECT_EQ(effect->selectCount(), 1);
    EXPECT_TRUE(engine::RenderingSystem::Get().HasReported("profile 5 does not exist"));
    // Index 4 is within the list of five, but its entry is now null. It is refused like a number
    // out of range, and profile 1 stays in use.
    effect->profiles[4].reset();
    EXPECT_FALSE(effect->SelectProfile(4));
    EXPECT_EQ(effect->profileIndex(), 1);
}

}  // namespace
