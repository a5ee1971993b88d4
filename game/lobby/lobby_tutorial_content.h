#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class ItemSlot;
class LobbyTutorialManager;

// The panel of the first-lobby tutorial: the dim background, the copies of the lobby's buttons, the
// item-slot copies, the arrow, the tutorial's own gold-box purchase panel, the explanations and the
// closing button. When it is created it hands them to the tutorial manager it lies under, and each of
// its controls calls the manager's step through TouchButton0 to TouchButton15.
class LobbyTutorialContent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> lobbyTutorialPanel;
    engine::Ref<engine::Image> lobbyTutorialBackgroundImage;
    std::vector<engine::Ref<engine::RectTransform>> tutorialButtonRect;
    std::vector<engine::Ref<ItemSlot>> tutorialItemSlot;
    engine::Ref<engine::RectTransform> arrowImage;
    engine::Ref<engine::GameObject> buyBoxPanel;
    std::vector<engine::Ref<engine::GameObject>> explainPanels;
    engine::Ref<engine::GameObject> exitButton;
    // The explanations' labels and the text keys they show.
    std::vector<engine::Ref<engine::Text>> explainTexts;
    std::vector<std::string> explainKeys;

    // The manager the panel serves; found above the panel when it is created.
    engine::Ref<LobbyTutorialManager> manager;

    // Writes the panel's parts into the manager: the single references, and the copies, slot copies
    // and explanations element by element into its arrays (as many as both hold).
    void HandOver(LobbyTutorialManager& target);

    void TouchButton0();
    void TouchButton1(int32_t slot);
    void TouchButton2();
    void TouchButton3();
    void TouchButton4();
    void TouchButton5();
    void TouchButton6();
    void TouchButton7();
    void TouchButton8();
    void TouchButton9();
    void TouchButton10();
    void TouchButton11();
    void TouchButton12();
    void TouchButton13();
    void TouchButton14();
    void TouchButton15();

protected:
    void Awake() override;

private:
    LobbyTutorialManager* Manager() const { return manager.get(); }
};
