/*
 * Builds the windows a stage offers the hero (angel, devil, prize roulette, merchant) and the row
 * of status icons, then stores the created objects in the fields of the game's own components.
 * BuildOfferPanels runs the builders first and publishes the panels on the UIManager; when there
 * is a GameManager it then wires the figures standing in the room to those panels. Clicks travel
 * from a button through a captured reference to a method of the window's component. Clip events
 * travel back by name, so the names in the controllers have to equal those bound in
 * RegisterOfferPanelTemplates.
 */
#include "content/stage/offer_panels.h"

#include "content/stage/fading_notice.h"
#include "content/stage/panel_parts.h"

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
#include "engine/rendering/world_mark.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/localisation/localized_text.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/skill_manager.h"
#include "game/modes/tower/top_cat_merchant.h"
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

// The object is made with a RectTransform in place of a plain transform, which is what lets later
// code cast its transform to RectTransform. The active state is set before the caller adds
// components, so with `active` false they join an object that is already hidden.
engine::GameObject* Node(const std::string& name, engine::Transform* parent, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    go->SetActive(active);
    return go;
}

// Returns the component instead of the object; callers that need the object go through the
// component's gameObject() or transform().
template <typename T>
T* Ui(const std::string& name, engine::Transform* parent, bool active = true) {
    return Node(name, parent, active)->AddComponent<T>();
}

// The button comes without picture, size or label: the caller dresses it with panel::Face or a
// similar helper. `onClick` is taken by value and moved into the listener list, so captured
// references live as long as the button keeps them.
engine::Button* Control(const std::string& name, engine::Transform* parent, std::function<void()> onClick,
                        bool active = true) {
    auto* button = Ui<engine::Button>(name, parent, active);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// Sets nothing but the name. Two calls with the same name give two distinct sprites, so code that
// compares sprites by pointer has to share one result, as the roulette does with its gold sprite.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// A clip of `length` seconds with one event at its end (when `event` is given).
std::shared_ptr<const AnimationClipInfo> Clip(const std::string& name, float length,
                                              const char* event = nullptr, float at = -1.0f) {
    // A negative `at` stands for the clip's end. Clip("Open", 0.5f) carries no event,
    // Clip("Appear", 0.5f, "EndAppearAni") fires at 0.5 s, and the devil's clip passes 0.6 to fire
    // before its 1.0 s are over.
    auto clip = std::make_shared<AnimationClipInfo>(name, length);
    if (event) clip->AddEvent(at < 0.0f ? length : at, event);
    return clip;
}

// The roulette panel: it appears (then the open button shows), opens, and brings in the ruby stage.
std::shared_ptr<const AnimatorController> RouletteController() {
    // Built on the first call and kept for the program's life; later calls hand out the same
    // controller. It is held as const because animators share it.
    static const std::shared_ptr<const AnimatorController> made = [] {
        auto c = std::make_shared<AnimatorController>("RouletteBox");
        // Triggers and states are separate names: "Open" leads to the state of the same name, but
        // "InitRuby" leads to "RubyAppear". Code that sets a trigger needs the first kind, code
        // that asks for the current state the second.
        for (const char* trigger : {"Open", "InitRuby"}) c->AddTrigger(trigger);
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        // As the default state this clip starts without a trigger, and its event at 0.5 s calls
        // RouletteBox::EndAppearAni.
        layer.AddState("Appear", Clip("Appear", 0.5f, "EndAppearAni"));
        layer.AddState("Open", Clip("Open", 0.5f));
        layer.AddState("RubyAppear", Clip("RubyAppear", 0.5f, "EndAppearRubyAni"));
        layer.defaultState = "Appear";
        // Transitions from any state let the ruby stage begin whether the panel is still appearing
        // or has been opened; no order of states is enforced here.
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
        // The event comes at 0.6 s of the 1.0 s clip and reaches DevilCollider::OnCollider.
        // WireRoomFigures leaves the devil's collider disabled, so this event is what the touch
        // area waits for.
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
        // The resting state carries no events, so a notice that has not been triggered neither
        // moves nor ends.
        layer.AddState("Idle", Clip("Idle", 1.0f));
        // Made by hand because Clip adds a single event at most and this one needs two: the drift
        // begins at 0.3 s, and the end event falls on the clip's last moment, 1.5 s. If the length
        // changes, the second event has to move with it.
        auto notice = std::make_shared<AnimationClipInfo>("Notice", 1.5f);
        notice->AddEvent(0.3f, "StartMove");
        notice->AddEvent(1.5f, "EndAni");
        layer.AddState("Notice", notice);
        layer.defaultState = "Idle";
        layer.AddAnyStateTransition("Notice", {AnimatorCondition::If("On")});
        // The way back to Idle makes the notice reusable: once the clip has run out, another "On"
        // can play it from the start.
        layer.AddExitTransition("Notice", "Idle");
        return c;
    }();
    return made;
}

// A figure or chest that only answers its triggers (no clip events).
std::shared_ptr<const AnimatorController> TriggerController(const std::string& name,
                                                            std::initializer_list<const char*> triggers) {
    // Each call makes a new controller, so callers keep the result in a static variable to share
    // it among their animators.
    auto c = std::make_shared<AnimatorController>(name);
    engine::AnimatorControllerLayer& layer = c->AddLayer();
    layer.AddState("Idle", Clip("Idle", 1.0f));
    layer.defaultState = "Idle";
    // One trigger gives one state of the same name with a 0.5 s clip. {"Open", "Reset"} yields
    // Idle, Open and Reset. No transition leads back to Idle, so after "Open" the figure stays in
    // Open until another trigger moves it.
    for (const char* trigger : triggers) {
        c->AddTrigger(trigger);
        layer.AddState(trigger, Clip(trigger, 0.5f));
        layer.AddAnyStateTransition(trigger, {AnimatorCondition::If(trigger)});
    }
    return c;
}

// An explanation that opens under an offer's name: a dark box with the offer's description.
engine::Animator* DetailPopup(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                              engine::Vector2 size, engine::Ref<engine::Text>& text) {
    // Starts hidden; the text and the animator sit in or on this object, so they show and hide
    // with it. The animator is returned and the text comes back through `text`, which lets a
    // caller fill two fields of its component in one call.
    engine::GameObject* popup = Node(name, parent, false);
    panel::Picture(popup->AddComponent<engine::Image>(), at, size, {0.05f, 0.06f, 0.09f, 0.95f});
    text = Ui<engine::Text>("Text", popup->transform());
    // The text is inset by 15 at the sides and 10 above and below: a box of 420 by 280 leaves 390
    // by 260 for the words.
    panel::Label(text.get(), engine::Vector2::zero, {size.x - 30.0f, size.y - 20.0f}, 30);
    auto* animator = popup->AddComponent<engine::Animator>();
    // One controller serves every popup made here, whatever the popup's own name is.
    static const auto look = TriggerController("SkillDetail", {"ExpOn"});
    animator->SetRuntimeAnimatorController(look);
    return animator;
}

// The places of an offer window's parts (from the screen's centre): the figure's name and words at the
// top, then per offer its picture with the explanation button at its corner, its name, the room its
// explanation opens in, and its button at the foot.
constexpr engine::Vector2 kOfferWindow{960.0f, 1240.0f};
// Heights grow upwards from the window's centre. The window is 1240 high and so reaches from -620
// to 620: the name, 100 high at 520, covers 470 to 570, and a button, 140 high at -450, covers
// -520 to -380.
constexpr float kOfferNameY = 520.0f, kOfferSpeechY = 390.0f, kOfferPictureY = 170.0f, kOfferTitleY = 0.0f,
                kOfferDetailY = -170.0f, kOfferButtonY = -450.0f;

// The figure's name and words at the top of its window.
void OfferHeader(engine::Transform* p, engine::Ref<engine::Text>& name, engine::Ref<engine::Text>& speech) {
    // `name` and `speech` are the window component's own fields, passed by reference and filled
    // here. No words are set; the labels are made for the component to write on.
    name = Ui<engine::Text>("Name", p);
    panel::Label(name.get(), {0.0f, kOfferNameY}, {860.0f, 100.0f}, 54)->fontStyle = engine::FontStyle::Bold;
    speech = Ui<engine::Text>("Speech", p);
    panel::Label(speech.get(), {0.0f, kOfferSpeechY}, {860.0f, 150.0f}, 36);
}

// One offer of a figure's window at column `x`: its picture, name and explanation button.
void OfferCard(engine::Transform* p, float x, const std::string& prefix, engine::Ref<engine::Image>& picture,
               engine::Ref<engine::Text>& title, std::function<void()> explain) {
    // The prefix keeps the node names of two cards in one window apart: "Skill" gives SkillImage,
    // SkillName and SkillExplainButton.
    picture = Ui<engine::Image>(prefix + "Image", p);
    panel::Picture(picture.get(), {x, kOfferPictureY}, {220.0f, 220.0f}, {0.75f, 0.8f, 0.95f, 1.0f});
    title = Ui<engine::Text>(prefix + "Name", p);
    panel::Label(title.get(), {x, kOfferTitleY}, {420.0f, 90.0f}, 40)->fontStyle = engine::FontStyle::Bold;
    engine::Button* mark = Control(prefix + "ExplainButton", p, std::move(explain));
    // The mark hangs on the picture's upper right corner. In the column at -230 the picture
    // reaches to x -120 and y 280, and the mark's centre lands at -80 and 250, so it sticks out to
    // the side.
    panel::Face(mark, {x + 150.0f, kOfferPictureY + 80.0f}, {90.0f, 90.0f}, "", panel::kGoldColour);
    // The sign is a plain character with no localisation key, in dark letters to stand out from
    // the gold face.
    engine::Text* sign =
        panel::Label(Ui<engine::Text>("Mark", mark->transform()), engine::Vector2::zero, {90.0f, 90.0f}, 56);
    sign->text = "?";
    sign->color = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
}

// The panel starts hidden. The Angel component is added before the parts so that the helpers can
// write straight into its fields. The click handlers hold a reference to it and test it first, so
// a click does nothing once the component is gone.
void BuildAngelPanel(UIManager& ui, engine::Transform* canvas) {
    // The angel's window: her name and words, and her two gifts side by side (a skill, or a recovery),
    // each with its explanation and the button that takes it.
    engine::GameObject* panel = Node("AngelPanel", canvas, false);
    panel::MakeWindow(panel, kOfferWindow, "");
    auto* angel = panel->AddComponent<Angel>();
    engine::Ref<Angel> a(angel);
    engine::Transform* p = panel->transform();
    OfferHeader(p, angel->angelName, angel->angelSpeech);
    // Card, explanation and button of one gift share a column. At 420 wide the columns cover -440
    // to -20 and 20 to 440, which fits the 960 wide window; moving one of the three means moving
    // the others.
    OfferCard(p, -230.0f, "Skill", angel->skillImage, angel->skillName, [a] {
        if (a) a->TouchSkillExplainButton();
    });
    OfferCard(p, 230.0f, "Recovery", angel->recoveryImage, angel->recoveryText, [a] {
        if (a) a->TouchRecoveryExplainButton();
    });
    angel->skillDetailAnimator =
        DetailPopup("SkillDetail", p, {-230.0f, kOfferDetailY}, {420.0f, 280.0f}, angel->skillDetailText);
    angel->recoveryDetailAnimator = DetailPopup("RecoveryDetail", p, {230.0f, kOfferDetailY},
                                                {420.0f, 280.0f}, angel->recoveryDetailText);
    // Both gifts carry the same caption key, so the method called is what tells them apart:
    // SelectAngelSkillButton1 takes the skill and SelectAngelSkillButton2 the recovery.
    panel::LabelledButton("SkillButton", p, {-230.0f, kOfferButtonY}, {400.0f, 140.0f}, "Stage_Angel_Choose",
                          [a] {
                              if (a) a->SelectAngelSkillButton1();
                          });
    panel::LabelledButton("RecoveryButton", p, {230.0f, kOfferButtonY}, {400.0f, 140.0f},
                          "Stage_Angel_Choose", [a] {
                              if (a) a->SelectAngelSkillButton2();
                          });
    // WireRoomFigures finds the Angel component through this field, so it has to be set before the
    // figures are wired.
    ui.angelPanel = panel;
}

// Follows the angel's pattern with a single card in the centre column. The Devil component added
// here is the window's; the figure in the room has a DevilCollider, which WireRoomFigures points
// at it.
void BuildDevilPanel(UIManager& ui, engine::Transform* canvas) {
    // The devil's window: his name and words, the one skill he sells for the hero's health, and the
    // choice to take it or to decline.
    engine::GameObject* panel = Node("DevilPanel", canvas, false);
    panel::MakeWindow(panel, kOfferWindow, "");
    auto* devil = panel->AddComponent<Devil>();
    engine::Ref<Devil> d(devil);
    engine::Transform* p = panel->transform();
    OfferHeader(p, devil->devilName, devil->devilSpeech);
    OfferCard(p, 0.0f, "Skill", devil->skillImage, devil->skillName, [d] {
        if (d) d->TouchSkillExplainButton();
    });
    // Wider and flatter than the angel's, and raised by 20, to leave room for the price. It covers
    // -270 to -30, and the price line, 100 high at -320, starts right below it and ends at -370,
    // just above the buttons' top edge at -380.
    devil->skillDetailAnimator = DetailPopup("SkillDetail", p, {0.0f, kOfferDetailY + 20.0f},
                                             {760.0f, 240.0f}, devil->skillDetailText);
    // What the bargain costs, over the buttons that take or decline it.
    panel::KeyLabel("Price", p, "Stage_Devil_Price", {0.0f, kOfferButtonY + 130.0f}, {900.0f, 100.0f}, 34)
        ->color = engine::Color(1.0f, 0.55f, 0.5f, 1.0f);
    panel::LabelledButton("TakeButton", p, {-230.0f, kOfferButtonY}, {400.0f, 140.0f}, "Stage_Devil_Take",
                          [d] {
                              if (d) d->SelectDevillSkillButton1();
                          },
                          true, {0.7f, 0.22f, 0.25f, 1.0f});
    panel::LabelledButton(
        "DeclineButton", p, {230.0f, kOfferButtonY}, {400.0f, 140.0f}, "Stage_Devil_Decline",
        [d] {
            if (d) d->TouchDeclineButton();
        },
        true, panel::kQuietButtonColour);
    // Read later by WireRoomFigures to connect the devil's figure with this window.
    ui.devilPanel = panel;
}

// Returns the RouletteBox because two others need it after the window is built: the GameManager
// keeps it as rubyRoulette, and the chest in the room gets it as the window to work with.
RouletteBox* BuildRoulettePanel(UIManager& ui, engine::Transform* canvas) {
    // The chest's window: the chest high in it, the row of prize cells under it (the prize in the
    // middle, the spinning cells clipped to the row), and the stage's buttons at its foot.
    engine::GameObject* panel = Node("RouletteBoxPanel", canvas, false);
    panel::MakeWindow(panel, {960.0f, 1160.0f}, "Stage_Roulette_Title");
    auto* box = panel->AddComponent<RouletteBox>();
    engine::Transform* p = panel->transform();
    // The animator sits on the same object as the RouletteBox, whose EndAppearAni and
    // EndAppearRubyAni are named by the controller's clips.
    box->myAnimator = panel->AddComponent<engine::Animator>();
    box->myAnimator->SetRuntimeAnimatorController(RouletteController());
    // Order matters: index 0 is the closed chest, which the box image shows from the start, and
    // index 1 the open one.
    box->boxSprites = {Sprite("RouletteBox_Closed"), Sprite("RouletteBox_Open")};
    box->goldSprite = Sprite("Gold");
    box->rubySprite = Sprite("Ruby");
    box->boxOpenEffects = {Node("OpenEffect0", p, false), Node("OpenEffect1", p, false)};
    // Two glows centred on the chest, both hidden at first: the first measures 360 and the second
    // 420, so the second shows as a rim around the first.
    for (size_t i = 0; i < box->boxOpenEffects.size(); ++i) {
        panel::Picture(box->boxOpenEffects[i]->AddComponent<engine::Image>(), {0.0f, 300.0f},
                       {i == 0 ? 360.0f : 420.0f, i == 0 ? 360.0f : 420.0f}, {1.0f, 0.85f, 0.4f, 0.25f});
    }
    box->boxImage = Ui<engine::Image>("Box", p);
    panel::Picture(box->boxImage.get(), {0.0f, 300.0f}, {280.0f, 240.0f}, {0.62f, 0.42f, 0.22f, 1.0f})
        ->sprite = box->boxSprites[0];
    box->rubyExplain = Node("RubyExplain", p, false);
    panel::Place(box->rubyExplain.get(), {0.0f, 125.0f}, {860.0f, 80.0f});
    panel::KeyLabel("Text", box->rubyExplain->transform(), "Stage_Roulette_Ruby_Ment", {0.0f, 0.0f},
                    {860.0f, 80.0f}, 34);
    box->selectEffect = Node("SelectEffect", p, false);
    panel::Picture(box->selectEffect->AddComponent<engine::Image>(), {0.0f, -40.0f}, {250.0f, 250.0f},
                   {1.0f, 0.85f, 0.3f, 0.45f});
    // Three cells' width shows: the prize cell in the middle and one on each side.
    engine::GameObject* cells = Node("Cells", p);
    panel::Place(cells, {0.0f, -40.0f}, {750.0f, 240.0f});
    // The mask cuts the row at -375 and 375, which is three steps of 250. Cell 0 at x 0 is the
    // middle one and cell 1 at 250 is fully visible, while cell 2 at 500 begins at 390 and stays
    // out of sight until the row moves.
    cells->AddComponent<engine::RectMask2D>();
    // The three lists slots, slotImages and countTexts grow together in this loop, so one index
    // means the same cell in all of them. Skipping a cell in one list would shift the prizes
    // against their counts.
    for (int32_t i = 0; i < RouletteBox::kCellCount; ++i) {
        engine::GameObject* cell = Node("Cell" + std::to_string(i), cells->transform());
        panel::Place(cell, {250.0f * static_cast<float>(i), 0.0f}, {220.0f, 220.0f});
        panel::Picture(cell->AddComponent<engine::Image>(), {250.0f * static_cast<float>(i), 0.0f},
                       {220.0f, 220.0f}, {0.18f, 0.2f, 0.28f, 1.0f});
        // The cast is valid because Node creates its objects with a RectTransform.
        box->slots.emplace_back(static_cast<engine::RectTransform*>(cell->transform()));
        engine::Image* image = Ui<engine::Image>("Image", cell->transform());
        // Each cell starts with the one shared gold sprite.
        panel::Picture(image, {0.0f, 25.0f}, {120.0f, 120.0f}, {0.95f, 0.8f, 0.3f, 1.0f})->sprite =
            box->goldSprite;
        box->slotImages.emplace_back(image);
        engine::Text* count = Ui<engine::Text>("Count", cell->transform());
        panel::Label(count, {0.0f, -70.0f}, {210.0f, 60.0f}, 40)->fontStyle = engine::FontStyle::Bold;
        box->countTexts.emplace_back(count);
    }
    engine::Ref<RouletteBox> b(box);
    // Turns a RouletteBox method into a click handler. The inner function copies both the
    // reference and the method pointer, since it outlives this builder, and it does nothing when
    // the box is gone.
    const auto call = [b](void (RouletteBox::*step)()) {
        return [b, step] {
            if (b) (b.get()->*step)();
        };
    };
    const engine::Vector2 wide{560.0f, 140.0f};
    // The open and get buttons have the same place and size, so they have to be shown one at a
    // time; both at once would lie on top of each other.
    box->openButton = panel::LabelledButton("OpenButton", p, {0.0f, -330.0f}, wide, "Stage_Roulette_Open",
                                            call(&RouletteBox::OpenBox), false)
                          ->gameObject();
    box->getButton = panel::LabelledButton("GetButton", p, {0.0f, -330.0f}, wide, "Stage_Roulette_Get",
                                           call(&RouletteBox::TouchGetButton), false)
                         ->gameObject();
    // The ruby stage: the claim (free, or by an advert) with the day's spins left under it, and the close.
    const engine::Vector2 half{400.0f, 140.0f};
    // This button and the free one share a place, a size and the method TouchShowAdButton. Which
    // of the two is shown, and whether a claim is free, is not settled by the wiring here.
    box->rubyAdsButton =
        panel::LabelledButton("RubyAdsButton", p, {-220.0f, -330.0f}, half, "Stage_Roulette_Ads",
                              call(&RouletteBox::TouchShowAdButton), false)
            ->gameObject();
    // Kept as a plain pointer as well as in the box, because the loop below compares against it to
    // choose the matching field.
    engine::GameObject* free =
        panel::LabelledButton("FreeButton", p, {-220.0f, -330.0f}, half, "Stage_Roulette_Free",
                              call(&RouletteBox::TouchShowAdButton), false)
            ->gameObject();
    box->freeButton = free;
    // Each claim button gets its own count as a child, so the count hides with the button. On the
    // pass for `free` the label goes to freeRemainText, on the other pass to adsRemainText.
    for (engine::GameObject* claim : {free, box->rubyAdsButton.get()}) {
        engine::Text* remain = Ui<engine::Text>("Remain", claim->transform());
        // Measured from the button's centre: the button ends at -70 and the label covers -140 to
        // -80, just below it.
        panel::Label(remain, {0.0f, -110.0f}, {400.0f, 60.0f}, 30);
        (claim == free ? box->freeRemainText : box->adsRemainText) = remain;
    }
    box->closeButton =
        panel::LabelledButton("CloseButton", p, {220.0f, -330.0f}, half, "Stage_Panel_Close",
                              call(&RouletteBox::TouchCloseButton), false, panel::kQuietButtonColour)
            ->gameObject();
    engine::GameObject* retry = Node("RecheckConnectPanel", p, false);
    box->recheckConnectPanel = retry;
    // Retry and exit are made bare and handed together to DressRecheckPanel, so both have to exist
    // before that call is made.
    box->recheckConnectButton =
        Control("RetryButton", retry->transform(), call(&RouletteBox::TouchReconectButton));
    panel::DressRecheckPanel(retry, box->recheckConnectButton.get(),
                             Control("ExitButton", retry->transform(), call(&RouletteBox::TouchExitButton)));
    // The error notice sits on the canvas: it stays up after the roulette closes.
    engine::GameObject* error = Node("RouletteErrorPanel", canvas, false);
    box->errorPanel = error;
    panel::MakeWindow(error, {840.0f, 520.0f}, "");
    panel::KeyLabel("Ment", error->transform(), "Stage_Roulette_Error", {0.0f, 60.0f}, {760.0f, 200.0f}, 38);
    panel::LabelledButton("CloseButton", error->transform(), {0.0f, -150.0f}, {360.0f, 120.0f},
                          "Stage_Panel_Close", [e = engine::Ref<engine::GameObject>(error)] {
                              // The handler holds the notice itself and not the roulette, so the
                              // notice can be closed without the RouletteBox.
                              if (e) e->SetActive(false);
                          });
    ui.rouletteBoxPanel = panel;
    return box;
}

// The status row; the scene's skill manager shows its icons there.
void BuildStatusRow(engine::Transform* hud) {
    // A row of small icons along the screen's left edge under the boss's bar, above the battlefield:
    // the hero's passive first, then the running effects.
    engine::GameObject* row = Node("InfoSlots", hud);
    panel::Place(row, {0.0f, 610.0f}, {1000.0f, 80.0f});
    auto* manager = row->AddComponent<InfoSlotManager>();
    // Slots stand 90 apart and are 76 wide, which leaves gaps of 14: slot 0 is centred at -460,
    // slot 7 at 170. The row is 1000 wide, so slot 0 begins 2 inside its left edge. They start
    // hidden and enter infoSlots from left to right.
    for (int32_t i = 0; i < 8; ++i) {
        engine::GameObject* go = Node("InfoSlot" + std::to_string(i), row->transform(), false);
        panel::Place(go, {-460.0f + 90.0f * static_cast<float>(i), 0.0f}, {76.0f, 76.0f});
        auto* slot = go->AddComponent<InfoSlot>();
        slot->slotImage = Ui<engine::Image>("Image", go->transform());
        panel::Picture(slot->slotImage.get(), {0.0f, 0.0f}, {76.0f, 76.0f}, {0.55f, 0.62f, 0.8f, 1.0f});
        // The count has its own hidden state, so a slot can show its icon without a number.
        slot->slotText = Ui<engine::Text>("Count", go->transform(), false);
        panel::Label(slot->slotText.get(), {20.0f, -24.0f}, {60.0f, 36.0f}, 26)->fontStyle =
            engine::FontStyle::Bold;
        manager->infoSlots.emplace_back(slot);
    }
}

// The new collider is returned so that the caller can store it and adjust it further, as is done
// for the devil.
engine::BoxCollider* Trigger(engine::GameObject* figure, const engine::Vector3& size) {
    auto* box = figure->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return box;
}

// Each figure is optional and skipped when the GameManager has none. The panels have to be built
// first, since the figures look up their windows through `ui`. Components are added without a
// check for existing ones, so a second run on the same figures would add them again.
void WireRoomFigures(UIManager& ui, GameManager& game, RouletteBox* roulette) {
    if (AngelCollider* angel = game.angel.get()) {
        MarkFigure(*angel->gameObject(), "Stage_Angel_Name", engine::Color(0.95f, 0.92f, 0.7f, 1.0f));
        // AngelCollider is the figure in the room, and its `angel` field is the component of the
        // window. Without a panel the field is set to null instead of failing.
        angel->angel = ui.angelPanel ? ui.angelPanel->GetComponent<Angel>() : nullptr;
        angel->boxCollider = Trigger(angel->gameObject(), engine::Vector3(2.0f, 3.0f, 2.0f));
        angel->myAnimator = angel->gameObject()->AddComponent<engine::Animator>();
        static const auto angelLook = TriggerController("Angel", {"On"});
        angel->myAnimator->SetRuntimeAnimatorController(angelLook);
    }
    if (DevilCollider* devil = game.devil.get()) {
        devil->devil = ui.devilPanel ? ui.devilPanel->GetComponent<Devil>() : nullptr;
        MarkFigure(*devil->gameObject(), "Stage_Devil_Name", engine::Color(0.7f, 0.12f, 0.2f, 1.0f));
        devil->boxCollider = Trigger(devil->gameObject(), engine::Vector3(2.0f, 3.0f, 2.0f));
        // Switched off before the controller is assigned: the default state's clip carries the
        // OnCollider event, which has to find the collider in its waiting state.
        devil->boxCollider->SetEnabled(false);
        devil->myAnimator = devil->gameObject()->AddComponent<engine::Animator>();
        devil->myAnimator->SetRuntimeAnimatorController(DevilController());
        ui.devilCollider = devil;
    }
    for (const auto& slot : game.acquiredItemSlots) {
        // The list may hold empty references, which are passed over.
        if (!slot) continue;
        slot->myAnimator = slot->gameObject()->AddComponent<engine::Animator>();
        slot->myAnimator->SetRuntimeAnimatorController(NoticeController());
        // A notice is drawn only while it plays, then fades out: an unused one is not left on the screen.
        auto* look = slot->gameObject()->AddComponent<FadingNotice>();
        look->animator = slot->myAnimator;
        // Has to equal the state name in NoticeController, as FadingNotice is given this name to
        // tell when the notice plays.
        look->stateName = "Notice";
        look->group = slot->gameObject()->AddComponent<engine::CanvasGroup>();
        // The animator begins in Idle, so the notice begins invisible. Since the object itself
        // stays active, blocksRaycasts is turned off too, or an unseen notice could catch touches
        // meant for what lies beneath.
        look->group->SetAlpha(0.0f);
        look->group->blocksRaycasts = false;
        // The picture at the notice's left, the name beside it.
        slot->nameText = Ui<engine::Text>("Name", slot->transform());
        slot->nameText->raycastTarget = false;
        slot->nameText->fontSize = 32;
        slot->nameText->alignment = engine::TextAnchor::MiddleLeft;
        auto* nameRect = static_cast<engine::RectTransform*>(slot->nameText->transform());
        // Name and picture are laid out as one strip from -145 to 145: the picture, 70 wide at
        // -110, ends at -75, and the name, 210 wide at 40, begins at -65, a gap of 10.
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
        // The chest gets its window as a direct argument and not through `ui`, unlike the angel
        // and the devil.
        chest->rouletteBox = roulette;
        chest->boxCollider = Trigger(chest->gameObject(), engine::Vector3(2.0f, 2.0f, 2.0f));
        chest->myAnimator = chest->gameObject()->AddComponent<engine::Animator>();
        // Two triggers, because there is no way back to Idle: "Reset" is what takes the chest out
        // of its opened state.
        static const auto chestLook = TriggerController("RouletteChest", {"Open", "Reset"});
        chest->myAnimator->SetRuntimeAnimatorController(chestLook);
    }
}

// The animator of an offer's explanation bubble: trigger "ExpOn_Top" shows it.
std::shared_ptr<const engine::AnimatorController> ExplainController() {
    // Made once and shared by the explanation bubbles of all merchant cards.
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto c = std::make_shared<engine::AnimatorController>("TopCatMerchantExplain");
        c->AddTrigger("ExpOn_Top");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
        layer.AddState("ExpOn_Top", std::make_shared<engine::AnimationClipInfo>("ExpOn_Top", 0.3f));
        layer.defaultState = "Idle";
        // The single transition. It can start from any state, and nothing leads back to Idle, so
        // the end of the 0.3 s clip does not itself close the bubble.
        layer.AddAnyStateTransition("ExpOn_Top", {engine::AnimatorCondition::If("ExpOn_Top")});
        return c;
    }();
    return made;
}

// The merchant's window (made by the stage's interface): the merchant's name and line at the top, the
// run's points and the purchases left under them, the three goods in the upper row and the three skills
// in the lower, each with its picture, name, price and buy button.
void FillMerchantWindow(TopCatMerchant& merchant, engine::Transform* p) {
    using namespace panel;
    // The parts are stored in the merchant's fields as they are made. Texts without a key are left
    // blank here, for the merchant to write on when the window is shown.
    merchant.npcName = Node("Name", p)->AddComponent<engine::Text>();
    Label(merchant.npcName.get(), {0.0f, 670.0f}, {900.0f, 90.0f}, 50)->fontStyle = engine::FontStyle::Bold;
    merchant.npcSpeech = Node("Speech", p)->AddComponent<engine::Text>();
    Label(merchant.npcSpeech.get(), {0.0f, 575.0f}, {900.0f, 100.0f}, 32);
    Picture(Node("PointIcon", p)->AddComponent<engine::Image>(), {-390.0f, 470.0f}, {56.0f, 56.0f},
            kGoldColour)
        ->sprite = NamedSprite(kTowerPointsKey);
    merchant.myPointText = Node("Points", p)->AddComponent<engine::Text>();
    Label(merchant.myPointText.get(), {-230.0f, 470.0f}, {240.0f, 70.0f}, 42, engine::TextAnchor::MiddleLeft);
    merchant.remainText = Node("Remain", p)->AddComponent<engine::Text>();
    Label(merchant.remainText.get(), {220.0f, 470.0f}, {460.0f, 70.0f}, 34, engine::TextAnchor::MiddleRight);
    // Starts hidden, with its caption as a child, so one switch shows or hides the whole banner.
    merchant.saleBanner = Node("SaleBanner", p, false);
    Picture(merchant.saleBanner->AddComponent<engine::Image>(), {0.0f, 400.0f}, {300.0f, 56.0f},
            {0.8f, 0.2f, 0.2f, 1.0f});
    KeyLabel("Text", merchant.saleBanner->transform(), "Stage_Merchant_Sale", {0.0f, 0.0f}, {300.0f, 56.0f},
             32);
    // The number of cards follows the size of the merchant's slots, but the layout is meant for
    // six: a seventh, index 6, would land on the same place as index 3.
    for (size_t i = 0; i < merchant.slots.size(); ++i) {
        engine::GameObject* slot = Node("Slot" + std::to_string(i), p);
        // The remainder picks the column and i < 3 the row: card 4 stands at x 0 and y -320. Cards
        // of 300 by 440 leave 20 between columns and 30 between rows, since the upper row ends at
        // -70 and the lower begins at -100.
        const engine::Vector2 at(-320.0f + 320.0f * static_cast<float>(i % 3), i < 3 ? 150.0f : -320.0f);
        Picture(slot->AddComponent<engine::Image>(), at, {300.0f, 440.0f}, {0.16f, 0.18f, 0.26f, 1.0f});
        auto* offer = slot->AddComponent<TopCatMerchantSlot>();
        // Cards 0, 1 and 2 have a goods type of their own, while the three skill cards share type
        // 3. The type therefore does not identify a skill card; its index does.
        offer->goodsType = i < 3 ? static_cast<int32_t>(i) : 3;
        engine::Transform* o = slot->transform();
        offer->goodsImage = Picture(Node("Goods", o)->AddComponent<engine::Image>(), {0.0f, 110.0f},
                                    {150.0f, 150.0f}, engine::Color::white);
        // The index is capped at 3 in the same way, so cards 3 to 5 begin with one common picture.
        offer->goodsImage->sprite = NamedSprite("Top_Cat_Goods_" + std::to_string(std::min<size_t>(i, 3)));
        offer->goodsNameText = Node("GoodsName", o)->AddComponent<engine::Text>();
        Label(offer->goodsNameText.get(), {0.0f, -15.0f}, {280.0f, 80.0f}, 30);
        // The three goods have fixed names, taken from a key with the card's index. Skill cards
        // get no LocalizedText, because their offer changes and a fixed key could not name it.
        if (i < 3)
            o->Find("GoodsName")
                ->gameObject()
                ->AddComponent<LocalizedText>()
                ->SetKey("Top_Cat_Goods_" + std::to_string(i));
        // Goods cards leave skillCategory unset, so code that goes over all cards has to test it
        // before use.
        if (i >= 3) {
            offer->skillCategory = Picture(Node("Category", o)->AddComponent<engine::Image>(),
                                           {-110.0f, 180.0f}, {50.0f, 50.0f}, engine::Color::white);
            offer->skillCategory->sprite = NamedSprite("SkillCategory");
        }
        offer->pointImage = Picture(Node("PointIcon", o)->AddComponent<engine::Image>(), {-70.0f, -85.0f},
                                    {44.0f, 44.0f}, engine::Color::white);
        offer->pointImage->sprite = NamedSprite(kTowerPointsKey);
        offer->priceText = Node("Price", o)->AddComponent<engine::Text>();
        Label(offer->priceText.get(), {30.0f, -85.0f}, {160.0f, 56.0f}, 36, engine::TextAnchor::MiddleLeft);
        engine::GameObject* buy = Node("BuyButton", o);
        offer->buyButton = buy->AddComponent<engine::Button>();
        Face(offer->buyButton.get(), {0.0f, -170.0f}, {260.0f, 90.0f}, "Stage_Merchant_Buy");
        // Fetched after Face has dressed the button, since no line here adds an image to it
        // directly.
        offer->buttonBackgroundImage = buy->GetComponent<engine::Image>();
        // Order matters: index 0 is the look of a usable button, index 1 that of one switched off.
        offer->buttonBackgroundSprites = {NamedSprite("Top_Cat_Button_On"),
                                          NamedSprite("Top_Cat_Button_Off")};
        engine::Ref<TopCatMerchant> owner(&merchant);
        // Copied into the handler by value, so each button keeps its own number. It is the same
        // index under which the card is stored in merchant.slots.
        const int32_t idx = static_cast<int32_t>(i);
        offer->buyButton->onClick.AddListener([owner, idx] {
            if (owner) owner->TouchBuyButton(idx);
        });
        // The "?" at the card's upper right shows what the offer does, in a bubble over the card.
        engine::GameObject* ask = Node("ExplainButton", o);
        offer->questionMarkImage = Picture(ask->AddComponent<engine::Image>(), {110.0f, 180.0f},
                                           {64.0f, 64.0f}, engine::Color::white);
        offer->questionMarkImage->sprite = NamedSprite("QuestionMark");
        // The tap has to land on this picture for the button on the same object to react.
        offer->questionMarkImage->raycastTarget = true;
        Label(Node("Mark", ask->transform())->AddComponent<engine::Text>(), {0.0f, 0.0f}, {64.0f, 64.0f}, 44)
            ->text = "?";
        // The explanation is the card's own affair, so the handler holds the slot, whereas the buy
        // button goes through the merchant.
        engine::Ref<TopCatMerchantSlot> self(offer);
        ask->AddComponent<engine::Button>()->onClick.AddListener([self] {
            if (self) self->TouchExplainButton();
        });
        // The bubble covers -110 to 190 of the card, so the buy button, whose top edge is at -125,
        // stays free while the explanation is open.
        engine::GameObject* bubble = Node("Explain", o, false);
        Picture(bubble->AddComponent<engine::Image>(), {0.0f, 40.0f}, {300.0f, 300.0f},
                {0.04f, 0.04f, 0.07f, 0.94f});
        offer->goodsDetailText = Node("Text", bubble->transform())->AddComponent<engine::Text>();
        Label(offer->goodsDetailText.get(), {0.0f, 0.0f}, {280.0f, 280.0f}, 28);
        // As with the names, the goods have a fixed description by key, and the skill cards' text
        // is left without one.
        if (i < 3)
            bubble->transform()->Find("Text")->gameObject()->AddComponent<LocalizedText>()->SetKey(
                "Top_Cat_Goods_Des_" + std::to_string(i));
        offer->explainAnimator = bubble->AddComponent<engine::Animator>();
        offer->explainAnimator->SetRuntimeAnimatorController(ExplainController());
        // The shade has the card's full size and is the last part added. It starts hidden and
        // carries its caption as a child.
        engine::GameObject* sold = Node("SoldOut", o, false);
        Picture(sold->AddComponent<engine::Image>(), {0.0f, 0.0f}, {300.0f, 440.0f},
                {0.0f, 0.0f, 0.0f, 0.55f});
        KeyLabel("Text", sold->transform(), "Stage_Merchant_Sold", {0.0f, 40.0f}, {280.0f, 90.0f}, 44);
        offer->soldOutImage = sold;
        // Stored last, when all of the card's parts are in place.
        merchant.slots[i] = offer;
    }
}

}  // namespace

// Adds the TopCatMerchant component itself, so the panel passed in should not have one yet. Frame
// and close button are not made here; the caller provides them, as BuildOfferPanels does.
void BuildMerchantWindow(engine::GameObject& panel) {
    FillMerchantWindow(*panel.AddComponent<TopCatMerchant>(), panel.transform());
}

// `game` may be null: the windows and the status row are built all the same, and what belongs to
// the GameManager is left out. The wiring of the figures comes last because it reads the panels
// stored in `ui`.
void BuildOfferPanels(UIManager& ui, GameManager* game, engine::Transform* canvas, engine::Transform* hud) {
    BuildAngelPanel(ui, canvas);
    BuildDevilPanel(ui, canvas);
    RouletteBox* roulette = BuildRoulettePanel(ui, canvas);
    // The merchant's window, whole in every stage: each showing fills it with the merchant's name and
    // lines, the run's points and the offers.
    engine::GameObject* merchant = Node("CatMerchantPanel", canvas, false);
    panel::MakeWindow(merchant, {1000.0f, 1500.0f}, "");
    panel::LabelledButton("CloseButton", merchant->transform(), {0.0f, -640.0f}, {400.0f, 120.0f},
                          "Stage_Panel_Close", [] {
                              // Looks up the UIManager at the moment of the click and captures
                              // nothing, so the handler does not depend on the `ui` reference
                              // still being valid.
                              if (UIManager::instance) UIManager::instance->OffCatMerchantPanel();
                          });
    BuildMerchantWindow(*merchant);
    ui.catMerchantPanel = merchant;
    ui.encountStageTimerParent = hud;
    BuildStatusRow(hud);
    // Beyond this point the GameManager's own fields are filled: the roulette, the panel for a
    // failed skill reset and the figures in the room.
    if (!game) return;
    game->rubyRoulette = roulette;
    engine::Ref<GameManager> g(game);
    engine::GameObject* recheck = Node("RecheckConnectPanel_ResetSkill", canvas, false);
    game->recheckConnectPanel_ResetSkill = recheck;
    // The reference is tested on each click, so the buttons do nothing once the GameManager is
    // gone.
    game->recheckConnectButton_ResetSkill = Control("RetryButton", recheck->transform(), [g] {
        if (g) g->TouchRecheckResetSkill();
    });
    Control("CloseButton", recheck->transform(), [g] {
        if (g) g->TouchCloseResetSkill();
    });
    WireRoomFigures(ui, *game, roulette);
}

// Has to run before the clips play, since it binds each event name to a method. The names are
// plain strings that the compiler does not compare with those in the controllers, so a renamed
// event must be changed in both places.
void RegisterOfferPanelTemplates() {
    using engine::AnimationEvents;
    AnimationEvents::Register<RouletteBox>("EndAppearAni", &RouletteBox::EndAppearAni);
    AnimationEvents::Register<RouletteBox>("EndAppearRubyAni", &RouletteBox::EndAppearRubyAni);
    AnimationEvents::Register<DevilCollider>("OnCollider", &DevilCollider::OnCollider);
    AnimationEvents::Register<Angel>("PlayOnSkillButton", &Angel::PlayOnSkillButton);
    AnimationEvents::Register<Devil>("PlayOnSkillButton", &Devil::PlayOnSkillButton);
    AnimationEvents::Register<AcquiredItemSlot>("StartMove", &AcquiredItemSlot::StartMove);
    AnimationEvents::Register<AcquiredItemSlot>("EndAni", &AcquiredItemSlot::EndAni);
    // The function runs for each timer made from the template and not at registration. It gives
    // the root its component and creates the text that the component writes to.
    engine::RegisterTemplate("Stage/EncountStageTimer", [](engine::GameObject& root) {
        auto* timer = root.AddComponent<EncountStageTimer>();
        engine::GameObject* text =
            engine::GameObject::Create<engine::RectTransform>("Time", root.transform());
        timer->timerText = text->AddComponent<engine::Text>();
    });
}

// Without art a room's figure is drawn as a standing figure in its colour with its name over it, instead
// of its touch area.
void MarkFigure(engine::GameObject& figure, const char* nameKey, engine::Color color) {
    // Radius 0.8 and height 2.6 keep the drawn figure within the trigger box of 2 by 3 by 2 that
    // the angel and the devil are given.
    auto* mark = figure.AddComponent<engine::WorldMark>();
    mark->shape = engine::WorldMark::Shape::Figure;
    mark->radius = 0.8f;
    mark->height = 2.6f;
    mark->color = color;
    mark->hidesColliders = true;
    // The caption is looked up once, so a later change of language does not reach it. Without a
    // localisation service the key itself is shown, for example "Stage_Angel_Name".
    LocalizationService* texts = LocalizationService::Instance();
    mark->caption = texts ? texts->GetTextByKey(nameKey) : std::string(nameKey);
}

}  // namespace content::stage
