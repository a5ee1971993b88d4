// The screen check reads what a player sees from the UI state: each kind of fault on a small screen, and
// what must not count as one (what is not drawn, a control whose picture is a child image).
#include "engine/ui/screen_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawn_text_width.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::ScreenCheck;

class ScreenCheckTest : public ui_test::UiTest {
protected:
    engine::Text* MakeText(const std::string& name, const std::string& words, engine::Vector2 size,
                           int32_t fontSize, engine::Transform* parent = nullptr) {
        engine::RectTransform* rt = MakeRect(name, size, parent);
        auto* text = rt->gameObject()->AddComponent<engine::Text>();
        text->text = words;
        text->fontSize = fontSize;
        text->raycastTarget = false;
        return text;
    }
    engine::Button* MakeButton(const std::string& name, engine::Vector2 size, engine::Vector2 at,
                               bool withSprite, engine::Transform* parent = nullptr) {
        engine::RectTransform* rt = MakeRect(name, size, parent);
        rt->SetAnchoredPosition(at);
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        if (withSprite) image->sprite = engine::Sprite::Create(name + " Icon", 64.0f, 64.0f);
        auto* button = rt->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = image;
        button->onClick.AddListener([] {});
        return button;
    }
    // The faults found now, one "path: what" a line.
    std::vector<std::string> Faults(const engine::GameObject* top = nullptr,
                                    const ScreenCheck::TableText& fromTable = {}) {
        StepFrames(1);
        std::vector<std::string> lines;
        for (const ScreenCheck::Fault& f : ScreenCheck::Check(top, fromTable, captionOf))
            lines.push_back(f.path + ": " + f.what);
        return lines;
    }
    // The game's captions: each picture is written with its sprite's name, but for the sprites named here.
    std::vector<std::string> uncaptioned;
    ScreenCheck::Caption captionOf = [this](const engine::Sprite& sprite) {
        for (const std::string& name : uncaptioned) {
            if (sprite.name == name) return std::string();
        }
        return sprite.name;
    };
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        return all;
    }
};

TEST(ScreenCheckKeys, KeysMarkersAndWidgetDefaultsAreNoText) {
    const struct {
        const char* text;
        bool key;
    } cases[] = {
        {"[ERROR KEY Server_Error_Restart]", true},
        {"EN,SYSTEM_6", true},
        {"UI_Castle_Button", true},
        {"Lobby_ServerError_Detail", true},
        {"New Text", true},
        {"Text", true},
        {"Button", true},
        {" Text ", true},
        {"Start", false},
        {"Choose a hero first.", false},
        {"1,000", false},
        {"00:59:12", false},
        {"Lv. 3", false},
        {"_", false},
        {"Day 12", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenCheck::LooksLikeKey(c.text), c.key) << c.text;
}

TEST_F(ScreenCheckTest, AReadableScreenHasNoFault) {
    engine::Button* start = MakeButton("Start Button", {300.0f, 120.0f}, {0.0f, -300.0f}, false);
    MakeText("Label", "Start", {300.0f, 120.0f}, 40, start->transform());
    MakeButton("Close", {100.0f, 100.0f}, {400.0f, 800.0f}, true);
    MakeText("Title", "Welcome back, hero", {800.0f, 100.0f}, 48);
    EXPECT_TRUE(Faults().empty()) << Joined(Faults());
}

// Each kind of text fault, and the same text where it is not drawn.
TEST_F(ScreenCheckTest, TextFaultsAreFoundOnlyWhereTheTextIsDrawn) {
    const struct {
        const char* words;
        engine::Vector2 size;
        int32_t fontSize;
        const char* fault;
    } cases[] = {
        {"A small word", {600.0f, 60.0f}, 14, "text drawn smaller than 26 px"},
        {"words in a narrow column", {120.0f, 400.0f}, 30, "text wrapped into a box narrower than 200 px"},
        {"Emotes", {40.0f, 200.0f}, 30, "the word \"Emotes\" is broken across lines"},
        {"a line that does not fit its short box at all",
         {300.0f, 40.0f},
         30,
         "text cut: more lines than its box holds"},
        {"[ERROR KEY Server_Error_Restart]", {900.0f, 60.0f}, 30, "shows the key"},
        {"Name Label", {600.0f, 60.0f}, 30, "shows the object name \"Name Label\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        engine::Text* text = MakeText("Name Label", c.words, c.size, c.fontSize);
        const std::string faults = Joined(Faults());
        EXPECT_NE(faults.find("Canvas/Name Label: " + std::string(c.fault)), std::string::npos) << faults;
        // Not drawn: inactive, faded out by a group, fully transparent, outside its mask.
        const std::vector<std::function<void()>> hide = {
            [&] { text->gameObject()->SetActive(false); },
            [&] {
                text->gameObject()->SetActive(true);
                text->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
            },
        };
        for (const auto& h : hide) {
            h();
            EXPECT_TRUE(Faults().empty()) << Joined(Faults());
        }
        engine::DestroyImmediate(text->gameObject());
    }
    engine::Text* clear = MakeText("Clear", "tiny", {600.0f, 60.0f}, 10);
    clear->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    EXPECT_TRUE(Faults().empty()) << Joined(Faults());
    // Scrolled out of its masked viewport.
    engine::RectTransform* view = MakeRect("View", {600.0f, 200.0f});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    engine::Text* below = MakeText("Below", "tiny", {600.0f, 60.0f}, 10, view);
    static_cast<engine::RectTransform*>(below->transform())->SetAnchoredPosition({0.0f, -600.0f});
    clear->gameObject()->SetActive(false);
    EXPECT_TRUE(Faults().empty()) << Joined(Faults());
}

TEST_F(ScreenCheckTest, AWordWiderThanItsBoxMakesTheLabelSmallerInsteadOfBreaking) {
    // Measured at 0.5 of the size per narrow letter and 1.0 per wide one.
    const struct {
        const char* words;
        float width;
        int32_t drawnSize;
    } cases[] = {
        {"Missionen", 120.0f, 26},               // 135 px at 30: the word fits at 26
        {"Tägliche Missionen", 140.0f, 30},      // each word fits: it wraps between them
        {"Ausrüstungsgegenstände", 100.0f, 26},  // not even at 26 px, the least: it breaks there
        // Japanese and Thai break between their letters; no blank-separated word to fit.
        {"\u30df\u30c3\u30b7\u30e7\u30f3\u30df\u30c3\u30b7\u30e7\u30f3", 120.0f, 30},
        {"\u0e20\u0e32\u0e23\u0e01\u0e34\u0e08\u0e1b\u0e23\u0e30\u0e08\u0e33\u0e27\u0e31\u0e19", 60.0f, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        engine::Text* text = MakeText("Label", c.words, {c.width, 400.0f}, 30);
        EXPECT_EQ(text->resolvedFontSize(), c.drawnSize);
        const std::string faults = Joined(Faults());
        const bool fitted = std::string_view(c.words) == "Missionen";
        if (fitted) EXPECT_EQ(faults.find("broken across lines"), std::string::npos) << faults;
        engine::DestroyImmediate(text->gameObject());
    }
}

// The front end that draws measures words with its own font, whose letters are wider than the layout's
// measure: a word that the layout thinks fits at the smallest readable size may still be broken where it is
// drawn. A compound wraps after its hyphen, so only its parts need to fit.
TEST_F(ScreenCheckTest, AWordTooWideWhereDrawnIsBrokenThoughTheLayoutMeasureFitsIt) {
    // 0.6 of the size per letter, against the layout's 0.5.
    const auto drawn = [](std::string_view text, float pixels, bool) {
        float letters = 0.0f;
        for (const char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1.0f : 0.0f;
        return letters * pixels * 0.6f;
    };
    const struct {
        const char* words;
        float width;
        bool measured;  // whether a front end's measure is installed
        const char* broken;
    } cases[] = {
        {"Missionen", 120.0f, false, ""},                // 117 by the layout's measure at 26
        {"Missionen", 120.0f, true, "Missionen"},        // 140 as drawn at 26
        {"Schließen bitte", 200.0f, true, ""},           // each word fits its line
        {"Ausrüstungs-Verbesserung", 240.0f, true, ""},  // each part fits
        {"Ausrüstungsgegenstände", 240.0f, true, "Ausrüstungsgegenstände"},
        {"\u30df\u30c3\u30b7\u30e7\u30f3\u30df\u30c3\u30b7\u30e7\u30f3", 120.0f, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        if (c.measured) engine::DrawnTextWidth::Install(this, drawn);
        engine::Text* text = MakeText("Label", c.words, {c.width, 400.0f}, 30);
        const std::string faults = Joined(Faults());
        engine::DrawnTextWidth::Remove(this);
        const std::string fault = std::string("the word \"") + c.broken + "\" is broken across lines";
        if (*c.broken) {
            EXPECT_NE(faults.find(fault), std::string::npos) << faults;
        } else {
            EXPECT_EQ(faults.find("broken across lines"), std::string::npos) << faults;
        }
        engine::DestroyImmediate(text->gameObject());
    }
    EXPECT_FALSE(engine::DrawnTextWidth::Installed());
}

TEST_F(ScreenCheckTest, AControlNeedsALabelOrAPictureOfItsOwn) {
    engine::Button* blank = MakeButton("Blank", {200.0f, 120.0f}, {0.0f, 0.0f}, false);
    EXPECT_EQ(Joined(Faults()), "Canvas/Blank: a control with no label and no picture\n");
    // A picture as a child image counts.
    engine::RectTransform* icon = MakeRect("Icon", {80.0f, 80.0f}, blank->transform());
    auto* image = icon->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Create("Gear", 64.0f, 64.0f);
    image->raycastTarget = false;
    EXPECT_TRUE(Faults().empty()) << Joined(Faults());
    // A hidden picture does not; a label does.
    icon->gameObject()->SetActive(false);
    EXPECT_EQ(Faults().size(), 1u);
    MakeText("Label", "Go", {200.0f, 120.0f}, 40, blank->transform());
    EXPECT_TRUE(Faults().empty()) << Joined(Faults());
    // A control a player cannot press needs nothing.
    engine::Button* off = MakeButton("Off", {200.0f, 120.0f}, {0.0f, 400.0f}, false);
    off->interactable = false;
    EXPECT_TRUE(Faults().empty()) << Joined(Faults());
}

// A numbered copy ("Hero 3", "Day 12") stands for one item of many: its label reading only the name the
// copies share is a default even where the language table holds that word; its own words, or its name
// with its number, are its text. A control whose table entry says its name ("Close") reads right.
TEST_F(ScreenCheckTest, ANumberedCopyReadingOnlyTheNameItSharesIsADefault) {
    const ScreenCheck::TableText everyWordIsInTheTable = [](const engine::GameObject&, std::string_view) {
        return true;
    };
    const struct {
        const char* name;
        const char* label;
        const char* fault;
    } cases[] = {
        {"Hero 3", "Hero", "Canvas/Hero 3/Label: shows \"Hero\", the name its numbered copies share"},
        {"Day_12", "Day", "Canvas/Day_12/Label: shows \"Day\", the name its numbered copies share"},
        {"Hero 3", "Aria", nullptr},
        {"Day 12", "Day 12", nullptr},
        {"Close", "Close", nullptr},
        {"Hero", "Hero", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " reading " + c.label);
        engine::Button* button = MakeButton(c.name, {300.0f, 120.0f}, {0.0f, 0.0f}, false);
        MakeText("Label", c.label, {300.0f, 120.0f}, 40, button->transform());
        const std::string faults = Joined(Faults(nullptr, everyWordIsInTheTable));
        if (c.fault) {
            EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
        } else {
            EXPECT_EQ(faults, "");
        }
        engine::DestroyImmediate(button->gameObject());
    }
    // Without the table's word for it, a name shown as its text is a name.
    engine::Button* hero = MakeButton("Hero", {300.0f, 120.0f}, {0.0f, 0.0f}, false);
    MakeText("Label", "Hero", {300.0f, 120.0f}, 40, hero->transform());
    EXPECT_EQ(Joined(Faults()), "Canvas/Hero/Label: shows the object name \"Hero\" instead of a text\n");
}

// Sibling controls of different names stand for different things: many of them reading one text show a
// default each; their own texts, two alike, or copies of one control (three "Buy") are fine.
TEST_F(ScreenCheckTest, ManySiblingControlsReadingOneTextShowADefault) {
    const struct {
        std::vector<std::pair<const char*, const char*>> controls;
        const char* fault;
    } cases[] = {
        {{{"World", "Tab"}, {"Guild", "Tab"}, {"Friends", "Tab"}},
         "Canvas/Bar: 3 controls (World, Guild, ...) all read \"Tab\" where each should show its own\n"},
        {{{"Day 1", "Reward"}, {"Day 2", "Reward"}, {"Day 3", "Reward"}, {"Day 4", "Reward"}},
         "Canvas/Bar: 4 controls (Day 1, Day 2, ...) all read \"Reward\" where each should show its own\n"},
        {{{"World", "World"}, {"Guild", "Guild"}, {"Friends", "Friends"}}, ""},
        {{{"Day 1", "Day 1"}, {"Day 2", "Day 2"}, {"Day 3", "Day 3"}}, ""},
        {{{"World", "Tab"}, {"Guild", "Tab"}}, ""},
        {{{"Buy", "Buy"}, {"Buy", "Buy"}, {"Buy", "Buy"}}, ""},
    };
    const ScreenCheck::TableText everyWordIsInTheTable = [](const engine::GameObject&, std::string_view) {
        return true;
    };
    for (const auto& c : cases) {
        engine::RectTransform* bar = MakeRect("Bar", {1000.0f, 200.0f});
        float x = -400.0f;
        for (const auto& [name, label] : c.controls) {
            engine::Button* button = MakeButton(name, {180.0f, 120.0f}, {x, 0.0f}, false, bar);
            MakeText("Label", label, {180.0f, 120.0f}, 40, button->transform());
            x += 200.0f;
        }
        EXPECT_EQ(Joined(Faults(nullptr, everyWordIsInTheTable)), c.fault) << c.controls.front().first;
        engine::DestroyImmediate(bar->gameObject());
    }
}

TEST_F(ScreenCheckTest, AControlLyingOverAnotherTakesItsTaps) {
    MakeButton("Home", {200.0f, 120.0f}, {0.0f, 0.0f}, true);
    engine::Button* wide = MakeButton("Equipment", {200.0f, 120.0f}, {50.0f, 0.0f}, true);
    EXPECT_NE(Joined(Faults()).find("Canvas/Home: its taps go to Canvas/Equipment"), std::string::npos)
        << Joined(Faults());
    // Side by side, each takes its own taps.
    static_cast<engine::RectTransform*>(wide->transform())->SetAnchoredPosition({210.0f, 0.0f});
    EXPECT_TRUE(Faults().empty()) << Joined(Faults());
}

TEST_F(ScreenCheckTest, ThePopupOnTopMustBeOverEveryCanvasAndOnTheScreen) {
    engine::RectTransform* popup = MakeRect("Popup", {800.0f, 800.0f});
    popup->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.2f, 0.3f, 1.0f);
    MakeText("Message", "Are you sure?", {700.0f, 100.0f}, 40, popup);
    engine::Canvas* front = engine::Canvas::CreateScreenCanvas("Front");
    front->sortingOrder = 5;
    engine::GameObject* bar = MakeRect("Top Bar", {1080.0f, 200.0f}, front->transform())->gameObject();
    bar->AddComponent<engine::Image>();
    EXPECT_NE(
        Joined(Faults(popup->gameObject())).find("Canvas/Popup: the popup is drawn under Front/Top Bar"),
        std::string::npos)
        << Joined(Faults(popup->gameObject()));
    front->sortingOrder = -5;
    EXPECT_TRUE(Faults(popup->gameObject()).empty()) << Joined(Faults(popup->gameObject()));
    popup->SetAnchoredPosition({500.0f, 0.0f});
    EXPECT_EQ(Joined(Faults(popup->gameObject())), "Canvas/Popup: the popup reaches outside the screen\n");
}

TEST_F(ScreenCheckTest, AListShowingNoRowsAndNoWordIsAFault) {
    engine::RectTransform* view = MakeRect("Mission List", {800.0f, 1000.0f});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = MakeRect("Content", {800.0f, 1000.0f}, view);
    scroll->content = content;
    view->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
    // A pager's empty page is no list.
    EXPECT_TRUE(Faults().empty()) << Joined(Faults());
    content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    EXPECT_EQ(Joined(Faults()), "Canvas/Mission List: a list that shows none of its rows\n");
    MakeText("Row", "Clear a stage", {800.0f, 100.0f}, 36, content);
    EXPECT_TRUE(Faults().empty()) << Joined(Faults());
}

TEST_F(ScreenCheckTest, TheLookChangesWithWhatIsSeenButNotWithACountingClock) {
    engine::Text* clock = MakeText("Clock", "00:59:12", {400.0f, 60.0f}, 40);
    StepFrames(1);
    const uint64_t look = ScreenCheck::Look();
    clock->text = "00:59:11";
    EXPECT_EQ(ScreenCheck::Look(), look);
    clock->text = "Done";
    EXPECT_NE(ScreenCheck::Look(), look);
}

// A component that takes the pointer itself, as a game's card or drag handle does.
class TapCounter : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { ++taps; }
    int32_t taps = 0;
};

// A press does something a player sees: a button or toggle raises a listener or has a component of its
// own that takes the pointer, a slider has its handle and its fill, a text field has a face to tap, a text
// for what is typed and a placeholder. Each dead control is named.
TEST_F(ScreenCheckTest, AControlWhosePressDoesNothingIsNamed) {
    using Make = std::function<engine::GameObject*(engine::RectTransform&)>;
    const auto labelled = [this](engine::RectTransform& rt) {
        MakeText("Label", "Go", {300.0f, 100.0f}, 40, &rt);
        rt.gameObject()->AddComponent<engine::Image>();
    };
    // A slider's fill and handle show its value with an uncaptioned sprite, which names nothing by itself.
    uncaptioned = {"option_slider"};
    const auto slider = [this](engine::RectTransform& rt, bool handle, bool fill) {
        rt.gameObject()->AddComponent<engine::Image>();
        auto* s = rt.gameObject()->AddComponent<engine::Slider>();
        const auto part = [this, &rt](const char* name) {
            engine::RectTransform* r = MakeRect(name, {40.0f, 40.0f}, &rt);
            r->gameObject()->AddComponent<engine::Image>()->sprite =
                engine::Sprite::Create("option_slider", 64.0f, 64.0f);
            return r;
        };
        if (fill) s->fillRect = part("Fill");
        if (handle) s->handleRect = part("Handle");
        return rt.gameObject();
    };
    const auto field = [this](engine::RectTransform& rt, bool face, bool text, bool placeholder) {
        auto* f = rt.gameObject()->AddComponent<engine::InputField>();
        if (face) rt.gameObject()->AddComponent<engine::Image>();
        if (text) f->textComponent = MakeText("Text", "", {300.0f, 100.0f}, 40, &rt);
        if (placeholder) f->placeholder = MakeText("Placeholder", "Type here", {300.0f, 100.0f}, 40, &rt);
        return rt.gameObject();
    };
    const struct {
        const char* name;
        Make make;
        const char* fault;  // null: no fault
    } cases[] = {
        {"Dead Button",
         [&](engine::RectTransform& rt) {
             labelled(rt);
             rt.gameObject()->AddComponent<engine::Button>();
             return rt.gameObject();
         },
         "a button that does nothing when pressed (no listener bound)"},
        {"Bound Button",
         [&](engine::RectTransform& rt) {
             labelled(rt);
             rt.gameObject()->AddComponent<engine::Button>()->onClick.AddListener([] {});
             return rt.gameObject();
         },
         nullptr},
        {"Card",
         [&](engine::RectTransform& rt) {
             labelled(rt);
             rt.gameObject()->AddComponent<engine::Button>();
             rt.gameObject()->AddComponent<TapCounter>();
             return rt.gameObject();
         },
         nullptr},
        {"Dead Toggle",
         [&](engine::RectTransform& rt) {
             labelled(rt);
             rt.gameObject()->AddComponent<engine::Toggle>();
             return rt.gameObject();
         },
         "a toggle that does nothing when pressed (no listener bound)"},
        {"Marked Toggle",
         [&](engine::RectTransform& rt) {
             labelled(rt);
             rt.gameObject()->AddComponent<engine::Toggle>()->graphic =
                 MakeText("Mark", "On", {100.0f, 100.0f}, 40, &rt);
             return rt.gameObject();
         },
         nullptr},
        {"Bound Toggle",
         [&](engine::RectTransform& rt) {
             labelled(rt);
             rt.gameObject()->AddComponent<engine::Toggle>()->onValueChanged.AddListener([](bool) {});
             return rt.gameObject();
         },
         nullptr},
        {"Bare Slider", [&](engine::RectTransform& rt) { return slider(rt, false, false); },
         "a slider that cannot be dragged or shows no value (no handle and no fill)"},
        {"Fill Only", [&](engine::RectTransform& rt) { return slider(rt, false, true); },
         "a slider that cannot be dragged or shows no value (no handle)"},
        {"Whole Slider", [&](engine::RectTransform& rt) { return slider(rt, true, true); }, nullptr},
        {"Chat Input", [&](engine::RectTransform& rt) { return field(rt, false, false, false); },
         "a text field a player cannot type in (no face to tap, no text to show what is typed, no "
         "placeholder)"},
        {"Faceless Input", [&](engine::RectTransform& rt) { return field(rt, false, true, true); },
         "a text field a player cannot type in (no face to tap)"},
        {"Nickname Input", [&](engine::RectTransform& rt) { return field(rt, true, true, true); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RectTransform* rt = MakeRect(c.name, {300.0f, 100.0f});
        engine::GameObject* control = c.make(*rt);
        const std::vector<std::string> faults = Faults();
        if (c.fault) {
            EXPECT_EQ(Joined(faults), "Canvas/" + std::string(c.name) + ": " + c.fault + "\n");
        } else {
            EXPECT_TRUE(faults.empty()) << Joined(faults);
        }
        // A control a player cannot press is not looked at.
        for (engine::Selectable* s : control->GetComponents<engine::Selectable>()) s->interactable = false;
        EXPECT_TRUE(Faults().empty()) << Joined(Faults());
        engine::DestroyImmediate(control);
    }
}

// A popup shows something besides its back and the control that closes it.
TEST_F(ScreenCheckTest, APopupShowingOnlyItsCloseIsEmpty) {
    engine::RectTransform* popup = MakeRect("Coupon Panel", {800.0f, 800.0f});
    popup->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.2f, 0.3f, 1.0f);
    engine::Button* close = MakeButton("Close", {120.0f, 120.0f}, {320.0f, 320.0f}, false, popup);
    MakeText("Label", "Done", {120.0f, 120.0f}, 30, close->transform());
    EXPECT_EQ(Joined(Faults(popup->gameObject())),
              "Canvas/Coupon Panel: a popup that shows nothing besides its back and its close\n");
    MakeText("Message", "Enter your coupon code.", {700.0f, 100.0f}, 40, popup);
    EXPECT_TRUE(Faults(popup->gameObject()).empty()) << Joined(Faults(popup->gameObject()));
    // A notice drawn without a back of its own shows its words all the same.
    engine::DestroyImmediate(popup->gameObject());
    engine::RectTransform* notice = MakeRect("Notice Panel", {800.0f, 400.0f});
    MakeText("Ment", "Could not reach the server.", {700.0f, 100.0f}, 40, notice);
    EXPECT_TRUE(Faults(notice->gameObject()).empty()) << Joined(Faults(notice->gameObject()));
}

// Two texts whose words are drawn on one another are found where a player sees both; texts side by side,
// or one hidden under a picture drawn between them, are not.
TEST_F(ScreenCheckTest, TextsDrawnOnOneAnotherAreFound) {
    const struct {
        const char* label;
        engine::Vector2 at;  // the second text's place; the first stands at (0, 0)
        bool covered;        // an opaque panel drawn between them
        bool fault;
    } cases[] = {
        {"on top", {0.0f, 0.0f}, false, true},        {"half over", {150.0f, 10.0f}, false, true},
        {"beside", {420.0f, 0.0f}, false, false},     {"next line", {0.0f, -60.0f}, false, false},
        {"under a panel", {0.0f, 0.0f}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        engine::RectTransform* root = MakeRect("Row", {1000.0f, 400.0f});
        MakeText("Price", "Price 500", {400.0f, 50.0f}, 40, root);
        if (c.covered) {
            engine::RectTransform* panel = MakeRect("Panel", {600.0f, 300.0f}, root);
            panel->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
        }
        engine::Text* second = MakeText("Left", "Purchases left 3", {400.0f, 50.0f}, 40, root);
        static_cast<engine::RectTransform*>(second->transform())->SetAnchoredPosition(c.at);
        const std::string faults = Joined(Faults());
        const std::string fault = "Canvas/Row/Left: text drawn over the text Canvas/Row/Price\n";
        EXPECT_EQ(faults, c.fault ? fault : "");
        engine::DestroyImmediate(root->gameObject());
    }
}

// A control partly under another one: where they meet, taps go to the one on top, which names it.
TEST_F(ScreenCheckTest, AControlPartlyUnderAnotherIsFound) {
    const struct {
        float x;  // the second control's place; the first stands at (0, 0), 200 wide
        bool fault;
    } cases[] = {{150.0f, true}, {190.0f, true}, {198.0f, false}, {210.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        engine::RectTransform* root = MakeRect("Tiles", {1000.0f, 400.0f});
        MakeButton("Hero 3", {200.0f, 120.0f}, {0.0f, 0.0f}, true, root);
        MakeButton("List", {200.0f, 120.0f}, {c.x, 0.0f}, true, root);
        const std::string faults = Joined(Faults());
        EXPECT_EQ(faults, c.fault ? "Canvas/Tiles/Hero 3: lies under Canvas/Tiles/List, which takes its taps "
                                    "where they meet\n"
                                  : "");
        engine::DestroyImmediate(root->gameObject());
    }
}

// A picture names what it shows: by its caption, or by words on it or beside it.
TEST_F(ScreenCheckTest, APictureThatNamesNothingIsFound) {
    uncaptioned = {"7"};
    const struct {
        const char* label;
        const char* sprite;
        const char* words;  // null: none
        bool beside;        // the words next to the picture rather than on it
        bool fault;
    } cases[] = {
        {"bare", "7", nullptr, false, true},
        {"captioned", "Gold", nullptr, false, false},
        {"words on it", "7", "x500", false, false},
        {"words beside it", "7", "Gold 500", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        engine::RectTransform* chip = MakeRect("Reward", {300.0f, 150.0f});
        engine::RectTransform* icon = MakeRect("Icon", {100.0f, 100.0f}, chip);
        auto* image = icon->gameObject()->AddComponent<engine::Image>();
        image->sprite = engine::Sprite::Create(c.sprite, 64.0f, 64.0f);
        if (c.words)
            MakeText("Amount", c.words, {c.beside ? 240.0f : 100.0f, 50.0f}, 30, c.beside ? chip : icon);
        const std::string faults = Joined(Faults());
        EXPECT_EQ(faults,
                  c.fault ? "Canvas/Reward/Icon: a picture that names nothing (\"7\", no caption, no words "
                            "on it or beside it)\n"
                          : "");
        engine::DestroyImmediate(chip->gameObject());
    }
}

}  // namespace
