// The hero dialogue marks: which story a marker holds, how a story plays, and what reading it to the end
// credits, against a scripted backend.
#include "game/lobby/lobby_hero_mark_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

// Follows a hero's story from the marker that offers it, through the taps that turn its lines, to
// the request that credits it. SetHero writes the record and InitHeroMark decides from it what the
// marker holds, so the record has to be set first. A hero story is closed by the backend's answer,
// which raises heroSpecial and pays rubies. A skin story sends nothing and is remembered in a
// player preference named after the skin.
engine::ScriptedReply Code(const char* code) {
    return engine::ScriptedReply::Ok(std::string("\"") + code + "\"");
}

class HeroMarkTest : public LobbyTest {
protected:
    HeroMarkTest() {
        BuildLobby();
        marks = engine::GameObject::Create("Marks")->AddComponent<LobbyHeroMarkManager>();
        marks->panel = engine::GameObject::Create("Story Panel");
        marks->panel->SetActive(false);
        marks->nameText = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
        marks->storyText = engine::GameObject::Create("Story")->AddComponent<engine::Text>();
        for (int32_t k = 0; k < 2; ++k) {
            auto* mark =
                engine::GameObject::Create("Mark " + std::to_string(k))->AddComponent<LobbyHeroMark>();
            marks->heroMarks.emplace_back(mark);
        }
        HeroInfo design;
        // The design sits under key 3, while the story rows below name the same hero by its
        // number, 4.
        design.heroFirstName = "Ana";
        design.heroLastName = "Vale";
        data->heroInfo[3] = design;
        // Hero 3 (number 4): a story at level gate 5 (hero, player, end) and a skin story for skin 7.
        int32_t row = 0;
        // Two rows with the same hero and gate form one story, in row order; Special_IsMe 1 gives
        // the line to the player.
        for (const auto& [isMe, text] :
             std::vector<std::pair<int32_t, std::string>>{{0, "Hi"}, {1, "Hello"}}) {
            HeroSpecialInfo line;
            line.Hero_Index = 4;
            line.Special_level = 5;
            line.Special_IsMe = isMe;
            line.Special_Ment = text;
            data->heroSpecialInfo[row++] = line;
        }
        HeroSpecialInfo skinLine;
        skinLine.Hero_Index = 4;
        // In the skin table this field holds the skin's number, not a hero level.
        skinLine.Special_level = 7;
        skinLine.Special_Ment = "New look";
        data->heroSkinSpeicalInfo[0] = skinLine;
        PlayerInfoTestAccess::Edit(*player).userNickname = "<b>Me</b>";
        StepFrames(1);
    }
    // heroSpecial is the story the hero is due to read next, and a skin of -1 means no skin is
    // worn.
    void SetHero(int32_t special, int32_t level, int32_t skin) {
        ::userHeroInfo& hero = PlayerInfoTestAccess::Edit(*player).userHeroInfo[3];
        hero.heroIdx = 3;
        hero.hasHero = true;
        hero.heroSpecial = special;
        hero.heroLevel = level;
        hero.heroSkin = skin;
    }
    // Taps through the story until its end line waits.
    void ReadToEnd() {
        // Six taps are more than the two-line story needs. The surplus is harmless once the story
        // has closed, but after a failed clear a further tap may send the request again.
        for (int32_t tap = 0; tap < 6; ++tap) {
            StepSeconds(1.0f);
            marks->Next_Ment();
        }
        Settle();
    }

    LobbyHeroMarkManager* marks = nullptr;
};

TEST_F(HeroMarkTest, MarkerShowsWhatTheHeroCanRead) {
    // Each case sets the record and the read flag, then states whether a marker appears and which
    // kind of story it holds.
    struct Case {
        const char* what;
        int32_t special, level, skin;
        bool skinRead;
        bool shown, skinStory;
    };
    const Case cases[] = {
        {"story 1 opens at level 5", 1, 5, -1, false, true, false},
        {"story 1 at level 4: nothing", 1, 4, -1, false, false, false},
        {"level 4 with an unread skin story", 1, 4, 7, false, true, true},
        {"a read skin story", 1, 4, 7, true, false, false},
        {"the hero story replaces a pending skin story", 1, 9, 7, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written in both directions, since the preference outlives a case and would otherwise
        // carry over into the next.
        engine::PlayerPrefs::SetInt("heroSkinSpeical7", c.skinRead ? 1 : 0);
        SetHero(c.special, c.level, c.skin);
        // InitHeroMark fills the marker at markIdx, so going back to 0 makes each case reuse the
        // first marker.
        marks->markIdx = 0;
        marks->InitHeroMark(3);
        EXPECT_EQ(marks->isActive(0), c.shown);
        if (c.shown) {
            EXPECT_EQ(marks->heroMarks[0]->isSkinSpecial, c.skinStory);
        }
    }
    // Key -1 stands for no hero: the marker stays hidden and reports -1.
    marks->InitHeroMark(-1);
    EXPECT_FALSE(marks->isActive(1));
    EXPECT_EQ(marks->GetHeroMarkHeroIdx(1), -1);
}

TEST_F(HeroMarkTest, ReadingAStoryPaysFiftyRubiesPerStoryReadBefore) {
    scripted->SetReply("/User/Clear_Hero_Special", Code("OK"));
    SetHero(1, 5, -1);
    marks->InitHeroMark(3);
    // Taken before the story, so that the check is on the gain and not on the fixture's starting
    // amount.
    const int32_t ruby = player->Record().userRuby;
    marks->StartSpecialStory(0);
    EXPECT_TRUE(marks->panel->activeSelf());
    EXPECT_EQ(marks->nameText->text, "Ana Vale");
    StepSeconds(1.0f);
    marks->Next_Ment();
    // The player's own name, escaped for the rich text.
    EXPECT_NE(marks->nameText->text, "<b>Me</b>");
    EXPECT_NE(marks->nameText->text.find("Me"), std::string::npos);
    ReadToEnd();
    ASSERT_EQ(scripted->CountTo("/User/Clear_Hero_Special"), 1);
    // Story 1 pays 1 x 50; heroSpecial then moves to 2, so the next story would pay 100.
    EXPECT_EQ(player->Record().userRuby - ruby, 50);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].heroSpecial, 2);
    EXPECT_FALSE(marks->isActive(0));
    EXPECT_FALSE(marks->panel->activeSelf());
}

TEST_F(HeroMarkTest, FailedClearChangesNothingAndTheNextTapSendsItAgain) {
    scripted->SetReply("/User/Clear_Hero_Special", Code("WRONG"));
    SetHero(1, 5, -1);
    marks->InitHeroMark(3);
    marks->StartSpecialStory(0);
    ReadToEnd();
    // The number of failed sends depends on how many taps were left, so only the one extra request
    // after the reply changes is checked exactly.
    const int32_t sent = scripted->CountTo("/User/Clear_Hero_Special");
    EXPECT_GE(sent, 1);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].heroSpecial, 1);
    EXPECT_TRUE(marks->panel->activeSelf());
    scripted->SetReply("/User/Clear_Hero_Special", Code("OK"));
    marks->Next_Ment();
    Settle();
    EXPECT_EQ(scripted->CountTo("/User/Clear_Hero_Special"), sent + 1);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].heroSpecial, 2);
}

TEST_F(HeroMarkTest, SkinStoryIsMarkedReadWhenItStartsAndSendsNothing) {
    engine::PlayerPrefs::SetInt("heroSkinSpeical7", 0);
    // Level 4 is below the gate of 5, so the hero story stays closed and the skin story gets the
    // marker.
    SetHero(1, 4, 7);
    marks->InitHeroMark(3);
    ASSERT_TRUE(marks->heroMarks[0]->isSkinSpecial);
    marks->StartSpecialStory(0);
    // Checked before any tap: starting the story is enough, even if the player leaves it unread.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("heroSkinSpeical7", 0), 1);
    EXPECT_TRUE(marks->placementIsSkin);
    ReadToEnd();
    EXPECT_EQ(scripted->CountTo("/User/Clear_Hero_Special"), 0);
    EXPECT_FALSE(marks->isActive(0));
    EXPECT_FALSE(marks->panel->activeSelf());
}

// StoryLevel takes the due story and the hero's level and returns the gate when it is reached,
// otherwise -1. Story 1 needs level 5 and story 4 is open at level 30. Story 0 has gate 0, and
// number 5 is past the last story, so even level 99 gives -1.
TEST(HeroMarkLevels, StoryLevelGates) {
    EXPECT_EQ(LobbyHeroMark::StoryLevel(0, 1), 0);
    EXPECT_EQ(LobbyHeroMark::StoryLevel(1, 5), 5);
    EXPECT_EQ(LobbyHeroMark::StoryLevel(1, 4), -1);
    EXPECT_EQ(LobbyHeroMark::StoryLevel(4, 30), 30);
    EXPECT_EQ(LobbyHeroMark::StoryLevel(5, 99), -1);
}

}  // namespace
}  // namespace lobby_test
