// The click tutorials: what starts each of them at the lobby start, the feature switches, the taps of a
// running tutorial and the server step it saves, against a scripted backend.
#include "game/lobby/lobby_click_tutorial_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/templates.h"
#include "game/lobby/news_manager.h"
#include "game/social/lobby_info_manager.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

// Runs the click tutorials from the choice at the lobby start to the server step saved at their
// end. The record's tutorial step and chapter progress, together with the server flags and the
// stored seen marks, decide which tutorial begins or whether the news opens instead. A begun
// tutorial plays a timed opening, then moves on by one text per tap while lighting and releasing
// effects on the lobby's own objects. Tests therefore let the opening finish before they tap and
// let the backend settle before they read the record. Scripted replies are bare codes, sent as
// quoted JSON strings.
engine::ScriptedReply Code(const char* code) {
    return engine::ScriptedReply::Ok(std::string("\"") + code + "\"");
}

class ClickTutorialTest : public LobbyTest {
protected:
    ClickTutorialTest() {
        // The templates are registered before anything is built, so that the lobby and the
        // tutorial can create their objects from them.
        content::templates::RegisterLobbyTemplates();
        BuildLobby();
        tutorial = engine::GameObject::Create("Click Tutorial")->AddComponent<LobbyClickTutorialManager>();
        lobby->lobbyClickTutorialManager = tutorial;
        news = engine::GameObject::Create("News")->AddComponent<News_Manager>();
        news->news_panel =
            content::scenes::MakePopup("News Panel", engine::GameObject::Create("UI")->transform());
        StepFrames(1);
        // The first frame may already have run a lobby start, so what it counted is dropped and
        // each test begins from nothing.
        news->panelOpenings = 0;
        tutorial->startedTutorials.clear();
        // Saves succeed unless a test scripts another reply.
        scripted->SetReply("/User/Tutorial_Save", Code("OK"));
    }
    // Steps until the running sequence (opening or closing) is over.
    void Finish() { StepSeconds(1.5f); }
    std::string Shown(const char* key) const { return Text(key); }

    LobbyClickTutorialManager* tutorial = nullptr;
    News_Manager* news = nullptr;
};

TEST_F(ClickTutorialTest, LobbyStartChoosesATutorialOrTheNews) {
    struct Case {
        const char* what;
        int32_t step, progress;
        bool chapterJustCleared, pvpClosed, taxSeen;
        int32_t tutorial;  // -1: none
        bool news;
    };
    // Step 6 looks at the progress for the tax tutorial (5) at exactly 20 and the raid (9) from
    // 60; step 7 looks for PvP (8) from 100. A row that matches none falls through to the news,
    // except for two that show nothing: the new account at step 5, and the raid held back right
    // after a chapter clear.
    const Case cases[] = {
        {"new account: nothing", 5, 20, false, false, false, -1, false},
        {"tax income at exactly 20", 6, 20, false, false, false, 5, false},
        {"tax income seen: the news", 6, 20, false, false, true, -1, true},
        {"40 is neither", 6, 40, false, false, false, -1, true},
        {"raid from 60", 6, 60, false, false, false, 9, false},
        {"raid waits for a visit without a chapter clear", 6, 60, true, false, false, -1, false},
        {"PvP at step 7 from 100", 7, 100, false, false, false, 8, false},
        {"PvP closed: the news", 7, 100, false, true, false, -1, true},
        {"step 7 below 100: the news", 7, 99, false, false, false, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial->startedTutorials.clear();
        news->panelOpenings = 0;
        // The read mark and the stored seen mark outlive a lobby start, so each row sets them
        // again. Otherwise the first row that opens the news would silence it in the later ones.
        service->is_news_read = false;
        service->serverFlags[1] = c.pvpClosed;
        engine::PlayerPrefs::SetInt("ClickTutorial5", c.taxSeen ? 1 : 0);
        PlayerInfoTestAccess::Edit(*player).tutorial_index = c.step;
        PlayerInfoTestAccess::Edit(*player).chapter_clear = c.progress;
        PlayerInfoTestAccess::Edit(*player).isClearChapter = c.chapterJustCleared;
        news->LobbyStart();
        // The whole list is compared, so a second tutorial started by the same visit would fail
        // too.
        EXPECT_EQ(tutorial->startedTutorials,
                  c.tutorial < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.tutorial});
        EXPECT_EQ(news->panelOpenings, c.news ? 1 : 0);
        // The news is offered once per run of the app.
        if (c.news) {
            news->LobbyStart();
            EXPECT_EQ(news->panelOpenings, 1);
        }
    }
}

TEST_F(ClickTutorialTest, FeatureSwitchesStillMarkTheTutorialSeen) {
    // With its switch set, tutorial 0 is marked as seen without being run. It has no server step
    // to save, hence no request.
    service->serverFlags_2[22] = true;
    tutorial->StartClickTutorial(0);
    Finish();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ClickTutorial0", 0), 1);
    EXPECT_FALSE(tutorial->isClickTutorial);
    EXPECT_EQ(scripted->CountTo("/User/Tutorial_Save"), 0);

    service->serverFlags_2[22] = false;
    // Tutorial 4 is tied to a server step, so skipping it must still save. Without that the record
    // would stay behind and the player could not move past a tutorial that is switched off.
    service->serverFlags[23] = true;
    tutorial->StartClickTutorial(4);
    Settle();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ClickTutorial4", 0), 1);
    EXPECT_FALSE(tutorial->isClickTutorial);
    ASSERT_EQ(scripted->CountTo("/User/Tutorial_Save"), 1);
    EXPECT_EQ(player->Record().tutorial_index, 8);
}

TEST_F(ClickTutorialTest, RaidTutorialShowsThePvpLineThenSavesStepSeven) {
    PlayerInfoTestAccess::Edit(*player).tutorial_index = 6;
    tutorial->StartClickTutorial(9);
    // The raid is announced by a new-content panel first. The tutorial already counts as running
    // here, but its texts wait until that panel's button is touched.
    ASSERT_TRUE(tutorial->newContentShown);
    EXPECT_TRUE(tutorial->isClickTutorial);
    // Taps before the opening sequence has run do nothing.
    tutorial->TouchInputPanel();
    EXPECT_EQ(tutorial->currentIdx, -1);
    tutorial->TouchNewContentOpenPanelButton();
    Finish();
    EXPECT_EQ(tutorial->shownText, Shown("Lobby_ClickTutorial_Raid_0"));
    tutorial->TouchInputPanel();
    EXPECT_EQ(tutorial->shownText, Shown("Lobby_ClickTutorial_Raid_1"));
    tutorial->TouchInputPanel();
    // The raid ends on a line from the PvP texts, so this tutorial has three texts: two of its own
    // and this one.
    EXPECT_EQ(tutorial->shownText, Shown("Lobby_ClickTutorial_PVP_3"));
    EXPECT_EQ(scripted->CountTo("/User/Tutorial_Save"), 0);
    // The tap on the last text is the one that saves. The check just before shows that no request
    // goes out while texts remain.
    tutorial->TouchInputPanel();
    Settle();
    ASSERT_EQ(scripted->CountTo("/User/Tutorial_Save"), 1);
    // The step travels as a JSON string, "7" in quotes, not as a number.
    EXPECT_EQ(scripted->RequestsTo("/User/Tutorial_Save")[0].body.find(R"("tutorial_index":"7")") !=
                  std::string::npos,
              true);
    EXPECT_EQ(player->Record().tutorial_index, 7);
    Finish();
    EXPECT_FALSE(tutorial->isClickTutorial);
}

TEST_F(ClickTutorialTest, FailedStepSaveKeepsTheStepForTheNextLobbyStart) {
    scripted->SetReply("/User/Tutorial_Save", Code("ERROR"));
    PlayerInfoTestAccess::Edit(*player).tutorial_index = 7;
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 100;
    // Despite its name, this call picks by step and progress: at step 7 with 100 it begins
    // tutorial 8, the PvP one.
    tutorial->StartRaidTutorial();
    ASSERT_EQ(tutorial->tutorialIdx, 8);
    tutorial->TouchNewContentOpenPanelButton();
    Finish();
    // Four taps take the tutorial to its end and trigger the single save, which the backend
    // answers with an error.
    for (int32_t tap = 0; tap < 4; ++tap) tutorial->TouchInputPanel();
    Settle();
    EXPECT_EQ(scripted->CountTo("/User/Tutorial_Save"), 1);
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
    // The step is only moved on by a successful save. As it stays at 7, the next lobby start meets
    // the same conditions and offers the tutorial again, while the current one still closes.
    EXPECT_EQ(player->Record().tutorial_index, 7);
    Finish();
    EXPECT_FALSE(tutorial->isClickTutorial);
}

TEST_F(ClickTutorialTest, TapWithoutATutorialDoesNothing) {
    tutorial->TouchInputPanel();
    // An index of -1 stands for no tutorial and no text, and a stray tap must leave both that way.
    EXPECT_EQ(tutorial->tutorialIdx, -1);
    EXPECT_EQ(tutorial->currentIdx, -1);
    EXPECT_TRUE(tutorial->shownText.empty());
}

TEST_F(ClickTutorialTest, LitEffectsLiftTheirParentAndGiveItBack) {
    auto* ui = engine::GameObject::Create("Targets");
    for (int32_t k = 0; k < 3; ++k) {
        engine::GameObject* target = engine::GameObject::Create<engine::RectTransform>(
            "Chapter " + std::to_string(k), ui->transform());
        tutorial->chapterPanelRect.emplace_back(target->GetComponent<engine::RectTransform>());
    }
    // The second parent already has a canvas of its own.
    engine::GameObject* own = engine::GameObject::Create("Own Canvas", ui->transform());
    auto* existing = own->AddComponent<engine::Canvas>();
    existing->sortingLayerName = "UI";
    engine::GameObject* plain = engine::GameObject::Create("Plain", ui->transform());
    // The first and third effects share a parent without a canvas, so a canvas has to be added,
    // removed and added again there. The middle parent's own canvas must only be changed for a
    // while and never removed.
    tutorial->chapterEffectsParent = {plain->transform(), own->transform(), plain->transform()};
    tutorial->StartClickTutorial(6);
    Finish();
    // The opening has shown the first text and lit the first effect, so the next tap plays step 1.
    ASSERT_EQ(tutorial->currentIdx, 1);
    ASSERT_NE(plain->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(plain->GetComponent<engine::Canvas>()->sortingLayerName, "TutoLayer");
    tutorial->TouchInputPanel();  // out 0, light 1
    // A removed component is gone only after the frame has ended, so one frame is stepped before
    // looking for it.
    StepFrames(1);
    EXPECT_EQ(plain->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(existing->sortingLayerName, "TutoLayer");
    tutorial->TouchInputPanel();  // out 1, light 2
    // No frame is needed here: the canvas stays and only its layer name is written back.
    EXPECT_EQ(existing->sortingLayerName, "UI");
    tutorial->TouchInputPanel();  // the end
    StepFrames(1);
    EXPECT_EQ(plain->GetComponent<engine::Canvas>(), nullptr);
    Finish();
    EXPECT_FALSE(tutorial->isClickTutorial);
}

TEST_F(ClickTutorialTest, CaptainStepChangesTheCaptainOnlyToAnOwnedHero) {
    auto* profile = engine::GameObject::Create("Profile")->AddComponent<Lobby_Info_Manager>();
    tutorial->info_manager = profile;
    scripted->SetReply("/User/Change_Captain", Code("OK"));
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        // The log is emptied for each round, so the count below belongs to this round alone.
        scripted->ClearLog();
        PlayerInfoTestAccess::Edit(*player).captain_hero_index = 1;
        for (int32_t key = 0; key < 4; ++key) {
            PlayerInfoTestAccess::Edit(*player).userHeroInfo[key].heroIdx = key;
            // Hero 0 is owned in both rounds, and hero 2, the one the tutorial proposes, only in
            // the second. The captain index is one above the hero's key, so 1 stands for key 0 and
            // the expected 3 for key 2.
            PlayerInfoTestAccess::Edit(*player).userHeroInfo[key].hasHero = key == 0 || (key == 2 && owned);
        }
        tutorial->StartClickTutorial(7);
        Finish();
        for (int32_t tap = 0; tap < 4; ++tap) tutorial->TouchInputPanel();
        Settle();
        // The change panel opens whether or not the hero is owned; ownership only decides if the
        // request is sent.
        EXPECT_TRUE(profile->changePanelOpen);
        EXPECT_EQ(scripted->CountTo("/User/Change_Captain"), owned ? 1 : 0);
        EXPECT_EQ(player->Record().captain_hero_index, owned ? 3 : 1);
        // The button must be usable again in both rounds, or a player without the hero would be
        // stuck in the tutorial.
        EXPECT_TRUE(tutorial->nextButtonInteractable);
        tutorial->TouchInputPanel();
        Finish();
        EXPECT_FALSE(tutorial->isClickTutorial);
    }
}

// Each feature's beginning on its own: the effects it makes (frame or highlight, in order, each under
// the feature's parent of the same position and hidden unless its first view lights it), where the
// explanation box goes, the first text, and step 1 next.
TEST_F(ClickTutorialTest, EachFeatureBeginningMakesItsEffectsAndShowsItsFirstText) {
    using Parents = std::vector<engine::Ref<engine::Transform>> LobbyClickTutorialManager::*;
    using Rects = std::vector<engine::Ref<engine::RectTransform>> LobbyClickTutorialManager::*;
    // The fields point at members of the manager, so one loop can fill and check a different pair
    // of lists for each feature.
    struct Case {
        int32_t n;
        void (*begin)(LobbyClickTutorialManager&);
        Parents parents;
        Rects rects;  // null for a centred box
        const char* kinds;
        const char* lit;  // '1' for an effect the beginning lights
    };
    // The two strings are read position by position. For tutorial 5, "FFH" with "100" means two
    // frames and then a highlight, of which only the first is lit at the beginning.
    const Case cases[] = {
        {0, [](LobbyClickTutorialManager& t) { t.StartHeroSelectTuto(); },
         &LobbyClickTutorialManager::heroSelectEffectsParent, &LobbyClickTutorialManager::heroSelectPanelRect,
         "FFFF", "0000"},
        {1, [](LobbyClickTutorialManager& t) { t.StartSmithTuto(); },
         &LobbyClickTutorialManager::smithEffectsParent, &LobbyClickTutorialManager::smithPanelRect, "FH",
         "00"},
        {2, [](LobbyClickTutorialManager& t) { t.StartAbilityTuto(); },
         &LobbyClickTutorialManager::abilityEffectsParent, nullptr, "FFFF", "0000"},
        {3, [](LobbyClickTutorialManager& t) { t.StartEventTuto(); },
         &LobbyClickTutorialManager::eventEffectsParent, nullptr, "FFFHHH", "111000"},
        {4, [](LobbyClickTutorialManager& t) { t.StartSkinTuto(); },
         &LobbyClickTutorialManager::skinEffectsParent, &LobbyClickTutorialManager::skinPanelRect, "FH",
         "00"},
        {5, [](LobbyClickTutorialManager& t) { t.StartTaxTuto(); },
         &LobbyClickTutorialManager::taxEffectsParent, &LobbyClickTutorialManager::taxPanelRect, "FFH",
         "100"},
        {6, [](LobbyClickTutorialManager& t) { t.StartChapterTuto(); },
         &LobbyClickTutorialManager::chapterEffectsParent, &LobbyClickTutorialManager::chapterPanelRect,
         "FHF", "100"},
        {7, [](LobbyClickTutorialManager& t) { t.StartCaptainTuto(); },
         &LobbyClickTutorialManager::captainEffectsParent, nullptr, "HHHH", "0000"},
        {8, [](LobbyClickTutorialManager& t) { t.StartPvpTuto(); },
         &LobbyClickTutorialManager::pvpEffectsParent, nullptr, "H", "0"},
        {9, [](LobbyClickTutorialManager& t) { t.StartRaidTuto(); },
         &LobbyClickTutorialManager::raidEffectsParent, nullptr, "H", "0"},
    };
    // The explanation box comes from the panel the first start makes.
    tutorial->StartClickTutorial(0);
    Finish();
    ASSERT_TRUE(tutorial->explainRect);
    auto* ui = engine::GameObject::Create<engine::RectTransform>("Targets");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const size_t count = std::string(c.kinds).size();
        std::vector<engine::Transform*> parents;
        (tutorial->*c.parents).clear();
        // Each effect gets a parent of its own, so an effect placed under the wrong position's
        // parent is noticed.
        for (size_t k = 0; k < count; ++k) {
            parents.push_back(engine::GameObject::Create<engine::RectTransform>(
                                  "Parent " + std::to_string(c.n) + "-" + std::to_string(k), ui->transform())
                                  ->transform());
            (tutorial->*c.parents).emplace_back(parents.back());
        }
        if (c.rects) {
            auto* rect = engine::GameObject::Create<engine::RectTransform>("Rect", ui->transform());
            rect->transform()->SetPosition(engine::Vector3(12.0f, 34.0f, 0.0f));
            (tutorial->*c.rects) = {rect->GetComponent<engine::RectTransform>()};
        }
        tutorial->explainRect->gameObject()->SetActive(false);
        // The box starts hidden and off centre at (55, 66), so a beginning that left it untouched
        // would fail the checks below.
        tutorial->explainRect->SetAnchoredPosition(engine::Vector2(55.0f, 66.0f));
        // The index goes back to -1 by hand, because the beginnings are called directly one after
        // another without the closing that normally separates two tutorials.
        tutorial->currentIdx = -1;
        c.begin(*tutorial);
        EXPECT_EQ(tutorial->currentIdx, 1);
        // The text key is the feature's prefix plus the number of the text, as in
        // "Lobby_ClickTutorial_Raid_0" for tutorial 9.
        EXPECT_EQ(tutorial->shownText,
                  Shown((LobbyClickTutorialManager::Prefix(c.n) + std::string("0")).c_str()));
        EXPECT_TRUE(tutorial->explainRect->gameObject()->activeSelf());
        if (!c.rects) {
            EXPECT_EQ(tutorial->explainRect->anchoredPosition().x, 0.0f);
            EXPECT_EQ(tutorial->explainRect->anchoredPosition().y, 0.0f);
        } else {
            EXPECT_EQ(tutorial->explainRect->anchoredPosition().x, 0.0f);
        }
        // The list must hold this feature's effects only, not those of the rows before. Its size
        // is asserted first because the loop indexes it.
        ASSERT_EQ(tutorial->effects.size(), count);
        for (size_t k = 0; k < count; ++k) {
            SCOPED_TRACE(k);
            engine::GameObject* effect = tutorial->effects[k].get();
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->name, c.kinds[k] == 'H' ? "Highlight Effect" : "Frame Effect");
            EXPECT_EQ(effect->transform()->parent(), parents[k]);
            EXPECT_EQ(effect->activeSelf(), c.lit[k] == '1');
        }
    }
}

TEST_F(ClickTutorialTest, EachSlotRemembersTheCanvasItChanged) {
    auto* ui = engine::GameObject::Create("Targets");
    std::vector<engine::GameObject*> parents;
    for (int32_t k = 0; k < 6; ++k)
        parents.push_back(engine::GameObject::Create("Parent " + std::to_string(k), ui->transform()));
    // Effect 1 (slot 2) sits under a canvas of its own.
    auto* own = parents[1]->AddComponent<engine::Canvas>();
    own->sortingLayerName = "UI";
    for (engine::GameObject* parent : parents) tutorial->eventEffectsParent.emplace_back(parent->transform());
    tutorial->StartClickTutorial(3);
    Finish();
    // Three effects are lit at once, each with its own slot. The slots count from one, so effect 1
    // uses the fields ending in 2, and its true flag says that the canvas was there before and its
    // layer "UI" has to be restored.
    EXPECT_FALSE(tutorial->already_exist);
    EXPECT_TRUE(tutorial->already_exist2);
    EXPECT_FALSE(tutorial->already_exist3);
    EXPECT_EQ(tutorial->already_S_L_N2, "UI");
    EXPECT_EQ(own->sortingLayerName, "TutoLayer");
    ASSERT_NE(parents[2]->GetComponent<engine::Canvas>(), nullptr);
    tutorial->TouchInputPanel();  // out 0, 1, 2; light 3, 4, 5
    StepFrames(1);
    EXPECT_EQ(own->sortingLayerName, "UI");
    // The flag is cleared with the release. The effects lit now sit under parents without a
    // canvas, and a flag still set would treat an added canvas as one to be given back.
    EXPECT_FALSE(tutorial->already_exist2);
    // Effect 2's canvas was added by the tutorial, so it is removed instead of restored.
    EXPECT_EQ(parents[2]->GetComponent<engine::Canvas>(), nullptr);
    ASSERT_NE(parents[5]->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(parents[5]->GetComponent<engine::Canvas>()->sortingLayerName, "TutoLayer");
}

}  // namespace
}  // namespace lobby_test
