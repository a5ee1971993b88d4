#include "content/stage/stage_interface.h"

#include "content/scenes/scene_parts.h"
#include "content/stage/battle_overlay.h"
#include "content/stage/mode_panels.h"
#include "content/stage/offer_panels.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_core/hp_bar.h"
#include "game/stage/game_manager.h"
#include "game/stage/ui/acquire_goods_slot.h"
#include "game/stage/ui/boss_hp_bar.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui/stage_explain_panel.h"
#include "game/stage/ui/stage_pause_panel.h"
#include "game/stage/ui_manager.h"

namespace content::stage {

namespace {

engine::GameObject* Node(const std::string& name, engine::Transform* parent, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    go->SetActive(active);
    return go;
}

template <typename T>
T* Ui(const std::string& name, engine::Transform* parent, bool active = true) {
    return Node(name, parent, active)->AddComponent<T>();
}

engine::RectTransform* Rect(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

engine::Image* FillImage(const std::string& name, engine::Transform* parent) {
    auto* image = Ui<engine::Image>(name, parent);
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
    return image;
}

engine::Button* Control(const std::string& name, engine::Transform* parent, std::function<void()> onClick,
                        bool active = true) {
    auto* button = Ui<engine::Button>(name, parent, active);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

void BuildBossBar(UIManager& ui, engine::Transform* hud) {
    engine::GameObject* root = Node("BossHpBar", hud, false);
    auto* bar = root->AddComponent<BossHpBar>();
    const engine::Vector2 full(774.0f, 46.0f);
    const auto layer = [&](const std::string& name, engine::Ref<engine::Image>& image,
                           engine::Ref<engine::RectTransform>* rect) {
        image = Ui<engine::Image>(name, root->transform());
        Rect(image->gameObject())->SetSizeDelta(full);
        if (rect) *rect = Rect(image->gameObject());
    };
    layer("Background", bar->hpBackgroundImage, nullptr);
    layer("Effect2", bar->hpEffectImgae2, &bar->hpEffect2RectTransform);
    layer("Effect", bar->hpEffectImgae, &bar->hpEffectRectTransform);
    layer("Hp", bar->hpImage, &bar->hpImageRectTransform);
    bar->fakeEffectImage = Node("FakeEffect", root->transform(), false);
    for (int32_t i = 0; i < 3; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "BossHpBar_" + std::to_string(i);
        bar->hpBarSprites.push_back(sprite);
    }
    bar->hpCountText = Ui<engine::Text>("Count", root->transform());
    ui.bossHpBar = root;
    ui.bossHp = bar;
}

void BuildResultPanel(UIManager& ui, GameManager* game, engine::Transform* canvas) {
    engine::GameObject* panel = Node("GameResultPanel", canvas, false);
    ui.gameResultPanel = panel;
    ui.gameResulDelayBlockPanel = Node("GameResultDelayBlock", canvas, false);
    engine::Transform* p = panel->transform();
    ui.gameResultStageText = Ui<engine::Text>("StageText", p, false);
    ui.gameResultStageText->supportRichText = true;
    ui.gameResultStageRectTransfom = Rect(ui.gameResultStageText->gameObject());
    ui.gameResultChapterText = Ui<engine::Text>("ChapterText", p);
    ui.gameResultLevelText = Ui<engine::Text>("LevelText", p, false);
    ui.gameResultLevelRectTransfom = Rect(ui.gameResultLevelText->gameObject());
    ui.gameResultLevelSlider = FillImage("LevelSlider", p);
    engine::GameObject* slots = Node("GoodsSlots", p);
    for (int32_t i = 0; i < 12; ++i) {
        engine::GameObject* go = Node("GoodsSlot" + std::to_string(i), slots->transform(), false);
        auto* slot = go->AddComponent<AcquireGoodsSlot>();
        slot->goodsImage = Ui<engine::Image>("Image", go->transform());
        slot->goodsCountText = Ui<engine::Text>("Count", go->transform());
        ui.acquireGoodsSlots.emplace_back(slot);
        go->AddComponent<engine::Button>()->onClick.AddListener([ref = engine::Ref<AcquireGoodsSlot>(slot)] {
            if (ref) ref->TouchGameResultSlot();
        });
    }
    ui.eventGoodsSlot = Node("EventGoodsSlot", p, false);
    ui.eventGoodsSlotText = Ui<engine::Text>("Count", ui.eventGoodsSlot->transform());
    ui.eventGoodsSlotImage = Ui<engine::Image>("Image", ui.eventGoodsSlot->transform());
    ui.goldUpGO = Node("GoldUp", p, false);
    ui.userLevelMax = Node("UserLevelMax", p, false);
    ui.goldSprite = std::make_shared<engine::Sprite>();
    ui.goldSprite->name = "Gold";
    ui.expSprite = std::make_shared<engine::Sprite>();
    ui.expSprite->name = "Exp";
    ui.EventTokenSprite = std::make_shared<engine::Sprite>();
    ui.EventTokenSprite->name = "EventToken";
    if (!game) return;
    engine::Ref<GameManager> g(game);
    // The leave control is shown at the end of the sequence and pressable once the result is confirmed.
    engine::Button* exit = Control(
        "ExitButton", p,
        [g] {
            if (g) g->ExitChapter();
        },
        false);
    exit->interactable = false;
    // It takes touches through a picture of its own, at the panel's foot, clear of the other controls.
    exit->gameObject()->AddComponent<engine::Image>();
    Rect(exit->gameObject())->SetAnchoredPosition(engine::Vector2(0.0f, -760.0f));
    Rect(exit->gameObject())->SetSizeDelta(engine::Vector2(400.0f, 140.0f));
    ui.exitButton = exit->gameObject();
    game->exitButton = exit;
    game->resendButton = Control(
        "ResendButton", canvas,
        [g] {
            if (g) g->TouchResendButton();
        },
        false);
    game->connectingPanel = Node("ConnectingPanel", canvas, false);
    game->Overlap_Panel = Node("OverlapPanel", canvas, false);
    engine::GameObject* recheck = Node("RecheckConnectPanel", canvas, false);
    game->recheckConnectPanel = recheck;
    game->recheckConnectButton = Control("RetryButton", recheck->transform(), [g] {
        if (g) g->TouchRecheckConnectButton();
    });
    game->pauseButton = Control("PauseButton", canvas, [g] {
        if (g) g->TouchPauseButton();
    });
}

void BuildRevivePanel(UIManager& ui, GameManager* game, engine::Transform* canvas) {
    engine::GameObject* panel = Node("RubyResurrectionPanel", canvas, false);
    ui.rubyResurrectionPanel = panel;
    ui.rubyResurrectionTimeImgae = Ui<engine::Image>("Count", panel->transform());
    if (!game) return;
    engine::Ref<GameManager> g(game);
    Control("RubyButton", panel->transform(), [g] {
        if (g) g->TouchResurrectionButton(0);
    });
    game->resurrection_Btn_Ads = Control(
                                     "AdsButton", panel->transform(),
                                     [g] {
                                         if (g) g->TouchResurrectionButton(1);
                                     },
                                     false)
                                     ->gameObject();
    game->resurrectionBtn_Free = Control(
                                     "FreeButton", panel->transform(),
                                     [g] {
                                         if (g) g->TouchResurrectionButton(2);
                                     },
                                     false)
                                     ->gameObject();
    game->rubyResurrectionButton = Control(
        "RubyRetryButton", canvas,
        [g] {
            if (g) g->TouchRubyButton();
        },
        false);
    game->ruby_need = Node("RubyNeed", canvas, false);
    for (int32_t i = 1; i <= 4; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "Count_" + std::to_string(i);
        game->resurrectionCountImages.push_back(sprite);
    }
}

void BuildPausePanels(UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* pause = Node("StagePausePanel", canvas, false);
    content::scenes::LayOutAsPopup(pause);
    auto* panel = pause->AddComponent<StagePausePanel>();
    panel->attackText = Ui<engine::Text>("AttackText", pause->transform());
    panel->hpText = Ui<engine::Text>("HpText", pause->transform());
    panel->infoText = Ui<engine::Text>("InfoText", pause->transform());
    engine::GameObject* slots = Node("Slots", pause->transform());
    panel->slotParent = Rect(slots);
    engine::GameObject* passive = Node("PassiveSlot", slots->transform());
    panel->passiveSlot = passive->AddComponent<StagePausePanellSlot>();
    panel->passiveSlot->slotImage = Ui<engine::Image>("Image", passive->transform());
    ui.stagePausePanel = panel;
    Control("ResumeButton", pause->transform(), [] {
        if (UIManager::instance) UIManager::instance->OffPausePanel();
    });
    Control("ExitGameButton", pause->transform(), [] {
        if (UIManager::instance) UIManager::instance->OnExitGamePanel();
    });
    ui.exitGamePanel = Node("ExitGamePanel", canvas, false);
    engine::GameObject* explain = Node("StageExplainPanel", canvas, false);
    content::scenes::LayOutAsPopup(explain);
    auto* ex = explain->AddComponent<StageExplainPanel>();
    ex->backgroundIamge = Ui<engine::Image>("Background", explain->transform());
    ex->nameText = Ui<engine::Text>("Name", explain->transform());
    ex->explainText = Ui<engine::Text>("Explain", explain->transform());
    ex->myImage = Ui<engine::Image>("Image", explain->transform());
    ui.stageExplainPanel = ex;
}

}  // namespace

void BuildStageInterface(UIManager& ui, GameManager* game, engine::Transform* canvas) {
    engine::GameObject* hud = Node("HUD", canvas);
    ui.hudCanvesRT = Rect(hud);
    ui.canvasRT = dynamic_cast<engine::RectTransform*>(canvas);
    engine::GameObject* level = Node("PlayerLevelUI", hud->transform(), false);
    ui.playerLevelUI = level;
    ui.playerLevelText = Ui<engine::Text>("LevelText", level->transform());
    ui.expRect = Rect(Node("ExpBar", level->transform()));
    ui.acquiredUserGoldText = Ui<engine::Text>("GoldText", hud->transform());
    ui.joystickPanel = Node("JoystickPanel", hud->transform(), false);
    ui.dashButton = Ui<engine::Button>("DashButton", hud->transform());
    ui.ultimateWarningText = Node("UltimateWarning", hud->transform(), false);
    ui.banPanelParent = canvas;
    BuildBossBar(ui, hud->transform());
    BuildRevivePanel(ui, game, canvas);
    BuildResultPanel(ui, game, canvas);
    BuildPausePanels(ui, canvas);
    BuildBattleOverlay(game, canvas);
    BuildOfferPanels(ui, game, canvas, hud->transform());
    BuildSkillSelectPanel(ui, game, canvas, hud->transform());
    BuildModePanels(ui, canvas, hud->transform());
    if (game && game->hpCanvasManager)
        game->hpCanvasManager->hpBarPrefab = engine::Resources::LoadPrefab("UI/EnemyHpBar");
    ui.UpdateAcquiredUserGoldText();
}

void RegisterStageInterfaceTemplates() {
    RegisterBattleOverlayTemplates();
    RegisterOfferPanelTemplates();
    RegisterModePanelTemplates();
    engine::RegisterTemplate("UI/EnemyHpBar", [](engine::GameObject& root) {
        auto* bar = root.AddComponent<HpBar>();
        // A template's root has a plain transform: the bar's rectangle is its frame.
        engine::GameObject* frame = Node("Frame", root.transform());
        bar->myRectTransform = Rect(frame);
        bar->myRectTransform->SetSizeDelta(bar->originSize);
        engine::Transform* f = frame->transform();
        bar->hpEffectImgae = FillImage("Effect", f);
        bar->hpImage = FillImage("Hp", f);
        bar->shieldImage = FillImage("Shield", f);
        bar->shieldImage->gameObject()->SetActive(false);
        bar->eliteImage = Node("Elite", f, false);
        bar->elementalDefImage = Ui<engine::Image>("Element", f, false);
        bar->debuffImage = Ui<engine::Image>("Debuff", f, false);
    });
    engine::RegisterTemplate("Ban/Ban Exit Panel", [](engine::GameObject& root) {
        Control("QuitButton", root.transform(), [] { engine::Application::Quit(); });
    });
}

}  // namespace content::stage
