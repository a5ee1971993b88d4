/*
 * Checks small shared services one at a time: sprite lookup, vibration, cached waits, text and
 * object helpers, guarded callbacks and the frame rate. Tests on ServicesTest build their
 * components in an engine world and step it by frames or seconds. The plain tests call static
 * helpers that need no world, but the wait cache they use keeps its entries for the whole process.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/platform/local_vibration.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/sprite.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/services/frame_rate.h"
#include "game/foundation/services/qv_extension.h"
#include "game/foundation/services/safety_action.h"
#include "game/foundation/services/vibrate_manager.h"
#include "game/foundation/services/yield_instruction_cache.h"
#include "tests/support/engine_test.h"

namespace {

class ServicesTest : public test_support::EngineTest {};

TEST_F(ServicesTest, AtlasLookupByDecimalName) {
    auto* atlases = engine::GameObject::Create("Atlases")->AddComponent<AtlasManager>();
    // Resizing leaves every slot null, so after slot 9 is filled, slot 3 stands for an atlas that
    // was never assigned.
    atlases->spriteAtlas.resize(AtlasManager::kAtlasCount);
    auto skills = std::make_shared<engine::SpriteAtlas>("9");
    skills->Add(engine::Sprite::Create("-1", 8, 8));
    skills->Add(engine::Sprite::Create("17", 8, 8));
    atlases->spriteAtlas[9] = skills;
    // An integer index is turned into its decimal text, so -1 finds the sprite named "-1".
    EXPECT_EQ(atlases->GetSpriteFromAtlas(9, -1)->name, "-1");
    EXPECT_EQ(atlases->GetSpriteFromAtlas(9, std::string_view("17"))->name, "17");
    EXPECT_EQ(atlases->GetSpriteFromAtlas(9, 18), nullptr);
    EXPECT_EQ(atlases->GetSpriteFromAtlas(3, 0), nullptr);   // an atlas the scene left empty
    EXPECT_EQ(atlases->GetSpriteFromAtlas(26, 0), nullptr);  // outside the numbering
    EXPECT_EQ(atlases->GetSpriteFromAtlas(-1, 0), nullptr);
    EXPECT_EQ(AtlasManager::Find(9, -1), skills->GetSprite("-1"));
    // A second manager in the scene removes itself.
    engine::GameObject::Create("Second")->AddComponent<AtlasManager>();
    // The surplus manager needs a frame to disappear, and the first one must remain the shared
    // instance.
    StepFrames(1);
    EXPECT_EQ(AtlasManager::instance, atlases);
}

TEST_F(ServicesTest, CriticalVibrationCancelsTheRunningOne) {
    auto* vibrate = engine::GameObject::Create("Vibrate")->AddComponent<VibrateManager>();
    engine::LocalVibration& device = engine::Platform::Services().localVibration();
    device.ClearCalls();
    vibrate->cri_viv();
    // 5 ms is shorter than the 15 ms pulse, so the second call arrives while the first is still
    // running.
    StepSeconds(0.005f);
    vibrate->cri_viv();
    const auto& calls = device.calls();
    // Each call records a cancel followed by a vibration, which makes four entries for two calls.
    // The check is fatal because the lines below index into the list.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, engine::LocalVibration::CallKind::Cancel);
    EXPECT_EQ(calls[1].milliseconds, 15);
    EXPECT_EQ(calls[2].kind, engine::LocalVibration::CallKind::Cancel);
    EXPECT_EQ(calls[3].milliseconds, 15);
    vibrate->head_shot_viv();
    EXPECT_EQ(device.calls().back().milliseconds, 25);
}

TEST_F(ServicesTest, DefaultPatternVibratesAtOnceAndAfterTheOffset) {
    auto* vibrate = engine::GameObject::Create("Vibrate")->AddComponent<VibrateManager>();
    engine::LocalVibration& device = engine::Platform::Services().localVibration();
    device.ClearCalls();
    vibrate->VibratePattern();
    ASSERT_EQ(device.calls().size(), 2u);
    EXPECT_EQ(device.calls()[1].milliseconds, 150);
    // The second pulse is due later than this step and before the end of the next one, so its
    // offset lies between about 0.15 and 0.25 seconds.
    StepSeconds(0.15f);
    EXPECT_EQ(device.calls().size(), 2u);
    StepSeconds(0.1f);
    ASSERT_EQ(device.calls().size(), 3u);
    // The delayed pulse comes without a cancel before it; one pattern cancels only at its
    // beginning.
    EXPECT_EQ(device.calls()[2].kind, engine::LocalVibration::CallKind::Vibrate);
    EXPECT_EQ(device.calls()[2].milliseconds, 300);
    // Fewer durations than offsets play what there is.
    vibrate->Vibrate({10}, {5, 5});
    StepSeconds(0.1f);
    EXPECT_EQ(device.calls().back().milliseconds, 10);
}

TEST(YieldInstructionCache, OneWaitPerDistinctDuration) {
    const engine::WaitForSeconds& a = YieldInstructionCache::WaitForSeconds(0.2f);
    const engine::WaitForSeconds& b = YieldInstructionCache::WaitForSeconds(0.2f);
    const engine::WaitForSeconds& c = YieldInstructionCache::WaitForSeconds(0.3f);
    // Addresses are compared, not values: equal durations must share one cached object.
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &c);
    EXPECT_EQ(c.seconds, 0.3f);
    // The cache is static and may already hold entries from other tests, so growth is measured
    // against this count.
    const size_t count = YieldInstructionCache::TimedWaitCount();
    // NaN is not equal to itself, so a simple lookup would miss it every time and add a new entry
    // per call. Two calls may add one entry at most.
    YieldInstructionCache::WaitForSeconds(std::numeric_limits<float>::quiet_NaN());
    YieldInstructionCache::WaitForSeconds(std::numeric_limits<float>::quiet_NaN());
    EXPECT_LE(YieldInstructionCache::TimedWaitCount(), count + 1);
    EXPECT_EQ(&YieldInstructionCache::WaitForEndOfFrame(), &YieldInstructionCache::WaitForEndOfFrame());
}

TEST(QvExtension, TextHelpers) {
    EXPECT_EQ(QvExtension::FirstLetterToUpper(""), "");
    EXPECT_EQ(QvExtension::FirstLetterToUpper("a"), "A");
    EXPECT_EQ(QvExtension::FirstLetterToUpper("hello world"), "Hello world");
    EXPECT_EQ(QvExtension::ToInt("42"), 42);
    EXPECT_EQ(QvExtension::ToInt("-7"), -7);
    // Trailing characters make the whole text invalid; the leading 12 is not kept. Empty text and
    // values beyond 32 bits also give 0, so callers cannot tell these from a real zero.
    EXPECT_EQ(QvExtension::ToInt("12a"), 0);
    EXPECT_EQ(QvExtension::ToInt(""), 0);
    EXPECT_EQ(QvExtension::ToInt("99999999999"), 0);
    EXPECT_EQ(QvExtension::AddlineToText("line"), "line\n");
    const engine::Vector3 v = QvExtension::ToVec3(engine::Vector2(1.0f, 2.0f));
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.z, 0.0f);
    std::map<int32_t, int32_t> map;
    QvExtension::AddSafe(map, 1, 10);
    QvExtension::AddSafe(map, 1, 20);
    // The later value replaces the earlier one, unlike std::map::insert, which would keep 10.
    EXPECT_EQ(map.at(1), 20);
}

TEST_F(ServicesTest, SetActiveSafeAndTemplateCopies) {
    engine::GameObject* object = engine::GameObject::Create("Object");
    QvExtension::SetActiveSafe(object, true);
    EXPECT_TRUE(object->activeSelf());
    QvExtension::SetActive(object->transform(), false);
    EXPECT_FALSE(object->activeSelf());
    // A null object must be ignored without a crash.
    QvExtension::SetActiveSafe(nullptr, true);

    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->layer = 5;
    engine::Prefab prefab("Slot", [](engine::GameObject& root) {
        root.transform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
        root.transform()->SetLocalPosition(engine::Vector3(3.0f, 0.0f, 0.0f));
        engine::GameObject::Create("Child", root.transform());
    });
    // With these flags the copy drops the prefab's scale of 2 and offset of 3 for neutral values,
    // and the parent's layer 5 reaches the child as well.
    engine::GameObject* copy = QvExtension::AddGameObj(parent, prefab, true, false);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localScale().x, 1.0f);
    EXPECT_EQ(copy->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(copy->transform()->children()[0]->gameObject()->layer, 5);
    engine::GameObject* kept = QvExtension::AddGameObj(parent, prefab, false, true);
    EXPECT_EQ(kept->transform()->localScale().x, 2.0f);
    EXPECT_EQ(kept->layer, 0);
    kept->transform()->SetLocalPosition(engine::Vector3(7.0f, 0.0f, 0.0f));
    engine::GameObject* clone = QvExtension::Clone(*kept, prefab);
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    // The clone is built from the prefab but takes its place from the given object: 7, not the
    // prefab's 3.
    EXPECT_EQ(clone->transform()->localPosition().x, 7.0f);
}

TEST(SafetyAction, InvokesOnlyWhenSet) {
    int32_t calls = 0;
    std::function<void(int32_t)> callback;
    // Calling an empty std::function directly throws, so this call must do nothing. The total of 2
    // comes from the second call alone.
    SafetyAction::SafeInvoke(callback, 1);
    callback = [&](int32_t v) { calls += v; };
    SafetyAction::SafeInvoke(callback, 2);
    EXPECT_EQ(calls, 2);
}

TEST_F(ServicesTest, FrameRateFixesSixty) {
    engine::GameObject::Create("FrameRate")->AddComponent<FrameRate>();
    StepFrames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

}  // namespace
