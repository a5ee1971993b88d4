/*
 * Drives coroutines on a behaviour through simulated frames and checks when each step runs.
 * Routines append to the fixture's log, which they hold by reference across their waits, so the
 * log must outlive them. StepFrames moves the world on by 0.1 s a frame, and the entries present
 * after a step show how far a routine got. The tests also cover how sequences end: by running out,
 * with their owner, from inside themselves, or within their first step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace {

using engine::GameObject;
using engine::Routine;

class Host : public engine::Behaviour {};

class CoroutineTest : public test_support::EngineTest {
protected:
    CoroutineTest() : EngineTest(Options()) {
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    // Static because the constructor calls it to build the argument for the base class, before
    // this object's own members exist.
    static test_support::WorldOptions Options() {
        test_support::WorldOptions o;
        o.frameTime = 0.1f;
        return o;
    }
    Host* host = nullptr;
    std::vector<std::string> log;
};

Routine Steps(std::vector<std::string>& log) {
    log.push_back("first");
    co_await engine::NextFrame();
    log.push_back("second");
    // The wait counts from the frame that logs "second". Two more frames give 0.2 s, short of
    // 0.25; the third gives 0.3 s, so "third" is logged there.
    co_await engine::WaitForSeconds(0.25f);
    log.push_back("third");
}

TEST_F(CoroutineTest, FirstStepRunsInsideStartAndLaterStepsFollowTheirWaits) {
    engine::CoroutineHandle handle = host->StartCoroutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(handle);
    StepFrames(1);
    EXPECT_EQ(log.back(), "second");
    StepFrames(2);  // 0.2 s of 0.25
    EXPECT_EQ(log.size(), 2u);
    StepFrames(1);
    EXPECT_EQ(log.back(), "third");
    EXPECT_FALSE(handle);
}

Routine Timed(std::vector<std::string>& log) {
    co_await engine::WaitForSeconds(0.3f);
    log.push_back("scaled");
}
Routine Real(std::vector<std::string>& log) {
    co_await engine::WaitForSecondsRealtime(0.3f);
    log.push_back("real");
}

TEST_F(CoroutineTest, ScaledWaitsStopAtTimeScaleZeroButRealWaitsDoNot) {
    host->StartCoroutine(Timed(log));
    host->StartCoroutine(Real(log));
    // Both waits are already pending when the scale drops to zero. Ten frames then bring enough
    // real time for the 0.3 s wait but no scaled time at all.
    engine::Time::SetTimeScale(0.0f);
    StepFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    EXPECT_EQ(engine::Time::frameCount(), 10);
    engine::Time::SetTimeScale(1.0f);
    // Four frames give 0.4 s where 0.3 s is needed, so rounding in the summed frame times cannot
    // decide the result.
    StepFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await engine::NextFrame();
    log.push_back("inner end");
}
Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    // Inner runs up to its own first wait before StartCoroutine returns. Outer resumes in the same
    // frame that Inner ends, without costing an extra frame.
    co_await Inner(log);
    log.push_back("outer end");
}

TEST_F(CoroutineTest, NestedSequenceRunsAtOnceAndResumesItsParentWhenDone) {
    host->StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

// Lives as a local inside a coroutine, so its destructor logs the moment the coroutine frame is
// destroyed. Forever never leaves its loop, which makes this entry proof that stopping it released
// the frame.
struct Tracker {
    std::vector<std::string>* log;
    ~Tracker() { log->push_back("frame freed"); }
};

Routine Forever(std::vector<std::string>& log) {
    Tracker tracker{&log};
    for (;;) {
        co_await engine::NextFrame();
        log.push_back("tick");
    }
}

TEST_F(CoroutineTest, DeactivatingOrDestroyingTheOwnerStopsItsSequences) {
    engine::CoroutineHandle a = host->StartCoroutine(Forever(log));
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick"}));
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(a);
    EXPECT_EQ(log.back(), "frame freed");
    host->gameObject()->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(log.size(), 3u);  // it does not come back

    log.clear();
    engine::CoroutineHandle b = host->StartCoroutine(Forever(log));
    // Destruction waits for the end of the frame, so the sequence still gets one more tick before
    // its frame is freed.
    engine::Destroy(host->gameObject());
    StepFrames(1);
    EXPECT_FALSE(b);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "frame freed"}));
    // A sequence cannot start on an inactive object.
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    EXPECT_FALSE(off->AddComponent<Host>()->StartCoroutine(Forever(log)));
}

// The predicate captures the flag by reference and so sees changes made after the wait began. The
// wait yields true when the condition was met and false when the limit ran out. A limit of 0 sets
// no limit: that wait is still pending after three frames.
Routine WaitFlag(bool& flag, float limit, std::vector<std::string>& log) {
    const bool met = co_await engine::WaitUntil([&flag] { return flag; }, limit);
    log.push_back(met ? "met" : "timed out");
}

TEST_F(CoroutineTest, ConditionWaitEndsWhenMetOrWhenItsLimitRunsOut) {
    bool flag = false;
    bool never = false;
    host->StartCoroutine(WaitFlag(flag, 0.0f, log));
    host->StartCoroutine(WaitFlag(never, 0.5f, log));
    StepFrames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"met"}));
    // Four frames have used 0.4 s of the 0.5 s limit. The fifth reaches it although scaled time
    // stands still.
    engine::Time::SetTimeScale(0.0f);  // the limit is in real time
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"met", "timed out"}));
}

Routine StopsItself(Host& host, std::vector<std::string>& log) {
    log.push_back("before");
    // Stopping does not unwind the routine that is running. It carries on to its next co_await and
    // is not resumed from there, so "never" stays out of the log.
    host.StopAllCoroutines();
    log.push_back("after stop, until the next wait");
    co_await engine::NextFrame();
    log.push_back("never");
}

Routine WaitsForOther(engine::CoroutineHandle other, std::vector<std::string>& log) {
    co_await other;
    log.push_back("other done");
}

TEST_F(CoroutineTest, StopFromInsideAndWaitingForAnotherSequence) {
    host->StartCoroutine(StopsItself(*host, log));
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after stop, until the next wait"}));

    log.clear();
    engine::CoroutineHandle timed = host->StartCoroutine(Timed(log));
    host->StartCoroutine(WaitsForOther(timed, log));
    StepFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"scaled", "other done"}));
}

Routine EndsAtOnce(int32_t& runs) {
    ++runs;
    co_return;
}

Routine StartsOneAndEnds(Host& host, int32_t& runs, std::vector<std::string>& log) {
    ++runs;
    host.StartCoroutine(Steps(log));
    co_return;
}

// Many sequences that end in their first step, started between two frames (as a burst of hits does), are
// not held until the next frame; one that started another before ending leaves the other running.
TEST_F(CoroutineTest, SequencesEndingInTheirFirstStepAreNotHeldUntilTheNextFrame) {
    engine::CoroutineScheduler& scheduler = engine().coroutines();
    const size_t before = scheduler.heldCount();
    int32_t runs = 0;
    for (int32_t i = 0; i < 1000; ++i) {
        const engine::CoroutineHandle handle = host->StartCoroutine(EndsAtOnce(runs));
        EXPECT_FALSE(handle.running());
    }
    EXPECT_EQ(runs, 1000);
    EXPECT_EQ(scheduler.heldCount(), before);
    host->StartCoroutine(StartsOneAndEnds(*host, runs, log));
    // The routine that ended is not held, but the Steps sequence it started is, hence exactly one
    // more than before.
    EXPECT_EQ(scheduler.heldCount(), before + 1);
    EXPECT_EQ(scheduler.liveCount(), 1u);
    StepFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
}

Routine FixedAndEnd(std::vector<std::string>& log) {
    co_await engine::WaitForFixedUpdate();
    log.push_back("fixed");
    co_await engine::WaitForEndOfFrame();
    log.push_back("end of frame");
}

TEST_F(CoroutineTest, FixedStepAndEndOfFrameWaits) {
    host->StartCoroutine(FixedAndEnd(log));
    EXPECT_TRUE(log.empty());
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"fixed", "end of frame"}));
}

TEST_F(CoroutineTest, InvokeAndInvokeRepeatingFollowScaledTimeAndCancel) {
    int once = 0;
    int repeated = 0;
    // 0.25 s falls between the second and third frame, so the callback runs in the third, at 0.3
    // s.
    host->Invoke("Once", [&] { ++once; }, 0.25f);
    host->InvokeRepeating("Tick", [&] { ++repeated; }, 0.1f, 0.2f);
    EXPECT_TRUE(host->IsInvoking("Once"));
    StepFrames(3);  // 0.3 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 2);  // 0.1, 0.3
    host->CancelInvoke("Tick");
    StepFrames(5);
    EXPECT_EQ(repeated, 2);
    EXPECT_FALSE(host->IsInvoking("Once"));
}

}  // namespace
