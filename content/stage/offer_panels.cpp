#include "content/stage/offer_panels.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/skill_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/objects/encount_stage.h"
#include "game/stage/offers/offer_colliders.h"
#include "game/stage/ui/acquired_item_slot.h"
#include "game/stage/ui_manager.h"

namespace content::stage {

namespace {

using engine::AnimationClipInfo;
using engine::AnimatorCondition;
using engine::AnimatorController;

engine::GameObject* Node(const std::string& name, engine::Transform* parent, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    go->SetActive(active);
    return go;
}

template <typename T>
T* Ui(const std::string& name, engine::Transform* parent, bool active = true) {
    return Node(name, parent, active)->AddComponent<T>();
}

engine::Button* Control(const std::string& name, engine::Transform* parent, std::function<void()> onClick,
                        bool active = true) {
    auto* button = Ui<engine::Button>(name, parent, active);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// A button of a choice panel with its face at a place of its own, so that a touch there reaches it.
engine::Button* Choice(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                       engine::Vector2 size, std::function<void()> onClick) {
    engine::Button* button = Control(name, parent, std::move(onClick));
    button->gameObject()->AddComponent<engine::Image>();
    auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return button;
}

std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// A clip of `length` seconds with one event at its end (when `event` is given).
std::shared_ptr<const AnimationClipInfo> Clip(const std::string& name, float length,
                                              const char* event = nullptr, float at = -1.0f) {
    auto clip = std::make_shared<AnimationClipInfo>(name, length);
    if (event) clip->AddEvent(at < 0.0f ? length : at, event);
    return clip;
}

// The roulette panel: it appears (then the open button shows), opens, and brings in the ruby stage.
std::shared_ptr<const AnimatorController> RouletteController() {
    static const std::shared_ptr<const AnimatorController> made = [] {
        auto c = std::make_shared<AnimatorController>("RouletteBox");
        for (const char* trigger : {"Open", "InitRuby"}) c->AddTrigger(trigger);
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Appear", Clip("Appear", 0.5f, "EndAppearAni"));
        layer.AddState("Open", Clip("Open", 0.5f));
        layer.AddState("RubyAppear", Clip("RubyAppear", 0.5f, "EndAppearRubyAni"));
        layer.defaultState = "Appear";
        layer.AddAnyStateTransition("Open", {AnimatorCondition::If("Open")});
        layer.AddAnyStateTransition("RubyAppear", {AnimatorCondition::If("InitRuby")});
        return c;
    }();
    return made;
}

// The devil: his appear animation makes him touchable at its attack event.
std::shared_ptr<const AnimatorController> DevilController() {
    static const std::shared_ptr<const AnimatorController> made = [] {
        auto c = std::make_shared<AnimatorController>("Devil");
        c->AddTrigger("On");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Appear", Clip("Appear", 1.0f, "OnCollider", 0.6f));
        layer.AddState("On", Clip("On", 0.5f));
        layer.defaultState = "Appear";
        layer.AddAnyStateTransition("On", {AnimatorCondition::If("On")});
        return c;
    }();
    return made;
}

// A pick-up notice: it pops up, starts the holder's drift, and frees itself at its end.
std::shared_ptr<const AnimatorController> NoticeController() {
    static const std::shared_ptr<const AnimatorController> made = [] {
        auto c = std::make_shared<AnimatorController>("AcquiredItemSlot");
        c->AddTrigger("On");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Idle", Clip("Idle", 1.0f));
        auto notice = std::make_shared<AnimationClipInfo>("Notice", 1.5f);
        notice->AddEvent(0.3f, "StartMove");
        notice->AddEvent(1.5f, "EndAni");
        layer.AddState("Notice", notice);
        layer.defaultState = "Idle";
        layer.AddAnyStateTransition("Notice", {AnimatorCondition::If("On")});
        layer.AddExitTransition("Notice", "Idle");
        return c;
    }();
    return made;
}

// A figure or chest that only answers its triggers (no clip events).
std::shared_ptr<const AnimatorController> TriggerController(const std::string& name,
                                                            std::initializer_list<const char*> triggers) {
    auto c = std::make_shared<AnimatorController>(name);
    engine::AnimatorControllerLayer& layer = c->AddLayer();
    layer.AddState("Idle", Clip("Idle", 1.0f));
    layer.defaultState = "Idle";
    for (const char* trigger : triggers) {
        c->AddTrigger(trigger);
        layer.AddState(trigger, Clip(trigger, 0.5f));
        layer.AddAnyStateTransition(trigger, {AnimatorCondition::If(trigger)});
    }
    return c;
}

engine::Animator* DetailPopup(const std::string& name, engine::Transform* parent,
                              engine::Ref<engine::Text>& text) {
    engine::GameObject* popup = Node(name, parent, false);
    text = Ui<engine::Text>("Text", popup->transform());
    auto* animator = popup->AddComponent<engine::Animator>();
    static const auto look = TriggerController("SkillDetail", {"ExpOn"});
    animator->SetRuntimeAnimatorController(look);
    return animator;
}

void BuildAngelPanel(UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* panel = Node("AngelPanel", canvas, false);
    auto* angel = panel->AddComponent<Angel>();
    engine::Transform* p = panel->transform();
    angel->angelName = Ui<engine::Text>("Name", p);
    angel->angelSpeech = Ui<engine::Text>("Speech", p);
    angel->skillName = Ui<engine::Text>("SkillName", p);
    angel->skillImage = Ui<engine::Image>("SkillImage", p);
    angel->skillDetailAnimator = DetailPopup("SkillDetail", p, angel->skillDetailText);
    angel->recoveryImage = Ui<engine::Image>("RecoveryImage", p);
    angel->recoveryText = Ui<engine::Text>("RecoveryName", p);
    angel->recoveryDetailAnimator = DetailPopup("RecoveryDetail", p, angel->recoveryDetailText);
    engine::Ref<Angel> a(angel);
    // The two offers side by side, each with its explanation button above it.
    Choice("SkillButton", p, {-250.0f, -300.0f}, {420.0f, 160.0f}, [a] {
        if (a) a->SelectAngelSkillButton1();
    });
    Choice("RecoveryButton", p, {250.0f, -300.0f}, {420.0f, 160.0f}, [a] {
        if (a) a->SelectAngelSkillButton2();
    });
    Choice("SkillExplainButton", p, {-250.0f, -100.0f}, {120.0f, 120.0f}, [a] {
        if (a) a->TouchSkillExplainButton();
    });
    Choice("RecoveryExplainButton", p, {250.0f, -100.0f}, {120.0f, 120.0f}, [a] {
        if (a) a->TouchRecoveryExplainButton();
    });
    ui.angelPanel = panel;
}

void BuildDevilPanel(UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* panel = Node("DevilPanel", canvas, false);
    auto* devil = panel->AddComponent<Devil>();
    engine::Transform* p = panel->transform();
    devil->devilName = Ui<engine::Text>("Name", p);
    devil->devilSpeech = Ui<engine::Text>("Speech", p);
    devil->skillName = Ui<engine::Text>("SkillName", p);
    devil->skillImage = Ui<engine::Image>("SkillImage", p);
    devil->skillDetailAnimator = DetailPopup("SkillDetail", p, devil->skillDetailText);
    engine::Ref<Devil> d(devil);
    Choice("TakeButton", p, {-250.0f, -300.0f}, {420.0f, 160.0f}, [d] {
        if (d) d->SelectDevillSkillButton1();
    });
    Choice("DeclineButton", p, {250.0f, -300.0f}, {420.0f, 160.0f}, [d] {
        if (d) d->TouchDeclineButton();
    });
    Choice("SkillExplainButton", p, {-250.0f, -100.0f}, {120.0f, 120.0f}, [d] {
        if (d) d->TouchSkillExplainButton();
    });
    ui.devilPanel = panel;
}

RouletteBox* BuildRoulettePanel(UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* panel = Node("RouletteBoxPanel", canvas, false);
    auto* box = panel->AddComponent<RouletteBox>();
    engine::Transform* p = panel->transform();
    box->myAnimator = panel->AddComponent<engine::Animator>();
    box->myAnimator->SetRuntimeAnimatorController(RouletteController());
    box->boxSprites = {Sprite("RouletteBox_Closed"), Sprite("RouletteBox_Open")};
    box->goldSprite = Sprite("Gold");
    box->rubySprite = Sprite("Ruby");
    box->boxImage = Ui<engine::Image>("Box", p);
    box->boxOpenEffects = {Node("OpenEffect0", p, false), Node("OpenEffect1", p, false)};
    box->selectEffect = Node("SelectEffect", p, false);
    engine::GameObject* cells = Node("Cells", p);
    for (int32_t i = 0; i < RouletteBox::kCellCount; ++i) {
        engine::GameObject* cell = Node("Cell" + std::to_string(i), cells->transform());
        box->slots.emplace_back(static_cast<engine::RectTransform*>(cell->transform()));
        box->slotImages.emplace_back(Ui<engine::Image>("Image", cell->transform()));
        box->countTexts.emplace_back(Ui<engine::Text>("Count", cell->transform()));
    }
    engine::Ref<RouletteBox> b(box);
    const auto call = [b](void (RouletteBox::*step)()) {
        return [b, step] {
            if (b) (b.get()->*step)();
        };
    };
    box->openButton = Control("OpenButton", p, call(&RouletteBox::OpenBox), false)->gameObject();
    box->getButton = Control("GetButton", p, call(&RouletteBox::TouchGetButton), false)->gameObject();
    box->rubyAdsButton =
        Control("RubyAdsButton", p, call(&RouletteBox::TouchShowAdButton), false)->gameObject();
    engine::GameObject* free =
        Control("FreeButton", p, call(&RouletteBox::TouchShowAdButton), false)->gameObject();
    box->freeButton = free;
    box->freeRemainText = Ui<engine::Text>("Remain", free->transform());
    box->adsRemainText = Ui<engine::Text>("Remain", box->rubyAdsButton->transform());
    box->closeButton = Control("CloseButton", p, call(&RouletteBox::TouchCloseButton), false)->gameObject();
    box->rubyExplain = Node("RubyExplain", p, false);
    engine::GameObject* retry = Node("RecheckConnectPanel", p, false);
    box->recheckConnectPanel = retry;
    box->recheckConnectButton =
        Control("RetryButton", retry->transform(), call(&RouletteBox::TouchReconectButton));
    Control("ExitButton", retry->transform(), call(&RouletteBox::TouchExitButton));
    // The error notice sits on the canvas: it stays up after the roulette closes.
    engine::GameObject* error = Node("RouletteErrorPanel", canvas, false);
    box->errorPanel = error;
    Control("CloseButton", error->transform(), [e = engine::Ref<engine::GameObject>(error)] {
        if (e) e->SetActive(false);
    });
    ui.rouletteBoxPanel = panel;
    return box;
}

// The status row; the scene's skill manager shows its icons there.
void BuildStatusRow(engine::Transform* hud) {
    engine::GameObject* row = Node("InfoSlots", hud);
    auto* manager = row->AddComponent<InfoSlotManager>();
    for (int32_t i = 0; i < 8; ++i) {
        engine::GameObject* go = Node("InfoSlot" + std::to_string(i), row->transform(), false);
        auto* slot = go->AddComponent<InfoSlot>();
        slot->slotImage = Ui<engine::Image>("Image", go->transform());
        slot->slotText = Ui<engine::Text>("Count", go->transform(), false);
        manager->infoSlots.emplace_back(slot);
    }
}

engine::BoxCollider* Trigger(engine::GameObject* figure, const engine::Vector3& size) {
    auto* box = figure->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return box;
}

void WireRoomFigures(UIManager& ui, GameManager& game, RouletteBox* roulette) {
    if (AngelCollider* angel = game.angel.get()) {
        angel->angel = ui.angelPanel ? ui.angelPanel->GetComponent<Angel>() : nullptr;
        angel->boxCollider = Trigger(angel->gameObject(), engine::Vector3(2.0f, 3.0f, 2.0f));
        angel->myAnimator = angel->gameObject()->AddComponent<engine::Animator>();
        static const auto angelLook = TriggerController("Angel", {"On"});
        angel->myAnimator->SetRuntimeAnimatorController(angelLook);
    }
    if (DevilCollider* devil = game.devil.get()) {
        devil->devil = ui.devilPanel ? ui.devilPanel->GetComponent<Devil>() : nullptr;
        devil->boxCollider = Trigger(devil->gameObject(), engine::Vector3(2.0f, 3.0f, 2.0f));
        devil->boxCollider->SetEnabled(false);
        devil->myAnimator = devil->gameObject()->AddComponent<engine::Animator>();
        devil->myAnimator->SetRuntimeAnimatorController(DevilController());
        ui.devilCollider = devil;
    }
    for (const auto& slot : game.acquiredItemSlots) {
        if (!slot) continue;
        slot->myAnimator = slot->gameObject()->AddComponent<engine::Animator>();
        slot->myAnimator->SetRuntimeAnimatorController(NoticeController());
        // The picture at the notice's left, the name beside it.
        slot->nameText = Ui<engine::Text>("Name", slot->transform());
        slot->nameText->raycastTarget = false;
        slot->nameText->fontSize = 32;
        slot->nameText->alignment = engine::TextAnchor::MiddleLeft;
        auto* nameRect = static_cast<engine::RectTransform*>(slot->nameText->transform());
        nameRect->SetAnchoredPosition(engine::Vector2(40.0f, 0.0f));
        nameRect->SetSizeDelta(engine::Vector2(210.0f, 70.0f));
        slot->itemImgae = Ui<engine::Image>("Image", slot->transform());
        slot->itemImgae->raycastTarget = false;
        slot->itemImgae->color = engine::Color(0.85f, 0.85f, 0.85f, 1.0f);
        auto* imageRect = static_cast<engine::RectTransform*>(slot->itemImgae->transform());
        imageRect->SetAnchoredPosition(engine::Vector2(-110.0f, 0.0f));
        imageRect->SetSizeDelta(engine::Vector2(70.0f, 70.0f));
    }
    if (RouletteBoxCollider* chest = game.rouletteBox.get()) {
        chest->rouletteBox = roulette;
        chest->boxCollider = Trigger(chest->gameObject(), engine::Vector3(2.0f, 2.0f, 2.0f));
        chest->myAnimator = chest->gameObject()->AddComponent<engine::Animator>();
        static const auto chestLook = TriggerController("RouletteChest", {"Open", "Reset"});
        chest->myAnimator->SetRuntimeAnimatorController(chestLook);
    }
}

}  // namespace

void BuildOfferPanels(UIManager& ui, GameManager* game, engine::Transform* canvas, engine::Transform* hud) {
    BuildAngelPanel(ui, canvas);
    BuildDevilPanel(ui, canvas);
    RouletteBox* roulette = BuildRoulettePanel(ui, canvas);
    engine::GameObject* merchant = Node("CatMerchantPanel", canvas, false);
    Control("CloseButton", merchant->transform(), [] {
        if (UIManager::instance) UIManager::instance->OffCatMerchantPanel();
    });
    ui.catMerchantPanel = merchant;
    ui.encountStageTimerParent = hud;
    BuildStatusRow(hud);
    if (!game) return;
    game->rubyRoulette = roulette;
    engine::Ref<GameManager> g(game);
    engine::GameObject* recheck = Node("RecheckConnectPanel_ResetSkill", canvas, false);
    game->recheckConnectPanel_ResetSkill = recheck;
    game->recheckConnectButton_ResetSkill = Control("RetryButton", recheck->transform(), [g] {
        if (g) g->TouchRecheckResetSkill();
    });
    Control("CloseButton", recheck->transform(), [g] {
        if (g) g->TouchCloseResetSkill();
    });
    WireRoomFigures(ui, *game, roulette);
}

void RegisterOfferPanelTemplates() {
    using engine::AnimationEvents;
    AnimationEvents::Register<RouletteBox>("EndAppearAni", &RouletteBox::EndAppearAni);
    AnimationEvents::Register<RouletteBox>("EndAppearRubyAni", &RouletteBox::EndAppearRubyAni);
    AnimationEvents::Register<DevilCollider>("OnCollider", &DevilCollider::OnCollider);
    AnimationEvents::Register<Angel>("PlayOnSkillButton", &Angel::PlayOnSkillButton);
    AnimationEvents::Register<Devil>("PlayOnSkillButton", &Devil::PlayOnSkillButton);
    AnimationEvents::Register<AcquiredItemSlot>("StartMove", &AcquiredItemSlot::StartMove);
    AnimationEvents::Register<AcquiredItemSlot>("EndAni", &AcquiredItemSlot::EndAni);
    engine::RegisterTemplate("Stage/EncountStageTimer", [](engine::GameObject& root) {
        auto* timer = root.AddComponent<EncountStageTimer>();
        engine::GameObject* text =
            engine::GameObject::Create<engine::RectTransform>("Time", root.transform());
        timer->timerText = text->AddComponent<engine::Text>();
    });
}

}  // namespace content::stage
