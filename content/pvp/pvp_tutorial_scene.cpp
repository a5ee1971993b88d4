// Scene 13, "PVP_Stage_Tutorial": the PvP battle scene with the tutorial's manager and, above the battle
// interface, its lesson layer: the dim layer, the text box with its Next button, the copies of the draw
// slots, the summon slot and the battle skill slot that are drawn above the dim layer, and the controls
// each lesson shows.
#include "content/pvp/pvp_tutorial_scene.h"

#include <functional>
#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_tutorial_game_manager.h"
#include "game/pvp/screens/pvp_draw_slots.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_buff_screens.h"
#include "game/pvp/skills/pvp_skill_slot.h"

namespace content::scenes {

namespace {

engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

// A button with its touch area (an image).
engine::Button* ButtonOn(const std::string& name, engine::Transform* parent, std::function<void()> click) {
    engine::GameObject* object = Node(name, parent);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
    return button;
}

// A copy of a draw slot's hero face, drawn above the dim layer.
PvpHeroSlot* HeroSlotCopy(int32_t index, engine::Transform* parent) {
    engine::GameObject* object = Node("HeroSlot" + std::to_string(index), parent);
    auto* slot = object->AddComponent<PvpHeroSlot>();
    slot->heroNameText = Label("Name", object->transform());
    slot->requiredGoldText = Label("Gold", object->transform());
    slot->heroImage = Part<engine::Image>("Portrait", object->transform());
    slot->backgroundImage = Part<engine::Image>("Background", object->transform());
    slot->heroAttackTypeImage = Part<engine::Image>("AttackType", object->transform());
    for (int32_t i = 0; i < 3; ++i)
        slot->stars.emplace_back(Node("Star" + std::to_string(i), object->transform()));
    for (engine::Ref<engine::GameObject>* mark :
         {&slot->blockPanel, &slot->upgradeEffect, &slot->grade6Effect}) {
        *mark = Hidden(Node("Mark", object->transform()));
    }
    Hidden(object);
    return slot;
}

void BuildLessonLayer(PvpTutorialGameManager& manager, engine::Transform& ui) {
    const engine::Ref<PvpTutorialGameManager> hub(&manager);
    manager.explainPanel = Hidden(Node("ExplainPanel", &ui));
    engine::GameObject* layer = Node("Tutorial", &ui);
    engine::Transform* root = layer->transform();

    manager.backgroundImage = Part<engine::Image>("Dim", root);
    manager.backgroundImage->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    Hidden(manager.backgroundImage->gameObject());
    manager.tempColor = manager.backgroundImage->color;

    // The buttons the lessons show, each above the dim layer.
    manager.reloadButton = Hidden(ButtonOn("ReloadButton", root, [hub] {
                                      if (hub) hub->TouchReloadButton();
                                  })->gameObject());
    engine::GameObject* slots = Node("HeroSlots", root);
    for (int32_t i = 0; i < 5; ++i) manager.heroslots.emplace_back(HeroSlotCopy(i, slots->transform()));
    ButtonOn("Touch", manager.heroslots[0]->transform(), [hub] {
        if (hub) hub->SelectHeroSlot();
    });
    engine::GameObject* summon = Hidden(Node("SummonSlot", root));
    auto* summonSlot = summon->AddComponent<PvpSummonSlot>();
    summonSlot->heroImage = Part<engine::Image>("Portrait", summon->transform());
    for (int32_t i = 0; i < 3; ++i)
        summonSlot->stars.emplace_back(Node("Star" + std::to_string(i), summon->transform()));
    summonSlot->levelUpEffect = Hidden(Node("LevelUpEffect", summon->transform()));
    manager.summonSlot = summonSlot;
    manager.timer = Hidden(Node("Timer", root));
    engine::GameObject* skill = Hidden(Node("SkillSlot", root));
    auto* skillSlot = skill->AddComponent<PvpSkillSlot>();
    skillSlot->requiredGoldText = Label("Gold", skill->transform());
    skillSlot->skillNameText = Label("Name", skill->transform());
    skillSlot->skillImage = Part<engine::Image>("Icon", skill->transform());
    skillSlot->backgroundImage = Part<engine::Image>("Background", skill->transform());
    skillSlot->blockPanel = Hidden(Node("Block", skill->transform()));
    ButtonOn("Touch", skill->transform(), [hub] {
        if (hub) hub->TouchSkillSlot();
    });
    manager.skillSlot = skillSlot;
    manager.levelObj = Hidden(Node("Level", root));
    manager.levelUpButton = Hidden(Node("LevelUpButton", root));
    manager.tutorialGoldObj = Hidden(Node("Gold", root));
    manager.tutorialGoldText = Label("GoldText", manager.tutorialGoldObj->transform());
    manager.percentObj = Hidden(Node("DrawPercent", root));
    for (size_t i = 0; i < manager.typeUpgradeButtons.size(); ++i) {
        manager.typeUpgradeButtons[i] = Hidden(Node("UpgradeButton" + std::to_string(i), root));
    }

    // Once the last free phase begins, this cover takes every touch on the field; the text box and its
    // Next button, made after it, stay above it.
    engine::GameObject* block = Hidden(Node("BlockPanel", root));
    block->AddComponent<engine::Image>();
    manager.blockPanel = block;

    // The text box and its Next button, above everything else of the lesson.
    engine::GameObject* box = Hidden(Node("MentBox", root));
    manager.mentRectTransfrom = dynamic_cast<engine::RectTransform*>(box->transform());
    manager.mentText = Label("Ment", box->transform());
    manager.nextButton = ButtonOn("NextButton", root, [hub] {
        if (hub) hub->TouchNextButton();
    });
    Hidden(manager.nextButton->gameObject());

    // The tutorial's buff offer: its two choices take the offered devil buffs through the lesson.
    if (manager.buffManager) {
        PvpBuffManager& buffs = *manager.buffManager;
        manager.buffPanel = buffs.buffPanel;
        for (const auto& slot : buffs.buffSlots) {
            if (!slot || !slot->touchArea) continue;
            auto* touch = slot->touchArea->GetComponent<engine::Button>();
            if (!touch) continue;
            touch->onClick.RemoveAllListeners();
            touch->onClick.AddListener([hub, slot] {
                if (hub && slot) hub->SelectBuff(slot->buffIdx);
            });
        }
    }
    // The reconnect panel's retry repeats the tutorial's own check and save, never a result request.
    if (manager.recheckConnectButton) {
        manager.recheckConnectButton->onClick.RemoveAllListeners();
        manager.recheckConnectButton->onClick.AddListener([hub] {
            if (hub) hub->TouchResendButton();
        });
    }
    // The castle skill of the opponent's castle, which the opening damage brings near, ends the lessons.
    if (manager.otherPlayerInfo && manager.otherPlayerInfo->castleSkillEffect) {
        auto* cue = manager.otherPlayerInfo->castleSkillEffect->AddComponent<PvpTutorialNexusSkillEvent>();
        cue->pvpTutorialGameManager = hub;
    }
}

}  // namespace

void BuildPvpTutorial() {
    BuildPvpBattleWith(
        [](engine::GameObject& root) -> PvpGameManager* {
            return root.AddComponent<PvpTutorialGameManager>();
        },
        [](PvpGameManager& manager, engine::Transform& ui) {
            if (auto* tutorial = dynamic_cast<PvpTutorialGameManager*>(&manager)) {
                BuildLessonLayer(*tutorial, ui);
            }
        });
}

}  // namespace content::scenes
