// The devil and hero buff catalogues, the two offers and the choice, with bare objects and in the
// battle scene.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/pvp/battle/pvp_player_ai.h"
#include "game/pvp/screens/pvp_panels.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_buff_screens.h"
#include "tests/game/pvp/pvp_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/ui_input.h"

namespace {

using pvp_test::PvpTest;

// Wires a buff manager, its two slots and the player's two buff buttons to the battle from
// PvpTest. No appearance animation runs on these bare objects, so tests call OnBuffSlot themselves
// where the slots have to become touchable.
class PvpBuffTest : public PvpTest {
protected:
    // The options are passed through so that a derived fixture can run the same setup on another
    // content folder.
    explicit PvpBuffTest(test_support::WorldOptions options = {}) : PvpTest(std::move(options)) {
        BuildBattle();
        engine::Engine::BuildScope scope;
        buffs = engine::GameObject::Create("PvpBuffManager")->AddComponent<PvpBuffManager>();
        manager->buffManager = buffs;
        buffs->buffPanel = engine::GameObject::Create("BuffPanel");
        // Panel and buttons start hidden, so that whatever is visible later was shown by an offer
        // or a choice.
        buffs->buffPanel->SetActive(false);
        for (size_t i = 0; i < 2; ++i) {
            auto* slot = engine::GameObject::Create("Slot")->AddComponent<PvpBuffSlot>();
            slot->buffManager = buffs;
            slot->buffNameText = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
            buffs->buffSlots[i] = slot;
            auto* button = engine::GameObject::Create("MyBuffButton")->AddComponent<PvpBuffButton>();
            button->gameObject()->SetActive(false);
            manager->myBuffButtons[i] = button;
        }
        // Called explicitly at the end of the setup. A bad table shows as text in readError and
        // empty catalogues, which the tests inspect.
        buffs->ReadData();
    }

    PvpBuffManager* buffs = nullptr;
};

TEST_F(PvpBuffTest, TheCataloguesHoldSeventeenDevilBuffsAndTwoHeroBuffsOfEveryGrade) {
    ASSERT_TRUE(buffs->readError.empty()) << buffs->readError;
    ASSERT_EQ(buffs->buffInfoes.size(), 17u);
    ASSERT_EQ(buffs->heroBuffInfoes.size(), 22u);
    // pvpBuffs has one entry for each devil buff, so its size must follow buffInfoes.
    EXPECT_EQ(buffs->pvpBuffs.size(), 17u);
    for (const PvpBuffInfo& info : buffs->buffInfoes) {
        EXPECT_FALSE(info.buffName.empty()) << "devil buff " << info.buffIdx;
        EXPECT_FALSE(info.buffDetail.empty()) << "devil buff " << info.buffIdx;
    }
    for (int32_t grade = 0; grade < PvpBuffManager::kHeroBuffGrades; ++grade) {
        int32_t count = 0;
        for (const PvpBuffInfo& info : buffs->heroBuffInfoes) count += info.buffGrade == grade ? 1 : 0;
        // An offer shows two different hero buffs of one grade, so a grade with a single buff
        // could not fill it.
        EXPECT_GE(count, 2) << "grade " << grade;
    }
}

TEST_F(PvpBuffTest, EveryOfferShowsTwoDifferentBuffsOfOneKindAndTheSecondOfferIsTheOtherKind) {
    // Collects the orders seen. With an even coin, the chance that 60 runs give the same order is
    // 2 to the power of -59.
    std::set<int32_t> orders;
    for (int32_t run = 0; run < 60; ++run) {
        buffs->OpenBuffPanel(true);
        ASSERT_TRUE(buffs->isOpen);
        // Drawn when the first offer opens. It names the kind of the second offer: 0 for devil
        // buffs, 1 for hero buffs.
        const int32_t order = buffs->secondBuffIdx;
        ASSERT_TRUE(order == 0 || order == 1);
        orders.insert(order);
        for (const bool first : {true, false}) {
            // The first offer was opened above, so just the second pass opens one. Both passes
            // belong to the same draw of the order.
            if (!first) buffs->OpenBuffPanel(false);
            const int32_t kind = buffs->buffSlots[0]->buffType;
            // The hero buffs come first when the second offer is to be devil buffs (0), and second otherwise.
            EXPECT_EQ(kind, first ? (order == 0 ? 1 : 0) : (order == 0 ? 0 : 1)) << "run " << run;
            EXPECT_EQ(buffs->buffSlots[1]->buffType, kind);
            const int32_t a = buffs->buffSlots[0]->buffIdx, b = buffs->buffSlots[1]->buffIdx;
            EXPECT_NE(a, b) << "run " << run;
            if (kind == 1) {
                // Both from the grade the offer drew.
                EXPECT_EQ(buffs->HeroBuff(a)->buffGrade, buffs->selectedHeroBuffGrade);
                EXPECT_EQ(buffs->HeroBuff(b)->buffGrade, buffs->selectedHeroBuffGrade);
                // A find result of 0 means that the name starts with this prefix, which tells hero
                // buffs from devil buffs on the slot.
                EXPECT_EQ(buffs->buffSlots[0]->buffNameText->text.find("Blessing of "), 0u);
            } else {
                ASSERT_NE(buffs->DevilBuff(a), nullptr);
                EXPECT_EQ(buffs->buffSlots[0]->buffNameText->text, buffs->DevilBuff(a)->buffName);
            }
        }
    }
    // The coin flip gave both orders.
    EXPECT_EQ(orders.size(), 2u);
}

TEST_F(PvpBuffTest, AChoiceTakesEffectOnceAndFillsTheButtonsInOrder) {
    // Until the panel's appearance lets the slots be chosen, a touch does nothing.
    buffs->secondBuffIdx = 1;
    // The offer is set up by hand because OpenBuffPanel would flip the coin. With secondBuffIdx at
    // 1, the first offer holds devil buffs in every run, which the checks on myBuff and on type 0
    // rely on.
    buffs->isFirst = true;
    buffs->OnBuffPanel();
    buffs->buffSlots[0]->TouchBuffSlot();
    EXPECT_TRUE(buffs->isOpen);
    // This call makes the slots touchable. The same touch that did nothing above is now a choice.
    buffs->OnBuffSlot();
    // Read before the touch, so the checks compare with what the slot offered at that moment.
    const int32_t chosen = buffs->buffSlots[0]->buffIdx;
    buffs->buffSlots[0]->TouchBuffSlot();
    EXPECT_FALSE(buffs->isOpen);
    // myBuff is indexed by devil buff id and holds how many times the player has taken that buff.
    EXPECT_EQ(mine->myBuff[static_cast<size_t>(chosen)], 1);
    EXPECT_EQ(manager->myBuffButtons[0]->buffType, 0);
    EXPECT_EQ(manager->myBuffButtons[0]->buffIdx, chosen);
    // A second touch after the choice is ignored.
    const pvp_rules::DevilBuffs taken = mine->myBuff;
    buffs->buffSlots[1]->TouchBuffSlot();
    EXPECT_EQ(mine->myBuff, taken);
    // The clock starts 1 s after the first choice.
    StepSeconds(1.1f);
    EXPECT_EQ(manager->gameState, PvpGameState::Start);

    // The second offer stops the clock; the choice restores the saved speed and fills button 1.
    manager->preTimeScale = 1.5f;
    manager->OnHeroBuffPanel();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // The second offer holds hero buffs because secondBuffIdx was set to 1 at the start.
    ASSERT_EQ(buffs->buffSlots[0]->buffType, 1);
    buffs->OnBuffSlot();
    const int32_t hero = buffs->buffSlots[1]->buffIdx;
    // The second slot is touched this time, so both slots are shown to work as a choice.
    buffs->buffSlots[1]->TouchBuffSlot();
    EXPECT_EQ(mine->heroBuffIdx, hero);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_EQ(manager->myBuffButtons[1]->buffType, 1);
    EXPECT_EQ(manager->myBuffButtons[1]->buffIdx, hero);
    EXPECT_TRUE(manager->myBuffButtons[1]->gameObject()->activeSelf());
}

TEST_F(PvpBuffTest, BuffIdsAboveSevenTakeTheSecondColourWhateverTheirType) {
    // Red, green, blue and yellow differ in at least one of the three compared channels, so a
    // match identifies the index.
    buffs->buffColors = {engine::Color(1.0f, 0.0f, 0.0f, 1.0f), engine::Color(0.0f, 1.0f, 0.0f, 1.0f),
                         engine::Color(0.0f, 0.0f, 1.0f, 1.0f), engine::Color(1.0f, 1.0f, 0.0f, 1.0f)};
    for (int32_t id = 0; id < 17; ++id) {
        // Ids 0 to 7 use their own type as the colour index. From 8 on the index is fixed at 1, so
        // id 12 is green here whatever type its row has.
        const size_t expected = id > 7 ? 1 : static_cast<size_t>(buffs->DevilBuff(id)->buffType);
        const engine::Color color = buffs->GetBuffColor(id);
        EXPECT_EQ(color.r, buffs->buffColors[expected].r) << "buff " << id;
        EXPECT_EQ(color.g, buffs->buffColors[expected].g) << "buff " << id;
        EXPECT_EQ(color.b, buffs->buffColors[expected].b) << "buff " << id;
    }
}

TEST_F(PvpBuffTest, TheOpponentTakesTheKindThePlayerIsOfferedFromTheSameGrade) {
    PvpPlayerAI* ai = engine::GameObject::Create("PvpPlayerAI")->AddComponent<PvpPlayerAI>();
    ai->buffManager = buffs;
    // The names are seen from the player's side: mine is the person playing and other is the
    // record that the AI fills.
    ai->myPlayerInfo = mine;
    ai->otherPlayerInfo = other;
    for (int32_t run = 0; run < 20; ++run) {
        // Choices add up in this record, so it is cleared before each run. Otherwise the sum below
        // would grow with the runs.
        other->myBuff.fill(0);
        other->heroBuffIdx = -1;
        buffs->OpenBuffPanel(true);
        // Called after OpenBuffPanel because the kind and the hero grade that the opponent must
        // match are drawn there.
        ai->SelectBuff(true);
        // The sum over all ids shows that exactly one devil buff was taken, without having to know
        // which one was picked.
        int32_t devil = 0;
        for (const int32_t held : other->myBuff) devil += held;
        if (buffs->secondBuffIdx == 1) {
            EXPECT_EQ(devil, 1);
            EXPECT_EQ(other->heroBuffIdx, -1);
        } else {
            EXPECT_EQ(devil, 0);
            ASSERT_GE(other->heroBuffIdx, 0);
            EXPECT_EQ(buffs->HeroBuff(other->heroBuffIdx)->buffGrade, buffs->selectedHeroBuffGrade);
        }
        // Closes the offer with -1 in place of a buff id, so the next run starts with a closed
        // panel.
        buffs->CloseBuffPanel(-1);
    }
}

TEST_F(PvpBuffTest, ThePauseScreenShowsTheChosenBuffsAndTheirDetail) {
    auto* pause = engine::GameObject::Create("Pause")->AddComponent<PvpPausePanel>();
    pause->buffNameText = engine::GameObject::Create("BuffName")->AddComponent<engine::Text>();
    pause->heroBuffNameText = engine::GameObject::Create("HeroBuffName")->AddComponent<engine::Text>();
    auto* detail = engine::GameObject::Create("Detail")->AddComponent<PvpBuffDetailPanel>();
    detail->buffNameText = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
    detail->gameObject()->SetActive(false);
    pause->buffDetailPanel = detail;
    for (size_t i = 0; i < 2; ++i) {
        pause->buffButtons[i] = engine::GameObject::Create("Button")->AddComponent<PvpBuffButton>();
    }
    // The pause screen must be known to the manager before SetMyDevilBuffUI and SetMyHeroBuffUI
    // are called, since the choices reach it that way.
    manager->pausePanel = pause;
    // Nothing chosen: both buttons hidden, both names empty; the hero buff's detail does not open.
    pause->OpenPanel();
    EXPECT_FALSE(pause->buffButtons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(pause->buffButtons[1]->gameObject()->activeSelf());
    EXPECT_TRUE(pause->buffNameText->text.empty());
    EXPECT_TRUE(pause->heroBuffNameText->text.empty());
    pause->OpenBuffDetailPanel(1);
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    // The flag rises even though no detail appears, so it is the close call that brings it down
    // again.
    EXPECT_TRUE(manager->isOnPauseBuffDetailPanel);
    pause->CloseBuffDetailPanel();
    EXPECT_FALSE(manager->isOnPauseBuffDetailPanel);
    // The player's choices reach the pause screen through the manager.
    manager->SetMyDevilBuffUI(0, 3);
    manager->SetMyHeroBuffUI(1, 5);
    pause->OpenPanel();
    EXPECT_EQ(pause->buffButtons[0]->buffType, 0);
    EXPECT_EQ(pause->buffButtons[0]->buffIdx, 3);
    EXPECT_EQ(pause->buffNameText->text, buffs->DevilBuff(3)->buffName);
    EXPECT_EQ(pause->buffButtons[1]->buffType, 1);
    // A hero buff's name comes from a static function of its id, whereas a devil buff's name is
    // read from its row.
    EXPECT_EQ(pause->heroBuffNameText->text, PvpBuffManager::HeroBuffName(5));
    pause->OpenBuffDetailPanel(0);
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_EQ(detail->buffNameText->text, buffs->DevilBuff(3)->buffName);
}

// Catalogues that cannot be used: the offers pass at once without a buff and the battle still starts.
struct BadCatalogue {
    // Becomes the last part of the test's name, so it may contain just letters, digits and
    // underscores.
    const char* name;
    // The table's file name without folder and without .csv.
    const char* table;
    // Replaces the whole content of that table, header line included.
    const char* text;
    const char* fault;  // a part of the reported fault
};

// Runs the setup of PvpBuffTest on a private copy of the tables in which one is replaced by the
// parameter's text.
class PvpBadBuffTableTest : public PvpBuffTest, public testing::WithParamInterface<BadCatalogue> {
protected:
    static std::filesystem::path Root() {
        // The process id keeps test processes that run side by side from deleting each other's
        // folder.
        return std::filesystem::temp_directory_path() / ("pvp_bad_buffs_" + std::to_string(::getpid()));
    }
    // Static because it runs before the base class exists. GetParam() can be used that early,
    // since gtest sets the parameter before it creates the fixture.
    static test_support::WorldOptions BadRoot() {
        namespace fs = std::filesystem;
        // A folder left by an earlier run has to go first, because copy_file fails when the target
        // exists.
        fs::remove_all(Root());
        fs::create_directories(Root() / "Tables");
        for (const auto& entry :
             fs::directory_iterator(test_support::TestWorld::DefaultContentRoot() / "Tables")) {
            // The other tables are copied unchanged, so the replaced one is the sole cause of an
            // error.
            fs::copy_file(entry.path(), Root() / "Tables" / entry.path().filename());
        }
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the options are returned.
        std::ofstream(Root() / "Tables" / (std::string(GetParam().table) + ".csv"), std::ios::trunc)
            << GetParam().text;
        test_support::WorldOptions options;
        options.contentRoot = Root();
        return options;
    }
    // BadRoot() is evaluated as the argument, so the folder is complete before the base
    // constructor builds the world and reads the tables.
    PvpBadBuffTableTest() : PvpBuffTest(BadRoot()) {}
    ~PvpBadBuffTableTest() override {
        // The overload with an error code does not throw for a failed removal, which matters
        // because this runs in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(Root(), ignored);
    }
};

// Builds a hero table with the full 22 rows, so that the spread of grades is its one irregularity.
// The first gradeThreeRows rows get grade 3 and the rest cycle through 0 to 2. With 1, row 0 has
// grade 3, row 1 has grade 1 and row 3 has grade 0, which leaves seven rows for each lower grade.
std::string HeroRows(int32_t gradeThreeRows) {
    std::string text = "Hero_Idx,Buff_Description_EN,Buff_Grade\n";
    for (int32_t i = 0; i < 22; ++i) {
        const int32_t grade = i < gradeThreeRows ? 3 : i % 3;
        text += std::to_string(i) + ",x," + std::to_string(grade) + "\n";
    }
    return text;
}

// Kept at namespace scope because BadCatalogue stores plain pointers into these strings, which
// must stay valid for as long as the tests run.
const std::string kOneOfGradeThree = HeroRows(1);
const std::string kDevilShort = [] {
    std::string text = "Buff_Index,Buff_Name_EN,Buff_Description_EN,Buff_Type,Buff_Grade\n";
    // Ids 0 to 15 make sixteen well-formed rows, one short of the required seventeen.
    for (int32_t i = 0; i < 16; ++i) text += std::to_string(i) + ",n,d,0,0\n";
    return text;
}();

// Two cases break a rule about the whole table, a grade with one buff and a missing row. The other
// two break a single cell, with a word for a number and a grade of 4.
INSTANTIATE_TEST_SUITE_P(
    Tables, PvpBadBuffTableTest,
    testing::Values(
        BadCatalogue{"OneHeroBuffOfAGrade", "PVP_Hero_Buff_Info", kOneOfGradeThree.c_str(), "grade 3"},
        BadCatalogue{"SixteenDevilBuffs", "PVP_Buff_Info", kDevilShort.c_str(), "16 rows"},
        BadCatalogue{"ATextForAType", "PVP_Buff_Info",
                     "Buff_Index,Buff_Name_EN,Buff_Description_EN,Buff_Type,Buff_Grade\n0,n,d,red,0\n",
                     "Buff_Type"},
        BadCatalogue{"AGradeOutOfRange", "PVP_Hero_Buff_Info",
                     "Hero_Idx,Buff_Description_EN,Buff_Grade\n0,x,4\n", "Buff_Grade"}),
    [](const testing::TestParamInfo<BadCatalogue>& info) { return std::string(info.param.name); });

TEST_P(PvpBadBuffTableTest, IsRefusedWholeAndTheOffersPassWithoutABuff) {
    // Just a fragment is searched for, so the wording around it may change as long as the message
    // still names the fault.
    EXPECT_NE(buffs->readError.find(GetParam().fault), std::string::npos) << buffs->readError;
    // One bad table empties both catalogues, although the other one could be read.
    EXPECT_TRUE(buffs->buffInfoes.empty());
    EXPECT_TRUE(buffs->heroBuffInfoes.empty());
    // With no catalogue to draw from, -1 stands for no buff.
    EXPECT_EQ(buffs->GetBuff(), -1);
    // The offer passes without showing the panel, yet it must still set off the start of the
    // battle that the step below waits for.
    buffs->OpenBuffPanel(true);
    EXPECT_FALSE(buffs->isOpen);
    StepSeconds(1.1f);
    EXPECT_EQ(manager->gameState, PvpGameState::Start);
    // Value initialisation sets all counts to 0, so the comparison shows that no buff was given.
    const pvp_rules::DevilBuffs none{};
    EXPECT_EQ(mine->myBuff, none);
}

// The battle scene: the offer's appearance (in real time) opens its touch areas, also at round 15 when
// the game clock stands still.
class PvpBuffSceneTest : public test_support::EngineTest {
protected:
    // Prepares the player record that the scene reads and then loads the real battle scene, so the
    // wiring done by hand in PvpBuffTest comes from the scene here.
    PvpBuffSceneTest() {
        content::RegisterContent();
        DataManager::Create();
        engine::GameObject* record = engine::GameObject::Create("PlayerInfo");
        // The record is made before the scene is loaded and would otherwise be removed with the
        // old scene's objects.
        engine::DontDestroyOnLoad(record);
        auto* player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userNickname = "Me";
        PlayerInfoTestAccess::Edit(*player).pvp_point = 1200;
        PvpVsInfo vs;
        vs.user_nickname = "Rival";
        vs.pvp_point = 1300;
        // The four lists run in parallel: entry 0 of each describes hero 2 and entry 1 describes
        // hero 7.
        vs.hero_index = std::vector<int32_t>{2, 7};
        vs.hero_skin = std::vector<int32_t>{0, 0};
        vs.hero_chroma = std::vector<int32_t>{0, 0};
        vs.hero_combat = std::vector<int32_t>{0, 0};
        PlayerInfoTestAccess::Edit(*player).pvp_vs_info = vs;
        for (int32_t hero = 0; hero < 22; ++hero)
            PlayerInfoTestAccess::Edit(*player).userHeroInfo[hero].heroIdx = hero;
        engine::SceneManager::LoadScene("PVP_Stage");
        // The scene gets two frames to come up before its manager is looked up.
        StepFrames(2);
        manager = PvpGameManager::Current();
    }
    // The area that carries the slot's button. It is fetched anew on each call, and the manager
    // must not be null.
    engine::GameObject* Touch(int32_t slot) {
        return manager->buffManager->buffSlots[static_cast<size_t>(slot)]->touchArea.get();
    }
    PvpGameManager* manager = nullptr;
};

TEST_F(PvpBuffSceneTest, BothOffersOpenTheirTouchAreasAndTheChoicesFillBothButtons) {
    ASSERT_NE(manager, nullptr);
    PvpBuffManager* buffs = manager->buffManager.get();
    ASSERT_TRUE(buffs->readError.empty()) << buffs->readError;
    // The scene opens the first offer by itself. The limit of 600 frames makes a missing offer
    // fail the test instead of hanging it.
    ASSERT_TRUE(RunUntil([&] { return buffs->isOpen; }, 600));
    // The panel counts as open before its slots can be touched. The area becomes active later,
    // during the appearance.
    EXPECT_FALSE(Touch(0)->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return Touch(0)->activeInHierarchy(); }, 120));
    // The order is drawn at random here, so kind and id are noted before the press and the later
    // checks are written in terms of them.
    const int32_t firstKind = buffs->buffSlots[0]->buffType;
    const int32_t firstIdx = buffs->buffSlots[0]->buffIdx;
    Touch(0)->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(buffs->isOpen);
    EXPECT_EQ(manager->myBuffButtons[0]->buffType, firstKind);
    EXPECT_EQ(manager->myBuffButtons[0]->buffIdx, firstIdx);
    // The opponent took a buff of the same kind, shown on its first button.
    EXPECT_EQ(manager->otherBuffButtons[0]->buffType, firstKind);
    ASSERT_TRUE(RunUntil([&] { return manager->gameState == PvpGameState::Start; }, 120));

    manager->OnHeroBuffPanel();
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // Game time stands still at this point, so the appearance can get this far just by running on
    // real time.
    ASSERT_TRUE(RunUntil([&] { return Touch(1)->activeInHierarchy(); }, 120));
    // The kinds are 0 and 1, so 1 - firstKind is the other one.
    EXPECT_EQ(buffs->buffSlots[1]->buffType, 1 - firstKind);
    const int32_t secondIdx = buffs->buffSlots[1]->buffIdx;
    Touch(1)->GetComponent<engine::Button>()->Press();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), manager->preTimeScale);
    EXPECT_EQ(manager->myBuffButtons[1]->buffType, 1 - firstKind);
    EXPECT_EQ(manager->myBuffButtons[1]->buffIdx, secondIdx);
    // Which record holds which choice depends on the drawn order: a devil buff raises its count in
    // myBuff, while a hero buff is stored as the single heroBuffIdx.
    if (firstKind == 0) {
        EXPECT_EQ(manager->myPlayerInfo->myBuff[static_cast<size_t>(firstIdx)], 1);
        EXPECT_EQ(manager->myPlayerInfo->heroBuffIdx, secondIdx);
    } else {
        EXPECT_EQ(manager->myPlayerInfo->heroBuffIdx, firstIdx);
        EXPECT_EQ(manager->myPlayerInfo->myBuff[static_cast<size_t>(secondIdx)], 1);
    }
    // The detail of the chosen devil buff, from its button; the back key closes it.
    PvpBuffButton* devilButton = manager->myBuffButtons[firstKind == 0 ? 0 : 1].get();
    devilButton->TouchDetailButton();
    ASSERT_TRUE(manager->isOnBuffDetailPanel);
    ASSERT_TRUE(manager->buffDetailPanel->gameObject()->activeSelf());
    const PvpBuffInfo* devil = buffs->DevilBuff(devilButton->buffIdx);
    ASSERT_NE(devil, nullptr);
    EXPECT_EQ(manager->buffDetailPanel->buffNameText->text, devil->buffName);
    // The back key must both clear the manager's flag and hide the panel, as the two are separate
    // states.
    manager->BackKey();
    EXPECT_FALSE(manager->isOnBuffDetailPanel);
    EXPECT_FALSE(manager->buffDetailPanel->gameObject()->activeSelf());
}

}  // namespace
