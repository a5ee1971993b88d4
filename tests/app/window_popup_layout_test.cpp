#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/input/input_injector.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace {

using engine::RectTransform;
using engine::Vector3;

constexpr float kScreenWidth = 1080.0f;
constexpr float kScreenHeight = 1920.0f;

struct Box {
    float left, bottom, right, top;
};

Box WorldBox(const RectTransform* rt) {
    auto corners = rt->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

bool Inside(const Box& inner, const Box& outer) {
    constexpr float kSlack = 0.5f;
    return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack &&
           inner.bottom >= outer.bottom - kSlack && inner.top <= outer.top + kSlack;
}

struct PopupCase {
    const char* name;
    std::vector<std::string> texts;
    std::vector<std::string> buttons;
};

class PopupLayoutTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        canvas = engine::Canvas::CreateScreenCanvas("Canvas");
        StepFrames(1);
    }
    engine::Canvas* canvas = nullptr;
};

// Every popup built by the shared builder is a phone-sized window inside the screen, and its texts and
// buttons lie inside that window.
TEST_F(PopupLayoutTest, PopupsLieAtTheirSizeWithTheirTextsInside) {
    const PopupCase cases[] = {
        {"Mission Panel", {"Title", "Mission Text", "Reward Text"}, {"Receive Button", "Close Button"}},
        {"Notice Panel", {"Ment"}, {}},
        {"Demon Gate Notice", {"Title", "Ment"}, {"OK Button"}},
        {"Talent Tutorial Popup", {"Explain", "Tip"}, {"Next Button"}},
        {"Stage Pause Panel", {"AttackText", "HpText", "InfoText"}, {"ResumeButton", "ExitGameButton"}},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.name);
        PopupFade* popup = content::scenes::MakePopup(c.name, canvas->transform());
        std::vector<RectTransform*> parts;
        for (const std::string& t : c.texts) {
            auto* go = engine::GameObject::Create<RectTransform>(t, popup->transform());
            go->AddComponent<engine::Text>()->text = t;
            parts.push_back(static_cast<RectTransform*>(go->transform()));
        }
        for (const std::string& b : c.buttons) {
            auto* go = engine::GameObject::Create<RectTransform>(b, popup->transform());
            go->AddComponent<engine::Image>();
            go->AddComponent<engine::Button>();
            parts.push_back(static_cast<RectTransform*>(go->transform()));
        }
        popup->gameObject()->SetActive(true);
        auto* rect = static_cast<RectTransform*>(popup->transform());
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);

        EXPECT_FLOAT_EQ(rect->rect().width, content::scenes::kPopupSize.x);
        EXPECT_FLOAT_EQ(rect->rect().height, content::scenes::kPopupSize.y);
        // Well over the bare default square the popups used to be drawn as.
        EXPECT_GT(rect->rect().width, kScreenWidth * 0.8f);
        const Box window = WorldBox(rect);
        EXPECT_TRUE(Inside(window, {0.0f, 0.0f, kScreenWidth, kScreenHeight}));
        for (size_t i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE(parts[i]->name());
            const Box part = WorldBox(parts[i]);
            EXPECT_TRUE(Inside(part, window));
        }
        popup->gameObject()->SetActive(false);
    }
}

// The popup opened last lies over the other open popups and takes the taps, whichever was made first;
// a tap beside its buttons reaches neither the popup under it nor the screen under both.
TEST_F(PopupLayoutTest, ThePopupOpenedLastIsOnTopAndTakesTheTapsBesideItsButtons) {
    engine::GameObject* screenButton =
        engine::GameObject::Create<RectTransform>("Screen Button", canvas->transform());
    screenButton->AddComponent<engine::Image>();
    static_cast<RectTransform*>(screenButton->transform())->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    PopupFade* first = content::scenes::MakePopup("First Popup", canvas->transform());
    PopupFade* second = content::scenes::MakePopup("Second Popup", canvas->transform());
    for (PopupFade* popup : {first, second}) {
        auto* go = engine::GameObject::Create<RectTransform>("OK Button", popup->transform());
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>();
    }
    content::scenes::DressPopups(canvas->transform(), nullptr);
    const auto top = [](engine::Vector2 at) {
        const engine::GameObject* hit = engine::EventSystem::current()->RaycastTop(at);
        for (const engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
            if (t->gameObject()->GetComponent<PopupFade>()) return t->gameObject()->name;
        }
        return std::string(hit ? hit->name : "nothing");
    };
    const engine::Vector2 corner(20.0f, 20.0f);
    const engine::Vector2 centre(540.0f, 960.0f);
    EXPECT_EQ(top(corner), "Screen Button");
    second->FastOpen();
    StepFrames(1);
    EXPECT_EQ(top(corner), "Second Popup");
    first->FastOpen();
    StepFrames(1);
    EXPECT_EQ(top(corner), "First Popup");
    EXPECT_EQ(top(centre), "First Popup");
    first->FastClose();
    StepFrames(1);
    EXPECT_EQ(top(corner), "Second Popup");
    second->FastClose();
    StepFrames(1);
    EXPECT_EQ(top(corner), "Screen Button");
}

// A level-up badge shows its words when it opens, fades out after a moment, and never takes a tap: the
// button under it stays usable while it shows.
// A level-up badge shows for a moment: while seen it takes the taps on it (none reach what it hides) and a
// tap closes it; once faded it takes none, so that what lies under it is pressed again.
TEST_F(PopupLayoutTest, ALevelUpBadgeTakesTheTapsOnItWhileSeenAndNoneOnceFaded) {
    engine::GameObject* under = engine::GameObject::Create<RectTransform>("Exit Button", canvas->transform());
    under->AddComponent<engine::Image>();
    under->AddComponent<engine::Button>();
    static_cast<RectTransform*>(under->transform())->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    PopupFade* badge = content::scenes::MakePopup("Level Up Panel", canvas->transform());
    content::scenes::MakeLevelUpBadge(*badge, engine::Vector2(0.0f, 300.0f));
    content::scenes::DressPopups(canvas->transform(), nullptr);
    const engine::Vector2 onBadge(540.0f, 1260.0f);
    const auto hitAt = [](engine::Vector2 at) {
        const engine::GameObject* hit = engine::EventSystem::current()->RaycastTop(at);
        return hit ? hit->name : std::string("nothing");
    };

    badge->FastOpen();
    StepFrames(2);
    const auto* band = engine::GameObject::Find("Canvas/Level Up Panel/Badge");
    ASSERT_NE(band, nullptr);
    const auto* group = band->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(engine::GameObject::Find("Canvas/Level Up Panel/Badge/Title")
                     ->GetComponent<engine::Text>()
                     ->text.empty());
    EXPECT_EQ(hitAt(onBadge), "Badge");
    EXPECT_EQ(hitAt(engine::Vector2(540.0f, 300.0f)), "Exit Button");
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(hitAt(onBadge), "Exit Button");

    // Opened again, a tap on it closes it.
    badge->close = true;
    badge->FastClose();
    badge->FastOpen();
    StepFrames(2);
    ASSERT_EQ(hitAt(onBadge), "Badge");
    engine::InputInjector::Tap(onBadge);
    StepSeconds(1.0f);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    EXPECT_EQ(hitAt(onBadge), "Exit Button");
}

}  // namespace
