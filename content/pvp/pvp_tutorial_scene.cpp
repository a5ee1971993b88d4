// Scene 13, "PVP_Stage_Tutorial": the PvP battle scene with the tutorial's manager and, above the battle
// interface, its lesson layer: the dim layer, the text box with its Next button, the copies of the draw
// slots, the summon slot and the battle skill slot that are drawn above the dim layer, and the controls
// each lesson shows.
#include "content/pvp/pvp_tutorial_scene.h"

#include <functional>
#include <string>

#include "content/pvp/pvp_templates.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/localisation/localized_text.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_tutorial_game_manager.h"
#include "game/pvp/screens/pvp_draw_slots.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_buff_screens.h"
#include "game/pvp/skills/pvp_skill_slot.h"

namespace content::scenes {

namespace {

// A static label that shows `key`'s text in the current language.
engine::Text* Keyed(engine::Text* text, const std::string& key) {
    text->gameObject()->AddComponent<LocalizedText>()->SetKey(key);
    return text;
}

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

// Where the lesson's copies lie: each over the battle control it stands for, so that the player touches
// the copy where the battle's own control is (the draw row at the screen's foot, the buttons over it).
constexpr float kDrawRowY = -800.0f;
constexpr float kButtonRowY = -600.0f;
constexpr engine::Vector2 kSlotSize{180.0f, 180.0f};
constexpr engine::Color kSlotBack{0.16f, 0.19f, 0.28f, 1.0f};
constexpr engine::Color kHighlight{1.0f, 0.85f, 0.3f, 0.35f};
engine::Vector2 DrawSlotAt(int32_t index) {
    return {-400.0f + 200.0f * static_cast<float>(index), kDrawRowY};
}

// A text of a slot, readable on its dark face.
engine::Text* SlotText(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    return PutText(Label(name, parent), at, engine::Vector2(176.0f, 40.0f), 26);
}

// A copy of a draw slot's hero face, drawn above the dim layer: the portrait on the slot's face, the
// price above it, the name under it, the stars and the attack type in its corners.
PvpHeroSlot* HeroSlotCopy(int32_t index, engine::Transform* parent) {
    engine::GameObject* object =
        Put(Node("HeroSlot" + std::to_string(index), parent), DrawSlotAt(index), kSlotSize);
    engine::Transform* t = object->transform();
    auto* slot = object->AddComponent<PvpHeroSlot>();
    slot->backgroundImage = Part<engine::Image>("Background", t);
    Put(slot->backgroundImage->gameObject(), {0.0f, 0.0f}, kSlotSize);
    Paint(slot->backgroundImage->gameObject(), kSlotBack);
    slot->heroImage = Part<engine::Image>("Portrait", t);
    Put(slot->heroImage->gameObject(), {0.0f, 5.0f}, {100.0f, 100.0f});
    slot->heroImage->raycastTarget = false;
    slot->requiredGoldText = SlotText("Gold", t, {0.0f, 68.0f});
    slot->heroNameText = SlotText("Name", t, {0.0f, -68.0f});
    slot->heroAttackTypeImage = Part<engine::Image>("AttackType", t);
    Put(slot->heroAttackTypeImage->gameObject(), {66.0f, 30.0f}, {36.0f, 36.0f});
    slot->heroAttackTypeImage->raycastTarget = false;
    for (int32_t i = 0; i < 3; ++i)
        slot->stars.emplace_back(
            content::pvp::StarMark(t, i, {-68.0f, 40.0f - 30.0f * static_cast<float>(i)}, 28.0f));
    for (engine::Ref<engine::GameObject>* mark :
         {&slot->blockPanel, &slot->upgradeEffect, &slot->grade6Effect}) {
        *mark = Hidden(Put(Node("Mark", t), {0.0f, 0.0f}, kSlotSize));
    }
    Paint(slot->blockPanel.get(), engine::Color(0.0f, 0.0f, 0.0f, 0.55f));
    Paint(slot->upgradeEffect.get(), kHighlight);
    Paint(slot->grade6Effect.get(), engine::Color(0.9f, 0.4f, 1.0f, 0.35f));
    Hidden(object);
    return slot;
}

// A frame over a battle control or display that a lesson points at; it takes no touches.
engine::GameObject* Highlight(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                              engine::Vector2 size) {
    engine::GameObject* frame = Put(Node(name, parent), at, size);
    Paint(frame, kHighlight);
    return Hidden(frame);
}

void BuildLessonLayer(PvpTutorialGameManager& manager, engine::Transform& ui) {
    const engine::Ref<PvpTutorialGameManager> hub(&manager);
    manager.explainPanel = Hidden(Node("ExplainPanel", &ui));
    engine::GameObject* layer = Node("Tutorial", &ui);
    engine::Transform* root = layer->transform();

    manager.backgroundImage = Part<engine::Image>("Dim", root);
    Put(manager.backgroundImage->gameObject(), {0.0f, 0.0f}, {1080.0f, 1920.0f});
    manager.backgroundImage->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    Hidden(manager.backgroundImage->gameObject());
    manager.tempColor = manager.backgroundImage->color;

    // The buttons the lessons show, each above the dim layer.
    // The reroll of its lesson, over the battle's own reroll in the button row.
    engine::Button* reload = ButtonOn("ReloadButton", root, [hub] {
        if (hub) hub->TouchReloadButton();
    });
    Put(reload->gameObject(), {-200.0f, kButtonRowY}, {180.0f, 110.0f});
    Paint(reload->gameObject(), engine::Color(0.25f, 0.5f, 0.85f, 1.0f));
    Keyed(PutText(Label("Label", reload->transform()), {0.0f, 0.0f}, {170.0f, 100.0f}, 30), "UI_Refresh");
    manager.reloadButton = Hidden(reload->gameObject());
    engine::GameObject* slots = Put(Node("HeroSlots", root), {0.0f, 0.0f}, {1080.0f, 1920.0f});
    for (int32_t i = 0; i < 5; ++i) manager.heroslots.emplace_back(HeroSlotCopy(i, slots->transform()));
    Put(ButtonOn("Touch", manager.heroslots[0]->transform(),
                 [hub] {
                     if (hub) hub->SelectHeroSlot();
                 })
            ->gameObject(),
        {0.0f, 0.0f}, kSlotSize)
        ->GetComponent<engine::Image>()
        ->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    // The summon queue's first place, right of the gold over the button row.
    engine::GameObject* summon = Hidden(Put(Node("SummonSlot", root), {200.0f, -470.0f}, {130.0f, 130.0f}));
    Paint(summon, kSlotBack);
    auto* summonSlot = summon->AddComponent<PvpSummonSlot>();
    summonSlot->heroImage = Part<engine::Image>("Portrait", summon->transform());
    Put(summonSlot->heroImage->gameObject(), {0.0f, 8.0f}, {100.0f, 100.0f});
    summonSlot->heroImage->raycastTarget = false;
    for (int32_t i = 0; i < 3; ++i)
        summonSlot->stars.emplace_back(content::pvp::StarMark(
            summon->transform(), i, {-30.0f + 30.0f * static_cast<float>(i), -50.0f}, 28.0f));
    summonSlot->levelUpEffect =
        Highlight("LevelUpEffect", summon->transform(), {0.0f, 0.0f}, {130.0f, 130.0f});
    manager.summonSlot = summonSlot;
    // The round's clock under the players' names.
    manager.timer = Highlight("Timer", root, {0.0f, 755.0f}, {1060.0f, 35.0f});
    // The battle skill's copy, over the draw row's first place.
    engine::GameObject* skill = Hidden(Put(Node("SkillSlot", root), DrawSlotAt(0), kSlotSize));
    engine::Transform* st = skill->transform();
    auto* skillSlot = skill->AddComponent<PvpSkillSlot>();
    skillSlot->backgroundImage = Part<engine::Image>("Background", st);
    Put(skillSlot->backgroundImage->gameObject(), {0.0f, 0.0f}, kSlotSize);
    Paint(skillSlot->backgroundImage->gameObject(), kSlotBack);
    skillSlot->skillImage = Part<engine::Image>("Icon", st);
    Put(skillSlot->skillImage->gameObject(), {0.0f, 5.0f}, {100.0f, 100.0f});
    skillSlot->skillImage->raycastTarget = false;
    skillSlot->requiredGoldText = SlotText("Gold", st, {0.0f, 68.0f});
    skillSlot->skillNameText = SlotText("Name", st, {0.0f, -68.0f});
    skillSlot->blockPanel = Hidden(Put(Node("Block", st), {0.0f, 0.0f}, kSlotSize));
    Paint(skillSlot->blockPanel.get(), engine::Color(0.0f, 0.0f, 0.0f, 0.55f));
    Put(ButtonOn("Touch", st,
                 [hub] {
                     if (hub) hub->TouchSkillSlot();
                 })
            ->gameObject(),
        {0.0f, 0.0f}, kSlotSize)
        ->GetComponent<engine::Image>()
        ->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    manager.skillSlot = skillSlot;
    // What the level lesson points at: the level and its button left in the button row, the gold
    // over the row's middle; then the draw percentages along the draw row and the three upgrades.
    manager.levelObj = Highlight("Level", root, {-400.0f, -470.0f}, {180.0f, 70.0f});
    manager.levelUpButton = Highlight("LevelUpButton", root, {-400.0f, kButtonRowY}, {180.0f, 120.0f});
    manager.tutorialGoldObj = Highlight("Gold", root, {-100.0f, -470.0f}, {300.0f, 70.0f});
    manager.tutorialGoldText =
        PutText(Label("GoldText", manager.tutorialGoldObj->transform()), {0.0f, 0.0f}, {290.0f, 64.0f}, 40);
    manager.percentObj = Highlight("DrawPercent", root, {0.0f, -690.0f}, {1000.0f, 44.0f});
    for (size_t i = 0; i < manager.typeUpgradeButtons.size(); ++i) {
        manager.typeUpgradeButtons[i] =
            Highlight("UpgradeButton" + std::to_string(i), root,
                      {200.0f * static_cast<float>(i), kButtonRowY}, {180.0f, 120.0f});
    }

    // Once the last free phase begins, this cover takes every touch on the field; the text box and its
    // Next button, made after it, stay above it.
    engine::GameObject* block = Hidden(Put(Node("BlockPanel", root), {0.0f, 0.0f}, {1080.0f, 1920.0f}));
    block->AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    manager.blockPanel = block;

    // The text box high on the screen, clear of the buff offer in the middle and the rows at the foot,
    // with its Next button in its lower right corner, above everything else of the lesson.
    engine::GameObject* box = Hidden(Put(Node("MentPanel", root), {0.0f, 500.0f}, {1000.0f, 400.0f}));
    Paint(box, engine::Color(0.08f, 0.09f, 0.14f, 0.95f));
    manager.mentRectTransfrom = dynamic_cast<engine::RectTransform*>(box->transform());
    manager.mentText = PutText(Label("Ment", box->transform()), {0.0f, 50.0f}, {940.0f, 260.0f}, 36);
    manager.nextButton = ButtonOn("NextButton", root, [hub] {
        if (hub) hub->TouchNextButton();
    });
    Put(manager.nextButton->gameObject(), {340.0f, 365.0f}, {260.0f, 100.0f});
    Paint(manager.nextButton->gameObject(), engine::Color(0.25f, 0.5f, 0.85f, 1.0f));
    Keyed(PutText(Label("Label", manager.nextButton->transform()), {0.0f, 0.0f}, {250.0f, 90.0f}, 36),
          "UI_Next");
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
