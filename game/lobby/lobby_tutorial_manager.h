#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/account/backend/tutorial_save_reply.h"

class Chapter_Select_Manager;
class ItemSlot;

// The first-lobby tutorial: right after the in-game tutorial it walks a new player through the lobby
// once (wear a weapon, start the first stage, buy a gold box, level up and wear the armor it gave). A
// dimmed panel lies over the lobby and a copy of the button to press next is placed over the real one;
// only the copy takes the touch. Progress is the account's tutorial step (`tutorial_index`), saved on
// the backend after each decisive press, and every entry rebuilds the view from it, so an interrupted
// tutorial resumes at its saved step.
class LobbyTutorialManager : public engine::Behaviour {
public:
    static constexpr const char* kPanelPath = "Lobby/LobbyTutorialPanel";
    static constexpr int32_t kButtonCount = 16;
    static constexpr int32_t kItemSlotCount = 4;
    static constexpr int32_t kExplainCount = 13;
    // How long the shop step's copy and arrow follow the sliding shop page.
    static constexpr float kFollowSeconds = 3.0f;

    // ---- set in the scene ----
    // The real buttons, by the copies' numbers: 0 equipment tab, 1-3 the first three bag cells, 4 and 5
    // close and equip of the item information, 6 home tab, 7 chapter button, 8 game start, 9 shop tab,
    // 10 gold box, 11 exit of the box result, 12 equipment tab again, 13 the new armor's bag cell, 14
    // level-up and 15 equip of the item information.
    std::vector<engine::Ref<engine::RectTransform>> originButtonRect;
    // Stand-ins shown where a tab button was while its copy covers it, and behind the slot copies.
    engine::Ref<engine::RectTransform> emptyTapEquipSlot;
    engine::Ref<engine::RectTransform> emptyTapStageSlot;
    engine::Ref<engine::RectTransform> emptyTapShopSlot;
    engine::Ref<engine::RectTransform> emptyTapEquipSlot2;
    engine::Ref<engine::GameObject> emptyItemSlot;
    engine::Ref<Chapter_Select_Manager> chapterSelectPanel;
    // The hero-draw tutorial's references (the shop tab and the hero-box draw button).
    engine::Ref<engine::GameObject> drawTutorialPanel;
    engine::Ref<engine::GameObject> drawShopTap;
    engine::Ref<engine::GameObject> drawButton;
    engine::Ref<engine::Transform> panelParent;

    // ---- handed over by the panel ----
    engine::Ref<engine::GameObject> lobbyTutorialPanel;
    engine::Ref<engine::Image> lobbyTutorialBackgroundImage;
    std::vector<engine::Ref<engine::RectTransform>> tutorialButtonRect;
    std::vector<engine::Ref<ItemSlot>> tutorialItemSlot;
    engine::Ref<engine::RectTransform> arrowImage;
    engine::Ref<engine::GameObject> buyBoxPanel;
    std::vector<engine::Ref<engine::GameObject>> explainPanels;
    engine::Ref<engine::GameObject> exitButton;

    // The inventory index of the item whose information is open (-1 none).
    int32_t selectedItemIdx = -1;

    // Creates the panel once and resumes at the saved step (0 to 4); shows nothing at any other step.
    void StartLobbyTutorial();
    // Hides the panel and, at step 5, saves step 6 and hands over to the click tutorials.
    void CanStartHeroDrawTutorial();
    // The gold box's opening animation has ended (the box result panel, at step 3).
    void EndBuyBoxAniTutorial();

    // ---- the steps, each bound to a control of the panel ----
    void TouchEquipTapTutorial();
    void OnItemInfoTutorial(int32_t slot);
    void OffItemInfoTutorial();
    void TouchEquipButtonTutorial();
    void TouchStageTapTutorial();
    void TouchChapterButtonTutorial();
    void TouchGameStartButton();
    void TouchShopTapTutorial();
    void TouchGoldBoxButtonTutorial();
    void TouchBuyBoxButtonTutorial();
    void TouchBuyBoxExitButtonTutorial();
    void TouchEquipTapTutorial2();
    void OnItemInfoTutorial2(int32_t unused);
    void TouchLevelUpButtonTutorial();
    void TouchEquipArmor();
    void EndLobbyTutorial();

    // ---- utilities ----
    // Places copies l to r-1 each over its real button; nothing when r passes the real buttons or l is
    // not below their count.
    void SetButtonPos(int32_t l, int32_t r);
    void SetArrowImage(int32_t i);
    void OffArrowImage();
    void SaveTutorialIdx_Server(int32_t idx, int32_t weapon);
    void Test() {}

    // True while the shop step's copy follows the sliding page.
    bool FollowRunning() const { return moveShopTap.running(); }

protected:
    void OnDestroy() override;

private:
    engine::Routine MOVESHOPTAP();
    // The reply of a step's save: on "OK" the step's effects run and the step is recorded; otherwise the
    // error notice, and the view stays for the same copy to be pressed again.
    void OnSaveReply(int32_t idx, int32_t weapon, const TutorialSaveReply& reply);
    // boxItem: the bag key of the item the save's reply added (the box step shows it).
    void ApplyStep(int32_t idx, int32_t weapon, int32_t boxItem);
    void FinishLobbyTutorial();
    // Show copy i over the hidden real button i, or put the real button back and hide the copy.
    void ShowCopy(int32_t i);
    void RestoreCopy(int32_t i);
    void ShowExplain(int32_t i, bool shown);
    void ShowSlotCopies(bool shown);
    // The bag cell that shows the box's armor becomes real button 13.
    void FindArmorSlot();
    void MoveArrow(float x, float y);
    engine::RectTransform* Origin(int32_t i) const;
    engine::RectTransform* Copy(int32_t i) const;
    // Moves `rect` so that its centre lies on `target`'s centre.
    static void SettleLayout(const engine::RectTransform* rect);
    static void PlaceOver(engine::RectTransform* rect, const engine::RectTransform* target);
    static void MatchSize(engine::RectTransform* rect, const engine::RectTransform* target);
    // Puts the placeholder over the real buttons l to r - 1, under their first copy.
    void PlaceBehind(engine::GameObject* placeholder, int32_t l, int32_t r);
    static void Show(engine::GameObject* object, bool shown);
    static void SetBackgroundAlpha(engine::Image* image, float alpha);

    engine::CoroutineHandle moveShopTap;
};
