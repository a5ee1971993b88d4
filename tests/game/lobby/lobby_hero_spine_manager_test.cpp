// The captain figure: the tap sequence of lines, the touch zones, the skin's own line, the voice timing,
// the releases that do nothing, the voice switches and the summon voice channel.
#include "game/lobby/lobby_hero_spine_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_sink.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "game/account/options/option_manager.h"
#include "game/foundation/sound/sound_clip_table.h"
#include "game/foundation/sound/sound_manager.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace lobby_test {
namespace {

// Presses and releases points on a captain figure and checks the line, face, voice and bubble that
// follow. SetUp replaces the lines of three heroes and one skin with short texts such as H3, so a
// test can read the line number off the bubble. Load installs two known touch zones and restarts
// the tap sequence. A tap that gives a line turns canTouch off until the bubble closes, so the
// tests step frames before they tap again. Voices are clips registered by path, which the figure
// collects when a hero is loaded.
constexpr int32_t kHero = 0;  // two touch zones, eight lines
constexpr int32_t kSkin = 5;
constexpr int32_t kSilentHero = 2;  // no voice clips registered

// Zone 1 (the head) and zone 2 (the hand) of the test hero, local to the figure's rectangle.
const LobbyHeroSpineManager::TouchPosRow kTwoZones{
    2, {{-100.0f, 300.0f}, {100.0f, 500.0f}, {200.0f, -100.0f}, {400.0f, 100.0f}}};
// Inside the figure but in neither zone, so a tap here is an ordinary one.
const engine::Vector2 kBody(0.0f, 0.0f);
// The middle of zone 1, which spans x -100 to 100 and y 300 to 500.
const engine::Vector2 kHead(0.0f, 400.0f);
// The middle of zone 2, which spans x 200 to 400 and y -100 to 100.
const engine::Vector2 kHand(300.0f, 0.0f);
// Line 0 as the bubble shows it, its escaped line break turned into a real one.
const std::string kLineZero = "H0\nsecond row";

// A bubble with two states, each reachable from any state by its own trigger. It starts in Off, so
// finding it in On proves that the figure fired ExpOn2.
std::shared_ptr<const engine::AnimatorController> BubbleController() {
    auto made = std::make_shared<engine::AnimatorController>("Bubble");
    made->AddTrigger("ExpOn2");
    made->AddTrigger("ExpOff");
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Off", std::make_shared<engine::AnimationClipInfo>("Off", 0.3f));
    layer.AddState("On", std::make_shared<engine::AnimationClipInfo>("On", 0.3f));
    layer.defaultState = "Off";
    layer.AddAnyStateTransition("On", {engine::AnimatorCondition::If("ExpOn2")});
    layer.AddAnyStateTransition("Off", {engine::AnimatorCondition::If("ExpOff")});
    return made;
}

// The captain figure of hero 0 on a canvas: its rectangle is 1000 x 1400 at (200, 100), scaled by a
// half, so that screen points and the figure's local points differ.
class CaptainFigureTest : public LobbyTest {
protected:
    // The work is done here and not in a constructor because the fatal assertions of GoogleTest
    // cannot be used in one. BuildLobby is not called, so popups and lobby stay null and the
    // fixture's notice and panel helpers must not be used in these tests.
    void SetUp() override {
        std::string error;
        sound = SoundClipTable::CreateService(&error);
        ASSERT_TRUE(error.empty()) << error;
        options = engine::GameObject::Create("Options")->AddComponent<OptionManager>();
        options->isMuteVoice = false;
        options->isOffSpineTouch = false;
        // The counts are taken before the loop below overwrites some heroes' lines; the test of
        // the shipped zone tables needs the original ones.
        for (const auto& [h, ments] : data->heroSpineTouchMent)
            shippedLineCounts[h] = ments.touchMents.size();
        // Lines "H<n>" of the test heroes with faces n mod 5, and the skin's line.
        HeroSpineTouchMent hero;
        for (int32_t n = 0; n < 8; ++n) {
            hero.touchMents.push_back("H" + std::to_string(n) + (n == 0 ? "\\nsecond row" : ""));
            hero.faceType.push_back(n % 5);
        }
        // Key 19 lies above 18, the last key that has touch voices.
        for (int32_t h : {kHero, kSilentHero, 19}) data->heroSpineTouchMent[h] = hero;
        // One line, with face 3.
        data->heroSkinSpineTouchMent[kSkin] = HeroSpineTouchMent{{"Skin line"}, {3}, {0}};

        engine::GameObject* canvas = content::scenes::MakeCanvas("Canvas");
        engine::GameObject* figureObject =
            engine::GameObject::Create<engine::RectTransform>("Figure", canvas->transform());
        figure = figureObject->GetComponent<engine::RectTransform>();
        figure->SetSizeDelta(engine::Vector2(1000.0f, 1400.0f));
        figure->SetLocalPosition(engine::Vector3(200.0f, 100.0f, 0.0f));
        // With the half scale, the local point (0, 400) lies at (200, 300) in the canvas's own
        // coordinates, so code that forgets to convert a point misses the zones.
        figure->SetLocalScale(engine::Vector3(0.5f, 0.5f, 1.0f));
        layer = figureObject->AddComponent<SpineFigureLayer>();
        figureObject->AddComponent<engine::Image>();
        captain = figureObject->AddComponent<LobbyHeroSpineManager>();
        captain->heroGraphic = layer;
        captain->myRectTransform = figure;
        engine::GameObject* bubble = engine::GameObject::Create<engine::RectTransform>("Bubble");
        bubble->SetActive(false);
        bubbleAnimator = bubble->AddComponent<engine::Animator>();
        bubbleAnimator->SetRuntimeAnimatorController(BubbleController());
        captain->talkAnimator = bubbleAnimator;
        captain->talkText = engine::GameObject::Create<engine::RectTransform>("Ment", bubble->transform())
                                ->AddComponent<engine::Text>();
        // The page that holds the figure; while its isDrag is set, a release belongs to the swipe
        // and is no tap.
        pager =
            engine::GameObject::Create<engine::RectTransform>("Home Page")->AddComponent<ScrollRectNested>();
        captain->parent = pager;
        voice = engine::GameObject::Create("Voice")->AddComponent<engine::AudioSource>();
        // Keeps the channel silent until the figure plays something, so isPlaying can be trusted
        // to tell about the figure.
        voice->playOnAwake = false;
        captain->spineAudioSource = voice;
        StepFrames(1);
        // Loaded after the first frame, so that the test's zones and hero replace whatever the
        // start-up has set.
        Load(0, kHero, -1);
    }

    // Puts the test zones in the rows of the hero and of the test skin, then lets the figure read
    // them. The tables are only ever enlarged: hero 19 needs 20 rows, and rows already there are
    // kept. The hero must be 0 or more, since it becomes an unsigned row index; a skin of -1 means
    // none.
    void Load(int32_t isSkin, int32_t hero, int32_t skin) {
        if (captain->heroTouchPos.size() <= static_cast<size_t>(hero))
            captain->heroTouchPos.resize(static_cast<size_t>(hero) + 1);
        captain->heroTouchPos[static_cast<size_t>(hero)] = kTwoZones;
        if (captain->skinTouchPos.size() <= static_cast<size_t>(kSkin))
            captain->skinTouchPos.resize(static_cast<size_t>(kSkin) + 1);
        captain->skinTouchPos[static_cast<size_t>(kSkin)] = kTwoZones;
        captain->ReadPosCSV(isSkin, hero, skin);
    }

    // The clip's name is its path, so a test can tell which voice is playing by comparing the name
    // with the path.
    static std::shared_ptr<engine::AudioClip> Voice(const std::string& path, float length) {
        auto clip = engine::AudioClip::Create(path, length);
        engine::Resources::Register<engine::AudioClip>(path, clip);
        return clip;
    }
    static std::string TouchVoice(int32_t hero, int32_t n) {
        return "Voice/Hero_Spine_Touch_Ment/" + std::to_string(hero) + "/" + std::to_string(n);
    }
    // Call it before Load: the clips are looked up while a hero is loaded, so later registrations
    // are missed until the next load.
    void RegisterTouchVoices(int32_t hero, float length) {
        for (int32_t n = 0; n < 8; ++n) Voice(TouchVoice(hero, n), length);
    }

    // Goes from the figure's local space to the point a pointer event would carry, which is the
    // reverse of what the figure has to do with it.
    engine::Vector2 Screen(engine::Vector2 local) const {
        const engine::Vector3 world = figure->TransformPoint(engine::Vector3(local.x, local.y, 0.0f));
        return engine::Vector2(world.x, world.y);
    }
    void Press(engine::Vector2 local) {
        engine::PointerEventData event;
        event.position = Screen(local);
        captain->OnPointerDown(event);
    }
    void Release(engine::Vector2 local) {
        engine::PointerEventData event;
        event.position = Screen(local);
        captain->OnPointerUp(event);
    }
    // A tap, then the frames until the figure listens again (at most 5 s).
    void TapAndWait(engine::Vector2 local) {
        Press(local);
        Release(local);
        StepFrames(1);
        // 300 frames are 5 s, longer than any line here stays up. A failed assertion leaves only
        // this helper, and the test itself goes on.
        ASSERT_TRUE(RunUntil([&] { return captain->canTouch; }, 300));
    }
    // A running total since the sink was started, so the tests compare it with a value taken just
    // before the tap.
    int32_t Clicks() const { return engine::AudioSink::Current().CountPlays(sound->clickClip->name()); }
    // Reads the animator's state and not the object's active flag, so a bubble that is active but
    // closed counts as closed.
    bool BubbleOpen() const { return bubbleAnimator->GetCurrentAnimatorStateInfo(0).IsName("On"); }
    std::string Shown() const { return captain->talkText->text; }

public:
    // These members are public because the plain function pointers in ReleasesThatDoNothing reach
    // them through a CaptainFigureTest reference, which a derived test class may not do with
    // protected members.
    std::map<int32_t, size_t> shippedLineCounts;
    SoundManager* sound = nullptr;
    OptionManager* options = nullptr;
    engine::RectTransform* figure = nullptr;
    SpineFigureLayer* layer = nullptr;
    LobbyHeroSpineManager* captain = nullptr;
    engine::Animator* bubbleAnimator = nullptr;
    ScrollRectNested* pager = nullptr;
    engine::AudioSource* voice = nullptr;
};

TEST_F(CaptainFigureTest, TapsGiveTheFirstLineThenRandomLinesNeverRepeatedThenLineFour) {
    std::vector<std::string> shown;
    std::vector<std::string> faces;
    for (int32_t tap = 0; tap < 20; ++tap) {
        TapAndWait(kBody);
        shown.push_back(Shown());
        faces.push_back(layer->animationName);
    }
    EXPECT_EQ(shown[0], kLineZero);
    EXPECT_EQ(faces[0], data->spineAniNameInfo[0]);
    std::set<std::string> seen;
    for (size_t tap = 1; tap <= 15; ++tap) {
        SCOPED_TRACE(tap);
        EXPECT_TRUE(shown[tap] == "H1" || shown[tap] == "H2" || shown[tap] == "H3") << shown[tap];
        if (tap > 1) {
            EXPECT_NE(shown[tap], shown[tap - 1]);
        }
        // The digit after the H is the line number: "H2" gives 2, which also picks the expected
        // face.
        const int32_t line = shown[tap][1] - '0';
        EXPECT_EQ(faces[tap], data->spineAniNameInfo[static_cast<size_t>(line)]);
        seen.insert(shown[tap]);
    }
    // Since no line follows itself, one of the three could be missing only if the other two took
    // turns for all fifteen taps.
    EXPECT_EQ(seen.size(), 3u);
    for (size_t tap = 16; tap < shown.size(); ++tap) EXPECT_EQ(shown[tap], "H4") << "tap " << tap + 1;
    EXPECT_TRUE(layer->loop);
    EXPECT_EQ(captain->touchCnt, 20);

    // A new load starts the sequence again.
    Load(0, kHero, -1);
    TapAndWait(kBody);
    EXPECT_EQ(Shown(), kLineZero);
}

TEST_F(CaptainFigureTest, ZonePressesGiveZoneLinesOnlyWhenReleasedInTheSameZone) {
    // A case gives the two points in the figure's local space and the lines that may follow; where
    // a zone has two lines, either is accepted.
    struct Case {
        const char* name;
        engine::Vector2 press, release;
        std::set<std::string> lines;  // empty: no line, only the click
    };
    const Case cases[] = {
        {"head", kHead, kHead + engine::Vector2(50.0f, 50.0f), {"H5"}},
        {"hand", kHand, kHand, {"H6", "H7"}},
        {"head released on the body", kHead, kBody, {}},
        {"head released on the hand", kHead, kHand, {}},
        {"hand released on the zone's edge", kHand, engine::Vector2(400.0f, 0.0f), {}},
        // The zone's border is outside it: an ordinary tap.
        {"pressed on the head's edge",
         engine::Vector2(100.0f, 400.0f),
         engine::Vector2(100.0f, 400.0f),
         {kLineZero}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh load sets touchCnt back to 0, so the count below belongs to this case alone.
        Load(0, kHero, -1);
        // Emptied by hand, as the previous case's line would otherwise still be there and hide the
        // fact that no line came.
        captain->talkText->text.clear();
        const int32_t clicks = Clicks();
        Press(c.press);
        Release(c.release);
        StepFrames(1);
        // The click sounds even when the release misses the zone and no line follows.
        EXPECT_EQ(Clicks(), clicks + 1);
        if (c.lines.empty()) {
            EXPECT_EQ(Shown(), "");
            EXPECT_FALSE(BubbleOpen());
            EXPECT_TRUE(captain->canTouch);
        } else {
            EXPECT_TRUE(c.lines.count(Shown())) << Shown();
            EXPECT_TRUE(BubbleOpen());
            EXPECT_FALSE(captain->canTouch);
        }
        const bool ordinaryTap = c.lines.count(kLineZero) > 0;
        EXPECT_EQ(captain->touchCnt, ordinaryTap ? 1 : 0);
        ASSERT_TRUE(RunUntil([&] { return captain->canTouch; }, 300));
    }
}

TEST_F(CaptainFigureTest, SkinDrawFourUsesTheSkinLineAndVoiceAndOtherDrawsTheHeros) {
    RegisterTouchVoices(kHero, 1.0f);
    const std::string skinVoice = "Voice/Hero_SkinSpine_Touch_Ment/" + std::to_string(kSkin) + "/0";
    Voice(skinVoice, 1.0f);
    Load(1, kHero, kSkin);
    TapAndWait(kBody);  // the first tap is the hero's line 0
    EXPECT_EQ(voice->clip()->name(), TouchVoice(kHero, 0));
    int32_t skinLines = 0;
    for (int32_t tap = 0; tap < 15; ++tap) {
        TapAndWait(kBody);
        SCOPED_TRACE(Shown());
        if (Shown() == "Skin line") {
            ++skinLines;
            EXPECT_EQ(voice->clip()->name(), skinVoice);
            // The skin line brings its own face, 3, rather than one from the hero's list.
            EXPECT_EQ(layer->animationName, data->spineAniNameInfo[3]);
        } else {
            const int32_t line = Shown()[1] - '0';
            EXPECT_GE(line, 1);
            EXPECT_LE(line, 3);
            EXPECT_EQ(voice->clip()->name(), TouchVoice(kHero, line));
        }
    }
    EXPECT_GT(skinLines, 0);
    // The lines never repeat back to back, so a run made up of skin lines alone would mean the
    // draw is broken.
    EXPECT_LT(skinLines, 15);
}

// A voiced line stays up for the clip's length plus 0.5 s, so 2 s gives 2.5 s. Without a voice it
// stays for 1.5 s. Hero 19 has registered clips of 2 s and still gets 1.5 s, which shows that the
// key decides and not the presence of a clip.
TEST_F(CaptainFigureTest, BubbleClosesAfterTheVoicePlusHalfASecondOrAfterOneAndAHalfWithout) {
    struct Case {
        const char* name;
        int32_t hero;
        float clipLength;  // 0: no clip registered
        float closesAfter;
    };
    const Case cases[] = {
        {"voiced hero", kHero, 2.0f, 2.5f},
        {"voiced hero, clips missing", kSilentHero, 0.0f, 1.5f},
        {"hero key above 18", 19, 2.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.clipLength > 0.0f) RegisterTouchVoices(c.hero, c.clipLength);
        Load(0, c.hero, -1);
        Press(kBody);
        Release(kBody);
        StepFrames(1);
        EXPECT_TRUE(BubbleOpen());
        EXPECT_EQ(voice->isPlaying(), c.hero <= 18 && c.clipLength > 0.0f);
        // Further taps are ignored while the line is up.
        Press(kHead);
        Release(kHead);
        EXPECT_EQ(Shown(), kLineZero);
        // The closing time is checked from both sides, 0.1 s before and 0.1 s after it.
        StepSeconds(c.closesAfter - 0.1f);
        EXPECT_FALSE(captain->canTouch);
        EXPECT_TRUE(BubbleOpen());
        StepSeconds(0.2f);
        // One more frame lets the animator act on the closing trigger before its state is read.
        StepFrames(1);
        EXPECT_TRUE(captain->canTouch);
        EXPECT_FALSE(BubbleOpen());
        voice->Stop();
    }
}

TEST_F(CaptainFigureTest, ReleasesThatDoNothing) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as an
        // argument.
        void (*arrange)(CaptainFigureTest&);
        engine::Vector2 press, release;
    };
    const Case cases[] = {
        {"pager being dragged", [](CaptainFigureTest& t) { t.pager->isDrag = true; }, kBody, kBody},
        {"figure touches off", [](CaptainFigureTest& t) { t.options->isOffSpineTouch = true; }, kBody, kBody},
        {"pressed outside the figure", [](CaptainFigureTest&) {}, engine::Vector2(900.0f, 0.0f), kBody},
        {"released outside the figure", [](CaptainFigureTest&) {}, kBody, engine::Vector2(0.0f, -900.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases before may have set either switch, so both are put back before this case
        // arranges its own.
        pager->isDrag = false;
        options->isOffSpineTouch = false;
        Load(0, kHero, -1);
        c.arrange(*this);
        const int32_t clicks = Clicks();
        Press(c.press);
        Release(c.release);
        StepFrames(1);
        EXPECT_EQ(Shown(), "");
        // Unlike a release that misses its zone, these make no click either.
        EXPECT_EQ(Clicks(), clicks);
        EXPECT_FALSE(BubbleOpen());
        EXPECT_TRUE(captain->canTouch);
        EXPECT_EQ(captain->touchCnt, 0);
    }
    // A drag's release also ends the press: the next release alone is no tap.
    pager->isDrag = true;
    Press(kBody);
    Release(kBody);
    pager->isDrag = false;
    Release(kBody);
    EXPECT_EQ(Shown(), "");
}

TEST_F(CaptainFigureTest, VoicesOffByServerSwitchOrMuteOption) {
    RegisterTouchVoices(kHero, 3.0f);
    Voice("Voice/Summon/4", 2.0f);
    struct Case {
        const char* name;
        bool serverOff, muted;
    };
    const Case cases[] = {
        {"voices on", false, false}, {"server switch 18", true, false}, {"mute option", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        voice->Stop();
        voice->SetClip(nullptr);
        // Has to be set before Load, because the switch decides there whether the clips are
        // collected at all.
        service->serverFlags_2[18] = c.serverOff;
        options->isMuteVoice = c.muted;
        const bool on = !c.serverOff && !c.muted;
        Load(0, kHero, -1);
        // The two ways of silencing differ: the server switch leaves the clip list empty, while
        // the mute option keeps all eight clips and only stops them from playing.
        EXPECT_EQ(captain->audioClips.size(), c.serverOff ? 0u : 8u);
        Press(kBody);
        Release(kBody);
        StepFrames(1);
        EXPECT_EQ(Shown(), kLineZero);
        EXPECT_EQ(voice->isPlaying(), on);
        StepSeconds(1.6f);
        // After 1.6 s a silent line has closed at 1.5 s, while the voiced one stays up until 3 +
        // 0.5 = 3.5 s.
        EXPECT_EQ(captain->canTouch, !on);
        ASSERT_TRUE(RunUntil([&] { return captain->canTouch; }, 300));

        voice->Stop();
        // The touch voice shares this channel with the summon voice, so it is taken out first;
        // what plays afterwards can only be the summon clip.
        voice->SetClip(nullptr);
        captain->SetHeroSummonVoice(4);
        captain->PlaySummonVoice();
        EXPECT_EQ(voice->isPlaying(), on);
        captain->StopSummonVoice();
        EXPECT_FALSE(voice->isPlaying());
    }
}

TEST_F(CaptainFigureTest, SummonVoiceOfAHeroWithoutClipPlaysNothing) {
    Voice("Voice/Summon/4", 2.0f);
    // A clip is set first so that the next call has something to remove; otherwise an empty
    // channel would prove nothing, and hero 7 would be heard with hero 4's voice.
    captain->SetHeroSummonVoice(4);
    captain->SetHeroSummonVoice(7);  // no clip: the channel is left without one
    captain->PlaySummonVoice();
    EXPECT_EQ(voice->clip(), nullptr);
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(CaptainFigureTest, VoiceSliderSetsTheChannelVolume) {
    options->voiceVolume = 0.65f;
    // SetUp never hands the voice source to the options, so the new volume has to find its way to
    // the figure's channel without help from the test.
    options->SetVolume(OptionManager::kVoice);
    EXPECT_FLOAT_EQ(voice->volume(), 0.65f);
}

TEST_F(CaptainFigureTest, HidingTheFigureWhileItTalksLeavesItListening) {
    Press(kBody);
    Release(kBody);
    EXPECT_FALSE(captain->canTouch);
    captain->gameObject()->SetActive(false);
    StepSeconds(2.0f);
    captain->gameObject()->SetActive(true);
    // Read with no frame in between, so the figure must already be listening when it is shown
    // again.
    EXPECT_TRUE(captain->canTouch);
    TapAndWait(kBody);
    EXPECT_TRUE(Shown() == "H1" || Shown() == "H2" || Shown() == "H3") << Shown();
}

TEST_F(CaptainFigureTest, ShippedZoneTablesMatchEachHerosTouchLines) {
    // Replaces the test's zones with the shipped tables, which is why the checks below no longer
    // see kTwoZones.
    captain->ReadTouchPosTables();
    ASSERT_TRUE(captain->loadError.empty()) << captain->loadError;
    ASSERT_EQ(captain->heroTouchPos.size(), static_cast<size_t>(DataManager::kHeroCount));
    ASSERT_EQ(captain->skinTouchPos.size(), static_cast<size_t>(DataManager::kSkinPortraitCount));
    for (int32_t h = 0; h < DataManager::kHeroCount; ++h) {
        SCOPED_TRACE(h);
        const LobbyHeroSpineManager::TouchPosRow& row = captain->heroTouchPos[static_cast<size_t>(h)];
        // Eight lines go with two zones (lines 6 and 7 are zone 2's), six with one.
        const size_t lines = shippedLineCounts.at(h);
        EXPECT_EQ(row.count, lines == 8 ? 2 : 1);
        // Each zone is stored as two corners, so one zone gives 2 entries and two zones give 4.
        ASSERT_EQ(row.corners.size(), static_cast<size_t>(2 * row.count));
        for (size_t z = 0; z < row.corners.size(); z += 2) {
            // The lower left corner comes first. With the corners swapped or equal, no point could
            // lie strictly between them and the zone could never be touched.
            EXPECT_LT(row.corners[z].x, row.corners[z + 1].x);
            EXPECT_LT(row.corners[z].y, row.corners[z + 1].y);
        }
    }
}

}  // namespace
}  // namespace lobby_test
