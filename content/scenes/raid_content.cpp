/*
 * Builds the objects of the raid mode in code: the map and cut-scene templates, the skill offer
 * panel, the mode manager and the battle parts around it. The templates are registered by path,
 * and their builders run on the root object handed to them. The cut-scene is driven by names: clip
 * events carry strings, and RegisterRaidTemplates ties each string to a RaidTimeLineEvent method.
 * The panel and battle parts are wired the other way, by storing pointers in the UIManager, the
 * GameManager and the offer's slots.
 */
#include "content/scenes/raid_content.h"

#include <memory>
#include <string>

#include "content/stage/chapter_arena.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/localisation/localized_text.h"
#include "game/modes/raid/raid_game_manager.h"
#include "game/modes/raid/raid_skill_panel.h"
#include "game/modes/raid/raid_skill_slot.h"
#include "game/modes/raid/raid_time_line_event.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"

namespace content::scenes {

namespace {

// Making the node with a RectTransform is what lets PutNode place it afterwards.
engine::GameObject* UiNode(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create<engine::RectTransform>(name, parent);
}

// A raid boss's cut-scene (the dragon's and the tiger's): the banner, the two sounds, and its end, which
// opens the first skill offer.
std::shared_ptr<const engine::AnimatorController> StartTimeLineController() {
    // Built on the first call and shared by both cut-scenes; it is const because a change would
    // show in each of them.
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto c = std::make_shared<engine::AnimatorController>("RaidStartTimeLine");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        auto clip = std::make_shared<engine::AnimationClipInfo>("Start", 3.0f);
        // Times are seconds within the 3.0 second clip. The closing event at 2.9 has to stay below
        // that length, so that it is reached before the exit transition leaves the state.
        clip->AddEvent(0.3f, "OnRaidBossApearPanel");
        clip->AddEvent(0.8f, "PlayRaidSound0");
        clip->AddEvent(1.6f, "PlayRaidSound1");
        clip->AddEvent(2.9f, "EndStartTimeLine");
        layer.AddState("Start", clip);
        // This state's clip carries no events, so nothing is called again once the cut-scene has
        // finished.
        layer.AddState("End", std::make_shared<engine::AnimationClipInfo>("End", 1.0f, true));
        layer.AddExitTransition("Start", "End");
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return made;
}

}  // namespace

void RegisterRaidTemplates() {
    // The strings here must match those given to AddEvent in StartTimeLineController exactly;
    // renaming one side alone breaks the link without a compile error.
    engine::AnimationEvents::Register<RaidTimeLineEvent>("OnRaidBossApearPanel",
                                                         &RaidTimeLineEvent::OnRaidBossApearPanel);
    engine::AnimationEvents::Register<RaidTimeLineEvent>("EndStartTimeLine",
                                                         &RaidTimeLineEvent::EndStartTimeLine);
    engine::AnimationEvents::Register<RaidTimeLineEvent>("PlayRaidSound0",
                                                         &RaidTimeLineEvent::PlayRaidSound0);
    engine::AnimationEvents::Register<RaidTimeLineEvent>("PlayRaidSound1",
                                                         &RaidTimeLineEvent::PlayRaidSound1);
    // The maps of the dragon (0) and the tiger (1): each box is the camera's bounds over its arena; each
    // raid has its cut-scene.
    for (const char* type : {"0", "1"}) {
        // Only the path differs between the two types: "0" gives "Raid/Map/Map_Raid_0", and the
        // box is the same for both.
        engine::RegisterTemplate(std::string("Raid/Map/Map_Raid_") + type, [](engine::GameObject& root) {
            auto* box = root.AddComponent<engine::BoxCollider>();
            box->isTrigger = true;
            box->size = engine::Vector3(27.0f, 1.0f, 33.0f);
            // The shifted centre makes the depth uneven: z runs from -18 to 15 about the root,
            // while x runs evenly from -13.5 to 13.5.
            box->center = engine::Vector3(0.0f, 0.0f, -1.5f);
        });
        engine::RegisterTemplate(std::string("Raid/TimeLine/RaidStartTimeLine_") + type,
                                 [](engine::GameObject& root) {
                                     // The event receiver sits on the same object as the Animator
                                     // whose clip calls it.
                                     root.AddComponent<RaidTimeLineEvent>();
                                     auto* animator = root.AddComponent<engine::Animator>();
                                     animator->SetRuntimeAnimatorController(StartTimeLineController());
                                 });
    }
}

namespace {

// Places a UI node at `at` (from its parent's centre) with `size`.
engine::GameObject* PutNode(engine::GameObject* node, engine::Vector2 at, engine::Vector2 size) {
    // The node must carry a RectTransform; on a plain Transform the cast gives null, and the next
    // line uses the result unchecked.
    auto* rect = dynamic_cast<engine::RectTransform*>(node->transform());
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return node;
}

}  // namespace

// The raid's skill offer over the whole screen: its two rows of ten skills, each in two lines of five
// pictures a finger can press, with the row's take button under it.
void BuildRaidSkillPanel(UIManager& ui, engine::GameObject& panel) {
    PutNode(&panel, engine::Vector2(0.0f, 0.0f), engine::Vector2(1080.0f, 1920.0f));
    auto* backdrop = panel.AddComponent<engine::Image>();
    backdrop->color = engine::Color(0.05f, 0.06f, 0.09f, 0.92f);
    // The hero picture is optional, and the rest of the panel is built without it.
    if (ui.raidSkillPanelHeroImage) {
        PutNode(ui.raidSkillPanelHeroImage->gameObject(), engine::Vector2(0.0f, 700.0f),
                engine::Vector2(260.0f, 260.0f));
        ui.raidSkillPanelHeroImage->raycastTarget = false;
        ui.raidSkillPanelHeroImage->color = engine::Color(0.55f, 0.6f, 0.75f, 1.0f);
    }
    auto* offer = panel.AddComponent<RaidSkillPanel>();
    ui.raidSkillPanelManager = offer;
    const engine::Ref<RaidSkillPanel> ref(offer);
    for (int32_t r = 0; r < 2; ++r) {
        // Row 0 is centred at y 300 and row 1 at -320. At 560 high they span 20 to 580 and -600 to
        // -40, which leaves a gap of 60.
        engine::GameObject* row = PutNode(UiNode("SkillSet" + std::to_string(r), panel.transform()),
                                          engine::Vector2(0.0f, 300.0f - 620.0f * static_cast<float>(r)),
                                          engine::Vector2(1000.0f, 560.0f));
        auto* rowBack = row->AddComponent<engine::Image>();
        rowBack->color = engine::Color(0.14f, 0.16f, 0.22f, 1.0f);
        rowBack->raycastTarget = false;
        // Taken by reference, so that the assignments below fill the offer's own slots. They are
        // written by index, so the entries must already exist.
        auto& slots = r == 0 ? offer->raidSkillSlots0 : offer->raidSkillSlots1;
        for (size_t i = 0; i < slots.size(); ++i) {
            const float column = static_cast<float>(i % 5);
            const float line = static_cast<float>(i / 5);
            engine::GameObject* icon =
                PutNode(UiNode("Skill" + std::to_string(i), row->transform()),
                        engine::Vector2(-380.0f + 190.0f * column, 180.0f - 180.0f * line),
                        engine::Vector2(160.0f, 160.0f));
            auto* slot = icon->AddComponent<RaidSkillSlot>();
            slot->skillImage = icon->AddComponent<engine::Image>();
            // The badge spans 33 to 77 on both axes, just inside the icon's upper right corner at
            // 80.
            slot->skillCategory = PutNode(UiNode("Category", icon->transform()),
                                          engine::Vector2(55.0f, 55.0f), engine::Vector2(44.0f, 44.0f))
                                      ->AddComponent<engine::Image>();
            // The badge lies over the pressable icon, so it must not take the tap itself.
            slot->skillCategory->raycastTarget = false;
            auto* touch = icon->AddComponent<engine::Button>();
            // The listener keeps a Ref and tests it on each press, rather than holding a bare
            // pointer to the slot.
            const engine::Ref<RaidSkillSlot> slotRef(slot);
            touch->onClick.AddListener([slotRef] {
                if (slotRef) slotRef->TouchSkillButton();
            });
            slots[i] = slot;
        }
        engine::GameObject* takeNode =
            PutNode(UiNode("SelectButton" + std::to_string(r), row->transform()),
                    engine::Vector2(0.0f, -200.0f), engine::Vector2(420.0f, 120.0f));
        auto* take = takeNode->AddComponent<engine::Button>();
        takeNode->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.45f, 0.8f, 1.0f);
        auto* label = PutNode(UiNode("Label", takeNode->transform()), engine::Vector2(0.0f, 0.0f),
                              engine::Vector2(400.0f, 110.0f))
                          ->AddComponent<engine::Text>();
        label->fontSize = 44;
        label->alignment = engine::TextAnchor::MiddleCenter;
        label->color = engine::Color::white;
        label->raycastTarget = false;
        // The label's wording comes from this key, so no text is set here.
        label->gameObject()->AddComponent<LocalizedText>()->SetKey("UI_Take");
        // The row number is captured by value, so each button keeps its own, 0 or 1, after the
        // loop moves on.
        take->onClick.AddListener([ref, r] {
            if (ref) ref->SelectSkillSet(r);
        });
    }
}

GameManager* MakeRaidGameManager(engine::GameObject& managerObject) {
    return managerObject.AddComponent<RaidGameManager>();
}

void BuildRaidBattleParts(GameManager& game, UIManager& ui, engine::Transform* canvas) {
    stage::BuildFollowCam(game);
    game.ultimateImages = stage::UltimateImages();
    // The effect each new hero of the run is summoned with.
    engine::GameObject* summon = engine::GameObject::Create("PlayerSummonsEffect");
    summon->SetActive(false);
    game.playerSummonsEffet = summon;
    // Without a canvas only the health bars are left out; the camera, the ultimate pictures and
    // the summon effect are already set.
    if (!canvas) return;
    HpCanvasManager* bars = stage::BuildHpCanvas(game, canvas);
    // The interface is built before these parts: the canvas goes just before it.
    engine::Transform* hud = ui.transform();
    // Later siblings draw on top. With the interface at index 2, the bars take 2 and push it to 3.
    // The index means something only among children of one parent, hence the check.
    if (hud->parent() == canvas) bars->transform()->SetSiblingIndex(hud->GetSiblingIndex());
}

}  // namespace content::scenes
