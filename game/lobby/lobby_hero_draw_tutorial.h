#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class LobbyHeroDrawTutorial;

// One card of the tutorial draw's result view.
class LobbyHeroDrawTutorialSlot : public engine::Behaviour {
public:
    engine::Ref<LobbyHeroDrawTutorial> drawTutorialManage;
    bool isOpened = false;
    int32_t heroIndex = 0;  // hero number (1-based)
    int32_t heroTokenCnt = 0;
    int32_t heroGrade = 0;
    // What the card shows: back or front, the back and front sprites (0 common, 1 rare), the aura, the
    // new mark, the name or the token text, the opening particle and its colour.
    bool backShown = true, frontShown = false, auraShown = false, newShown = false;
    bool nameShown = false, tokenShown = false, particleShown = false;
    int32_t backSprite = 0, frontSprite = 0;
    std::string heroNameText, heroTokenText;
    engine::Color particleColor = engine::Color::white;
    std::string lastAnimation;

    void Init_Object_Hero(int32_t heroNumber, int32_t grade, int32_t tokens);
    void TouchSlot();
    void Open_All();
    // The card's animation event: the back turns to the front.
    void Anim_Show();
};

// The guided free ten-hero draw: a speech panel leads the player to the shop's hero box; the player draws
// ten heroes as often as ten times (each draw replaces the one before, nothing is granted yet), opens the
// cards and confirms the draw to keep, which grants its heroes and saves tutorial step 6.
class LobbyHeroDrawTutorial : public engine::Behaviour {
public:
    static constexpr int32_t kMaxDraws = 10;
    static constexpr int32_t kCards = 10;
    static constexpr size_t kNewHeroCounter = 7;

    engine::Ref<engine::GameObject> panel, explainPanel, mentPanel, resultPanel, heroPanel;
    engine::Ref<engine::GameObject> openAllBtn, reloadButton, confirmButton, offDrawResultButton, nextButton;
    std::array<engine::Ref<engine::GameObject>, 2> tutorialButtonRect;
    std::vector<engine::Ref<LobbyHeroDrawTutorialSlot>> results;
    engine::Ref<engine::Text> mentText, remainCntText, heroNameText, heroSpeechText;
    engine::Color drawBackground = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    engine::Color resultBackground = engine::Color::white;
    engine::Ref<LobbyHeroDrawTutorialSlot> selectedSlot;
    int32_t heroCnt = 0;
    std::vector<int32_t> heroIndexes;
    int32_t openCnt = 0;
    bool isOpenAll = false;
    bool isOnce = false;
    bool isSpecial = false;
    int32_t drawCnt = 0;
    int32_t mentIdx = 0;
    std::string shownMent;
    // The hero shown in the hero view (hero key, -1 none).
    int32_t shownHero = -1;
    bool isEndDrawTutirial = false;

    void StartDrawTutorial();
    void TouchShopButton();
    void TouchNextButton();
    void TouchShopDrawButton();
    void TouchDrawButton();
    void TouchConfirmButton();
    void OpenResultAll();
    void CloseResultPanel();
    void SetRemainDrawCnt(int32_t count) { drawCnt = count; }
    // Animation events.
    void PlayDrawSound();
    void End_Hero_Open();

    // Called by the cards.
    void ShowHero(int32_t heroKey);
    void CheckOpenAll();

private:
    void TouchMentButton();
    void InitPanel();
    void OpenResultPanel();
    void HeroDrawConfirm_Server(bool automatic);
    void EndDrawUI();
    void DrawHeroEnd_Server();
    void ClickSound() const;
    void Music(bool resultSound) const;
    bool confirmInFlight_ = false;
};
