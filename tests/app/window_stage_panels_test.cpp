// What a player sees on the stage's panels and HUD, read from the frame's UI state: a chapter stage built
// as the stage tests build it, each panel opened the way the run opens it (the pause button, the pause
// panel's Leave, a passive's explanation, the chest's trigger, the merchant's arrival, the hero's fall),
// and on each the texts (language-table entries, never an object's name), the pictures (no bare white
// rectangle), the window inside the screen and every button hit by a tap at its centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/rendering/camera.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/arrow_shape.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/offers/angel.h"
#include "game/stage/offers/devil.h"
#include "game/stage/offers/roulette_box.h"
#include "game/stage/ui/acquire_goods_slot.h"
#include "game/stage/ui/stage_pause_panel.h"
#include "game/stage/ui_manager.h"
#include "tests/app/screen_reading.h"
#include "tests/support/engine_test.h"
#if GAME_HAS_WINDOW
#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/window/window_front_end.h"
#include "engine/window/world_painter.h"
#include "engine/window/world_view.h"
#include "tests/support/player_info_test_access.h"
#endif

namespace {

using namespace screen_reading;

// The battlefield's middle, where the hero fights (screen pixels from the lower left corner): the HUD
// leaves it free.
constexpr float kMiddleLeft = 240.0f, kMiddleRight = 840.0f, kMiddleBottom = 560.0f, kMiddleTop = 1360.0f;

bool InsideTheScreen(const engine::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return c[0].x >= -0.5f && c[0].y >= -0.5f && c[2].x <= 1080.5f && c[2].y <= 1920.5f;
}

bool CoversTheMiddle(const engine::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return c[0].x < kMiddleRight && c[2].x > kMiddleLeft && c[0].y < kMiddleTop && c[2].y > kMiddleBottom;
}

class StagePanelsTest : public test_support::EngineTest {
protected:
    // A chapter 1 stage with the hero in its first room; with `scene` another stage scene.
    void EnterStage(const std::string& scene = "Stage") {
        engine::PlayerPrefs::SetInt("Language", 2);
        content::RegisterContent();
        DataManager* data = DataManager::Create();
        ASSERT_TRUE(data && data->isLoaded);
        auto* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        PlayerInfo* player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 7;
        PlayerInfoTestAccess::Edit(*player).selectedChapterIdx = 0;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hasHero = true;
        InGameSaveManager::DeleteSavedRun();
        engine::SceneManager::LoadScene(scene);
        StepFrames(2);
        game = GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
        ASSERT_NE(game, nullptr);
        ASSERT_NE(UIManager::instance, nullptr);
        if (scene == "Stage") {
            game->gameState = GameState::Ready;
            game->SpawnPlayer();
            StepSeconds(2.0f);
            ASSERT_NE(PlayerStatus::instance, nullptr);
        }
    }

    // The panel at `path` is drawn inside the screen (its window, when it has one), every text on it is
    // a table's text and no object's name, no picture on it is bare white, and each of `buttons` (paths
    // under the panel) is hit by a tap at its centre.
    static void ExpectReadable(const std::string& path, const std::vector<std::string>& buttons) {
        SCOPED_TRACE(path);
        engine::GameObject* panel = engine::GameObject::Find(path);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Drawn(*panel));
        engine::Transform* window = panel->transform()->Find("Window");
        const auto* frame =
            (window ? window : panel->transform())->gameObject()->GetComponent<engine::RectTransform>();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(InsideTheScreen(*frame));
        EXPECT_GT(frame->rect().width, 600.0f);
        const Shown shown = ReadScreen(panel->transform());
        EXPECT_FALSE(shown.labels.empty());
        for (const Shown::Label& label : shown.labels) {
            SCOPED_TRACE(label.owner + "/" + label.object + ": " + label.text);
            EXPECT_EQ(label.text.rfind("[ERROR KEY", 0), std::string::npos);
            EXPECT_NE(label.text, "[EMPTY]");
            EXPECT_NE(label.text, label.object);
            EXPECT_NE(label.text, label.owner);
        }
        for (const std::string& white : shown.whiteImages) ADD_FAILURE() << "white picture " << white;
        for (const std::string& button : buttons) {
            const std::string at = path + "/" + button;
            EXPECT_TRUE(TapReaches(at)) << at << " under " << TopAt(at);
        }
        // The panel is modal: a tap beside its window, over the stick's area, the dash button or the
        // pause button, is taken by the panel and reaches nothing under it.
        const float sx = static_cast<float>(engine::Screen::width()) / 1080.0f;
        const float sy = static_cast<float>(engine::Screen::height()) / 1920.0f;
        for (const engine::Vector2 beside : {engine::Vector2(60.0f, 300.0f), engine::Vector2(940.0f, 200.0f),
                                             engine::Vector2(80.0f, 1840.0f)}) {
            const engine::GameObject* hit =
                engine::EventSystem::current()->RaycastTop(engine::Vector2(beside.x * sx, beside.y * sy));
            EXPECT_TRUE(hit && (hit == panel || hit->transform()->IsChildOf(panel->transform())))
                << "a tap at (" << beside.x << ", " << beside.y << ") hits "
                << (hit ? PathOf(hit) : "nothing");
        }
    }

    // Taps the centre of the object at `path` as a finger does and lets the tap's two frames pass.
    void Tap(const std::string& path) {
        engine::InputInjector::ClickButton(path);
        StepFrames(3);
    }

    // The text drawn at `path`, or empty.
    static std::string TextAt(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        const engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string();
    }

    // The text of `key` in the current language.
    static std::string Table(const std::string& key) {
        return LocalizationService::Instance()->GetTextByKey(key);
    }

    // The cat merchant's window as it opens: the merchant's name, its goods with their prices and buy
    // buttons.
    void ExpectMerchantWindow() {
        UIManager::instance->OnCatMerchantPanel();
        StepFrames(2);
        ExpectReadable("Canvas/CatMerchantPanel",
                       {"CloseButton", "Slot0/ExplainButton", "Slot1/ExplainButton", "Slot2/ExplainButton"});
        EXPECT_FALSE(TextAt("Canvas/CatMerchantPanel/Name").empty());
        for (int32_t i = 0; i < 3; ++i) {
            const std::string slot = "Canvas/CatMerchantPanel/Slot" + std::to_string(i);
            EXPECT_EQ(TextAt(slot + "/GoodsName"), Table("Top_Cat_Goods_" + std::to_string(i)));
            EXPECT_EQ(TextAt(slot + "/Price").rfind("x ", 0), 0u);
        }
        EXPECT_EQ(TextAt("Canvas/CatMerchantPanel/Remain").find("[ERROR"), std::string::npos);
        EXPECT_NE(TextAt("Canvas/CatMerchantPanel/Remain").find('2'), std::string::npos);
    }

    GameManager* game = nullptr;
};

// Each panel of the chapter stage, opened as the run opens it, is laid out and readable; the revive
// offer comes last, as its countdown ends the run.
TEST_F(StagePanelsTest, EachPanelShowsItsTextsFiguresAndButtons) {
    EnterStage();
    UIManager& ui = *UIManager::instance;
    struct PanelCase {
        const char* name;
        std::function<void()> open;
        std::string panel;
        std::vector<std::string> buttons;
        // A text of the panel and what it shows.
        std::string text;
        std::string shows;
        std::function<void()> close;
    };
    const PanelCase cases[] = {
        {"pause",
         [&] { game->TouchPauseButton(); },
         "Canvas/StagePausePanel",
         {"ResumeButton", "ExitGameButton"},
         "Canvas/StagePausePanel/Title",
         Table("Stage_Pause_Title"),
         [&] { ui.OffPausePanel(); }},
        {"leave confirmation",
         [&] {
             game->TouchPauseButton();
             Tap("Canvas/StagePausePanel/ExitGameButton");
         },
         "Canvas/ExitGamePanel",
         {"StayButton", "LeaveButton"},
         "Canvas/ExitGamePanel/Title",
         Table("Stage_Leave_Title"),
         [&] {
             // Staying closes the confirmation and leaves the pause panel up.
             Tap("Canvas/ExitGamePanel/StayButton");
             EXPECT_FALSE(ui.isOnExitGamePanel);
             EXPECT_TRUE(ui.isOnPausePanel);
             ui.OffPausePanel();
         }},
        {"passive explanation",
         [&] {
             game->TouchPauseButton();
             ui.OnExpalinPanel(1, 0);
         },
         "Canvas/StageExplainPanel",
         {"CloseButton"},
         "Canvas/StageExplainPanel/Name",
         DataManager::instance->heroInfo.at(0).heroPassive,
         [&] {
             Tap("Canvas/StageExplainPanel/CloseButton");
             EXPECT_FALSE(ui.isOnExpalinPanel);
             ui.OffPausePanel();
         }},
        {"skill explanation",
         [&] { ui.OnExpalinPanel(2, 1); },
         "Canvas/StageExplainPanel",
         {"CloseButton"},
         "Canvas/StageExplainPanel/Name",
         SkillManager::instance->RandomSkillName(1),
         [&] { ui.OffExpalinPanel(); }},
        {"roulette chest",
         [&] {
             // As the chest's trigger does: the panel reset, then opened; its appearing shows the open
             // button.
             game->rubyRoulette->SetBoxClose();
             ui.OnRouletteBoxPanel();
         },
         "Canvas/RouletteBoxPanel",
         {"OpenButton"},
         "Canvas/RouletteBoxPanel/Title",
         Table("Stage_Roulette_Title"),
         [&] {
             // Opened, the chest shows the gold it gives in the middle cell and the collect button.
             Tap("Canvas/RouletteBoxPanel/OpenButton");
             StepSeconds(1.0f);
             ExpectReadable("Canvas/RouletteBoxPanel", {"GetButton"});
             EXPECT_EQ(TextAt("Canvas/RouletteBoxPanel/Cells/Cell0/Count").rfind("x", 0), 0u);
             ui.OffRouletteBoxPanel();
         }},
        {"angel",
         [&] {
             // As the angel's trigger does: the panel opened, then her two gifts drawn.
             ui.OnAngelPanel();
             ui.angelPanel->GetComponent<Angel>()->SetSkill();
         },
         "Canvas/AngelPanel",
         {"SkillButton", "RecoveryButton", "SkillExplainButton", "RecoveryExplainButton"},
         "Canvas/AngelPanel/SkillButton/Label",
         Table("Stage_Angel_Choose"),
         [&] {
             const Angel& angel = *ui.angelPanel->GetComponent<Angel>();
             EXPECT_EQ(TextAt("Canvas/AngelPanel/SkillName"),
                       SkillManager::instance->RandomSkillName(angel.skillIdx));
             // The explanation opens in the window with the gift's description, its buttons still free.
             Tap("Canvas/AngelPanel/SkillExplainButton");
             ExpectReadable("Canvas/AngelPanel", {"SkillButton", "RecoveryButton", "RecoveryExplainButton"});
             EXPECT_EQ(TextAt("Canvas/AngelPanel/SkillDetail/Text"),
                       SkillManager::instance->RandomSkillDes(angel.skillIdx));
             Tap("Canvas/AngelPanel/RecoveryButton");
         }},
        {"devil",
         [&] {
             ui.OnDevilPanel(false);
             ui.devilPanel->GetComponent<Devil>()->SetSkill();
         },
         "Canvas/DevilPanel",
         {"TakeButton", "DeclineButton", "SkillExplainButton"},
         "Canvas/DevilPanel/DeclineButton/Label",
         Table("Stage_Devil_Decline"),
         [&] {
             // The bargain says what it costs.
             EXPECT_EQ(TextAt("Canvas/DevilPanel/Price"), Table("Stage_Devil_Price"));
             EXPECT_NE(TextAt("Canvas/DevilPanel/Price").find("20%"), std::string::npos);
             {
                 const auto* price =
                     engine::GameObject::Find("Canvas/DevilPanel/Price")->GetComponent<engine::Text>();
                 const engine::Rect box = price->GetComponent<engine::RectTransform>()->rect();
                 const engine::TextMeasure whole =
                     engine::TextMetrics::Measure(price->text, price->resolvedFontSize(), price->lineSpacing,
                                                  price->supportRichText, box.width);
                 EXPECT_LE(whole.height, box.height) << "the price is cut";
             }
             Tap("Canvas/DevilPanel/SkillExplainButton");
             ExpectReadable("Canvas/DevilPanel", {"TakeButton", "DeclineButton"});
             EXPECT_FALSE(TextAt("Canvas/DevilPanel/SkillDetail/Text").empty());
             // With the explanation open, one tap on Accept takes the bargain.
             const int32_t bargains = PlayerStatus::instance->devilCount;
             Tap("Canvas/DevilPanel/TakeButton");
             EXPECT_EQ(PlayerStatus::instance->devilCount, bargains + 1);
         }},
        {"result not sent",
         // This world has no backend: the result's request fails at once, as a refused one does.
         [&] { game->ExitChapter_Server(); },
         "Canvas/ConnectingPanel",
         {"ResendButton"},
         "Canvas/ConnectingPanel/Title",
         Table("Stage_Connecting_Title"),
         [&] {
             // The resend fails again at once: the window stays up with its resend button, the only way
             // on, and without the ruby choice.
             Tap("Canvas/ConnectingPanel/ResendButton");
             ExpectReadable("Canvas/ConnectingPanel", {"ResendButton"});
             EXPECT_FALSE(engine::GameObject::Find("Canvas/ConnectingPanel/RubyRetryButton"));
             EXPECT_FALSE(game->isFirstResult);
             game->connectingPanel->SetActive(false);
         }},
        {"ruby revive not sent",
         [&] { game->RubyResurrection_Server(); },
         "Canvas/ConnectingPanel",
         {"RubyRetryButton"},
         "Canvas/ConnectingPanel/RubyRetryButton/Label",
         Table("Stage_Revive_Ruby"),
         [&] {
             Tap("Canvas/ConnectingPanel/RubyRetryButton");
             ExpectReadable("Canvas/ConnectingPanel", {"RubyRetryButton"});
             EXPECT_FALSE(engine::GameObject::Find("Canvas/ConnectingPanel/ResendButton"));
             game->connectingPanel->SetActive(false);
         }},
        {"result taken after a retry",
         [&] { game->Overlap_Panel->SetActive(true); },
         "Canvas/OverlapPanel",
         {"CloseButton"},
         "Canvas/OverlapPanel/Ment",
         Table("Stage_Overlap_Ment"),
         [&] { Tap("Canvas/OverlapPanel/CloseButton"); }},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        StepSeconds(1.0f);
        ExpectReadable(c.panel, c.buttons);
        EXPECT_EQ(TextAt(c.text), c.shows);
        EXPECT_FALSE(c.shows.empty());
        c.close();
        StepSeconds(0.5f);
        EXPECT_FALSE(engine::GameObject::Find(c.panel)) << c.panel << " stays up";
    }

    // The hero's fall: the stage's revive offer with its seconds left and the ruby price.
    game->OnRubyResurrectionPanel();
    StepFrames(2);
    ExpectReadable("Canvas/RubyResurrectionPanel", {"RubyButton"});
    EXPECT_EQ(TextAt("Canvas/RubyResurrectionPanel/Title"), Table("Stage_Revive_Title"));
    EXPECT_EQ(TextAt("Canvas/RubyResurrectionPanel/RubyButton/Price"), "30");
    const std::string first = TextAt("Canvas/RubyResurrectionPanel/Count/Digit");
    EXPECT_EQ(first, "4");
    StepSeconds(1.0f);
    EXPECT_EQ(TextAt("Canvas/RubyResurrectionPanel/Count/Digit"), "3");
}

// The room is drawn below the interface's top strip: the camera's view ends where the pause button,
// the gold and the level bar begin, so no enemy or gate of the room stands under them.
TEST_F(StagePanelsTest, TheRoomIsDrawnBelowTheTopStripOfTheInterface) {
    EnterStage();
    UIManager& ui = *UIManager::instance;
    ASSERT_TRUE(game->mainCam && game->mainCam->mainCam);
    const float viewTop = game->mainCam->mainCam->pixelRect().yMax();
    const float sy = static_cast<float>(engine::Screen::height()) / 1920.0f;
    for (engine::GameObject* part :
         {ui.playerLevelUI.get(), game->pauseButton->gameObject(), ui.acquiredUserGoldText->gameObject()}) {
        ASSERT_NE(part, nullptr);
        const auto corners = part->GetComponent<engine::RectTransform>()->GetWorldCorners();
        EXPECT_GE(corners[0].y * sy, viewTop - 0.5f) << PathOf(part) << " lies over the room";
    }
    // The view still reaches the middle of the screen and the foot of the battlefield.
    EXPECT_GT(viewTop, kMiddleTop * sy);
    EXPECT_LE(game->mainCam->mainCam->pixelRect().yMin(), 0.5f);
}

// Leaving a chapter or an event run in a room already cleared counts that room, but the result says the
// run was left, never that it was cleared.
class LeaveInAClearedRoomTest : public StagePanelsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LeaveInAClearedRoomTest, TheResultSaysTheRunWasLeft) {
    EnterStage(GetParam());
    game->gameState = GameState::Clear;
    game->TouchPauseButton();
    Tap("Canvas/StagePausePanel/ExitGameButton");
    Tap("Canvas/ExitGamePanel/LeaveButton");
    EXPECT_TRUE(game->endedCleared);
    StepSeconds(4.0f);
    ASSERT_TRUE(UIManager::instance->gameResultPanel->activeSelf());
    EXPECT_EQ(TextAt("Canvas/GameResultPanel/Title"), Table("Stage_Result_Left"));
}

INSTANTIATE_TEST_SUITE_P(Runs, LeaveInAClearedRoomTest, ::testing::Values("Stage", "Event_Stage"));

// An event run opens with its hero in the middle of the battlefield's view, where the player sees it
// and can steer it, not at the screen's top under the interface.
TEST_F(StagePanelsTest, AnEventRunsHeroStartsInTheMiddleOfTheView) {
    EnterStage("Event_Stage");
    game->gameState = GameState::Ready;
    game->SpawnPlayer();
    StepSeconds(2.0f);
    ASSERT_NE(PlayerStatus::instance, nullptr);
    ASSERT_TRUE(game->mainCam && game->mainCam->mainCam);
    const engine::Vector3 at =
        game->mainCam->mainCam->WorldToScreenPoint(PlayerStatus::instance->transform()->position());
    const float sx = static_cast<float>(engine::Screen::width()) / 1080.0f;
    const float sy = static_cast<float>(engine::Screen::height()) / 1920.0f;
    EXPECT_GT(at.x, kMiddleLeft * sx);
    EXPECT_LT(at.x, kMiddleRight * sx);
    EXPECT_GT(at.y, kMiddleBottom * sy);
    EXPECT_LT(at.y, kMiddleTop * sy);
}

// The raid's result says how the raid ended: played out to its last turn, or left by the player; and
// its total is named as the damage dealt.
TEST_F(StagePanelsTest, TheRaidResultSaysHowTheRaidEnded) {
    EnterStage("Raid_Stage");
    UIManager& ui = *UIManager::instance;
    ASSERT_TRUE(ui.raidResultPanel);
    ui.ShowRaidResult();
    EXPECT_EQ(TextAt("Canvas/RaidResultPanel/Title"), Table("Raid_Result_Over"));
    EXPECT_EQ(TextAt("Canvas/RaidResultPanel/TotalDamage/Caption"), Table("Raid_Result_Total"));
    ui.raidResultPanel->SetActive(false);
    game->leftByPlayer = true;
    ui.ShowRaidResult();
    EXPECT_EQ(TextAt("Canvas/RaidResultPanel/Title"), Table("Stage_Result_Left"));
}

// The pause panel lists the passive and then every skill taken in the run, in pick order (a skill taken
// twice twice), each a picture that opens its explanation; a slot the run no longer fills is hidden.
TEST_F(StagePanelsTest, ThePausePanelListsTheRunsSkills) {
    EnterStage();
    SkillManager* skills = SkillManager::instance;
    ASSERT_NE(skills, nullptr);
    UIManager& ui = *UIManager::instance;
    const auto shownSlots = [&] {
        std::vector<int32_t> ids;
        for (const auto& slot : ui.stagePausePanel->skillSlots)
            if (slot && slot->gameObject()->activeInHierarchy()) ids.push_back(slot->myIdx);
        return ids;
    };
    for (const int32_t id : {3, 11, 3}) skills->SelectSkill(id, false);
    game->TouchPauseButton();
    ASSERT_TRUE(ui.isOnPausePanel);
    EXPECT_EQ(shownSlots(), (std::vector<int32_t>{3, 11, 3}));
    EXPECT_EQ(ui.stagePausePanel->passiveSlot->myIdx, -1);
    for (const auto& slot : ui.stagePausePanel->skillSlots) {
        ASSERT_TRUE(slot->slotImage);
        EXPECT_TRUE(Drawn(*slot->slotImage->gameObject()));
        EXPECT_NE(slot->slotImage->sprite, nullptr);
    }
    // Its slots lie apart and a tap on one opens that skill's explanation.
    EXPECT_NE(ui.stagePausePanel->skillSlots[0]->transform()->position(),
              ui.stagePausePanel->skillSlots[1]->transform()->position());
    const std::string second = "Canvas/StagePausePanel/Slots/SkillSlot1";
    ASSERT_EQ(engine::GameObject::Find(second), ui.stagePausePanel->skillSlots[1]->gameObject());
    ASSERT_TRUE(TapReaches(second)) << TopAt(second);
    Tap(second);
    EXPECT_TRUE(ui.isOnExpalinPanel);
    ui.OffExpalinPanel();
    ui.OffPausePanel();
    // A new run's list is shorter: the slots beyond it are hidden.
    skills->acquiredSkillList = {5};
    game->TouchPauseButton();
    EXPECT_EQ(shownSlots(), (std::vector<int32_t>{5}));
}

// The ultimate's charge beside the dash button says what it is: no bare square.
TEST_F(StagePanelsTest, TheUltimatesChargeIsLabelled) {
    EnterStage();
    ASSERT_TRUE(game->joystick && game->joystick->ultimateImage);
    engine::Transform* label = game->joystick->ultimateImage->transform()->parent()->Find("Label");
    ASSERT_NE(label, nullptr);
    const engine::Text* text = label->gameObject()->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, Table("Stage_Ultimate_Label"));
    EXPECT_FALSE(text->text.empty());
    EXPECT_GE(text->resolvedFontSize(), 26);
}

// Leaving from the pause panel's confirmation ends the run as it stands and shows the result.
TEST_F(StagePanelsTest, LeavingFromThePauseEndsTheRunWithItsResult) {
    EnterStage();
    UIManager& ui = *UIManager::instance;
    game->TouchPauseButton();
    Tap("Canvas/StagePausePanel/ExitGameButton");
    ASSERT_TRUE(TapReaches("Canvas/ExitGamePanel/LeaveButton"));
    Tap("Canvas/ExitGamePanel/LeaveButton");
    EXPECT_FALSE(ui.isOnPausePanel);
    EXPECT_FALSE(ui.isOnExitGamePanel);
    EXPECT_EQ(game->gameState, GameState::End);
    StepSeconds(2.0f);
    EXPECT_TRUE(ui.gameResultPanel->activeSelf());
    // The result covers the HUD's pause button.
    EXPECT_FALSE(TapReaches("Canvas/PauseButton")) << TopAt("Canvas/PauseButton");
    // Its figures are labelled: the chapter's stage under the title, the rooms cleared under their label.
    const struct {
        const char* label;
        std::string says;
        const char* figure;
        const char* shows;
    } figures[] = {
        {"ChapterLabel", Table("Stage_Result_Stage"), "ChapterText", "1"},
        {"RoomsLabel", Table("Stage_Result_Rooms"), "StageText", "0"},
        {"LevelText/LevelLabel", Table("UI_Level_Title"), "LevelText", nullptr},
    };
    StepSeconds(3.0f);
    for (const auto& f : figures) {
        SCOPED_TRACE(f.figure);
        const std::string at = std::string("Canvas/GameResultPanel/");
        EXPECT_EQ(TextAt(at + f.label), f.says);
        if (f.shows) {
            EXPECT_EQ(TextAt(at + f.figure), f.shows);
        } else {
            EXPECT_FALSE(TextAt(at + f.figure).empty());
        }
        engine::GameObject* figure = engine::GameObject::Find(at + f.figure);
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(Drawn(*figure));
    }
    // What follows the battle (floating texts, the combo, the hero's lines) lies under the result, not
    // over its figures.
    const int32_t result = ui.gameResultPanel->transform()->GetSiblingIndex();
    engine::Transform* canvas = ui.gameResultPanel->transform()->parent();
    for (const char* overlay : {"TextManager", "ComboCounter", "HeroConditionMessage"}) {
        engine::Transform* part = canvas->Find(overlay);
        ASSERT_NE(part, nullptr) << overlay;
        EXPECT_LT(part->GetSiblingIndex(), result) << overlay;
    }
    // A reward slot filled and shown as the result shows it brings its count into view as its reveal ends.
    ASSERT_FALSE(ui.acquireGoodsSlots.empty());
    AcquireGoodsSlot& slot = *ui.acquireGoodsSlots[0];
    slot.InitSlotNormal(14, 120, nullptr);
    EXPECT_FALSE(Drawn(*slot.goodsCountText->gameObject()));
    slot.gameObject()->SetActive(true);
    ASSERT_NE(slot.animator.get(), nullptr);
    slot.animator->SetTrigger("On1");
    StepSeconds(0.5f);
    EXPECT_TRUE(Drawn(*slot.goodsCountText->gameObject()));
    EXPECT_EQ(slot.goodsCountText->text, "x120");
}

// The arrow toward the open gate: one, drawn as an arrow above the battlefield's middle while the gate is
// open, and gone while the room is fought.
TEST_F(StagePanelsTest, TheGateArrowShowsOnceAsAnArrowWhileItsGateIsOpen) {
    EnterStage();
    const auto drawnArrows = [] {
        std::vector<engine::GameObject*> arrows;
        for (engine::Image* image :
             engine::GameObject::Find("Canvas")->GetComponentsInChildren<engine::Image>(false)) {
            if (image->gameObject()->name == "ArrowImage" && image->enabled() && Drawn(*image->gameObject()))
                arrows.push_back(image->gameObject());
        }
        return arrows;
    };
    // The start room begins with its gate open.
    const std::vector<engine::GameObject*> open = drawnArrows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_NE(open[0]->GetComponent<engine::ArrowShape>(), nullptr);
    EXPECT_NE(open[0]->GetComponent<engine::Image>()->activeSprite(), nullptr);
    const auto& rect = *open[0]->GetComponent<engine::RectTransform>();
    EXPECT_TRUE(InsideTheScreen(rect));
    EXPECT_FALSE(CoversTheMiddle(rect));
    // Wherever the hero walks on the way to the gate, no arrow is drawn over it.
    const engine::Camera* lens = game->mainCam->mainCam.get();
    engine::Transform* hero = PlayerStatus::instance->transform();
    const engine::Vector3 start = hero->position();
    for (float z = start.z - 6.0f; z <= start.z + 6.0f; z += 0.5f) {
        hero->SetPosition(engine::Vector3(start.x, start.y, z));
        StepFrames(1);
        const engine::Vector3 seen =
            lens->WorldToScreenPoint(hero->position() + engine::Vector3(0.0f, 0.8f, 0.0f));
        for (engine::GameObject* arrow : drawnArrows()) {
            const auto c = arrow->GetComponent<engine::RectTransform>()->GetWorldCorners();
            EXPECT_FALSE(seen.x > c[0].x && seen.x < c[2].x && seen.y > c[0].y && seen.y < c[2].y)
                << "the arrow covers the hero at z " << z;
        }
    }
    hero->SetPosition(start);
    StepFrames(1);
    // Into the first room: its gate is shut until the room is cleared.
    game->MoveToNextStage();
    StepSeconds(2.0f);
    EXPECT_TRUE(drawnArrows().empty());
}

#if GAME_HAS_WINDOW
// The devil's bargain played with the mouse in the window, as a player meets it: the hero walks up to
// the devil as soon as he can be touched, opens the explanation with its "?", then clicks Accept once and
// stays where he stood. That one click takes the bargain, once: the window does not come back over the
// room with the explanation closed, asking again.
TEST_F(StagePanelsTest, OneClickOnAcceptInTheWindowTakesTheBargainOnce) {
    EnterStage();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::WindowFrontEnd::Options options;
    options.window = true;
    options.windowHeight = engine::Screen::height();  // one window pixel per screen pixel
    auto frontEnd = std::make_unique<engine::WindowFrontEnd>(options);
    std::string error;
    ASSERT_TRUE(frontEnd->Open(&error)) << error;
    const auto frame = [&] {
        frontEnd->PollEvents();
        StepFrames(1);
        frontEnd->Present();
    };
    const auto frames = [&](int32_t n) {
        for (int32_t i = 0; i < n; ++i) frame();
    };
    const auto click = [&](const std::string& path) {
        const std::optional<engine::Vector2> at =
            engine::InputInjector::ScreenPointOf(engine::GameObject::Find(path));
        ASSERT_TRUE(at) << path;
        for (const uint32_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int32_t>(at->x);
            e.button.y = static_cast<int32_t>(static_cast<float>(engine::Screen::height()) - at->y);
            e.button.clicks = 1;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
            frames(4);
        }
    };
    frames(3);
    // The elite room cleared: the devil appears, and the hero touches him as soon as he can.
    DevilCollider& devil = *game->devil;
    devil.gameObject()->SetActive(true);
    engine::Transform* hero = PlayerStatus::instance->transform();
    for (int32_t i = 0; i < 240 && !devil.boxCollider->enabled(); ++i) frame();
    ASSERT_TRUE(devil.boxCollider->enabled());
    hero->SetPosition(devil.transform()->position());
    for (int32_t i = 0; i < 240 && !UIManager::instance->devilPanel->activeSelf(); ++i) frame();
    ASSERT_TRUE(UIManager::instance->devilPanel->activeSelf());
    const int32_t bargains = PlayerStatus::instance->devilCount;
    click("Canvas/DevilPanel/SkillExplainButton");
    ASSERT_TRUE(Drawn(*engine::GameObject::Find("Canvas/DevilPanel/SkillDetail")));
    click("Canvas/DevilPanel/TakeButton");
    EXPECT_EQ(PlayerStatus::instance->devilCount, bargains + 1);
    // Standing still where he met the devil, for longer than the devil's appearing takes.
    for (int32_t i = 0; i < 60 * 2 * static_cast<int32_t>(DevilCollider::kAppearEventLimit); ++i) {
        hero->SetPosition(devil.transform()->position());
        frame();
        ASSERT_FALSE(UIManager::instance->devilPanel->activeSelf()) << "the bargain is offered again";
    }
    EXPECT_EQ(PlayerStatus::instance->devilCount, bargains + 1);
    frontEnd.reset();
}

// The hero's arrow (the one shot template the chapter stage and the tutorial share) is drawn as an arrow
// along its flight, long enough on a phone's screen to be followed, whichever way it flies, through
// each stage's own camera.
TEST_F(StagePanelsTest, TheHerosArrowIsDrawnAsAnArrowAPlayerCanSee) {
    EnterStage();
    const engine::Vector3 heroInStage = PlayerStatus::instance->transform()->position();
    for (const std::string scene : {"Stage", "TutorialStage"}) {
        SCOPED_TRACE(scene);
        engine::Vector3 hero = heroInStage;
        if (scene == "TutorialStage") {
            engine::SceneManager::LoadScene(scene);
            StepFrames(2);
            const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
            ASSERT_NE(player, nullptr);
            hero = player->transform()->position();
        }
        const engine::Camera* lens = engine::Camera::main();
        ASSERT_NE(lens, nullptr);
        const engine::Prefab* prefab = engine::Resources::LoadPrefab("Items/Arrow");
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* arrow = engine::Instantiate(*prefab);
        ASSERT_NE(arrow, nullptr);
        const engine::Vector3 at = hero + engine::Vector3(0.0f, 1.0f, 0.0f);
        // Screen pixels at 1080 x 1920.
        const float toPhone = 1920.0f / static_cast<float>(engine::Screen::height());
        for (const engine::Vector3& flight : {engine::Vector3::right, engine::Vector3::forward,
                                              engine::Vector3(-1.0f, 0.0f, 1.0f).normalized()}) {
            arrow->transform()->SetPosition(at);
            arrow->transform()->SetForward(flight);
            const std::vector<engine::Vector2> outline =
                engine::WorldPainter::ArrowOutline(engine::WorldView::FromCamera(*lens), *arrow);
            ASSERT_EQ(outline.size(), 7u)
                << "no arrow drawn for a flight along " << flight.x << ", " << flight.z;
            float longest = 0.0f;
            for (const engine::Vector2& a : outline) {
                for (const engine::Vector2& b : outline) longest = std::max(longest, (a - b).magnitude());
            }
            EXPECT_GE(longest * toPhone, 50.0f) << "along " << flight.x << ", " << flight.z;
            // Its tip leads the way it flies.
            const engine::Vector3 ahead = lens->WorldToScreenPoint(at + flight);
            const engine::Vector3 centre = lens->WorldToScreenPoint(at);
            const engine::Vector2 way = engine::Vector2(ahead.x - centre.x, ahead.y - centre.y).normalized();
            const engine::Vector2 toTip = (outline[0] - engine::Vector2(centre.x, centre.y)).normalized();
            EXPECT_GT(engine::Vector2::Dot(way, toTip), 0.9f);
        }
    }
}
#endif

// The stick held for the ultimate: its press image turns white, which is its picture's own look, faint
// over the ring, never a bare white square.
TEST_F(StagePanelsTest, TheHeldStickKeepsItsPressImagesLook) {
    EnterStage();
    const engine::Vector2 at(540.0f * static_cast<float>(engine::Screen::width()) / 1080.0f,
                             400.0f * static_cast<float>(engine::Screen::height()) / 1920.0f);
    engine::InputInjector::Tap(at);
    StepFrames(3);
    engine::InputInjector::PointerDown(0, at);
    StepFrames(3);
    engine::GameObject* press = engine::GameObject::Find("Canvas/JoyStick/Stick/PressImage");
    ASSERT_NE(press, nullptr);
    ASSERT_TRUE(Drawn(*press));
    EXPECT_EQ(press->GetComponent<engine::Image>()->color, engine::Color::white);
    EXPECT_NE(press->GetComponent<engine::Image>()->activeSprite(), nullptr);
    EXPECT_LT(engine::CanvasGroup::CombinedAlpha(press->transform()), 1.0f);
    const Shown shown = ReadScreen(engine::GameObject::Find("Canvas/JoyStick")->transform());
    for (const std::string& white : shown.whiteImages) ADD_FAILURE() << "white picture " << white;
    engine::InputInjector::PointerUp(0, at);
    StepFrames(2);
}

// The tower's cat merchant: the merchant's window with its goods, prices and buy buttons.
TEST_F(StagePanelsTest, TheCatMerchantShowsItsGoodsWithPricesAndButtons) {
    EnterStage("Top_Stage_Path");
    ExpectMerchantWindow();
}

// Every stage's interface has the merchant's window, whole: a chapter stage's was an empty frame.
TEST_F(StagePanelsTest, TheChapterStagesMerchantWindowIsWholeToo) {
    EnterStage();
    ExpectMerchantWindow();
}

// The name of a skill just taken shows above the battlefield's middle for a moment, then is gone.
TEST_F(StagePanelsTest, TheTakenSkillsNameShowsBrieflyAboveTheBattlefield) {
    EnterStage();
    UIManager::instance->OnSelectedSkillText(1);
    StepFrames(2);
    engine::GameObject* flash = engine::GameObject::Find("Canvas/HUD/SelectedSkillText");
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(Drawn(*flash));
    EXPECT_NE(flash->GetComponent<engine::Text>()->text.find(SkillManager::instance->RandomSkillName(1)),
              std::string::npos);
    const auto& rect = *flash->GetComponent<engine::RectTransform>();
    EXPECT_TRUE(InsideTheScreen(rect));
    EXPECT_FALSE(CoversTheMiddle(rect));
    StepSeconds(3.0f);
    EXPECT_FALSE(Drawn(*flash));
    // The status icons and the room strip keep to their rows above the battlefield, the hero's word (its
    // strip and lines; the portrait is not drawn) to its strip under it, the ultimate's charge and the
    // hero's active button to the lower right corner, and the pick-up notices are not drawn while unused.
    for (int32_t i = 0; i < 5; ++i) {
        engine::GameObject* slot =
            engine::GameObject::Find("Canvas/AcquiredItemSlots/Slot" + std::to_string(i));
        ASSERT_NE(slot, nullptr);
        EXPECT_FALSE(Drawn(*slot)) << slot->name;
    }
    std::vector<engine::RectTransform*> hud;
    engine::Transform* canvas = engine::GameObject::Find("Canvas")->transform();
    for (const char* root :
         {"HUD/InfoSlots", "JoyStick/UltimateDisplay", "ActiveButton", "StageUIPanel",
          "HeroConditionMessage/SpineParent/UltimateBackground", "HeroConditionMessage/SpineParent/HeroName",
          "HeroConditionMessage/SpineParent/HeroMessage"}) {
        engine::Transform* part = canvas->Find(root);
        ASSERT_NE(part, nullptr) << root;
        for (engine::RectTransform* rect :
             part->gameObject()->GetComponentsInChildren<engine::RectTransform>(true))
            hud.push_back(rect);
    }
    for (engine::RectTransform* icon : hud) {
        SCOPED_TRACE(icon->name());
        EXPECT_TRUE(InsideTheScreen(*icon));
        EXPECT_FALSE(CoversTheMiddle(*icon));
    }
}

// A language change during a stage changes its labels at once, without a new scene.
TEST_F(StagePanelsTest, ChangingTheLanguageChangesTheStageLabelsAtOnce) {
    EnterStage();
    const std::string dash = "Canvas/HUD/DashButton/Label";
    EXPECT_EQ(TextAt(dash), "Dash");
    game->TouchPauseButton();
    EXPECT_EQ(TextAt("Canvas/StagePausePanel/Title"), "Paused");
    ASSERT_TRUE(DataManager::instance->ChangeLanguage(6));
    LocalizationService::Instance()->Initialize();
    EXPECT_EQ(TextAt("Canvas/StagePausePanel/Title"), "Pause");
    EXPECT_NE(TextAt(dash), "Dash");
    EXPECT_EQ(TextAt(dash), Table("Stage_Dash_Button"));
}

}  // namespace
