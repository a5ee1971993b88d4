// The canvases painted into a picture: colours at the places the objects stand, in the order that
// pointers see them, with fills, masks, scroll views, groups and texts.
#include "engine/window/ui_painter.h"

#include <string>
#include <vector>

#include "engine/ui/arrow_shape.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_caption.h"
#include "engine/ui/text.h"
#include "engine/window/paint_target.h"
#include "engine/window/scene_painter.h"
#include "tests/engine/window/window_fixture.h"

namespace window_test {
namespace {

using engine::Color;
using engine::Vector2;

// Its channels are far from the plain reds, greens and yellows painted over it, so a probe that
// reads this colour shows that nothing covered that point.
const Color kBackground(0.10f, 0.20f, 0.60f, 1.0f);

// googletest builds a new fixture for each TEST_F, so the canvas from SetUp and the painter start
// fresh in each test. Tests that check a few points go through Probe; those that count pixels keep
// a PaintTarget of their own, because Probe drops its target when it returns.
class UiPainterTest : public WindowTest {
protected:
    // Paints the frame at scale 1 and returns the colour under each screen point.
    std::vector<Color> Probe(const std::vector<Vector2>& points) {
        // The target has the size of the screen set in SetUp. At another size or scale, a screen
        // point would no longer stand for one pixel.
        engine::PaintTarget target(kWidth, kHeight, 1.0f);
        EXPECT_TRUE(target.ok());
        painter.Paint(target);
        std::vector<Color> colors;
        for (const Vector2& p : points) colors.push_back(target.ColorAtScreen(p));
        return colors;
    }

    // Screen points are measured from the lower-left corner; the canvas centre is (180, 320).
    static Vector2 FromCentre(float x, float y) { return Vector2(180.0f + x, 320.0f + y); }

    engine::ScenePainter painter;
};

// The objects are laid out so that no two of them overlap, and each probe therefore reads one
// object over the background. The panel covers x from -100 to 100 around the centre, so the probe
// at 105 lies 5 units past its edge.
TEST_F(UiPainterTest, ImagesShowTheirColourTheirSpriteTintAndTheirFill) {
    MakeBackground(kBackground);
    MakeImage("Panel", Vector2(0.0f, 150.0f), Vector2(200.0f, 100.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
    engine::Image* button = MakeImage("Button", Vector2(0.0f, -150.0f), Vector2(120.0f, 60.0f), Color::white);
    // The image's own colour is white, which leaves the sprite's tint unchanged, so the probe can
    // compare with SpriteTint directly.
    button->sprite = engine::Sprite::Create("Button_A", 64.0f, 64.0f);
    engine::Image* bar =
        MakeImage("Bar", Vector2(0.0f, 0.0f), Vector2(200.0f, 40.0f), Color(0.0f, 1.0f, 0.0f, 1.0f));
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    // The bar spans x from -100 to 100. At 0.5 the filled part ends at x = 0, so the probe at -50
    // must be green and the one at 50 must show the background.
    bar->SetFillAmount(0.5f);
    // The square starts at x = 100, where the bar ends, so it blends with the background alone:
    // red goes from 0.10 to 0.55, green from 0.20 to 0.60 and blue from 0.60 to 0.80.
    engine::Image* half =
        MakeImage("HalfAlpha", Vector2(120.0f, 0.0f), Vector2(40.0f, 40.0f), Color(1, 1, 1, 0.5f));
    (void)half;
    // An arrow pointing up its 80 x 80 rectangle, from (-160, -120) to (-80, -40).
    engine::Image* arrow = MakeImage("Arrow", Vector2(-120.0f, -80.0f), Vector2(80.0f, 80.0f), Color::white);
    arrow->sprite = engine::Sprite::Create("Arrow_A", 64.0f, 64.0f);
    // The shape component is what leaves the corners empty. The two "beside" probes lie 8 units in
    // from the rectangle's left edge and 8 from its top or bottom, where a plain image would show
    // the tint.
    arrow->gameObject()->AddComponent<engine::ArrowShape>();
    StepFrames(1);

    const struct {
        const char* what;
        Vector2 at;
        Color expected;
    } probes[] = {
        {"background corner", Vector2(5.0f, 5.0f), kBackground},
        {"panel centre", FromCentre(0.0f, 150.0f), Color(1.0f, 0.0f, 0.0f)},
        {"just outside the panel", FromCentre(105.0f, 150.0f), kBackground},
        {"sprite tint", FromCentre(0.0f, -150.0f), engine::UiPainter::SpriteTint("Button_A")},
        {"filled half", FromCentre(-50.0f, 0.0f), Color(0.0f, 1.0f, 0.0f)},
        {"unfilled half", FromCentre(50.0f, 0.0f), kBackground},
        {"half alpha over the background", FromCentre(120.0f, 0.0f),
         Color::Lerp(kBackground, Color::white, 0.5f)},
        {"arrow's head", FromCentre(-120.0f, -60.0f), engine::UiPainter::SpriteTint("Arrow_A")},
        {"arrow's shaft", FromCentre(-120.0f, -104.0f), engine::UiPainter::SpriteTint("Arrow_A")},
        {"beside the arrow's head", FromCentre(-152.0f, -48.0f), kBackground},
        {"beside the arrow's shaft", FromCentre(-152.0f, -112.0f), kBackground},
    };
    // The points keep the order of the probes, and Probe returns its colours in the order of the
    // points, so one index serves both arrays below.
    std::vector<Vector2> points;
    for (const auto& p : probes) points.push_back(p.at);
    const std::vector<Color> colors = Probe(points);
    for (size_t i = 0; i < colors.size(); ++i) {
        // The tolerance is one 8-bit step wider than SameColor's default of 3/255.
        EXPECT_TRUE(SameColor(colors[i], probes[i].expected, 4.0f / 255.0f)) << probes[i].what;
    }
    // Different sprite names get different tints, and a name always the same one.
    EXPECT_FALSE(SameColor(engine::UiPainter::SpriteTint("Button_A"),
                           engine::UiPainter::SpriteTint("Button_B"), 0.02f));
    // A tolerance of 0 can pass because SameColor compares with <=, so this asks for exactly equal
    // channels.
    EXPECT_TRUE(SameColor(engine::UiPainter::SpriteTint("Button_A"),
                          engine::UiPainter::SpriteTint("Button_A"), 0.0f));
}

// Around the centre, Under covers x from -50 to 50, Over from -10 to 90 and Popup from -60 to -20.
// Under and Over have the same parent, so the order in which they are made decides which one is on
// top.
TEST_F(UiPainterTest, LaterSiblingsAndHigherSortingOrdersAreOnTop) {
    MakeBackground(kBackground);
    MakeImage("Under", Vector2(0.0f, 0.0f), Vector2(100.0f, 100.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
    MakeImage("Over", Vector2(40.0f, 0.0f), Vector2(100.0f, 100.0f), Color(0.0f, 1.0f, 0.0f, 1.0f));
    // A canvas enabled later but sorted higher covers both.
    engine::Canvas* top = engine::Canvas::CreateScreenCanvas("Top");
    top->sortingOrder = 5;
    // Without the last argument MakeImage would put the popup on the fixture's canvas, and the
    // test would compare siblings instead of canvases.
    MakeImage("Popup", Vector2(-40.0f, 0.0f), Vector2(40.0f, 40.0f), Color(1.0f, 1.0f, 0.0f, 1.0f),
              top->transform());
    StepFrames(1);

    // The first point is at y = 40 because Popup reaches up to y = 20 and would cover Under at x =
    // -30 lower down. The second lies where Under and Over overlap, the third where Popup lies
    // over Under.
    const std::vector<Color> colors =
        Probe({FromCentre(-30.0f, 40.0f), FromCentre(20.0f, 0.0f), FromCentre(-40.0f, 0.0f)});
    EXPECT_TRUE(SameColor(colors[0], Color(1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(SameColor(colors[1], Color(0.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(SameColor(colors[2], Color(1.0f, 1.0f, 0.0f)));
    // What is drawn on top is what a tap there hits.
    engine::EventSystem* events = engine::EventSystem::current();
    // ASSERT leaves the test on failure, so the pointer is not used when it is null. EXPECT would
    // carry on into the calls below.
    ASSERT_NE(events, nullptr);
    ASSERT_NE(events->RaycastTop(FromCentre(-40.0f, 0.0f)), nullptr);
    EXPECT_EQ(events->RaycastTop(FromCentre(-40.0f, 0.0f))->name, "Popup");
    EXPECT_EQ(events->RaycastTop(FromCentre(20.0f, 0.0f))->name, "Over");
}

TEST_F(UiPainterTest, MasksScrollViewsAndGroupsLimitWhatShows) {
    MakeBackground(kBackground);
    // A mask that hides its own graphic and clips its child.
    engine::Image* viewport =
        MakeImage("Viewport", Vector2(-100.0f, -200.0f), Vector2(100.0f, 100.0f), Color::white);
    // The white square is not painted, yet its rectangle, x from -150 to -50, still clips. Wide
    // reaches from -250 to 50, so the probe at x = -30 lies on the child but 20 units outside the
    // mask.
    viewport->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    MakeImage("Wide", Vector2(0.0f, 0.0f), Vector2(300.0f, 20.0f), Color(1.0f, 1.0f, 0.0f, 1.0f),
              viewport->transform());
    // A scroll view without a mask still shows its content only inside its viewport.
    engine::Image* view =
        MakeImage("Scroll", Vector2(100.0f, -200.0f), Vector2(100.0f, 100.0f), Color(0.0f, 0.0f, 0.0f, 1.0f));
    engine::Image* content = MakeImage("Content", Vector2(0.0f, 0.0f), Vector2(20.0f, 400.0f),
                                       Color(0.0f, 1.0f, 1.0f, 1.0f), view->transform());
    // No viewport is set, so the view's own rectangle, y from -250 to -150, has to do the
    // clipping. The content reaches up to y = 0: the probe at -160 is inside both, the one at -120
    // is on the content but outside the view.
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content->rectTransform();
    // A transparent group hides everything under it.
    engine::Image* grouped =
        MakeImage("Grouped", Vector2(0.0f, 200.0f), Vector2(80.0f, 80.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The group is on the same object as the red image, so its alpha has to apply to that object's
    // own graphic as well as to children.
    grouped->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    StepFrames(1);

    const struct {
        const char* what;
        Vector2 at;
        // The "mask graphic hidden" point lies inside the mask but 20 units above the top of Wide
        // at y = -190. White there would mean that the mask's own graphic was drawn.
        Color expected;
    } probes[] = {
        {"masked child inside", FromCentre(-100.0f, -200.0f), Color(1.0f, 1.0f, 0.0f)},
        {"masked child outside the mask", FromCentre(-100.0f + 70.0f, -200.0f), kBackground},
        {"mask graphic hidden", FromCentre(-100.0f, -200.0f + 30.0f), kBackground},
        {"scroll content inside", FromCentre(100.0f, -200.0f + 40.0f), Color(0.0f, 1.0f, 1.0f)},
        {"scroll content outside", FromCentre(100.0f, -200.0f + 80.0f), kBackground},
        {"scroll background", FromCentre(100.0f + 30.0f, -200.0f), Color(0.0f, 0.0f, 0.0f)},
        {"hidden group", FromCentre(0.0f, 200.0f), kBackground},
    };
    std::vector<Vector2> points;
    for (const auto& p : probes) points.push_back(p.at);
    const std::vector<Color> colors = Probe(points);
    for (size_t i = 0; i < colors.size(); ++i)
        EXPECT_TRUE(SameColor(colors[i], probes[i].expected)) << probes[i].what;
}

// A nested canvas that sorts on its own (a popup raised over the screen from inside a scrolled page) is
// a layer of its own: the mask above it clips it neither where it is drawn nor where it is hit, while
// its sibling without one stays clipped.
TEST_F(UiPainterTest, ANestedCanvasSortingOnItsOwnEscapesTheMasksAboveIt) {
    MakeBackground(kBackground);
    engine::Image* viewport =
        MakeImage("Viewport", Vector2(0.0f, 0.0f), Vector2(100.0f, 100.0f), Color(0.0f, 0.0f, 0.0f, 1.0f));
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // The viewport ends at y = -50 and this strip runs from -70 to -50, so it lies wholly outside
    // the mask. Raised mirrors it above the viewport, and the nested canvas is what sets the two
    // apart.
    engine::Image* clipped = MakeImage("Clipped", Vector2(0.0f, -60.0f), Vector2(300.0f, 20.0f),
                                       Color(1.0f, 0.0f, 0.0f, 1.0f), viewport->transform());
    // Switched on explicitly, so that a tap that misses Clipped is due to the mask and not to an
    // image that takes no taps.
    clipped->raycastTarget = true;
    engine::Image* raised = MakeImage("Raised", Vector2(0.0f, 60.0f), Vector2(300.0f, 20.0f),
                                      Color(1.0f, 1.0f, 0.0f, 1.0f), viewport->transform());
    raised->raycastTarget = true;
    auto* own = raised->gameObject()->AddComponent<engine::Canvas>();
    // This flag, not the Canvas component alone, makes the object sort on its own. The order of 1
    // then raises it over the screen canvas, whose order is left as created.
    own->overrideSorting = true;
    own->sortingOrder = 1;
    raised->gameObject()->AddComponent<engine::GraphicRaycaster>();
    StepFrames(1);

    // At x = 120 both points lie beyond the viewport's right edge at 50 as well as above or below
    // it.
    const std::vector<Color> colors = Probe({FromCentre(120.0f, 60.0f), FromCentre(120.0f, -60.0f)});
    EXPECT_TRUE(SameColor(colors[0], Color(1.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(SameColor(colors[1], kBackground));
    engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events->RaycastTop(FromCentre(120.0f, 60.0f)), nullptr);
    EXPECT_EQ(events->RaycastTop(FromCentre(120.0f, 60.0f))->name, "Raised");
    const engine::GameObject* outside = events->RaycastTop(FromCentre(120.0f, -60.0f));
    // The tap may find nothing or some other object, such as the background; either will do. The
    // null test comes first so that the name is not read through a null pointer.
    EXPECT_TRUE(outside == nullptr || outside->name != "Clipped");
}

// Counts the pixels of a picture rectangle (screen points) close to a colour.
int32_t CountNear(const engine::PaintTarget& target, Vector2 min, Vector2 max, const Color& color) {
    int32_t count = 0;
    // The ranges leave out max, so rectangles that share an edge do not count a pixel twice. The
    // casts cut towards zero, which rounds down as intended for the non-negative points of the
    // screen. From (180, 490) to (330, 550), 150 x 60 = 9000 pixels are looked at.
    for (int32_t y = static_cast<int32_t>(min.y); y < static_cast<int32_t>(max.y); ++y) {
        for (int32_t x = static_cast<int32_t>(min.x); x < static_cast<int32_t>(max.x); ++x) {
            // The half steps sample the middle of each pixel. With a tolerance of 0.1 per channel,
            // the blended pixels at the edges of letters mostly drop out, so a count is smaller
            // than the area that the text touches.
            if (SameColor(target.ColorAtScreen(Vector2(x + 0.5f, y + 0.5f)), color, 0.1f)) ++count;
        }
    }
    return count;
}

TEST_F(UiPainterTest, TextsUseTheirRichTextColourAlignmentAndSize) {
    // On black, a letter's blended edge is a darker shade of its own colour, so green or red text
    // does not add to the count of white pixels.
    MakeBackground(Color::black);
    auto label = [&](const std::string& name, Vector2 at, const std::string& text,
                     engine::TextAnchor alignment, int32_t size) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, canvas->transform());
        // The cast is valid because the object was created with a RectTransform as its transform.
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetSizeDelta(Vector2(300.0f, 60.0f));
        rt->SetAnchoredPosition(at);
        auto* t = go->AddComponent<engine::Text>();
        t->text = text;
        t->alignment = alignment;
        t->fontSize = size;
        t->color = Color::white;
        return t;
    };
    // The labels are 100 units apart and 60 high, so their rectangles do not touch and each count
    // below sees a single label.
    label("Left", Vector2(0.0f, 200.0f), "<color=#00ff00>MMMM</color>", engine::TextAnchor::MiddleLeft, 30);
    label("Right", Vector2(0.0f, 100.0f), "MM<color=red>MM</color>", engine::TextAnchor::MiddleRight, 30);
    label("Small", Vector2(0.0f, 0.0f), "MMMM", engine::TextAnchor::MiddleCenter, 12);
    label("Big", Vector2(0.0f, -100.0f), "MMMM", engine::TextAnchor::MiddleCenter, 40);
    StepFrames(1);

    engine::PaintTarget target(kWidth, kHeight, 1.0f);
    painter.Paint(target);
    // Without a working text painter the counts would fail for a reason that has nothing to do
    // with layout, and the checks for 0 would pass on an empty picture, so the test ends here
    // instead.
    ASSERT_TRUE(painter.text().ok());
    const Color green(0.0f, 1.0f, 0.0f);
    const Color red(1.0f, 0.0f, 0.0f);
    // Left-aligned green text: only in the left half of its rectangle; the tag itself is not drawn.
    EXPECT_GT(CountNear(target, FromCentre(-150.0f, 170.0f), FromCentre(0.0f, 230.0f), green), 100);
    EXPECT_EQ(CountNear(target, FromCentre(0.0f, 170.0f), FromCentre(150.0f, 230.0f), green), 0);
    EXPECT_EQ(CountNear(target, FromCentre(-150.0f, 170.0f), FromCentre(150.0f, 230.0f), Color::white), 0);
    // Right-aligned: white, then red at the right end.
    EXPECT_GT(CountNear(target, FromCentre(75.0f, 70.0f), FromCentre(150.0f, 130.0f), red), 100);
    EXPECT_EQ(CountNear(target, FromCentre(-150.0f, 70.0f), FromCentre(0.0f, 130.0f), Color::white), 0);
    // A bigger font size covers more of the picture.
    const int32_t small =
        CountNear(target, FromCentre(-150.0f, -30.0f), FromCentre(150.0f, 30.0f), Color::white);
    const int32_t big =
        CountNear(target, FromCentre(-150.0f, -130.0f), FromCentre(150.0f, -70.0f), Color::white);
    // This guards the next check: if the small text were not drawn at all, one white pixel of the
    // big one would satisfy it.
    EXPECT_GT(small, 20);
    // Going from size 12 to 40 multiplies the area by about 11, since (40 / 12) squared is 11.1.
    // Asking for 4 leaves room for strokes whose blended edges are not counted.
    EXPECT_GT(big, small * 4);
}

TEST_F(UiPainterTest, APictureWithoutArtShowsItsCaptionUnlessItCarriesWordsOfItsOwn) {
    MakeBackground(kBackground);
    engine::Image* gold = MakeImage("Gold", Vector2(-90.0f, 150.0f), Vector2(140.0f, 140.0f), Color::white);
    gold->sprite = engine::Sprite::Create("coin", 64.0f, 64.0f, "Atlas/16");
    engine::Image* button =
        MakeImage("Button", Vector2(90.0f, 150.0f), Vector2(140.0f, 140.0f), Color::white);
    // Both tiles carry a sprite of the same name, so the lookup gives them the same words, and
    // only the child label can keep the caption off this one.
    button->sprite = engine::Sprite::Create("coin", 64.0f, 64.0f, "Atlas/16");
    engine::GameObject* label =
        engine::GameObject::Create<engine::RectTransform>("Label", button->transform());
    static_cast<engine::RectTransform*>(label->transform())->SetSizeDelta(Vector2(120.0f, 40.0f));
    auto* words = label->AddComponent<engine::Text>();
    words->text = "Buy";
    words->fontSize = 30;
    words->color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    engine::Image* plain = MakeImage("Plain", Vector2(0.0f, -100.0f), Vector2(140.0f, 140.0f), Color::white);
    plain->sprite = engine::Sprite::Create("nameless", 64.0f, 64.0f);
    StepFrames(1);
    // The lookup is installed through a static call, so it is shared by whatever paints while it
    // is in place. It returns an empty string for names other than "coin", which is how the plain
    // picture goes without a caption.
    engine::SpriteCaption::Install([](const engine::Sprite& sprite) {
        return sprite.name == "coin" ? std::string("Gold") : std::string();
    });
    engine::PaintTarget target(kWidth, kHeight, 1.0f);
    painter.Paint(target);
    // The empty function takes the lookup out again. This comes before the first ASSERT, which
    // could leave the test early and let the captions show up in later tests.
    engine::SpriteCaption::Install({});
    ASSERT_TRUE(painter.text().ok());
    // CountNear accepts up to 0.1 more per channel, so near-black up to about (0.17, 0.17, 0.19)
    // counts as ink. The background's blue of 0.60 is far outside that.
    const Color ink(0.07f, 0.07f, 0.09f);
    // The caption is written inside its tile.
    EXPECT_GT(CountNear(target, FromCentre(-160.0f, 80.0f), FromCentre(-20.0f, 220.0f), ink), 60);
    // A picture with its own label, and one the lookup has no words for, show none.
    EXPECT_EQ(CountNear(target, FromCentre(20.0f, 80.0f), FromCentre(160.0f, 220.0f), ink), 0);
    // The label's red words must be there, which shows that the missing caption is not due to text
    // failing to draw on this tile.
    EXPECT_GT(CountNear(target, FromCentre(20.0f, 80.0f), FromCentre(160.0f, 220.0f), Color(1, 0, 0)), 20);
    EXPECT_EQ(CountNear(target, FromCentre(-70.0f, -170.0f), FromCentre(70.0f, -30.0f), ink), 0);
}

TEST(TextPainterRichText, RunsFollowTheTags) {
    // The alpha is 0.5 rather than 1 so that multiplying it with a tag's alpha gives a result that
    // differs from the tag's own value.
    const Color base(1.0f, 1.0f, 1.0f, 0.5f);
    const struct {
        const char* text;
        std::vector<std::string> runs;
        std::vector<bool> bold;
    } cases[] = {
        {"plain", {"plain"}, {false}},
        {"a<b>b</b>c", {"a", "b", "c"}, {false, true, false}},
        {"<color=#ff0000>red</color> rest", {"red", " rest"}, {false, false}},
        {"<b>never closed", {"never closed"}, {true}},
        {"1 < 2 <x>", {"1 < 2 <x>"}, {false}},
        {"<size=20>big</size>", {"big"}, {false}},
    };
    for (const auto& c : cases) {
        // Tags that are understood split the text and vanish from it, an open one lasts to the
        // end, and an unknown one such as <x> stays as text without starting a new run. The size
        // tag is removed too.
        const std::vector<engine::TextRun> runs = engine::TextPainter::ParseRichText(c.text, base, true);
        // The loop indexes the expected lists by the number of runs returned, so a wrong count
        // must end the test before it reads past their ends. Each case needs as many bold flags as
        // runs.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i]) << c.text;
            EXPECT_EQ(runs[i].bold, c.bold[i]) << c.text;
        }
    }
    const std::vector<engine::TextRun> colored =
        engine::TextPainter::ParseRichText("<color=#ff000080>x</color>y", base, true);
    ASSERT_EQ(colored.size(), 2u);
    // SameColor ignores alpha, so the line after it checks that separately.
    EXPECT_TRUE(SameColor(colored[0].color, Color(1.0f, 0.0f, 0.0f)));
    EXPECT_NEAR(colored[0].color.a, 0.25f, 0.01f);  // the tag's alpha times the label's
    EXPECT_TRUE(SameColor(colored[1].color, base));
    // Without rich text, tags are text.
    EXPECT_EQ(engine::TextPainter::ParseRichText("<b>x</b>", base, false).front().text, "<b>x</b>");
    Color parsed;
    // One value for each way to fail: five digits after the sign, six of which two are not
    // hexadecimal, and a word that is no known colour name.
    EXPECT_FALSE(engine::TextPainter::ParseColor("#12345", parsed));
    EXPECT_FALSE(engine::TextPainter::ParseColor("#gg0000", parsed));
    EXPECT_FALSE(engine::TextPainter::ParseColor("nocolour", parsed));
    EXPECT_TRUE(engine::TextPainter::ParseColor("orange", parsed));
}

}  // namespace
}  // namespace window_test
