#include "content/scenes/event_panels.h"

#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/events/event_bingo_manager.h"
#include "game/events/event_draw_manager.h"
#include "game/events/event_manager.h"
#include "game/events/event_special_manager.h"
#include "game/events/golden_carriage_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby/widgets/ui_button.h"

namespace content::scenes {

namespace {

engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

engine::Button* ButtonNode(const std::string& name, engine::Transform* parent, std::function<void()> click) {
    engine::GameObject* object = Node(name, parent);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
    return button;
}

engine::GameObject* Hidden(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = Node(name, parent);
    object->AddComponent<engine::Image>();
    object->SetActive(false);
    return object;
}

engine::RectTransform* Rect(engine::GameObject* object) {
    return object->GetComponent<engine::RectTransform>();
}

std::string Numbered(const char* name, size_t i) {
    return std::string(name) + " " + std::to_string(i);
}

// Colours of the event window: its ground, the tabs' texts and marks, the gift's card.
constexpr engine::Color kWindowColour{0.13f, 0.15f, 0.21f, 0.97f};
constexpr engine::Color kTabText{0.08f, 0.08f, 0.1f, 1.0f};
constexpr engine::Color kSelectedColour{0.95f, 0.75f, 0.25f, 1.0f};
constexpr engine::Color kGiftColour{0.95f, 0.8f, 0.35f, 1.0f};
constexpr engine::Color kClaimedColour{0.3f, 0.34f, 0.42f, 1.0f};
// The pages' bands (rows, cards, boards) and the cover over what is claimed or sold.
constexpr engine::Color kBandColour{0.22f, 0.26f, 0.36f, 1.0f};
constexpr engine::Color kCoverColour{0.05f, 0.06f, 0.09f, 0.8f};
// What a sold-out mark covers is hidden whole: its old words never show through under "Sold out".
constexpr engine::Color kSoldOutColour{0.16f, 0.17f, 0.21f, 1.0f};

// A caption from the language tables.
engine::Text* Caption(const std::string& name, engine::Transform* parent, const char* key) {
    engine::Text* text = Label(name, parent);
    text->text = TableText(key);
    return text;
}

// Lays a category's page out over the event window's page area: what its builder did not place in a
// grid there, its popups dressed, its controls labelled and its pictures coloured.
void FinishPage(engine::GameObject& root) {
    // The page's root is a plain object at the window's centre: it carries its parts to the page area.
    root.transform()->SetLocalPosition(engine::Vector3(kEventPageAt.x, kEventPageAt.y, 0.0f));
    LayOutPage(&root, kEventPageSize);
    DressPopups(root.transform());
    LabelControls(root.transform());
    TintBareImages(root.transform());
}

// ---- the special event ----

// The name of scroll kind `kind` from the design tables ("" before they are loaded).
std::string ScrollName(int32_t kind) {
    const DataManager* data = DataManager::instance;
    if (!data) return std::string();
    const auto it = data->scrollInfo.find(kind);
    return it == data->scrollInfo.end() ? std::string() : it->second.scrollName;
}

// A popup of an event page laid out inside the page, clear of the window's title and category tabs that
// lie over the page's panels: its ground, its title at the top and its close button at its upper right.
engine::Transform* PagePopup(PopupFade* popup, const char* titleKey, engine::Vector2 size,
                             bool closable = true) {
    engine::GameObject* panel = popup->gameObject();
    Put(panel, engine::Vector2::zero, size);
    auto* ground = Paint(panel, kWindowColour);
    ground->color.a = 1.0f;
    // A tap beside the popup's controls stays on the popup instead of reaching the page under it.
    ground->raycastTarget = true;
    engine::Transform* t = panel->transform();
    const float top = size.y * 0.5f;
    if (titleKey) {
        PutText(Caption("Title", t, titleKey), engine::Vector2(-80.0f, top - 55.0f),
                engine::Vector2(size.x - 240.0f, 80.0f), 40);
    }
    if (closable) {
        const engine::Ref<PopupFade> ref(popup);
        Put(ButtonNode("Close Button", t,
                       [ref] {
                           if (ref) ref->Close();
                       })
                ->gameObject(),
            engine::Vector2(size.x * 0.5f - 90.0f, top - 55.0f), engine::Vector2(150.0f, 90.0f));
    }
    return t;
}

// A block of text that wraps inside its box.
engine::Text* Wrapped(engine::Text* text) {
    text->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    return text;
}

// The special event on the window's page: its title and time left, the token count with today's earnings
// against the cap, the three page tabs, and under them the shown page: the seven attendance days in two
// rows of cards, the wheel with its ten prizes around it and the spin under it, or the token shop's
// fifteen rows in a grid (a sold-out row moves to the end). The help opens over the page.
void BuildSpecialPanel(engine::GameObject& root) {
    engine::Transform* t = root.transform();
    auto* panel = root.AddComponent<Event_Special_Manager>();
    engine::Ref<Event_Special_Manager> self(panel);
    PutText(Caption("Title", t, "UI_Special_Event_Button"), engine::Vector2(-200.0f, 440.0f),
            engine::Vector2(500.0f, 70.0f), 40);
    panel->remain_time = Label("Remain Time", t);
    PutText(panel->remain_time.get(), engine::Vector2(250.0f, 440.0f), engine::Vector2(400.0f, 50.0f), 28,
            kSelectedColour);
    engine::GameObject* tokens = Node("Token Box", t);
    Paint(Put(tokens, engine::Vector2(0.0f, 360.0f), engine::Vector2(880.0f, 80.0f)), kBandColour);
    PutText(Caption("Name", tokens->transform(), "UI_Special_Token"), engine::Vector2(-300.0f, 0.0f),
            engine::Vector2(260.0f, 70.0f), 28, kSelectedColour);
    panel->tokenText = Label("Token", tokens->transform());
    PutText(panel->tokenText.get(), engine::Vector2(-80.0f, 0.0f), engine::Vector2(160.0f, 70.0f), 40);
    panel->tokenLimitText = Label("Token Limit", tokens->transform());
    PutText(panel->tokenLimitText.get(), engine::Vector2(120.0f, 0.0f), engine::Vector2(220.0f, 70.0f), 28);
    panel->chromaImage = Part<engine::Image>("Chroma", tokens->transform());
    Paint(
        Put(panel->chromaImage->gameObject(), engine::Vector2(360.0f, 0.0f), engine::Vector2(130.0f, 70.0f)),
        kGiftColour);
    // The pages under their tabs, each over the room left under them.
    const engine::Vector2 pageAt(0.0f, -135.0f);
    const engine::Vector2 pageSize(900.0f, 700.0f);
    for (size_t page = 0; page < 3; ++page) {
        panel->innerPanels.push_back(Put(Node(Numbered("Page", page), t), pageAt, pageSize));
    }
    static constexpr const char* kPageTabs[] = {"Attendance Tab", "Wheel Tab", "Token Shop Tab"};
    for (size_t page = 0; page < 3; ++page) {
        Put(ButtonNode(kPageTabs[page], t,
                       [self, page] {
                           if (self) self->TouchCategory(static_cast<int32_t>(page));
                       })
                ->gameObject(),
            engine::Vector2(-300.0f + 300.0f * static_cast<float>(page), 270.0f),
            engine::Vector2(290.0f, 90.0f));
    }

    // The attendance: a card a day, four to a row, each with its day, its claim and, once claimed, a cover.
    engine::GameObject* attend =
        Put(Node("Attendance Content", panel->innerPanels[0]->transform()), engine::Vector2::zero, pageSize);
    panel->attend_content = Rect(attend);
    for (int32_t day = 0; day < 7; ++day) {
        engine::GameObject* row = Node(Numbered("Day", static_cast<size_t>(day)), attend->transform());
        Paint(
            Put(row,
                engine::Vector2(-330.0f + 220.0f * static_cast<float>(day % 4), 170.0f - 340.0f * (day / 4)),
                engine::Vector2(210.0f, 320.0f)),
            kBandColour);
        engine::Transform* r = row->transform();
        auto* slot = row->AddComponent<Event_Special_Panel>();
        slot->event_special_manager = self;
        slot->panelIdx = day;
        PutText(Label("Day", r), engine::Vector2(0.0f, 110.0f), engine::Vector2(200.0f, 60.0f), 32)->text =
            TableText("UI_Day") + " " + std::to_string(day + 1);
        PutText(Caption("Reward", r, "UI_Special_Token"), engine::Vector2(0.0f, 20.0f),
                engine::Vector2(200.0f, 60.0f), 26, kSelectedColour);
        // A reached day is lit along its foot.
        slot->frameEffect = Hidden("Frame", r);
        Paint(Put(slot->frameEffect.get(), engine::Vector2(0.0f, -152.0f), engine::Vector2(210.0f, 16.0f)),
              kSelectedColour);
        engine::Ref<Event_Special_Panel> rowRef(slot);
        slot->myButton = ButtonNode("Claim", r, [rowRef] {
            if (rowRef) rowRef->GetAttendanceReward();
        });
        Put(slot->myButton->gameObject(), engine::Vector2(0.0f, -90.0f), engine::Vector2(180.0f, 90.0f));
        slot->blockImage = Hidden("Claimed", r);
        Paint(Put(slot->blockImage.get(), engine::Vector2::zero, engine::Vector2(210.0f, 320.0f)),
              kCoverColour);
        PutText(Caption("Text", slot->blockImage->transform(), "UI_Claimed"), engine::Vector2::zero,
                engine::Vector2(200.0f, 80.0f), 30);
        panel->attendancePanels.push_back(slot);
    }

    // The wheel: its ten prizes around it (slot i lies under the pointer at the top when the wheel has
    // turned to the slot's angle), the pointer, each slot's highlight under the pointer, and the spin.
    engine::Transform* wheelPage = panel->innerPanels[1]->transform();
    engine::GameObject* wheel = Node("Wheel", wheelPage);
    Paint(Put(wheel, engine::Vector2(0.0f, 80.0f), engine::Vector2(480.0f, 480.0f)), kBandColour);
    panel->rouletteRectT = Rect(wheel);
    const std::string prizes[RouletteSpin::kSlots] = {TableText("Lobby_Shop_Tap_2"),
                                                      TableText("UI_Wheel_Weapon_Scrolls"),
                                                      TableText("Shop_Diamond_Title"),
                                                      ScrollName(13),
                                                      ScrollName(12),
                                                      TableText("Lobby_Shop_Tap_1"),
                                                      TableText("UI_Wheel_Gear_Scrolls"),
                                                      ScrollName(0),
                                                      ScrollName(14),
                                                      TableText("Lobby_Equip_Token")};
    const std::array<float, RouletteSpin::kSlots> angles = RouletteSpin::SlotAngles();
    for (size_t i = 0; i < RouletteSpin::kSlots; ++i) {
        // Slot i under the pointer (at 90 degrees) once the wheel has turned by its angle.
        const float at = (90.0f - angles[i]) * 3.14159265f / 180.0f;
        PutText(Wrapped(Label(Numbered("Prize", i), wheel->transform())),
                engine::Vector2(175.0f * std::cos(at), 175.0f * std::sin(at)), engine::Vector2(150.0f, 64.0f),
                20)
            ->text = prizes[i];
        panel->rouletteFrameEffects[i] = Hidden(Numbered("Slot Frame", i), wheelPage);
        Paint(Put(panel->rouletteFrameEffects[i].get(), engine::Vector2(0.0f, 255.0f),
                  engine::Vector2(180.0f, 80.0f)),
              engine::Color(kSelectedColour.r, kSelectedColour.g, kSelectedColour.b, 0.45f));
        panel->rouletteEffects[i] = Hidden(Numbered("Slot Burst", i), wheelPage);
        Paint(Put(panel->rouletteEffects[i].get(), engine::Vector2(0.0f, 255.0f),
                  engine::Vector2(220.0f, 100.0f)),
              engine::Color(1.0f, 1.0f, 0.8f, 0.25f));
    }
    Paint(Put(Node("Pointer", wheelPage), engine::Vector2(0.0f, 330.0f), engine::Vector2(30.0f, 40.0f)),
          kSelectedColour);
    panel->rouletteButton = ButtonNode("Spin", wheelPage, [self] {
        if (self) self->StartRoulette();
    });
    Put(panel->rouletteButton->gameObject(), engine::Vector2(0.0f, -250.0f), engine::Vector2(300.0f, 100.0f));
    PutText(Caption("Cost", wheelPage, "UI_Spin_Cost"), engine::Vector2(0.0f, -325.0f),
            engine::Vector2(600.0f, 40.0f), 24, kSelectedColour);

    // The token shop: a card a row, four across (the shop moves a sold-out row to the end), each with its
    // name, its price in tokens, the purchases left on a limited row and its buy button, which asks first.
    engine::GameObject* shop =
        Put(Node("Shop Content", panel->innerPanels[2]->transform()), engine::Vector2::zero, pageSize);
    panel->shop_content = Rect(shop);
    auto* grid = shop->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = engine::Vector2(215.0f, 165.0f);
    grid->spacing = engine::Vector2(10.0f, 10.0f);
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    PopupFade* check = MakePopup("Buy Check", t);
    const engine::Ref<PopupFade> checkRef(check);
    const auto templateName = [](int32_t index) {
        switch (index) {
            case 9:
                return TableText("Item_Grade_4") + " " + TableText("UI_Item");
            case 10:
                return TableText("Item_Grade_3") + " " + TableText("UI_Item");
            case 100:
                return "50,000 " + TableText("Lobby_Shop_Tap_2");
            case 101:
                return "30 " + TableText("UI_Wheel_Gear_Scrolls");
            case 102:
                return "1 " + ScrollName(13);
            case 103:
                return "1 " + ScrollName(14);
            default:
                return TableText("Chroma");
        }
    };
    const int32_t rows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 101, 102, 103};
    for (int32_t index : rows) {
        engine::GameObject* row = Node(Numbered("Row", static_cast<size_t>(index)), shop->transform());
        Paint(Put(row, engine::Vector2::zero, grid->cellSize), kBandColour);
        engine::Transform* r = row->transform();
        auto* slot = row->AddComponent<Event_Special_Panel>();
        slot->event_special_manager = self;
        slot->panelIdx = index;
        slot->shopNameText = Wrapped(Label("Name", r));
        PutText(slot->shopNameText.get(), engine::Vector2(0.0f, 52.0f), engine::Vector2(205.0f, 56.0f), 20);
        slot->shopNameText->text = templateName(index);
        engine::Ref<Event_Special_Panel> rowRef(slot);
        slot->myButton = ButtonNode("Buy", r, [rowRef, checkRef] {
            if (!rowRef) return;
            rowRef->BuyItem();
            if (checkRef) checkRef->Open();
        });
        Put(slot->myButton->gameObject(), engine::Vector2(0.0f, -58.0f), engine::Vector2(190.0f, 46.0f));
        // The price is written on the buy button, so that the purchases left have the two lines they
        // take between the name and the button ("Purchases left:" and the number under it).
        PutText(Label("Price", slot->myButton->transform()), engine::Vector2::zero,
                engine::Vector2(186.0f, 44.0f), 26, engine::Color(0.08f, 0.08f, 0.1f, 1.0f))
            ->text = engine::Format(TableText("UI_Token_Price"), Event_Special_Manager::PriceOf(index));
        if (index < Event_Special_Manager::kLimitedRows) {
            panel->shopPanels.push_back(slot);
            engine::Text* remain = Label("Remain", r);
            PutText(remain, engine::Vector2(0.0f, -2.0f), engine::Vector2(205.0f, 62.0f), 26);
            panel->buyRemainTexts.push_back(remain);
        }
        slot->blockImage = Hidden("Sold Out", r);
        Paint(Put(slot->blockImage.get(), engine::Vector2::zero, grid->cellSize), kCoverColour);
        PutText(Caption("Text", slot->blockImage->transform(), "UI_Sold_Out"), engine::Vector2::zero,
                engine::Vector2(200.0f, 60.0f), 30);
    }
    // The purchase's confirmation and the event's help, over the page.
    engine::Transform* c = PagePopup(check, "UI_Buy", engine::Vector2(700.0f, 420.0f));
    Put(ButtonNode("Buy", c,
                   [self, checkRef] {
                       if (self) self->TouchCheckPanelBuyButton();
                       if (checkRef) checkRef->Close();
                   })
            ->gameObject(),
        engine::Vector2(0.0f, -90.0f), engine::Vector2(300.0f, 110.0f));
    panel->descriptionPanel = MakePopup("Description", t);
    // The help covers the page from its token row down: its close stands over the token row, clear of
    // the page's tabs under it.
    engine::Transform* help =
        PagePopup(panel->descriptionPanel.get(), "UI_Special_Event_Button", engine::Vector2(860.0f, 900.0f));
    Put(help->gameObject(), engine::Vector2(0.0f, -20.0f), engine::Vector2(860.0f, 900.0f));
    PutText(Wrapped(Caption("Text", help, "UI_Special_Event_Help")), engine::Vector2(0.0f, -40.0f),
            engine::Vector2(780.0f, 560.0f), 32);
    FinishPage(root);
}

// ---- the event draw ----

// The event draw on the window's page: its title and rules, the draws left or the second draw's button,
// the board of 30 cards in five rows of six (a drawn card face up with its prize and count under a light
// cover), and the draw rewards' list under the board; its popups over the page.
void BuildDrawPanel(engine::GameObject& root) {
    engine::Transform* t = root.transform();
    auto* panel = root.AddComponent<EventDrawManager>();
    engine::Ref<EventDrawManager> self(panel);
    PutText(Caption("Title", t, "Event_Draw_Title"), engine::Vector2(-200.0f, 440.0f),
            engine::Vector2(500.0f, 70.0f), 40);
    Put(ButtonNode("Rules Button", t,
                   [self] {
                       if (self) self->OpenDetailPanel();
                   })
            ->gameObject(),
        engine::Vector2(340.0f, 440.0f), engine::Vector2(200.0f, 80.0f));
    engine::GameObject* counter = Node("Counter", t);
    Paint(Put(counter, engine::Vector2(-220.0f, 360.0f), engine::Vector2(420.0f, 70.0f)), kBandColour);
    panel->remainCntText = Label("Count", counter->transform());
    PutText(panel->remainCntText.get(), engine::Vector2::zero, engine::Vector2(410.0f, 64.0f), 30);
    // Only one of the second draw's buttons shows, in the counter's row.
    panel->adsButton = ButtonNode("Ads Draw", t, [self] {
                           if (self) self->TouchShowAdButton();
                       })->gameObject();
    panel->freeDrawButton = ButtonNode("Free Draw", t, [self] {
                                if (self) self->TouchShowAdButton();
                            })->gameObject();
    for (engine::GameObject* button : {panel->adsButton.get(), panel->freeDrawButton.get()}) {
        Put(button, engine::Vector2(220.0f, 360.0f), engine::Vector2(400.0f, 80.0f));
        button->SetActive(false);
    }
    // The cards' back and face, shared by every card.
    panel->slotBackgroundSprites_0 = {engine::Sprite::Create("Draw Card Back", 140.0f, 120.0f, "Event"),
                                      engine::Sprite::Create("Draw Card Face", 140.0f, 120.0f, "Event")};
    engine::GameObject* board =
        Put(Node("Board", t), engine::Vector2(0.0f, -5.0f), engine::Vector2(900.0f, 640.0f));
    for (size_t p = 0; p < EventDrawManager::kCards; ++p) {
        engine::GameObject* card = Node(Numbered("Card", p), board->transform());
        Put(card,
            engine::Vector2(-370.0f + 148.0f * static_cast<float>(p % 6),
                            256.0f - 128.0f * static_cast<float>(p / 6)),
            engine::Vector2(140.0f, 120.0f));
        auto* slot = card->AddComponent<EventDrawSlot>();
        slot->drawManager = self;
        slot->slotIdx = static_cast<int32_t>(p);
        slot->myBackground = card->AddComponent<engine::Image>();
        slot->backgroundSprites = panel->slotBackgroundSprites_0;
        slot->rewardImage = Part<engine::Image>("Icon", card->transform());
        Put(slot->rewardImage->gameObject(), engine::Vector2(0.0f, 18.0f), engine::Vector2(64.0f, 64.0f));
        slot->rewardImage->raycastTarget = false;
        slot->rewardText = Label("Count", card->transform());
        PutText(slot->rewardText.get(), engine::Vector2(0.0f, -38.0f), engine::Vector2(136.0f, 36.0f), 22);
        slot->blockPanel = Hidden("Cover", card->transform());
        Paint(Put(slot->blockPanel.get(), engine::Vector2::zero, engine::Vector2(140.0f, 120.0f)),
              engine::Color(0.0f, 0.0f, 0.0f, 0.3f));
        engine::Ref<EventDrawSlot> slotRef(slot);
        slot->myButton = card->AddComponent<engine::Button>();
        slot->myButton->onClick.AddListener([slotRef] {
            if (slotRef) slotRef->TouchDrawSlot();
        });
        panel->drawSlots[p] = slot;
    }
    Put(ButtonNode("Cumulative Button", t,
                   [self] {
                       if (self) self->TouchCumulativeListButton();
                   })
            ->gameObject(),
        engine::Vector2(0.0f, -410.0f), engine::Vector2(380.0f, 100.0f));

    // The draw's confirmation.
    panel->checkPanel = MakePopup("Draw Check", t);
    engine::Transform* check =
        PagePopup(panel->checkPanel.get(), "Event_Draw_Title", engine::Vector2(700.0f, 440.0f));
    PutText(Caption("Text", check, "UI_Draw_Check"), engine::Vector2(0.0f, 30.0f),
            engine::Vector2(640.0f, 80.0f), 34);
    Put(ButtonNode("Draw", check,
                   [self] {
                       if (self) self->TouchDrawButton();
                   })
            ->gameObject(),
        engine::Vector2(0.0f, -120.0f), engine::Vector2(300.0f, 110.0f));
    // The drawn card: its prize's picture, count and name.
    panel->rewardPanel = MakePopup("Card Result", t);
    engine::Transform* result =
        PagePopup(panel->rewardPanel.get(), "Event_Draw_Title", engine::Vector2(700.0f, 620.0f));
    panel->reward_image = Part<engine::Image>("Icon", result);
    Paint(
        Put(panel->reward_image->gameObject(), engine::Vector2(0.0f, 60.0f), engine::Vector2(180.0f, 180.0f)),
        kGiftColour);
    panel->reward_count = Label("Count", result);
    PutText(panel->reward_count.get(), engine::Vector2(0.0f, -80.0f), engine::Vector2(640.0f, 60.0f), 40);
    panel->reward_name = Label("Name", result);
    PutText(panel->reward_name.get(), engine::Vector2(0.0f, -170.0f), engine::Vector2(640.0f, 90.0f), 30);
    // The draw rewards at 10, 20 and 30 draws, each with its claim, its glow when ready and its cover once
    // claimed, under the season's count.
    panel->rewardCumulativeListPanel = MakePopup("Cumulative", t);
    engine::Transform* list = PagePopup(panel->rewardCumulativeListPanel.get(), "UI_Cumulative_Button",
                                        engine::Vector2(860.0f, 800.0f));
    panel->rewardCumulativeText = Label("Season Count", list);
    PutText(panel->rewardCumulativeText.get(), engine::Vector2(0.0f, 250.0f), engine::Vector2(780.0f, 60.0f),
            32);
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* row = Node(Numbered("Reward", i), list);
        Paint(Put(row, engine::Vector2(0.0f, 110.0f - 180.0f * static_cast<float>(i)),
                  engine::Vector2(800.0f, 160.0f)),
              kBandColour);
        engine::Transform* r = row->transform();
        panel->cumulativeRewardSlotEffects[i] = Hidden("Glow", r);
        Paint(Put(panel->cumulativeRewardSlotEffects[i].get(), engine::Vector2(-394.0f, 0.0f),
                  engine::Vector2(12.0f, 160.0f)),
              kSelectedColour);
        panel->rewardCumulativeSlotTexts[i] = Label("Threshold", r);
        PutText(panel->rewardCumulativeSlotTexts[i].get(), engine::Vector2(-270.0f, 0.0f),
                engine::Vector2(220.0f, 70.0f), 30, kSelectedColour);
        panel->cumulativeRewardTexts[i] = Label("Reward", r);
        PutText(panel->cumulativeRewardTexts[i].get(), engine::Vector2(20.0f, 0.0f),
                engine::Vector2(340.0f, 70.0f), 28);
        const int32_t threshold = 10 * static_cast<int32_t>(i + 1);
        panel->cumulativeRewardSlotButtons[i] = ButtonNode("Claim", r, [self, threshold] {
            if (self) self->TouchCumulativeReward(threshold);
        });
        Put(panel->cumulativeRewardSlotButtons[i]->gameObject(), engine::Vector2(290.0f, 0.0f),
            engine::Vector2(180.0f, 90.0f));
        panel->cumulativeRewardSlotBlocks[i] = Part<engine::Image>("Claimed", r);
        Paint(Put(panel->cumulativeRewardSlotBlocks[i]->gameObject(), engine::Vector2::zero,
                  engine::Vector2(800.0f, 160.0f)),
              kCoverColour);
        PutText(Caption("Text", panel->cumulativeRewardSlotBlocks[i]->transform(), "UI_Claimed"),
                engine::Vector2(290.0f, 0.0f), engine::Vector2(200.0f, 70.0f), 30);
        panel->cumulativeRewardSlotBlocks[i]->gameObject()->SetActive(false);
    }
    panel->detailPanel = MakePopup("Rules", t);
    engine::Transform* rules =
        PagePopup(panel->detailPanel.get(), "UI_Rules_Button", engine::Vector2(860.0f, 760.0f));
    PutText(Wrapped(Caption("Text", rules, "UI_Draw_Rules")), engine::Vector2(0.0f, -40.0f),
            engine::Vector2(780.0f, 560.0f), 32);
    FinishPage(root);
}

// ---- the bingo ----

// The bingo on the window's page: its title, rules and time left, the tokens held and the lines completed,
// the board of 36 cells in six columns of six (cell i in column i / 6, row i % 6) with the marks of its
// completed lines over it, and under the board the missions, the opening and the line rewards; its
// popups over the page.
void BuildBingoPanel(engine::GameObject& root) {
    engine::Transform* t = root.transform();
    auto* panel = root.AddComponent<Event_Bingo_Manager>();
    engine::Ref<Event_Bingo_Manager> self(panel);
    PutText(Caption("Title", t, "Bingo_Title_Name"), engine::Vector2(-200.0f, 440.0f),
            engine::Vector2(500.0f, 70.0f), 40);
    Put(ButtonNode("Rules Button", t,
                   [self] {
                       if (self) self->ClickDescriptionButton();
                   })
            ->gameObject(),
        engine::Vector2(340.0f, 440.0f), engine::Vector2(200.0f, 80.0f));
    panel->remainTime_Text = Label("Remain Time", t);
    PutText(panel->remainTime_Text.get(), engine::Vector2(0.0f, 385.0f), engine::Vector2(880.0f, 44.0f), 28,
            kSelectedColour);
    PutText(Caption("Token Name", t, "Bingo_Token"), engine::Vector2(-330.0f, 330.0f),
            engine::Vector2(220.0f, 50.0f), 28);
    panel->bingoToken_Text = Label("Tokens", t);
    PutText(panel->bingoToken_Text.get(), engine::Vector2(-170.0f, 330.0f), engine::Vector2(100.0f, 50.0f),
            36);
    panel->bingoLineNumberText = Label("Lines", t);
    PutText(panel->bingoLineNumberText.get(), engine::Vector2(220.0f, 330.0f), engine::Vector2(400.0f, 50.0f),
            30);

    // The cells' backdrop, the cells, and each line's mark along its six cells.
    panel->devilSpr = {engine::Sprite::Create("Bingo Closed", 80.0f, 80.0f, "Event"),
                       engine::Sprite::Create("Bingo Open", 80.0f, 80.0f, "Event")};
    panel->bingo_backgound = Node("Backdrop", t);
    Paint(Put(panel->bingo_backgound.get(), engine::Vector2(0.0f, -20.0f), engine::Vector2(630.0f, 630.0f)),
          kBandColour);
    engine::GameObject* board = Put(Node("Board", panel->bingo_backgound->transform()), engine::Vector2::zero,
                                    engine::Vector2(612.0f, 612.0f));
    static constexpr float kStep = 102.0f;
    const auto cellAt = [](size_t column, size_t row) {
        return engine::Vector2(-2.5f * kStep + kStep * static_cast<float>(column),
                               2.5f * kStep - kStep * static_cast<float>(row));
    };
    for (size_t i = 0; i < Event_Bingo_Manager::kCells; ++i) {
        engine::GameObject* cell = Node(Numbered("Cell", i), board->transform());
        Put(cell, cellAt(i / 6, i % 6), engine::Vector2(96.0f, 96.0f));
        auto* slot = cell->AddComponent<Event_Bingo_Slot>();
        slot->event_Bingo_Manager = self;
        slot->slotIndex = static_cast<int32_t>(i);
        slot->slotImage = cell->AddComponent<engine::Image>();
        slot->slotImage->raycastTarget = false;
        slot->rewardImage = Part<engine::Image>("Art", cell->transform());
        Put(slot->rewardImage->gameObject(), engine::Vector2(0.0f, 13.0f), engine::Vector2(56.0f, 56.0f));
        slot->rewardImage->raycastTarget = false;
        PutText(Label("Number", cell->transform()), engine::Vector2(0.0f, -31.0f),
                engine::Vector2(90.0f, 32.0f), 26)
            ->text = std::to_string(i + 1);
        panel->bingoSlots[i] = slot;
        panel->slotPaticles[i] = Hidden("Sparkle", cell->transform());
        Paint(Put(panel->slotPaticles[i].get(), engine::Vector2::zero, engine::Vector2(96.0f, 96.0f)),
              engine::Color(1.0f, 1.0f, 0.7f, 0.35f));
    }
    const float side = 6.0f * kStep;
    for (size_t l = 0; l < Event_Bingo_Manager::kLines; ++l) {
        auto* line = Part<engine::Slider>(Numbered("Line", l), board->transform());
        // A mark shows its line; it is not a control a finger moves.
        line->interactable = false;
        engine::GameObject* go = line->gameObject();
        if (l < 6) {
            Put(go, engine::Vector2(cellAt(l, 0).x, 0.0f), engine::Vector2(16.0f, side));
            line->direction = engine::Slider::Direction::TopToBottom;
        } else if (l < 12) {
            Put(go, engine::Vector2(0.0f, cellAt(0, l - 6).y), engine::Vector2(side, 16.0f));
        } else {
            // The diagonals run from the first cell's corner to the opposite corner.
            Put(go, engine::Vector2::zero, engine::Vector2(side * 1.41421356f, 16.0f));
            go->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, l == 12 ? -45.0f : 45.0f));
        }
        engine::GameObject* fill = Node("Fill", go->transform());
        line->fillRect = Rect(fill);
        Paint(fill, engine::Color(kSelectedColour.r, kSelectedColour.g, kSelectedColour.b, 0.8f));
        line->UpdateVisuals();
        go->SetActive(false);
        panel->clearLineSlider[l] = line;
    }

    // Under the board: the missions, the opening (its dot while tokens are held; the reset over it once
    // every cell is open) and the line rewards, each tab with its red dot at its corner.
    const engine::Vector2 buttonsAt(0.0f, -410.0f);
    engine::Button* missions = ButtonNode("Mission Tab", t, [self] {
        if (self) self->TapMove("Mission");
    });
    Put(missions->gameObject(), buttonsAt + engine::Vector2(-310.0f, 0.0f), engine::Vector2(260.0f, 100.0f));
    panel->start_btn = ButtonNode("Open", t, [self] {
        if (self) self->ClickBingoButton();
    });
    Put(panel->start_btn->gameObject(), buttonsAt, engine::Vector2(300.0f, 110.0f));
    panel->startBtnAin = panel->start_btn->gameObject()->AddComponent<UIButton>();
    panel->bingoTokenRedLight = Hidden("Dot", panel->start_btn->transform());
    engine::Button* lines = ButtonNode("Line Tab", t, [self] {
        if (self) self->TapMove("Bingo");
    });
    Put(lines->gameObject(), buttonsAt + engine::Vector2(310.0f, 0.0f), engine::Vector2(260.0f, 100.0f));
    panel->tapRedlinght[0] = Hidden("Dot", lines->transform());
    panel->tapRedlinght[1] = Hidden("Dot", missions->transform());
    panel->bingoResetObj = ButtonNode("Reset", t, [self] {
                               if (self) self->BingoResetBtn();
                           })->gameObject();
    Put(panel->bingoResetObj.get(), buttonsAt, engine::Vector2(300.0f, 110.0f));
    panel->bingoResetObj->SetActive(false);

    // The line rewards at 3, 7 and 14 lines: each row's label, what it pays, its claim (with its dot and
    // its glow when ready) and its cover once claimed.
    panel->rewardPopup = MakePopup("Line Rewards", t);
    engine::Transform* rewards =
        PagePopup(panel->rewardPopup.get(), "UI_Line_Tab", engine::Vector2(860.0f, 800.0f));
    panel->bingoLineNumberText_2 = Label("Lines", rewards);
    PutText(panel->bingoLineNumberText_2.get(), engine::Vector2(0.0f, 250.0f), engine::Vector2(780.0f, 60.0f),
            32);
    const std::string pays[] = {"500,000 " + TableText("Lobby_Shop_Tap_2"),
                                "2,000 " + TableText("Lobby_Shop_Tap_1"),
                                "10 " + TableText("Shop_Diamond_Title")};
    for (size_t r = 0; r < 3; ++r) {
        engine::GameObject* row = Node(Numbered("Line Reward", r), rewards);
        Paint(Put(row, engine::Vector2(0.0f, 110.0f - 180.0f * static_cast<float>(r)),
                  engine::Vector2(800.0f, 160.0f)),
              kBandColour);
        engine::Transform* w = row->transform();
        panel->getLineRewardImage[r] = Hidden("Ready", w);
        Paint(Put(panel->getLineRewardImage[r].get(), engine::Vector2(-394.0f, 0.0f),
                  engine::Vector2(12.0f, 160.0f)),
              kSelectedColour);
        panel->lineRewardText[r] = Label("Label", w);
        PutText(panel->lineRewardText[r].get(), engine::Vector2(-200.0f, 30.0f),
                engine::Vector2(360.0f, 60.0f), 30, kSelectedColour);
        PutText(Label("Pays", w), engine::Vector2(-200.0f, -35.0f), engine::Vector2(360.0f, 56.0f), 28)
            ->text = pays[r];
        const int32_t reward = static_cast<int32_t>(r + 1);
        panel->lineRewardBtn[r] = ButtonNode("Claim", w, [self, reward] {
            if (self) self->BingoLineRewardBtn(reward);
        });
        Put(panel->lineRewardBtn[r]->gameObject(), engine::Vector2(270.0f, 0.0f),
            engine::Vector2(200.0f, 90.0f));
        panel->lineRewardBtn[r]->gameObject()->AddComponent<UIButton>();
        panel->lineRewardRedlinght[r] = Hidden("Dot", panel->lineRewardBtn[r]->transform());
        panel->offLineRewardBtn[r] = Hidden("Claimed", w);
        Paint(Put(panel->offLineRewardBtn[r].get(), engine::Vector2::zero, engine::Vector2(800.0f, 160.0f)),
              kCoverColour);
        PutText(Caption("Text", panel->offLineRewardBtn[r]->transform(), "UI_Claimed"),
                engine::Vector2(270.0f, 0.0f), engine::Vector2(200.0f, 70.0f), 30);
    }
    // The four missions, a token each a day: each row's picture, label, claim or mark once claimed, and
    // the shortcut to where the mission is played.
    panel->missionPopup = MakePopup("Missions", t);
    engine::Transform* list =
        PagePopup(panel->missionPopup.get(), "UI_Mission_Tab", engine::Vector2(860.0f, 840.0f));
    for (size_t m = 0; m < 4; ++m) {
        engine::GameObject* row = Node(Numbered("Mission", m), list);
        Paint(Put(row, engine::Vector2(0.0f, 230.0f - 170.0f * static_cast<float>(m)),
                  engine::Vector2(800.0f, 150.0f)),
              kBandColour);
        engine::Transform* w = row->transform();
        const int32_t mission = static_cast<int32_t>(m + 1);
        panel->MissionImage[m] = Part<engine::Image>("Picture", w);
        Paint(Put(panel->MissionImage[m]->gameObject(), engine::Vector2(-340.0f, 0.0f),
                  engine::Vector2(90.0f, 90.0f)),
              kGiftColour);
        panel->MissionText[m] = Label("Label", w);
        PutText(panel->MissionText[m].get(), engine::Vector2(-60.0f, 0.0f), engine::Vector2(440.0f, 130.0f),
                28);
        panel->missionBtn[m] = ButtonNode("Claim", w, [self, mission] {
                                   if (!self) return;
                                   if (mission == 4) return self->MissionAdBtn();
                                   self->MissionBtn(mission);
                               })->gameObject();
        Put(panel->missionBtn[m].get(), engine::Vector2(290.0f, 0.0f), engine::Vector2(180.0f, 90.0f));
        panel->getTockenImage[m] = Hidden("Claimed", w);
        Paint(Put(panel->getTockenImage[m].get(), engine::Vector2(290.0f, 0.0f),
                  engine::Vector2(180.0f, 90.0f)),
              kClaimedColour);
        PutText(Caption("Text", panel->getTockenImage[m]->transform(), "UI_Claimed"), engine::Vector2::zero,
                engine::Vector2(170.0f, 80.0f), 28);
        if (m < 3) {
            panel->missionMoveBtn[m] = ButtonNode("Go", w, [self, mission] {
                                           if (self) self->MissionMoveBtn(mission);
                                       })->gameObject();
            Put(panel->missionMoveBtn[m].get(), engine::Vector2(290.0f, 0.0f),
                engine::Vector2(180.0f, 90.0f));
        }
    }
    panel->detailPanel = MakePopup("Rules", t);
    engine::Transform* rules =
        PagePopup(panel->detailPanel.get(), "UI_Rules_Button", engine::Vector2(860.0f, 760.0f));
    PutText(Wrapped(Caption("Text", rules, "UI_Bingo_Rules")), engine::Vector2(0.0f, -40.0f),
            engine::Vector2(780.0f, 560.0f), 32);
    // The opening: the number of the cell being opened, large, while it plays (it closes by itself).
    panel->bingoAnim_Panel = MakePopup("Opening", t);
    engine::Transform* opening =
        PagePopup(panel->bingoAnim_Panel.get(), "Bingo_Title_Name", engine::Vector2(600.0f, 420.0f), false);
    panel->bingoResult_Text = Label("Cell Number", opening);
    PutText(panel->bingoResult_Text.get(), engine::Vector2(0.0f, -30.0f), engine::Vector2(400.0f, 200.0f),
            120, kSelectedColour);
    // The flash that moves to the cell being opened, and its sparkle.
    panel->slot_patricle_image = Part<engine::Image>("Flash", board->transform());
    Put(panel->slot_patricle_image->gameObject(), engine::Vector2::zero, engine::Vector2(96.0f, 96.0f));
    panel->slot_patricle_image->raycastTarget = false;
    panel->slot_patricle_image->gameObject()->SetActive(false);
    panel->slot_particle_eff = Hidden("Burst", board->transform());
    Paint(Put(panel->slot_particle_eff.get(), engine::Vector2::zero, engine::Vector2(612.0f, 612.0f)),
          engine::Color(1.0f, 1.0f, 0.8f, 0.15f));
    FinishPage(root);
}

// ---- the golden carriage ----

// The carriage fills the lobby's popup window: its title, time left and rubies, the two tabs, and under
// them the shown list: the three weapon types' summons (one and ten) with the free daily pack, or the
// three items with their prices and sold-out marks. The confirmation opens over it.
void BuildGoldenCarriagePanel(engine::GameObject& root) {
    engine::Transform* t = root.transform();
    // The window's ground under everything; a tap beside the controls stays on the window.
    auto* ground = Paint(Put(Node("Ground", t), engine::Vector2::zero, kPopupSize), kWindowColour);
    ground->color.a = 1.0f;
    ground->raycastTarget = true;
    // The carriage closes through its own button; the one the lobby's dressing gave its parent goes.
    if (engine::Transform* parent = t->parent()) {
        if (engine::Transform* dressed = parent->Find("Close Button"))
            dressed->gameObject()->SetActive(false);
    }
    auto* panel = root.AddComponent<Golden_Carriage_Manager>();
    engine::Ref<Golden_Carriage_Manager> self(panel);
    const float top = kPopupSize.y * 0.5f;
    PutText(Caption("Title", t, "UI_Golden_Carriage_Button"), engine::Vector2(-110.0f, top - 70.0f),
            engine::Vector2(640.0f, 90.0f), 46);
    Put(ButtonNode("Close", t,
                   [self] {
                       if (self) self->Close_Panel();
                   })
            ->gameObject(),
        engine::Vector2(360.0f, top - 70.0f), engine::Vector2(180.0f, 100.0f));
    panel->remain_time = Label("Remain Time", t);
    PutText(panel->remain_time.get(), engine::Vector2(-210.0f, top - 160.0f), engine::Vector2(480.0f, 60.0f),
            30, kSelectedColour);
    PutText(Caption("Ruby Caption", t, "Lobby_Shop_Tap_1"), engine::Vector2(150.0f, top - 160.0f),
            engine::Vector2(160.0f, 60.0f), 30);
    panel->my_ruby = Label("Ruby", t);
    PutText(panel->my_ruby.get(), engine::Vector2(330.0f, top - 160.0f), engine::Vector2(220.0f, 60.0f), 30);

    // The tabs; the screen swaps their art between chosen and not.
    panel->btn_on = engine::Sprite::Create("Carriage Tab On", 420.0f, 100.0f, "Event");
    panel->btn_off = engine::Sprite::Create("Carriage Tab Off", 420.0f, 100.0f, "Event");
    const std::pair<engine::Ref<engine::Button>*, const char*> tabs[] = {
        {&panel->package_btn, "UI_Golden_Carriage_Summon_Tab"},
        {&panel->special_btn, "UI_Golden_Carriage_Item_Tab"}};
    for (size_t i = 0; i < 2; ++i) {
        const bool packageTab = i == 0;
        *tabs[i].first = ButtonNode(packageTab ? "Package Tab" : "Special Tab", t, [self, packageTab] {
            if (self) self->Click_Category(packageTab);
        });
        // The chosen tab is the one that takes no tap; it shows its lit art at full strength, not greyed
        // as a refused button is.
        engine::Button* button = tabs[i].first->get();
        button->colors.disabledColor = button->colors.normalColor;
        engine::GameObject* tab = button->gameObject();
        Paint(Put(tab, engine::Vector2(i == 0 ? -225.0f : 225.0f, top - 260.0f),
                  engine::Vector2(430.0f, 100.0f)),
              kGiftColour);
        PutText(Caption("Caption", tab->transform(), tabs[i].second), engine::Vector2::zero,
                engine::Vector2(410.0f, 90.0f), 34, kTabText);
    }
    // The lists fill the window under the tabs.
    const engine::Vector2 listAt(0.0f, -110.0f);
    const engine::Vector2 listSize(900.0f, 920.0f);
    auto list = [&](const char* name, engine::Ref<engine::GameObject>& view,
                    engine::Ref<engine::RectTransform>& content) {
        view = Put(Node(name, t), listAt, listSize);
        content = Rect(Put(Node("Content", view->transform()), engine::Vector2::zero, listSize));
        return content->transform();
    };
    constexpr engine::Vector2 kRowSize{880.0f, 250.0f};
    auto rowAt = [&](size_t i) {
        return engine::Vector2(0.0f, listSize.y * 0.5f - 135.0f - 270.0f * static_cast<float>(i));
    };

    auto price = [](int32_t rubies) {
        return engine::Format(TableText("UI_Golden_Carriage_Price"), engine::Format("{0:#,##0}", rubies));
    };
    engine::Transform* items = list("Special List", panel->special_scroll_view, panel->special_content);
    static constexpr int32_t kItemPrices[] = {10000, 3000, 3000};
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* row = Put(Node(Numbered("Item", i), items), rowAt(i), kRowSize);
        Paint(row, kBandColour);
        engine::Transform* w = row->transform();
        panel->item_images[i] = Part<engine::Image>("Picture", w);
        Paint(Put(panel->item_images[i]->gameObject(), engine::Vector2(-340.0f, 0.0f),
                  engine::Vector2(170.0f, 170.0f)),
              kGiftColour);
        panel->item_names[i] = Label("Name", w);
        PutText(panel->item_names[i].get(), engine::Vector2(-40.0f, 40.0f), engine::Vector2(400.0f, 80.0f),
                32, engine::Color::white, engine::TextAnchor::MiddleLeft);
        PutText(Label("Price", w), engine::Vector2(-40.0f, -45.0f), engine::Vector2(400.0f, 60.0f), 30,
                kSelectedColour, engine::TextAnchor::MiddleLeft)
            ->text = price(kItemPrices[i]);
        const int32_t offer = static_cast<int32_t>(i);
        engine::GameObject* buy = ButtonNode("Buy", w, [self, offer] {
                                      if (self) self->Open_Buy_Check(offer);
                                  })->gameObject();
        Put(buy, engine::Vector2(320.0f, 0.0f), engine::Vector2(200.0f, 110.0f));
        // A bought offer's button gives way to "Sold out" in its place, the offer's name and price left
        // readable beside it.
        panel->item_soldouts[i] = Hidden("Sold Out", w);
        Paint(Put(panel->item_soldouts[i].get(), engine::Vector2(320.0f, 0.0f),
                  engine::Vector2(200.0f, 110.0f)),
              kSoldOutColour)
            ->raycastTarget = false;
        PutText(Caption("Text", panel->item_soldouts[i]->transform(), "UI_Sold_Out"), engine::Vector2::zero,
                engine::Vector2(200.0f, 80.0f), 32);
    }

    // A summon's button says how many heroes it summons and what they cost.
    auto SummonButton = [&](engine::GameObject* button, engine::Vector2 at, const char* key, int32_t rubies) {
        Paint(Put(button, at, engine::Vector2(200.0f, 150.0f)), kGiftColour);
        PutText(Caption("Caption", button->transform(), key), engine::Vector2(0.0f, 30.0f),
                engine::Vector2(200.0f, 60.0f), 28, kTabText);
        PutText(Label("Price", button->transform()), engine::Vector2(0.0f, -35.0f),
                engine::Vector2(200.0f, 50.0f), 26, kTabText)
            ->text = price(rubies);
    };
    engine::Transform* summons = list("Package List", panel->package_scroll_view, panel->package_content);
    for (size_t w = 0; w < 3; ++w) {
        const engine::Vector2 at(0.0f, listSize.y * 0.5f - 110.0f - 215.0f * static_cast<float>(w));
        engine::GameObject* row =
            Put(Node(Numbered("Summon", w), summons), at, engine::Vector2(880.0f, 200.0f));
        Paint(row, kBandColour);
        engine::Transform* r = row->transform();
        panel->summon_titles[w] = Label("Title", r);
        PutText(panel->summon_titles[w].get(), engine::Vector2(-200.0f, 40.0f),
                engine::Vector2(440.0f, 70.0f), 32, engine::Color::white, engine::TextAnchor::MiddleLeft);
        // Two lines under the title, for a language whose kind of hero is a long word.
        panel->summon_details[w] = Label("Detail", r);
        PutText(panel->summon_details[w].get(), engine::Vector2(-200.0f, -40.0f),
                engine::Vector2(440.0f, 70.0f), 28, engine::Color(0.8f, 0.82f, 0.9f, 1.0f),
                engine::TextAnchor::MiddleLeft);
        const int32_t type = static_cast<int32_t>(w + 1);
        engine::GameObject* one = ButtonNode("One", r, [self, type] {
                                      if (self) self->Open_Buy_Check(10 + type);
                                  })->gameObject();
        SummonButton(one, engine::Vector2(125.0f, 0.0f), "UI_Golden_Carriage_One", 800);
        engine::GameObject* ten = ButtonNode("Ten", r, [self, type] {
                                      if (self) self->Open_Buy_Check(100 + type);
                                  })->gameObject();
        SummonButton(ten, engine::Vector2(335.0f, 0.0f), "UI_Golden_Carriage_Ten", 7200);
    }
    panel->daily_package_btn = ButtonNode("Daily Pack", summons, [self] {
        if (self) self->Buy_Daily_Package();
    });
    engine::GameObject* daily = panel->daily_package_btn->gameObject();
    Paint(Put(daily, engine::Vector2(0.0f, listSize.y * 0.5f - 110.0f - 215.0f * 3.0f),
              engine::Vector2(880.0f, 170.0f)),
          kGiftColour);
    PutText(Caption("Caption", daily->transform(), "UI_Package_Free"), engine::Vector2::zero,
            engine::Vector2(840.0f, 120.0f), 36, kTabText);
    panel->daily_soldout = Hidden("Daily Sold Out", summons);
    Paint(Put(panel->daily_soldout.get(), daily->GetComponent<engine::RectTransform>()->anchoredPosition(),
              engine::Vector2(880.0f, 170.0f)),
          kSoldOutColour);
    PutText(Caption("Text", panel->daily_soldout->transform(), "UI_Sold_Out"), engine::Vector2::zero,
            engine::Vector2(840.0f, 120.0f), 36);

    panel->buy_check_panel = MakePopup("Buy Check", t);
    engine::Transform* check = PagePopup(panel->buy_check_panel.get(), "UI_Golden_Carriage_Buy_Check",
                                         engine::Vector2(760.0f, 480.0f));
    panel->buy_button = ButtonNode("Buy", check, [self] {
        if (self) self->Buy_Item();
    });
    Put(panel->buy_button->gameObject(), engine::Vector2(0.0f, -100.0f), engine::Vector2(320.0f, 120.0f));
    LabelControls(t);
    TintBareImages(t);
}

}  // namespace

Event_Manager* BuildEventHub(engine::Transform* ui, LobbyManager& lobby) {
    engine::GameObject* root = Node("Event Hub", ui);
    auto* hub = root->AddComponent<Event_Manager>();
    engine::Ref<Event_Manager> self(hub);
    engine::Transform* t = root->transform();
    // The banners take turns at the foot of the home screen's left column, clear of its buttons; each
    // shows its category's name (the draw's or the bingo's the running season's title, on its art) and
    // its red dot at its corner.
    engine::GameObject* banners = Node("Banners", t);
    constexpr engine::Vector2 kBannerSize{240.0f, 190.0f};
    Put(banners, engine::Vector2(-410.0f, -420.0f), kBannerSize);
    hub->right_icon_layout = Rect(Node("Right Icons", t));
    // The entry buttons are named by the window's category each opens, which names their labels.
    static constexpr const char* kEntryNames[] = {"Energy Gift Button", "Special Event Button",
                                                  "Event Draw Button", "Cube Missions Button"};
    static_assert(std::size(kEntryNames) == static_cast<size_t>(Event_Manager::kCategories));
    static constexpr const char* kBannerTitles[] = {"UI_Energy_Gift_Button", "UI_Special_Event_Button",
                                                    nullptr, "UI_Cube_Missions_Button"};
    static constexpr engine::Color kBannerColours[] = {kGiftColour, engine::Color(0.85f, 0.6f, 0.8f, 1.0f),
                                                       engine::Color(0.6f, 0.75f, 0.95f, 1.0f),
                                                       engine::Color(0.7f, 0.6f, 0.95f, 1.0f)};
    for (size_t i = 0; i < Event_Manager::kCategories; ++i) {
        const int32_t index = static_cast<int32_t>(i);
        hub->event_btn_objs[i] =
            ButtonNode(kEntryNames[i], hub->right_icon_layout->transform(), [self, index] {
                if (self) self->Open_Event_Panel(index);
            })->gameObject();
        engine::GameObject* banner = Node(Numbered("Banner", i), banners->transform());
        Paint(Put(banner, engine::Vector2::zero, kBannerSize), kBannerColours[i]);
        hub->tmp_lobby_banners[i] = Rect(banner);
        if (i != 2) {
            PutText(Caption("Title", banner->transform(), kBannerTitles[i]), engine::Vector2::zero,
                    kBannerSize - engine::Vector2(16.0f, 16.0f), 30, kTabText);
        }
        hub->banner_redlights[i] = Hidden("Dot", banner->transform());
    }
    hub->event_popup = MakePopup("Event Window", t);
    engine::Transform* window = hub->event_popup->transform();
    const float top = kPopupSize.y * 0.5f;
    Paint(window->gameObject(), kWindowColour);
    PutText(Caption("Title", window, "UI_Event_Window"), engine::Vector2(-170.0f, top - 60.0f),
            engine::Vector2(560.0f, 90.0f), 46);
    hub->banner_scroll = Part<engine::Scrollbar>("Category Strip", window);
    Put(hub->banner_scroll->gameObject(), engine::Vector2(0.0f, top - 274.0f), engine::Vector2(900.0f, 6.0f));
    // The categories in a row of tabs under the title, each named by what it opens (the draw's or the
    // bingo's by the running season's title) with its season's time left under the name.
    static constexpr const char* kCategoryNames[] = {"Energy Gift Button", "Special Event Button",
                                                     "Event Draw Button", "Cube Missions Button"};
    engine::Ref<engine::Text>* const remains[] = {nullptr, &hub->remain_time_special, &hub->remain_time_draw,
                                                  &hub->remain_time_mystic};
    for (size_t i = 0; i < Event_Manager::kCategories; ++i) {
        const int32_t index = static_cast<int32_t>(i);
        // A category whose panel the window has not made yet (the window was opened on another one) is
        // opened as its entry button opens it, which makes the panel; a made one is switched to.
        engine::Button* category = ButtonNode(kCategoryNames[i], window, [self, index] {
            if (!self) return;
            if (self->event_panels[static_cast<size_t>(index)])
                self->Select_Event_Category(index);
            else
                self->Open_Event_Panel(index);
        });
        // Tall enough for a name of two lines over a time left of two ("729T. 15Std. verbleibend").
        Put(category->gameObject(), engine::Vector2(-345.0f + 230.0f * static_cast<float>(i), top - 195.0f),
            engine::Vector2(220.0f, 146.0f));
        hub->category_buttons[i] = category->gameObject()->GetComponent<engine::Image>();
        // The tab's art, which the hub tints bright when selected and grey otherwise.
        hub->category_buttons[i]->sprite = engine::Sprite::Create("Event Category", 220.0f, 146.0f, "Event");
        hub->category_blods[i] = Hidden("Selected", category->transform());
        Paint(
            Put(hub->category_blods[i].get(), engine::Vector2(0.0f, -68.0f), engine::Vector2(220.0f, 10.0f)),
            kSelectedColour);
        hub->event_redlights[i] = Hidden("Dot", category->transform());
        if (i == 2) {
            hub->draw_event_Title = Label("Draw Title", category->transform());
            PutText(hub->draw_event_Title.get(), engine::Vector2(0.0f, 22.0f), engine::Vector2(210.0f, 70.0f),
                    30, kTabText);
            hub->draw_event_Title->text = TableText("UI_Event_Draw_Button");
        } else {
            LabelControl(*category->gameObject());
            if (engine::Transform* label = category->transform()->Find(kControlLabelName);
                label && remains[i]) {
                auto* rect = label->gameObject()->GetComponent<engine::RectTransform>();
                rect->SetOffsetMin(engine::Vector2(8.0f, 68.0f));
            }
        }
        if (remains[i]) {
            *remains[i] = Label("Remain", category->transform());
            PutText(remains[i]->get(), engine::Vector2(0.0f, -38.0f), engine::Vector2(210.0f, 62.0f), 26,
                    kTabText);
        }
    }
    // The season's art goes on the draw-or-bingo tab and banner.
    hub->bingo_event_banner_odd = engine::Sprite::Create("Bingo Banner", 220.0f, 130.0f, "Event");
    hub->draw_event_banner_even = engine::Sprite::Create("Draw Banner", 220.0f, 130.0f, "Event");
    engine::Transform* drawBanner = hub->tmp_lobby_banners[2]->transform();
    hub->draw_event_banner_Image = Part<engine::Image>("Draw Banner Art", drawBanner);
    Put(hub->draw_event_banner_Image->gameObject(), engine::Vector2::zero, kBannerSize);
    hub->draw_event_banner_Image->raycastTarget = false;
    hub->draw_event_banner_Title = Label("Draw Banner Title", drawBanner);
    PutText(hub->draw_event_banner_Title.get(), engine::Vector2::zero,
            kBannerSize - engine::Vector2(16.0f, 16.0f), 34, kTabText);
    // The dot over the art.
    hub->banner_redlights[2]->transform()->SetAsLastSibling();
    // The energy gift's page: what it gives, and its claim or the mark that today's is claimed.
    engine::GameObject* energy = Node("Energy Panel", window);
    Put(energy, kEventPageAt, kEventPageSize);
    hub->event_panels[0] = energy;
    engine::Transform* e = energy->transform();
    PutText(Caption("Title", e, "UI_Energy_Gift_Button"), engine::Vector2(0.0f, 400.0f),
            engine::Vector2(880.0f, 80.0f), 44);
    PutText(Caption("Detail", e, "UI_Energy_Gift_Detail"), engine::Vector2(0.0f, 300.0f),
            engine::Vector2(860.0f, 100.0f), 32);
    engine::GameObject* gift = Node("Gift", e);
    Paint(Put(gift, engine::Vector2(0.0f, 60.0f), engine::Vector2(260.0f, 260.0f)), kGiftColour);
    PutText(Caption("Name", gift->transform(), "UI_Energy"), engine::Vector2(0.0f, 50.0f),
            engine::Vector2(250.0f, 60.0f), 34, kTabText);
    PutText(Label("Amount", gift->transform()), engine::Vector2(0.0f, -40.0f), engine::Vector2(250.0f, 80.0f),
            50, kTabText)
        ->text = "x20";
    hub->energy_get_button = ButtonNode("Claim", e, [self] {
                                 if (self) self->Get_Energy();
                             })->gameObject();
    Put(hub->energy_get_button.get(), engine::Vector2(0.0f, -250.0f), engine::Vector2(360.0f, 120.0f));
    hub->energy_got_already = Hidden("Claimed", e);
    Paint(Put(hub->energy_got_already.get(), engine::Vector2(0.0f, -250.0f), engine::Vector2(360.0f, 120.0f)),
          kClaimedColour);
    PutText(Caption("Text", hub->energy_got_already->transform(), "UI_Energy_Gift_Claimed"),
            engine::Vector2::zero, engine::Vector2(350.0f, 110.0f), 32);
    lobby.eventManager = hub;
    return hub;
}

void RegisterEventTemplates() {
    engine::RegisterTemplate(Event_Manager::kSpecialPath,
                             [](engine::GameObject& root) { BuildSpecialPanel(root); });
    engine::RegisterTemplate(Event_Manager::kDrawPath,
                             [](engine::GameObject& root) { BuildDrawPanel(root); });
    engine::RegisterTemplate(Event_Manager::kBingoPath,
                             [](engine::GameObject& root) { BuildBingoPanel(root); });
    engine::RegisterTemplate(LobbyManager::kGoldenCarriagePath,
                             [](engine::GameObject& root) { BuildGoldenCarriagePanel(root); });
}

}  // namespace content::scenes
