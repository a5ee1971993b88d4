/*
 * Checks that animator controllers and timelines written as JSON load into working engine objects,
 * and that faulty ones are refused with a message locating the fault. The fixture tests write
 * assets to a temporary content root, start an engine on it, load through AnimationContent and
 * step frames of 0.125 s while an EventProbe records the fired events. The parse tests need no
 * engine: they hand JSON text straight to the parser and compare the error string. Expected times,
 * names and messages depend on the JSON literals, so the two must change together.
 */
#include "engine/animation/animation_content.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "tests/engine/animation/event_probe.h"
#include "tests/support/engine_test.h"

namespace {

using animation_test::EventProbe;
using engine::AnimationContent;

// No layer default is given, so the tests rely on the first listed state, Idle, being the starting
// one. The transition to Dead has no "from" and is expected to fire from whichever state is
// current. EndAttack sits at 1.0, exactly the clip's end and the exit time, so it covers an event
// that falls on the same step as the state change.
constexpr const char* kGoblin = R"({
  "name": "Goblin",
  "parameters": [
    {"name": "Attack", "type": "bool"},
    {"name": "Combo", "type": "int", "default": 1},
    {"name": "AttackSpeed", "type": "float", "default": 2},
    {"name": "Die", "type": "trigger"}
  ],
  "clips": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "Attack", "length": 1.0,
     "events": [{"time": 0.5, "function": "Damage", "int": 7}, {"time": 1.0, "function": "EndAttack"}]}
  ],
  "layers": [{
    "states": [
      {"name": "Idle", "clip": "Idle"},
      {"name": "Attack", "clip": "Attack", "speedParameter": "AttackSpeed", "tag": "Busy"},
      {"name": "Dead"}
    ],
    "transitions": [
      {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
      {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1},
      {"to": "Dead", "conditions": [{"parameter": "Die", "mode": "If"}]}
    ]
  }]
})";

// The signals are listed with the later one first, which lets the timeline test see that loading
// sorts them by time.
constexpr const char* kBossAppear = R"({
  "name": "BossAppear", "duration": 1.5,
  "signals": [{"time": 1.0, "function": "Signal"}, {"time": 0.25, "function": "Other", "emitOnce": true}]
})";

// A content root of its own in a temporary folder, holding the two assets above.
class ContentRootWorld {
public:
    ContentRootWorld() {
        // Process id plus object address keep the folders apart when test processes run in
        // parallel or several of these objects are alive in one process.
        root_ = std::filesystem::temp_directory_path() /
                ("anim_content_" + std::to_string(::getpid()) + "_" +
                 std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(root_ / "Animation");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete on disk before the constructor returns.
        std::ofstream(root_ / "Animation" / "Goblin.json") << kGoblin;
        std::ofstream(root_ / "Animation" / "BossAppear.json") << kBossAppear;
        // Well-formed JSON whose single layer has an empty state list, so it gets past the JSON
        // reader and is refused by the controller checks.
        std::ofstream(root_ / "Animation" / "Broken.json") << "{\"layers\": [ {\"states\": []} ]}";
    }
    ~ContentRootWorld() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    test_support::WorldOptions Options() const {
        test_support::WorldOptions options;
        // An eighth of a second is exact in binary, so frame sums land precisely on event times: 4
        // frames are 0.5 s and 12 frames are 1.5 s.
        options.frameTime = 0.125f;
        options.contentRoot = root_;
        return options;
    }

private:
    std::filesystem::path root_;
};

class AnimationContentTest : public test_support::EngineTest {
protected:
    // Delegates so that the files exist before the EngineTest base is built. A plain member would
    // be constructed only after the base, too late for a content root handed to the base
    // constructor.
    AnimationContentTest() : AnimationContentTest(std::make_unique<ContentRootWorld>()) {}

    bool Reported(const std::string& text) {
        return engine().System<engine::AnimationSystem>().HasReported(text);
    }

private:
    explicit AnimationContentTest(std::unique_ptr<ContentRootWorld> files)
        : EngineTest(files->Options()), files_(std::move(files)) {
        EventProbe::RegisterHandlers();
    }
    std::unique_ptr<ContentRootWorld> files_;
};

TEST_F(AnimationContentTest, ControllerFromContentDrivesAnAnimator) {
    auto controller = AnimationContent::LoadController("Animation/Goblin");
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->Validate().empty());
    EXPECT_EQ(controller->name, "Goblin");
    // Parsed once, then shared by every later load.
    EXPECT_EQ(AnimationContent::LoadController("Animation/Goblin"), controller);

    auto* object = engine::GameObject::Create("Goblin");
    auto* probe = object->AddComponent<EventProbe>();
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // Nothing has set Combo yet, so the 1 comes from the default in the JSON.
    EXPECT_EQ(animator->GetInteger("Combo"), 1);
    animator->SetBool("Attack", true);
    StepFrames(1);
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.name, "Attack");
    EXPECT_TRUE(info.IsTag("Busy"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);  // AttackSpeed 2
    // Cleared before the attack ends, otherwise Idle's condition would still hold and lead
    // straight back into Attack.
    animator->SetBool("Attack", false);
    // Together with the step that entered Attack this makes 4 frames: 4 × 0.125 s × speed 2 = 1.0
    // s of clip time, which passes both events and reaches the exit time.
    StepFrames(3);  // 0.5 s of attack at double speed
    ASSERT_EQ(probe->Names(), (std::vector<std::string>{"Damage", "EndAttack"}));
    EXPECT_EQ(probe->calls[0].intValue, 7);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    animator->SetTrigger("Die");
    StepFrames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Dead");
    // Dead has no clip, and such a state is expected to report a length of 1 second.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

TEST_F(AnimationContentTest, TimelineFromContentPlaysItsSignals) {
    // The name carries no folder here, yet it finds the file under Animation, whereas the
    // controller test spells the folder out.
    auto timeline = AnimationContent::LoadTimeline("BossAppear");
    ASSERT_NE(timeline, nullptr);
    EXPECT_DOUBLE_EQ(timeline->duration, 1.5);
    ASSERT_EQ(timeline->signals.size(), 2u);
    EXPECT_EQ(timeline->signals[0].event.functionName, "Other");  // ordered by time
    EXPECT_TRUE(timeline->signals[0].emitOnce);

    auto* object = engine::GameObject::Create("Director");
    auto* probe = object->AddComponent<EventProbe>();
    auto* director = object->AddComponent<engine::PlayableDirector>();
    director->extrapolationMode = engine::DirectorWrapMode::None;
    director->Play(timeline);
    // 12 × 0.125 s reaches the 1.5 s duration exactly, and with wrap mode None the director must
    // have stopped by then.
    StepFrames(12);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Other", "Signal"}));
    EXPECT_FALSE(director->isPlaying());
}

TEST_F(AnimationContentTest, CodeRegisteredControllerComesFirstAndMissingOnesReadNull) {
    auto own = std::make_shared<engine::AnimatorController>("Own");
    own->AddLayer().AddState("Only");
    // Goblin.json also exists under this path, so comparing pointers with own shows that the
    // registered object wins over the file.
    engine::Resources::Register<engine::AnimatorController>("Animation/Goblin", own);
    EXPECT_EQ(AnimationContent::LoadController("Animation/Goblin"), own);

    EXPECT_EQ(AnimationContent::LoadController("Animation/Nobody"), nullptr);
    EXPECT_TRUE(Reported("\"Animation/Nobody\" does not exist"));
    EXPECT_EQ(AnimationContent::LoadController("Broken"), nullptr);
    EXPECT_TRUE(Reported("Broken: layers[0]: has no states"));
    EXPECT_EQ(AnimationContent::LoadTimeline("Nobody"), nullptr);
}

TEST(AnimationContentParse, RefusedControllersNameTheirFault) {
    struct Case {
        const char* label;
        const char* text;
        const char* error;
    };
    // Messages give the JSON path with zero-based indexes, so the second of two states named S is
    // layers[0].states[1]. The out-of-range default 4294967296 is 2^32, one more than even an
    // unsigned 32-bit value holds. In the bad mode case parameter A is undeclared as well, but the
    // message expected is the one about the mode.
    const std::vector<Case> cases = {
        {"not json", "{ layers: ", "Bad: text: is not valid JSON"},
        {"not an object", "[1, 2]", "Bad: top level: is not an object"},
        {"no layers", R"({"parameters": []})", "\"layers\" is missing or empty"},
        {"unknown type",
         R"({"parameters": [{"name": "A", "type": "text"}], "layers": [{"states": [{"name": "S"}]}]})",
         "parameters[0]: type \"text\" is not bool, int, float or trigger"},
        {"int out of range",
         R"({"parameters": [{"name": "A", "type": "int", "default": 4294967296}], "layers": [{"states": [{"name": "S"}]}]})",
         "parameters[0]: \"default\" does not fit 32 bits"},
        {"negative length",
         R"({"clips": [{"name": "C", "length": -1}], "layers": [{"states": [{"name": "S"}]}]})",
         "clips[0]: \"length\" is negative"},
        {"event past the end",
         R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 2, "function": "F"}]}], "layers": [{"states": [{"name": "S"}]}]})",
         "clips[0].events[0]: \"time\" lies outside the clip's length"},
        {"event without handler",
         R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 0.5}]}], "layers": [{"states": [{"name": "S"}]}]})",
         "clips[0].events[0]: \"function\" is missing"},
        {"unknown clip", R"({"layers": [{"states": [{"name": "S", "clip": "Nope"}]}]})",
         "layers[0].states[0]: clip \"Nope\" is not declared"},
        {"twice", R"({"layers": [{"states": [{"name": "S"}, {"name": "S"}]}]})",
         "layers[0].states[1]: state \"S\" is declared twice"},
        {"bad default", R"({"layers": [{"default": "X", "states": [{"name": "S"}]}]})",
         "layers[0]: default state \"X\" is not one of its states"},
        {"bad mode",
         R"({"layers": [{"states": [{"name": "S"}], "transitions": [{"to": "S", "conditions": [{"parameter": "A", "mode": "Above"}]}]}]})",
         "layers[0].transitions[0].conditions[0]: mode \"Above\" is not a condition mode"},
        {"never taken",
         R"({"layers": [{"states": [{"name": "S"}], "transitions": [{"from": "S", "to": "S"}]}]})",
         "layers[0].transitions[0]: has neither an exit time nor a condition"},
        {"wrong field type", R"({"layers": [{"states": [{"name": "S", "speed": "fast"}]}]})",
         "layers[0].states[0]: \"speed\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh string per case, so a message left by an earlier case cannot satisfy this one.
        std::string error;
        EXPECT_EQ(AnimationContent::ParseController(c.text, "Bad", &error), nullptr);
        // A substring match, which lets most cases leave out the leading "Bad: " taken from the
        // name argument.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(AnimationContentParse, RefusedTimelinesNameTheirFault) {
    struct Case {
        const char* label;
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no duration", R"({"signals": []})", "top level: \"duration\" is missing"},
        {"negative duration", R"({"duration": -2})", "\"duration\" is negative"},
        {"signal past the end", R"({"duration": 1, "signals": [{"time": 3, "function": "F"}]})",
         "signals[0]: \"time\" lies outside the timeline's duration"},
        {"signal not an object", R"({"duration": 1, "signals": [3]})", "signals[0]: is not an object"},
        {"empty handler", R"({"duration": 1, "signals": [{"time": 0.5, "function": ""}]})",
         "signals[0]: \"function\" is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        EXPECT_EQ(AnimationContent::ParseTimeline(c.text, "Cut", &error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // Success must also clear the caller's string, hence the text put in beforehand. Duration 0 is
    // the boundary: it is accepted, while -2 above is refused.
    std::string error = "stale";
    EXPECT_NE(AnimationContent::ParseTimeline(R"({"duration": 0})", "Cut", &error), nullptr);
    EXPECT_TRUE(error.empty());
}

}  // namespace
