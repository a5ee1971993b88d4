#include "content/scenes/event_panels.h"

#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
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

void BuildSpecialPanel(engine::GameObject& root) {
    engine::Transform* t = root.transform();
    auto* panel = root.AddComponent<Event_Special_Manager>();
    engine::Ref<Event_Special_Manager> self(panel);
    for (size_t page = 0; page < 3; ++page) panel->innerPanels.push_back(Node(Numbered("Page", page), t));
    // The panel's three pages, each opened by its tab: the attendance, the wheel and the shop.
    static constexpr const char* kPageTabs[] = {"Attendance Tab", "Wheel Tab", "Token Shop Tab"};
    for (size_t page = 0; page < 3; ++page) {
        ButtonNode(kPageTabs[page], t, [self, page] {
            if (self) self->TouchCategory(static_cast<int32_t>(page));
        });
    }
    panel->tokenText = Label("Token", t);
    panel->tokenLimitText = Label("Token Limit", t);
    panel->remain_time = Label("Remain Time", t);
    panel->chromaImage = Part<engine::Image>("Chroma", t);
    panel->descriptionPanel = MakePopup("Description", t);
    engine::GameObject* attend = Node("Attendance Content", panel->innerPanels[0]->transform());
    panel->attend_content = Rect(attend);
    for (int32_t day = 0; day < 7; ++day) {
        engine::GameObject* row = Node(Numbered("Day", static_cast<size_t>(day)), attend->transform());
        auto* slot = row->AddComponent<Event_Special_Panel>();
        slot->event_special_manager = self;
        slot->panelIdx = day;
        slot->blockImage = Hidden("Claimed", row->transform());
        slot->frameEffect = Hidden("Frame", row->transform());
        engine::Ref<Event_Special_Panel> rowRef(slot);
        slot->myButton = ButtonNode("Claim", row->transform(), [rowRef] {
            if (rowRef) rowRef->GetAttendanceReward();
        });
        panel->attendancePanels.push_back(slot);
    }
    engine::Transform* wheelPage = panel->innerPanels[1]->transform();
    panel->rouletteRectT = Rect(Node("Wheel", wheelPage));
    panel->rouletteButton = ButtonNode("Spin", wheelPage, [self] {
        if (self) self->StartRoulette();
    });
    for (size_t i = 0; i < RouletteSpin::kSlots; ++i) {
        panel->rouletteFrameEffects[i] = Hidden(Numbered("Slot Frame", i), wheelPage);
        panel->rouletteEffects[i] = Hidden(Numbered("Slot Burst", i), wheelPage);
    }
    engine::GameObject* shop = Node("Shop Content", panel->innerPanels[2]->transform());
    panel->shop_content = Rect(shop);
    const int32_t rows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 101, 102, 103};
    for (int32_t index : rows) {
        engine::GameObject* row = Node(Numbered("Row", static_cast<size_t>(index)), shop->transform());
        auto* slot = row->AddComponent<Event_Special_Panel>();
        slot->event_special_manager = self;
        slot->panelIdx = index;
        slot->blockImage = Hidden("Sold Out", row->transform());
        slot->shopNameText = Label("Name", row->transform());
        engine::Ref<Event_Special_Panel> rowRef(slot);
        slot->myButton = ButtonNode("Buy", row->transform(), [rowRef] {
            if (rowRef) rowRef->BuyItem();
        });
        if (index < Event_Special_Manager::kLimitedRows) {
            panel->shopPanels.push_back(slot);
            panel->buyRemainTexts.push_back(Label("Remain", row->transform()));
        }
    }
    PopupFade* check = MakePopup("Buy Check", t);
    ButtonNode("Buy", check->transform(), [self] {
        if (self) self->TouchCheckPanelBuyButton();
    });
    FinishPage(root);
}

// ---- the event draw ----

void BuildDrawPanel(engine::GameObject& root) {
    engine::Transform* t = root.transform();
    auto* panel = root.AddComponent<EventDrawManager>();
    engine::Ref<EventDrawManager> self(panel);
    engine::GameObject* board = Node("Board", t);
    for (size_t p = 0; p < EventDrawManager::kCards; ++p) {
        engine::GameObject* card = Node(Numbered("Card", p), board->transform());
        auto* slot = card->AddComponent<EventDrawSlot>();
        slot->drawManager = self;
        slot->slotIdx = static_cast<int32_t>(p);
        slot->myBackground = card->AddComponent<engine::Image>();
        slot->backgroundSprites = panel->slotBackgroundSprites_0;
        slot->rewardImage = Part<engine::Image>("Icon", card->transform());
        slot->rewardText = Label("Count", card->transform());
        slot->blockPanel = Hidden("Cover", card->transform());
        engine::Ref<EventDrawSlot> slotRef(slot);
        slot->myButton = card->AddComponent<engine::Button>();
        slot->myButton->onClick.AddListener([slotRef] {
            if (slotRef) slotRef->TouchDrawSlot();
        });
        panel->drawSlots[p] = slot;
    }
    engine::GameObject* counter = Node("Counter", t);
    panel->remainCntText = Label("Count", counter->transform());
    panel->adsButton = ButtonNode("Ads Draw", t, [self] {
                           if (self) self->TouchShowAdButton();
                       })->gameObject();
    panel->freeDrawButton = ButtonNode("Free Draw", t, [self] {
                                if (self) self->TouchShowAdButton();
                            })->gameObject();
    panel->adsButton->SetActive(false);
    panel->freeDrawButton->SetActive(false);
    panel->checkPanel = MakePopup("Draw Check", t);
    ButtonNode("Draw", panel->checkPanel->transform(), [self] {
        if (self) self->TouchDrawButton();
    });
    panel->rewardPanel = MakePopup("Card Result", t);
    panel->reward_image = Part<engine::Image>("Icon", panel->rewardPanel->transform());
    panel->reward_count = Label("Count", panel->rewardPanel->transform());
    panel->reward_name = Label("Name", panel->rewardPanel->transform());
    panel->rewardCumulativeListPanel = MakePopup("Cumulative", t);
    engine::Transform* list = panel->rewardCumulativeListPanel->transform();
    panel->rewardCumulativeText = Label("Season Count", list);
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* row = Node(Numbered("Reward", i), list);
        panel->rewardCumulativeSlotTexts[i] = Label("Threshold", row->transform());
        panel->cumulativeRewardTexts[i] = Label("Reward", row->transform());
        const int32_t threshold = 10 * static_cast<int32_t>(i + 1);
        panel->cumulativeRewardSlotButtons[i] = ButtonNode("Claim", row->transform(), [self, threshold] {
            if (self) self->TouchCumulativeReward(threshold);
        });
        panel->cumulativeRewardSlotBlocks[i] = Part<engine::Image>("Claimed", row->transform());
        panel->cumulativeRewardSlotBlocks[i]->gameObject()->SetActive(false);
        panel->cumulativeRewardSlotEffects[i] = Hidden("Glow", row->transform());
    }
    ButtonNode("Cumulative Button", t, [self] {
        if (self) self->TouchCumulativeListButton();
    });
    panel->detailPanel = MakePopup("Rules", t);
    ButtonNode("Rules Button", t, [self] {
        if (self) self->OpenDetailPanel();
    });
    FinishPage(root);
}

// ---- the bingo ----

void BuildBingoPanel(engine::GameObject& root) {
    engine::Transform* t = root.transform();
    auto* panel = root.AddComponent<Event_Bingo_Manager>();
    engine::Ref<Event_Bingo_Manager> self(panel);
    panel->bingo_backgound = Node("Backdrop", t);
    engine::GameObject* board = Node("Board", panel->bingo_backgound->transform());
    for (size_t i = 0; i < Event_Bingo_Manager::kCells; ++i) {
        engine::GameObject* cell = Node(Numbered("Cell", i), board->transform());
        auto* slot = cell->AddComponent<Event_Bingo_Slot>();
        slot->event_Bingo_Manager = self;
        slot->slotIndex = static_cast<int32_t>(i);
        slot->slotImage = cell->AddComponent<engine::Image>();
        slot->rewardImage = Part<engine::Image>("Art", cell->transform());
        panel->bingoSlots[i] = slot;
        panel->slotPaticles[i] = Hidden("Sparkle", cell->transform());
    }
    for (size_t l = 0; l < Event_Bingo_Manager::kLines; ++l) {
        auto* line = Part<engine::Slider>(Numbered("Line", l), board->transform());
        line->gameObject()->SetActive(false);
        panel->clearLineSlider[l] = line;
    }
    panel->start_btn = ButtonNode("Open", t, [self] {
        if (self) self->ClickBingoButton();
    });
    panel->startBtnAin = panel->start_btn->gameObject()->AddComponent<UIButton>();
    panel->bingoToken_Text = Label("Tokens", t);
    panel->bingoTokenRedLight = Hidden("Token Dot", t);
    panel->bingoResetObj = ButtonNode("Reset", t, [self] {
                               if (self) self->BingoResetBtn();
                           })->gameObject();
    panel->bingoResetObj->SetActive(false);
    panel->bingoLineNumberText = Label("Lines", t);
    panel->remainTime_Text = Label("Remain Time", t);
    panel->rewardPopup = MakePopup("Line Rewards", t);
    panel->bingoLineNumberText_2 = Label("Lines", panel->rewardPopup->transform());
    for (size_t r = 0; r < 3; ++r) {
        engine::GameObject* row = Node(Numbered("Line Reward", r), panel->rewardPopup->transform());
        const int32_t reward = static_cast<int32_t>(r + 1);
        panel->lineRewardBtn[r] = ButtonNode("Claim", row->transform(), [self, reward] {
            if (self) self->BingoLineRewardBtn(reward);
        });
        panel->lineRewardBtn[r]->gameObject()->AddComponent<UIButton>();
        panel->lineRewardText[r] = Label("Label", row->transform());
        panel->getLineRewardImage[r] = Hidden("Ready", row->transform());
        panel->offLineRewardBtn[r] = Hidden("Claimed", row->transform());
        panel->lineRewardRedlinght[r] = Hidden("Dot", row->transform());
    }
    panel->missionPopup = MakePopup("Missions", t);
    for (size_t m = 0; m < 4; ++m) {
        engine::GameObject* row = Node(Numbered("Mission", m), panel->missionPopup->transform());
        const int32_t mission = static_cast<int32_t>(m + 1);
        panel->missionBtn[m] = ButtonNode("Claim", row->transform(), [self, mission] {
                                   if (!self) return;
                                   if (mission == 4) return self->MissionAdBtn();
                                   self->MissionBtn(mission);
                               })->gameObject();
        panel->getTockenImage[m] = Hidden("Claimed", row->transform());
        panel->MissionText[m] = Label("Label", row->transform());
        panel->MissionImage[m] = Part<engine::Image>("Picture", row->transform());
        if (m < 3) {
            panel->missionMoveBtn[m] = ButtonNode("Go", row->transform(), [self, mission] {
                                           if (self) self->MissionMoveBtn(mission);
                                       })->gameObject();
        }
    }
    panel->tapRedlinght[0] = Hidden("Line Tab Dot", t);
    panel->tapRedlinght[1] = Hidden("Mission Tab Dot", t);
    ButtonNode("Mission Tab", t, [self] {
        if (self) self->TapMove("Mission");
    });
    ButtonNode("Line Tab", t, [self] {
        if (self) self->TapMove("Bingo");
    });
    panel->detailPanel = MakePopup("Rules", t);
    ButtonNode("Rules Button", t, [self] {
        if (self) self->ClickDescriptionButton();
    });
    panel->bingoAnim_Panel = MakePopup("Opening", t);
    panel->bingoResult_Text = Label("Cell Number", panel->bingoAnim_Panel->transform());
    panel->slot_patricle_image = Part<engine::Image>("Flash", t);
    panel->slot_patricle_image->gameObject()->SetActive(false);
    panel->slot_particle_eff = Hidden("Burst", t);
    FinishPage(root);
}

// ---- the golden carriage ----

void BuildGoldenCarriagePanel(engine::GameObject& root) {
    engine::Transform* t = root.transform();
    auto* panel = root.AddComponent<Golden_Carriage_Manager>();
    engine::Ref<Golden_Carriage_Manager> self(panel);
    panel->package_btn = ButtonNode("Package Tab", t, [self] {
        if (self) self->Click_Category(true);
    });
    panel->special_btn = ButtonNode("Special Tab", t, [self] {
        if (self) self->Click_Category(false);
    });
    panel->package_scroll_view = Node("Package List", t);
    panel->package_content = Rect(Node("Content", panel->package_scroll_view->transform()));
    panel->special_scroll_view = Node("Special List", t);
    panel->special_content = Rect(Node("Content", panel->special_scroll_view->transform()));
    engine::Transform* items = panel->special_content->transform();
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* row = Node(Numbered("Item", i), items);
        panel->item_names[i] = Label("Name", row->transform());
        panel->item_images[i] = Part<engine::Image>("Picture", row->transform());
        panel->item_soldouts[i] = Hidden("Sold Out", row->transform());
        const int32_t offer = static_cast<int32_t>(i);
        ButtonNode("Buy", row->transform(), [self, offer] {
            if (self) self->Open_Buy_Check(offer);
        });
    }
    engine::Transform* summons = panel->package_content->transform();
    for (size_t w = 0; w < 3; ++w) {
        engine::GameObject* row = Node(Numbered("Summon", w), summons);
        panel->summon_titles[w] = Label("Title", row->transform());
        panel->summon_details[w] = Label("Detail", row->transform());
        const int32_t type = static_cast<int32_t>(w + 1);
        ButtonNode("One", row->transform(), [self, type] {
            if (self) self->Open_Buy_Check(10 + type);
        });
        ButtonNode("Ten", row->transform(), [self, type] {
            if (self) self->Open_Buy_Check(100 + type);
        });
    }
    panel->daily_package_btn = ButtonNode("Daily Pack", summons, [self] {
        if (self) self->Buy_Daily_Package();
    });
    panel->daily_soldout = Hidden("Daily Sold Out", summons);
    panel->remain_time = Label("Remain Time", t);
    panel->my_ruby = Label("Ruby", t);
    ButtonNode("Close", t, [self] {
        if (self) self->Close_Panel();
    });
    panel->buy_check_panel = MakePopup("Buy Check", t);
    panel->buy_button = ButtonNode("Buy", panel->buy_check_panel->transform(), [self] {
        if (self) self->Buy_Item();
    });
}

}  // namespace

Event_Manager* BuildEventHub(engine::Transform* ui, LobbyManager& lobby) {
    engine::GameObject* root = Node("Event Hub", ui);
    auto* hub = root->AddComponent<Event_Manager>();
    engine::Ref<Event_Manager> self(hub);
    engine::Transform* t = root->transform();
    engine::GameObject* banners = Node("Banners", t);
    hub->right_icon_layout = Rect(Node("Right Icons", t));
    // The entry buttons are named by the window's category each opens, which names their labels.
    static constexpr const char* kEntryNames[] = {"Energy Gift Button", "Special Event Button",
                                                  "Event Draw Button", "Cube Missions Button"};
    static_assert(std::size(kEntryNames) == static_cast<size_t>(Event_Manager::kCategories));
    for (size_t i = 0; i < Event_Manager::kCategories; ++i) {
        const int32_t index = static_cast<int32_t>(i);
        hub->event_btn_objs[i] =
            ButtonNode(kEntryNames[i], hub->right_icon_layout->transform(), [self, index] {
                if (self) self->Open_Event_Panel(index);
            })->gameObject();
        hub->tmp_lobby_banners[i] = Rect(Node(Numbered("Banner", i), banners->transform()));
        hub->banner_redlights[i] = Hidden("Dot", hub->tmp_lobby_banners[i]->transform());
    }
    hub->event_popup = MakePopup("Event Window", t);
    engine::Transform* window = hub->event_popup->transform();
    const float top = kPopupSize.y * 0.5f;
    Paint(window->gameObject(), kWindowColour);
    PutText(Caption("Title", window, "UI_Event_Window"), engine::Vector2(-170.0f, top - 60.0f),
            engine::Vector2(560.0f, 90.0f), 46);
    hub->banner_scroll = Part<engine::Scrollbar>("Category Strip", window);
    Put(hub->banner_scroll->gameObject(), engine::Vector2(0.0f, top - 255.0f), engine::Vector2(900.0f, 6.0f));
    // The categories in a row of tabs under the title, each named by what it opens (the draw's or the
    // bingo's by the running season's title) with its season's time left under the name.
    static constexpr const char* kCategoryNames[] = {"Energy Gift Button", "Special Event Button",
                                                     "Event Draw Button", "Cube Missions Button"};
    engine::Ref<engine::Text>* const remains[] = {nullptr, &hub->remain_time_special, &hub->remain_time_draw,
                                                  &hub->remain_time_mystic};
    for (size_t i = 0; i < Event_Manager::kCategories; ++i) {
        const int32_t index = static_cast<int32_t>(i);
        engine::Button* category = ButtonNode(kCategoryNames[i], window, [self, index] {
            if (self) self->Select_Event_Category(index);
        });
        Put(category->gameObject(), engine::Vector2(-345.0f + 230.0f * static_cast<float>(i), top - 180.0f),
            engine::Vector2(220.0f, 130.0f));
        hub->category_buttons[i] = category->gameObject()->GetComponent<engine::Image>();
        // The tab's art, which the hub tints bright when selected and grey otherwise.
        hub->category_buttons[i]->sprite = engine::Sprite::Create("Event Category", 220.0f, 130.0f, "Event");
        hub->category_blods[i] = Hidden("Selected", category->transform());
        Paint(
            Put(hub->category_blods[i].get(), engine::Vector2(0.0f, -60.0f), engine::Vector2(220.0f, 10.0f)),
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
                rect->SetOffsetMin(engine::Vector2(8.0f, 48.0f));
            }
        }
        if (remains[i]) {
            *remains[i] = Label("Remain", category->transform());
            PutText(remains[i]->get(), engine::Vector2(0.0f, -35.0f), engine::Vector2(210.0f, 40.0f), 22,
                    kTabText);
        }
    }
    // The season's art goes on the draw-or-bingo tab and banner.
    hub->bingo_event_banner_odd = engine::Sprite::Create("Bingo Banner", 220.0f, 130.0f, "Event");
    hub->draw_event_banner_even = engine::Sprite::Create("Draw Banner", 220.0f, 130.0f, "Event");
    hub->draw_event_banner_Image =
        Part<engine::Image>("Draw Banner Art", hub->tmp_lobby_banners[2]->transform());
    hub->draw_event_banner_Title = Label("Draw Banner Title", hub->tmp_lobby_banners[2]->transform());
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
