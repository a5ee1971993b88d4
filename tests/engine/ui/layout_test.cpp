/*
 * Builds small trees of rects, puts layout groups, layout elements and size fitters on them, and
 * compares the resulting positions and sizes with numbers worked out by hand. Most tests set up
 * the tree first, then force a rebuild from its root, because the results are only read after that
 * pass. The fitter tests also step a frame instead, to show that changes are picked up without a
 * call. The expected positions of grouped children are those of their centres, measured from the
 * parent's top left corner, so y grows more negative going down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::ContentSizeFitter;
using engine::GridLayoutGroup;
using engine::HorizontalLayoutGroup;
using engine::LayoutElement;
using engine::LayoutRebuilder;
using engine::RectOffset;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using engine::VerticalLayoutGroup;

// Adds to the shared UI fixture a helper for children whose size requests come from a layout
// element rather than from their rect.
class LayoutTest : public ui_test::UiTest {
protected:
    // A child with a layout element asking for a preferred width and height (negative: no opinion).
    RectTransform* Child(RectTransform* parent, float preferredWidth, float preferredHeight,
                         Vector2 size = Vector2(10.0f, 10.0f)) {
        // The child count is read before the new rect joins the parent, so names run Item0, Item1
        // and so on. The 10 x 10 default size differs from the sizes the tests expect, so a group
        // that failed to resize a child would show up.
        RectTransform* rt = MakeRect("Item" + std::to_string(parent->childCount()), size, parent);
        auto* element = rt->gameObject()->AddComponent<LayoutElement>();
        element->SetPreferredWidth(preferredWidth);
        element->SetPreferredHeight(preferredHeight);
        return rt;
    }
};

// One row of the table below; expectedWidth holds for all three children, since they make the same
// request.
struct HorizontalCase {
    const char* name;
    TextAnchor alignment;
    bool forceExpandWidth;
    std::vector<float> expectedX;  // anchored x of each child (pivot at its centre)
    float expectedWidth;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAlignmentAndExpansion) {
    const HorizontalCase cases[] = {
        // 10 padding + 25 half width; each next one 50 + 10 further.
        {"upper left", TextAnchor::UpperLeft, false, {35.0f, 95.0f, 155.0f}, 50.0f},
        // 400 - (20 + 150 + 20) = 210 spare, half of it before the first child.
        {"upper centre", TextAnchor::UpperCenter, false, {140.0f, 200.0f, 260.0f}, 50.0f},
        {"upper right", TextAnchor::UpperRight, false, {245.0f, 305.0f, 365.0f}, 50.0f},
        // The 210 spare shared by three flexible children: 120 each.
        {"force expand", TextAnchor::UpperLeft, true, {70.0f, 200.0f, 330.0f}, 120.0f},
    };
    // Each case builds its own row and destroys it at the end, so no case sees another's children
    // or settings.
    for (const HorizontalCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = MakeRect("Row", Vector2(400.0f, 100.0f));
        auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->padding = RectOffset(10, 10, 5, 5);
        layout->spacing = 10.0f;
        layout->childAlignment = c.alignment;
        layout->childForceExpandWidth = c.forceExpandWidth;
        // The children give no preferred height, so it is this expansion that stretches them over
        // the row's inner height.
        layout->childForceExpandHeight = true;
        std::vector<RectTransform*> children;
        for (int32_t i = 0; i < 3; ++i) children.push_back(Child(group, 50.0f, -1.0f));

        // The rebuild is done before the call returns, so positions can be read without stepping a
        // frame.
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);

        for (size_t i = 0; i < children.size(); ++i) {
            EXPECT_FLOAT_EQ(children[i]->anchoredPosition().x, c.expectedX[i]) << "child " << i;
            EXPECT_FLOAT_EQ(children[i]->rect().width, c.expectedWidth) << "child " << i;
            // Height fills the row inside the padding: 100 - 10, top edge 5 below the row's top.
            EXPECT_FLOAT_EQ(children[i]->rect().height, 90.0f);
            // The centre lies 5 of padding plus half of 90 below the top edge: 5 + 45 = 50.
            EXPECT_FLOAT_EQ(children[i]->anchoredPosition().y, -50.0f);
            // The group moves its children's anchors to the parent's top left corner; the expected
            // coordinates above depend on that.
            EXPECT_EQ(children[i]->anchorMin(), Vector2(0.0f, 1.0f));
        }
        // 10 + 3 * 50 + 2 * 10 + 10 = 190 in every case: expansion changes the width handed out,
        // not the width asked for.
        EXPECT_FLOAT_EQ(layout->preferredWidth(), 190.0f);
        engine::DestroyImmediate(group->gameObject());
    }
}

TEST_F(LayoutTest, HorizontalGroupSqueezesBetweenMinAndPreferredWhenSpaceIsShort) {
    RectTransform* group = MakeRect("Row", Vector2(150.0f, 50.0f));
    auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->childForceExpandWidth = false;
    RectTransform* a = Child(group, 100.0f, -1.0f);
    RectTransform* b = Child(group, 100.0f, -1.0f);
    // The minimum is set here because the helper sets only preferred sizes; with it, each child
    // can give up at most 50 of its 100.
    a->GetComponent<LayoutElement>()->SetMinWidth(50.0f);
    b->GetComponent<LayoutElement>()->SetMinWidth(50.0f);

    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    // Min total 100, preferred total 200: 150 is halfway, so each child is 75 wide.
    EXPECT_FLOAT_EQ(a->rect().width, 75.0f);
    EXPECT_FLOAT_EQ(b->rect().width, 75.0f);
    // No padding or spacing is set, so b starts where a ends, at 75, and its centre is half its
    // own width further, at 112.5.
    EXPECT_FLOAT_EQ(b->anchoredPosition().x, 75.0f + 37.5f);
}

// With control and expansion off, the group only places children and must leave their sizes alone.
TEST_F(LayoutTest, VerticalGroupWithoutControlKeepsChildSizesAndSkipsInactiveAndIgnoredChildren) {
    RectTransform* group = MakeRect("Column", Vector2(200.0f, 300.0f));
    auto* layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The offsets run left, right, top, bottom: 4 on the left and 10 at the top.
    layout->padding = RectOffset(4, 0, 10, 0);
    layout->spacing = 5.0f;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::UpperLeft;
    RectTransform* first = MakeRect("First", Vector2(80.0f, 30.0f), group);
    // The two children to be skipped stand between the counted ones and are 500 tall, so counting
    // either would push the second child far down. Their spacing must vanish too: a single gap of
    // 5 remains.
    RectTransform* hidden = MakeRect("Hidden", Vector2(80.0f, 500.0f), group);
    hidden->gameObject()->SetActive(false);
    RectTransform* ignored = MakeRect("Ignored", Vector2(80.0f, 500.0f), group);
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform* second = MakeRect("Second", Vector2(60.0f, 40.0f), group);

    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    EXPECT_EQ(first->sizeDelta(), Vector2(80.0f, 30.0f));
    EXPECT_EQ(second->sizeDelta(), Vector2(60.0f, 40.0f));
    EXPECT_FLOAT_EQ(first->anchoredPosition().y, -10.0f - 15.0f);
    EXPECT_FLOAT_EQ(second->anchoredPosition().y, -10.0f - 30.0f - 5.0f - 20.0f);
    EXPECT_FLOAT_EQ(first->anchoredPosition().x, 4.0f + 40.0f);
    // Children align by their left edges, so the narrower one has its centre further left: 34
    // against 44.
    EXPECT_FLOAT_EQ(second->anchoredPosition().x, 4.0f + 30.0f);
    // Without height control the preferred height adds up the children's own rect heights: 85
    // here, with one gap for two counted children.
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 10.0f + 30.0f + 5.0f + 40.0f);
}

TEST_F(LayoutTest, VerticalGroupMiddleCentreAlignsTheBlockAndEachChildAcross) {
    RectTransform* group = MakeRect("Column", Vector2(200.0f, 200.0f));
    auto* layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* only = MakeRect("Only", Vector2(50.0f, 40.0f), group);

    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    // Centred: 75 free on each side across, 80 above and below.
    EXPECT_FLOAT_EQ(only->anchoredPosition().x, 100.0f);
    // 80 free above plus half the height of 40 gives 100, negative because y points up.
    EXPECT_FLOAT_EQ(only->anchoredPosition().y, -100.0f);
}

// The index picks the child, in creation order, whose place is compared with the expected centre.
struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    int32_t index;
    Vector2 expected;
};

// The start corner flips the order within the block of used cells, not within the whole rect: from
// the lower left, child 0 goes to row 1 at y = -85, although the grid is 300 tall. With the
// vertical axis, five children in three columns make two rows, so child 1 lands in column 0, row
// 1.
TEST_F(LayoutTest, GridFillsCellsFromTheStartCornerAlongTheStartAxis) {
    // Three columns of 100 x 50 cells, 10 x 5 apart, inside a padding of 5: five children. Cell (col,
    // row) has its centre at x = 5 + 110 col + 50 and y = -(5 + 55 row + 25).
    const GridCase cases[] = {
        {"first", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, 0,
         Vector2(55.0f, -30.0f)},
        {"wraps to row 1", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, 4,
         Vector2(165.0f, -85.0f)},
        {"from the right", GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, 0,
         Vector2(275.0f, -30.0f)},
        {"down first", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, 1,
         Vector2(55.0f, -85.0f)},
        {"from the bottom", GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Axis::Horizontal, 0,
         Vector2(55.0f, -85.0f)},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = MakeRect("Grid", Vector2(400.0f, 300.0f));
        auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
        grid->padding = RectOffset(5, 5, 5, 5);
        grid->cellSize = Vector2(100.0f, 50.0f);
        grid->spacing = Vector2(10.0f, 5.0f);
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        std::vector<RectTransform*> children;
        // The 1 x 1 size must be replaced by the cell size, whatever the child asked for.
        for (int32_t i = 0; i < 5; ++i) children.push_back(MakeRect("Cell", Vector2(1.0f, 1.0f), group));

        LayoutRebuilder::ForceRebuildLayoutImmediate(group);

        EXPECT_EQ(children[static_cast<size_t>(c.index)]->anchoredPosition(), c.expected);
        EXPECT_EQ(children[static_cast<size_t>(c.index)]->sizeDelta(), Vector2(100.0f, 50.0f));
        // Two rows: 5 + 50 + 5 + 50 + 5.
        EXPECT_FLOAT_EQ(grid->preferredHeight(), 115.0f);
        // Three columns and two gaps make 320; the preferred width follows the cells, not the
        // rect's 400.
        EXPECT_FLOAT_EQ(grid->preferredWidth(), 5.0f + 320.0f + 5.0f);
        engine::DestroyImmediate(group->gameObject());
    }
}

// No constraint is set, so the column count comes from the rect's width, and the row count follows
// from it.
TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    RectTransform* group = MakeRect("Grid", Vector2(250.0f, 400.0f));
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(100.0f, 100.0f);
    std::vector<RectTransform*> children;
    for (int32_t i = 0; i < 3; ++i) children.push_back(MakeRect("Cell", Vector2(1.0f, 1.0f), group));

    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    // Two columns fit in 250: the third child starts the second row.
    EXPECT_EQ(children[1]->anchoredPosition(), Vector2(150.0f, -50.0f));
    EXPECT_EQ(children[2]->anchoredPosition(), Vector2(50.0f, -150.0f));
    // Three children in two columns need two rows of 100, so the minimum height depends on the
    // width already being known.
    EXPECT_FLOAT_EQ(grid->minHeight(), 200.0f);
}

TEST_F(LayoutTest, ContentSizeFitterSizesAListToItsChildrenAndFollowsChangesAtTheEndOfTheFrame) {
    RectTransform* content = MakeRect("Content", Vector2(200.0f, 10.0f));
    // Anchors and pivot at the top centre keep the top edge in place, so the list grows downwards
    // as its height changes.
    content->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    content->SetPivot(Vector2(0.5f, 1.0f));
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding = RectOffset(0, 0, 5, 5);
    layout->spacing = 10.0f;
    // Height control is what turns each row's request of 40 into its real height; the rects start
    // at 10.
    layout->childControlHeight = true;
    layout->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (int32_t i = 0; i < 3; ++i) rows.push_back(Child(content, -1.0f, 40.0f));

    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content->rect().height, 5.0f + 3 * 40.0f + 2 * 10.0f + 5.0f);
    // The third row's centre lies below the top padding, two rows and half of its own (100), and
    // two gaps (20): 125.
    EXPECT_FLOAT_EQ(rows[2]->anchoredPosition().y, -(5.0f + 100.0f + 20.0f));
    // The width is not fitted.
    EXPECT_FLOAT_EQ(content->rect().width, 200.0f);

    // A new row and a hidden row are picked up by the end-of-frame rebuild, with no call.
    Child(content, -1.0f, 40.0f);
    // One row added and one hidden leave three, so the height is 150 again; noticing just one of
    // the changes would give 200 or 100.
    rows[0]->gameObject()->SetActive(false);
    StepFrames(1);
    EXPECT_FLOAT_EQ(content->rect().height, 5.0f + 3 * 40.0f + 2 * 10.0f + 5.0f);
    // The spacing is simply assigned, and the next frame must show it: 5 + 120 + 40 + 5 = 170.
    layout->spacing = 20.0f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(content->rect().height, 5.0f + 3 * 40.0f + 2 * 20.0f + 5.0f);
}

TEST_F(LayoutTest, ContentSizeFitterOnATextUsesItsMeasuredSize) {
    RectTransform* label = MakeRect("Label", Vector2(10.0f, 10.0f));
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->fontSize = 20;
    text->text = "abcd";
    // With overflow the words are not wrapped to the label's initial width of 10, so the measured
    // width is that of the whole line.
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    StepFrames(1);
    // The measure counts half the font size for each of these letters and 1.15 times the size for
    // a line: 40 x 23.
    EXPECT_FLOAT_EQ(label->rect().width, 4 * 0.5f * 20.0f);
    EXPECT_FLOAT_EQ(label->rect().height, 20.0f * 1.15f);

    text->text = "abcd\nefghij";
    StepFrames(1);
    // The longest line decides the width, 6 letters or 60, while both lines add to the height, 46.
    EXPECT_FLOAT_EQ(label->rect().width, 6 * 0.5f * 20.0f);
    EXPECT_FLOAT_EQ(label->rect().height, 2 * 20.0f * 1.15f);
}

TEST_F(LayoutTest, NestedGroupsSizeTheOuterFromTheInner) {
    RectTransform* outer = MakeRect("Outer", Vector2(500.0f, 500.0f));
    auto* column = outer->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->childControlHeight = true;
    auto* fitter = outer->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* row = MakeRect("Row", Vector2(10.0f, 10.0f), outer);
    auto* rowLayout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // 3 above and 7 below add 10 to the height the row reports to the column.
    rowLayout->padding = RectOffset(0, 0, 3, 7);
    Child(row, 30.0f, 60.0f);
    Child(row, 30.0f, 80.0f);

    // Rebuilding from the outer rect must reach the row as well: the column can only be fitted
    // once the row's own preferred height is known.
    LayoutRebuilder::ForceRebuildLayoutImmediate(outer);

    // The row is as tall as its tallest child plus its padding; the column as tall as the row.
    EXPECT_FLOAT_EQ(row->rect().height, 90.0f);
    // The column starts at 500, so this also shows the fitter shrinking a rect, not just growing
    // it.
    EXPECT_FLOAT_EQ(outer->rect().height, 90.0f);
}

}  // namespace
