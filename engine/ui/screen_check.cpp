#include "engine/ui/screen_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/text/utf16.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawn_text_width.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_caption.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// A rectangle on the screen in pixels.
struct Box {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    bool HasArea() const { return width() > 1.0f && height() > 1.0f; }
    Vector2 centre() const { return Vector2((x0 + x1) * 0.5f, (y0 + y1) * 0.5f); }
    Box Intersect(const Box& o) const {
        return Box{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

constexpr Box kScreen{0.0f, 0.0f, ScreenCheck::kScreenWidth, ScreenCheck::kScreenHeight};

// Below this opacity a graphic is not seen.
constexpr float kSeenAlpha = 0.02f;
// A control that covers this share of the screen or more is a surface to tap anywhere on (a popup's
// backdrop that closes it), not a control that needs a label.
constexpr float kSurfaceShare = 0.5f;
// A picture that covers this share of the screen or more is a panel's back, which needs no name.
constexpr float kBackShare = 0.2f;
// A picture this opaque drawn over a text hides it: what shows through reads at a quarter of its strength
// at most, too faint to read beside words drawn over it.
constexpr float kHidingAlpha = 0.75f;
// Two rectangles that meet by less than this many pixels either way only touch.
constexpr float kLeastOverlap = 6.0f;

// How an object is drawn, as the painter walks the canvases: its sorting, the alpha of the canvas groups
// over it, what clips it, and its rectangle.
struct Placed {
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    int32_t rootIndex = 0;
    int32_t depth = 0;
    float alpha = 1.0f;
    Box clip = kScreen;
    Box box;
    Box visible;              // the rectangle inside its clip and the screen
    float unitPixels = 1.0f;  // screen pixels per unit of the rectangle's own space
};

// Whether `a` is drawn before (under) `b`: the order of the painter and of the pointer's hit test.
bool DrawnBefore(const Placed& a, const Placed& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.rootIndex != b.rootIndex) return a.rootIndex > b.rootIndex;
    return a.depth < b.depth;
}

struct Item {
    const Graphic* graphic;
    const GameObject* object;
    Placed placed;
};

struct Walked {
    std::unordered_map<const GameObject*, Placed> objects;
    std::vector<Item> items;  // the graphics that are seen
};

Box BoxOf(const RectTransform& rt) {
    const std::array<Vector3, 4> c = rt.GetWorldCorners();
    Box box{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vector3& p : c) {
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    return box;
}

void Walk(const Transform* t, Placed placed, int32_t& depth, Walked& walked) {
    const GameObject* go = t->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    const std::vector<Canvas*> canvases = go->GetComponents<Canvas>();
    for (const Canvas* c : canvases) {
        if (!c->enabled()) return;
    }
    if (!canvases.empty()) {
        const Canvas* sorting = canvases.front()->sortingCanvas();
        placed.sortingLayer = sorting->sortingLayerValue();
        placed.sortingOrder = sorting->sortingOrder;
    }
    for (const CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (g->enabled()) placed.alpha = g->ignoreParentGroups ? g->alpha() : placed.alpha * g->alpha();
    }
    placed.depth = depth++;
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    bool hideOwnGraphic = false;
    bool clips = false;
    if (rt) {
        placed.box = BoxOf(*rt);
        placed.visible = placed.box.Intersect(placed.clip).Intersect(kScreen);
        const float height = rt->rect().height;
        placed.unitPixels = height > 1e-4f ? placed.box.height() / height : 1.0f;
        for (const Mask* m : go->GetComponents<Mask>()) {
            if (!m->enabled()) continue;
            clips = true;
            hideOwnGraphic = hideOwnGraphic || !m->showMaskGraphic;
        }
        for (const RectMask2D* m : go->GetComponents<RectMask2D>()) clips = clips || m->enabled();
        walked.objects[go] = placed;
        if (placed.alpha > kSeenAlpha && placed.visible.HasArea() && !hideOwnGraphic) {
            for (const Graphic* g : go->GetComponents<Graphic>()) {
                const float alpha = g->color.a * g->canvasRendererColor().a * placed.alpha;
                if (g->enabled() && alpha > kSeenAlpha) walked.items.push_back(Item{g, go, placed});
            }
        }
    }
    Placed inner = placed;
    if (rt && clips) inner.clip = placed.clip.Intersect(placed.box);
    for (const Transform* child : t->children()) {
        Placed childPlaced = inner;
        // A scroll view shows its content only inside its viewport, with or without a mask.
        if (const ScrollRect* scroll = go->GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
            const RectTransform* viewport = scroll->viewRect();
            if (viewport && (viewport == child || viewport == rt))
                childPlaced.clip = inner.clip.Intersect(BoxOf(*viewport));
        }
        Walk(child, childPlaced, depth, walked);
    }
}

Walked WalkScreen() {
    Walked walked;
    const UISystem* ui = UISystem::Find();
    if (!ui) return walked;
    int32_t rootIndex = 0;
    for (Canvas* canvas : ui->canvases()) {
        if (!canvas->isRootCanvas() || !canvas->isActiveAndEnabled()) continue;
        const int32_t index = rootIndex++;
        if (canvas->renderMode == RenderMode::WorldSpace) continue;
        Placed placed;
        placed.rootIndex = index;
        int32_t depth = 0;
        Walk(canvas->transform(), placed, depth, walked);
    }
    return walked;
}

bool IsUnder(const GameObject* go, const GameObject* ancestor) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject() == ancestor) return true;
    }
    return false;
}

std::string Trimmed(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string BareName(std::string name) {
    for (size_t at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
        name.erase(at, 7);
    return Trimmed(name);
}

// The name that numbered copies share: "Day 12" -> "Day", "Hero_3" -> "Hero"; empty when the name
// carries no number of its own (a copy of a template names one item of many by its number).
std::string SharedStem(const std::string& bare) {
    size_t end = bare.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(bare[end - 1]))) --end;
    if (end == bare.size() || end == 0) return "";
    while (end > 0 && (bare[end - 1] == ' ' || bare[end - 1] == '_' || bare[end - 1] == '-')) --end;
    return Trimmed(bare.substr(0, end));
}

// The fewest sibling controls reading one text that make a row of copies left unfilled.
constexpr size_t kAlikeSiblings = 3;

// A control a player presses: a button, a toggle, a text field.
bool IsPressable(const Selectable* s) {
    return dynamic_cast<const Button*>(s) || dynamic_cast<const Toggle*>(s) ||
           dynamic_cast<const InputField*>(s);
}

// The control a hit belongs to: the nearest pressable, interactable one over it.
const Selectable* ControlOf(const GameObject* hit) {
    for (const Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        for (const Selectable* s : t->gameObject()->GetComponents<Selectable>()) {
            if (s->enabled() && IsPressable(s) && s->IsInteractable()) return s;
        }
    }
    return nullptr;
}

// Whether a component on the control's own object (other than a selectable) takes the pointer itself: the
// event system hands a press, its release and its click to every handler on the pressed object, so such a
// component answers the press where no listener is bound.
bool HandlesPointerItself(const GameObject* go) {
    for (const auto& c : go->components()) {
        const Component* component = c.get();
        if (!component || dynamic_cast<const Selectable*>(component)) continue;
        if (const auto* b = dynamic_cast<const Behaviour*>(component); b && !b->isActiveAndEnabled())
            continue;
        if (dynamic_cast<const IPointerClickHandler*>(component) ||
            dynamic_cast<const IPointerDownHandler*>(component) ||
            dynamic_cast<const IPointerUpHandler*>(component) || dynamic_cast<const IDragHandler*>(component))
            return true;
    }
    return false;
}

// What a press on the control does not do, or empty when it does something a player can see: a button
// raises its listeners and a toggle its listeners or its mark (or a component of their own answers the
// press), a slider moves its
// handle and its fill, a text field shows a face to tap, the text typed and, while empty, a placeholder.
std::string DeadPress(const Selectable* s) {
    const GameObject* go = s->gameObject();
    if (const auto* button = dynamic_cast<const Button*>(s)) {
        if (button->onClick.listenerCount() == 0 && !HandlesPointerItself(go))
            return "a button that does nothing when pressed (no listener bound)";
    } else if (const auto* toggle = dynamic_cast<const Toggle*>(s)) {
        // A toggle whose mark shows it on or off says what a press did, though the game reads it later
        // (the terms to agree to before a confirm).
        if (toggle->onValueChanged.listenerCount() == 0 && !toggle->graphic.get() &&
            !HandlesPointerItself(go))
            return "a toggle that does nothing when pressed (no listener bound)";
    } else if (const auto* slider = dynamic_cast<const Slider*>(s)) {
        const bool handle = slider->handleRect.get() != nullptr;
        const bool fill = slider->fillRect.get() != nullptr;
        if (!handle || !fill) {
            return std::string("a slider that cannot be dragged or shows no value (no ") +
                   (!handle && !fill ? "handle and no fill"
                    : !handle        ? "handle"
                                     : "fill") +
                   ")";
        }
    } else if (const auto* field = dynamic_cast<const InputField*>(s)) {
        bool face = false;
        for (const Graphic* g : go->GetComponents<Graphic>())
            face = face || (g->enabled() && g->raycastTarget);
        std::vector<std::string> missing;
        if (!face) missing.push_back("no face to tap");
        if (!field->textComponent.get()) missing.push_back("no text to show what is typed");
        if (!field->placeholder.get()) missing.push_back("no placeholder");
        if (!missing.empty()) {
            std::string what = "a text field a player cannot type in (";
            for (size_t i = 0; i < missing.size(); ++i) what += (i ? ", " : "") + missing[i];
            return what + ")";
        }
    }
    return "";
}

class Checker {
public:
    Checker(const GameObject* topPopup, const ScreenCheck::TableText& fromTable,
            const ScreenCheck::Caption& captionOf, std::vector<ScreenCheck::Fault>& faults)
        : walked_(WalkScreen()),
          top_(topPopup),
          fromTable_(fromTable),
          captionOf_(captionOf),
          faults_(faults) {}

    void Run() {
        for (const Item& item : walked_.items) {
            if (!InScope(item.object)) continue;
            if (const auto* text = dynamic_cast<const Text*>(item.graphic)) CheckText(item, *text);
        }
        CheckControls();
        CheckSlidersAndBlankFields();
        CheckOverlappingTexts();
        CheckPictures();
        CheckLists();
        if (top_) CheckPopup();
    }

private:
    // With a popup open, only what lies in it is looked at: the screen under it was looked at before it
    // opened.
    bool InScope(const GameObject* go) const { return !top_ || IsUnder(go, top_); }

    void Add(const GameObject* go, std::string what) {
        faults_.push_back(ScreenCheck::Fault{ScreenCheck::PathOf(go), std::move(what)});
    }

    // The first word of a wrapped label that is wider than its box even at the smallest size the label
    // is drawn at to fit it, which is then broken between its letters. A word ends at a blank, a line
    // break or after a hyphen (where a compound may wrap); words of scripts that wrap between any two
    // characters (Han, kana, Hangul, Thai) are not looked at. Measured as the front end draws it when one
    // draws (its fonts' letters are not the layout measure's), else by the layout measure.
    static std::optional<std::string> BrokenWord(const Text& text, int32_t size, float width,
                                                 float unitPixels) {
        const bool drawn = DrawnTextWidth::Installed() && unitPixels > 0.0f;
        const int32_t smallest = drawn ? Text::SmallestFittedSize(size) : size;
        const bool bold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
        const std::string visible = text.visibleText() + " ";
        std::string word;
        bool skip = false;
        for (size_t at = 0; at < visible.size();) {
            const Utf8Decoded d = DecodeUtf8At(visible, at);
            const size_t length = static_cast<size_t>(std::max<int32_t>(1, d.length));
            const char32_t cp = d.codePoint;
            const bool blank = cp == U' ' || cp == U'\t' || cp == U'\n';
            if (!blank) {
                word.append(visible, at, length);
                skip = skip || TextMetrics::IsWide(cp) || (cp >= 0x0E00 && cp <= 0x0E7F);
            }
            at += length;
            if (!blank && cp != U'-') continue;
            if (!word.empty() && !skip) {
                const float wide =
                    drawn ? DrawnTextWidth::Of(word, static_cast<float>(smallest) * unitPixels, bold)
                                    .value_or(0.0f) /
                                unitPixels
                          : TextMetrics::Measure(word, smallest, 1.0f, false).width;
                if (wide > width + 0.5f) return word;
            }
            word.clear();
            skip = false;
        }
        return std::nullopt;
    }

    void CheckText(const Item& item, const Text& text) {
        const std::string shown = Trimmed(text.visibleText());
        if (shown.empty()) return;
        const GameObject* go = item.object;
        const Transform* parent = go->transform()->parent();
        const std::string own = BareName(go->name);
        const std::string owner = parent ? BareName(parent->gameObject()->name) : "";
        const std::string ownStem = SharedStem(own);
        const std::string ownerStem = SharedStem(owner);
        if (ScreenCheck::LooksLikeKey(shown)) {
            Add(go, "shows the key \"" + shown + "\" instead of a text");
        } else if ((!ownStem.empty() && shown == ownStem) || (!ownerStem.empty() && shown == ownerStem)) {
            // "Hero 3" reading "Hero": the name every copy shares, not what this copy stands for; no table
            // text makes it this copy's own.
            Add(go, "shows \"" + shown + "\", the name its numbered copies share, instead of its own text");
        } else if ((shown == own || shown == owner) && !(fromTable_ && fromTable_(*go, shown))) {
            Add(go, "shows the object name \"" + shown + "\" instead of a text");
        }
        const auto* rt = go->GetComponent<RectTransform>();
        if (!rt) return;
        const Rect rect = rt->rect();
        const int32_t size = text.resolvedFontSize();
        const float pixels = static_cast<float>(size) * item.placed.unitPixels;
        if (pixels + 0.5f < ScreenCheck::kMinTextPixels) {
            Add(go, "text drawn smaller than 26 px");
        }
        const bool wrap = text.horizontalOverflow == HorizontalWrapMode::Wrap;
        const TextMeasure single =
            TextMetrics::Measure(text.text, size, text.lineSpacing, text.supportRichText);
        const TextMeasure laid =
            wrap ? TextMetrics::Measure(text.text, size, text.lineSpacing, text.supportRichText, rect.width)
                 : single;
        const float boxWidth = item.placed.box.width();
        if (wrap && laid.lines > single.lines && boxWidth + 0.5f < ScreenCheck::kMinWrapWidth) {
            Add(go, "text wrapped into a box narrower than 200 px");
        }
        if (wrap) {
            // A word wider than the box is broken between its letters.
            if (const std::optional<std::string> broken =
                    BrokenWord(text, size, rect.width, item.placed.unitPixels))
                Add(go, "the word \"" + *broken + "\" is broken across lines");
        } else if (single.width > rect.width + 2.0f) {
            Add(go, "text wider than its box");
        }
        const float lineHeight = static_cast<float>(size) * text.lineSpacing * TextMetrics::kLineHeight;
        if (text.verticalOverflow == VerticalWrapMode::Truncate) {
            const int32_t fit =
                std::max(1, static_cast<int32_t>(std::floor((rect.height + 1.0f) / lineHeight)));
            if (laid.lines > fit) {
                Add(go, "text cut: more lines than its box holds");
            }
        } else if (laid.height > rect.height + 2.0f) {
            Add(go, "text taller than its box");
        }
    }

    // The controls a player can press that are seen: interactable, in scope, not a backdrop.
    std::vector<std::pair<const Selectable*, const Placed*>> Controls() const {
        std::vector<std::pair<const Selectable*, const Placed*>> controls;
        for (const auto& [go, placed] : walked_.objects) {
            if (!InScope(go) || placed.alpha <= kSeenAlpha || !placed.visible.HasArea()) continue;
            const float share =
                placed.box.width() * placed.box.height() / (kScreen.width() * kScreen.height());
            if (share >= kSurfaceShare) continue;
            for (const Selectable* s : go->GetComponents<Selectable>()) {
                if (s->enabled() && IsPressable(s) && s->IsInteractable() && Seen(go))
                    controls.push_back({s, &placed});
            }
        }
        // Fixed order (the walk's), so that the faults read the same on every run.
        std::sort(controls.begin(), controls.end(),
                  [](const auto& a, const auto& b) { return DrawnBefore(*a.second, *b.second); });
        return controls;
    }

    // Whether a graphic of the object (or of what lies in it) is seen.
    bool Seen(const GameObject* go) const {
        for (const Item& item : walked_.items) {
            if (IsUnder(item.object, go)) return true;
        }
        return false;
    }

    void CheckControls() {
        const EventSystem* events = EventSystem::current();
        const auto controls = Controls();
        // What each control reads (its seen texts in drawing order), for the siblings' comparison.
        std::unordered_map<const GameObject*, std::string> reads;
        for (const auto& [control, placed] : controls) {
            const GameObject* go = control->gameObject();
            bool label = false;
            bool picture = false;
            std::string words;
            for (const Item& item : walked_.items) {
                if (!IsUnder(item.object, go)) continue;
                if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
                    const std::string shown = Trimmed(text->visibleText());
                    label = label || !shown.empty();
                    if (!shown.empty()) words += (words.empty() ? "" : " ") + shown;
                } else if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
                    picture = picture || image->activeSprite() != nullptr;
                }
            }
            reads[go] = std::move(words);
            if (!label && !picture) Add(go, "a control with no label and no picture");
            if (const std::string dead = DeadPress(control); !dead.empty()) Add(go, dead);
            if (!events) continue;
            const GameObject* hit = events->RaycastTop(placed->visible.centre());
            const Selectable* taker = ControlOf(hit);
            if (!taker || taker == control || IsUnder(go, taker->gameObject())) continue;
            const auto other = walked_.objects.find(taker->gameObject());
            if (other == walked_.objects.end()) continue;
            const float share =
                other->second.box.width() * other->second.box.height() / (kScreen.width() * kScreen.height());
            if (share >= kSurfaceShare) continue;
            Add(go, "its taps go to " + ScreenCheck::PathOf(taker->gameObject()) + ", which lies over it");
        }
        if (events) CheckControlsUnderControls(*events, controls);
        CheckAlikeSiblings(controls, reads);
    }

    // A control partly under another one (a button laid over a tile, a skip over the options): where the
    // two meet, a tap goes to the one on top. The control whose very centre is taken is found already.
    void CheckControlsUnderControls(
        const EventSystem& events, const std::vector<std::pair<const Selectable*, const Placed*>>& controls) {
        for (const auto& [control, placed] : controls) {
            const GameObject* go = control->gameObject();
            const Selectable* atCentre = ControlOf(events.RaycastTop(placed->visible.centre()));
            if (atCentre && atCentre != control && !IsUnder(go, atCentre->gameObject())) continue;
            for (const auto& [other, otherPlaced] : controls) {
                const GameObject* og = other->gameObject();
                if (other == control || IsUnder(go, og) || IsUnder(og, go)) continue;
                const Box meet = placed->visible.Intersect(otherPlaced->visible);
                if (meet.width() < kLeastOverlap || meet.height() < kLeastOverlap) continue;
                const Selectable* taker = ControlOf(events.RaycastTop(meet.centre()));
                if (taker != other) continue;
                Add(go, "lies under " + ScreenCheck::PathOf(og) + ", which takes its taps where they meet");
                break;
            }
        }
    }

    // Sibling controls of different names (the days of a calendar, the heroes of a picker, the tabs of a
    // bar) stand for different things; when many of them read one and the same text, each shows a
    // default where its own should be ("Day" on every day, without its number).
    void CheckAlikeSiblings(const std::vector<std::pair<const Selectable*, const Placed*>>& controls,
                            const std::unordered_map<const GameObject*, std::string>& reads) {
        struct Group {
            const GameObject* parent = nullptr;
            std::string words;
            std::vector<std::string> names;
        };
        std::vector<Group> groups;
        for (const auto& [control, placed] : controls) {
            const GameObject* go = control->gameObject();
            const Transform* parent = go->transform()->parent();
            const auto read = reads.find(go);
            if (!parent || read == reads.end() || read->second.empty()) continue;
            auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
                return g.parent == parent->gameObject() && g.words == read->second;
            });
            if (group == groups.end())
                group = groups.insert(groups.end(), Group{parent->gameObject(), read->second, {}});
            const std::string name = BareName(go->name);
            if (std::find(group->names.begin(), group->names.end(), name) == group->names.end())
                group->names.push_back(name);
        }
        for (const Group& g : groups) {
            if (g.names.size() < kAlikeSiblings) continue;
            // Copies reading the name they share ("Hero" on "Hero 0" to "Hero 21") are each found already.
            const bool stems = std::all_of(g.names.begin(), g.names.end(),
                                           [&g](const std::string& n) { return SharedStem(n) == g.words; });
            if (stems) continue;
            Add(g.parent, std::to_string(g.names.size()) + " controls (" + g.names.front() + ", " +
                              g.names[1] + ", ...) all read \"" + g.words +
                              "\" where each should show its own");
        }
    }

    // A slider is not a control that needs a label (the words beside it name it), but a press on it must
    // move its value where a player sees it. A text field that draws nothing at all is not among the seen
    // controls, yet it lies where a player would tap to type.
    void CheckSlidersAndBlankFields() {
        std::vector<std::pair<const Selectable*, const Placed*>> found;
        for (const auto& [go, placed] : walked_.objects) {
            if (!InScope(go) || placed.alpha <= kSeenAlpha || !placed.visible.HasArea()) continue;
            const bool seen = Seen(go);
            for (const Selectable* s : go->GetComponents<Selectable>()) {
                if (!s->enabled() || !s->IsInteractable()) continue;
                if ((seen && dynamic_cast<const Slider*>(s)) || (!seen && dynamic_cast<const InputField*>(s)))
                    found.push_back({s, &placed});
            }
        }
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return DrawnBefore(*a.second, *b.second); });
        for (const auto& [control, placed] : found) {
            if (const std::string dead = DeadPress(control); !dead.empty()) Add(control->gameObject(), dead);
        }
    }

    // The rectangle a text's words take on the screen (inside its box, placed by its alignment), or an
    // empty one when it shows no words.
    static Box InkOf(const Item& item, const Text& text) {
        const auto* rt = item.object->GetComponent<RectTransform>();
        if (!rt || Trimmed(text.visibleText()).empty()) return Box{};
        const Rect rect = rt->rect();
        const int32_t size = text.resolvedFontSize();
        const bool wrap = text.horizontalOverflow == HorizontalWrapMode::Wrap;
        const TextMeasure laid = TextMetrics::Measure(text.text, size, text.lineSpacing, text.supportRichText,
                                                      wrap ? rect.width : 0.0f);
        const float scale = item.placed.unitPixels;
        const float width = (wrap ? std::min(laid.width, rect.width) : laid.width) * scale;
        // The glyphs, not the line's leading: two lines set close above each other do not touch.
        const float height = std::max(0.0f, laid.height * scale - static_cast<float>(size) * scale * 0.3f);
        const Box& box = item.placed.box;
        const int32_t anchor = static_cast<int32_t>(text.alignment);
        const int32_t column = anchor % 3;
        const int32_t row = anchor / 3;
        Box ink;
        ink.x0 = column == 0 ? box.x0 : column == 1 ? box.centre().x - width * 0.5f : box.x1 - width;
        ink.x1 = ink.x0 + width;
        ink.y1 = row == 0 ? box.y1 : row == 1 ? box.centre().y + height * 0.5f : box.y0 + height;
        ink.y0 = ink.y1 - height;
        return ink.Intersect(item.placed.visible);
    }

    // Two texts whose words are drawn on one another, where no picture drawn between them hides the one
    // under.
    void CheckOverlappingTexts() {
        std::vector<std::pair<const Item*, Box>> inks;
        for (const Item& item : walked_.items) {
            if (!InScope(item.object)) continue;
            const auto* text = dynamic_cast<const Text*>(item.graphic);
            if (!text) continue;
            const Box ink = InkOf(item, *text);
            if (ink.HasArea()) inks.push_back({&item, ink});
        }
        std::sort(inks.begin(), inks.end(),
                  [](const auto& a, const auto& b) { return DrawnBefore(a.first->placed, b.first->placed); });
        for (size_t j = 0; j < inks.size(); ++j) {
            for (size_t i = 0; i < j; ++i) {
                const Box meet = inks[i].second.Intersect(inks[j].second);
                if (meet.width() < kLeastOverlap || meet.height() < kLeastOverlap) continue;
                if (HiddenBetween(*inks[i].first, *inks[j].first, meet)) continue;
                Add(inks[j].first->object,
                    "text drawn over the text " + ScreenCheck::PathOf(inks[i].first->object));
                break;
            }
        }
    }

    // Whether a picture drawn after `under` and before `over` covers `area` whole, so that `under` is not
    // seen there.
    bool HiddenBetween(const Item& under, const Item& over, const Box& area) const {
        for (const Item& item : walked_.items) {
            if (!dynamic_cast<const Image*>(item.graphic)) continue;
            if (!DrawnBefore(under.placed, item.placed) || !DrawnBefore(item.placed, over.placed)) continue;
            const float alpha = item.graphic->color.a * item.placed.alpha;
            const Box& v = item.placed.visible;
            if (alpha >= kHidingAlpha && v.x0 <= area.x0 && v.y0 <= area.y0 && v.x1 >= area.x1 &&
                v.y1 >= area.y1)
                return true;
        }
        return false;
    }

    // A picture (an image with a sprite) names what it shows: by the caption the game gives its sprite
    // (written inside the tile where there is no art), or by words on it or beside it (a text in it or
    // next to it under the same parent). A large picture behind a panel's contents is its back.
    void CheckPictures() {
        for (const Item& item : walked_.items) {
            if (!InScope(item.object)) continue;
            const auto* image = dynamic_cast<const Image*>(item.graphic);
            if (!image) continue;
            const std::shared_ptr<Sprite> sprite = image->activeSprite();
            if (!sprite) continue;
            const float share =
                item.placed.box.width() * item.placed.box.height() / (kScreen.width() * kScreen.height());
            if (share >= kBackShare || InValueControl(item.object)) continue;
            if (!(captionOf_ ? captionOf_(*sprite) : SpriteCaption::Of(*sprite)).empty()) continue;
            const Transform* parent = item.object->transform()->parent();
            if (WordsIn(item.object) || (parent && WordsIn(parent->gameObject(), item.object))) continue;
            Add(item.object, "a picture that names nothing (\"" + sprite->name +
                                 "\", no caption, no words on it or beside it)");
        }
    }

    // Whether the object is a part of a slider or a scroll bar (its fill, its handle), which shows the
    // control's value; the words beside the control name it.
    static bool InValueControl(const GameObject* go) {
        for (const Transform* t = go->transform(); t; t = t->parent()) {
            const GameObject* o = t->gameObject();
            if (o->GetComponent<Slider>() || o->GetComponent<Scrollbar>()) return true;
        }
        return false;
    }

    // Whether a seen text with words lies in `root` (in `root` itself too when `skip` is null; with `skip`,
    // in `root`'s own graphics and its children other than `skip`, not deeper).
    bool WordsIn(const GameObject* root, const GameObject* skip = nullptr) const {
        for (const Item& item : walked_.items) {
            const auto* text = dynamic_cast<const Text*>(item.graphic);
            if (!text || Trimmed(text->visibleText()).empty()) continue;
            if (!skip) {
                if (IsUnder(item.object, root)) return true;
                continue;
            }
            const Transform* p = item.object->transform()->parent();
            if (item.object == root || (p && p->gameObject() == root && item.object != skip)) return true;
        }
        return false;
    }

    void CheckLists() {
        for (const auto& [go, placed] : walked_.objects) {
            if (!InScope(go) || placed.alpha <= kSeenAlpha || !placed.visible.HasArea()) continue;
            const ScrollRect* scroll = go->GetComponent<ScrollRect>();
            if (!scroll || !scroll->enabled() || !scroll->content) continue;
            const GameObject* content = scroll->content->gameObject();
            // A list lays its rows out (a layout group on its content); a scroll view without one is a
            // pager or a frame, which shows what lies elsewhere.
            if (!content->GetComponent<LayoutGroup>()) continue;
            bool rows = false;
            bool words = false;
            for (const Item& item : walked_.items) {
                if (!IsUnder(item.object, go)) continue;
                if (IsUnder(item.object, content) && item.object != content) rows = true;
                if (const auto* text = dynamic_cast<const Text*>(item.graphic))
                    words = words || !Trimmed(text->visibleText()).empty();
            }
            if (!rows && !words) Add(go, "a list that shows none of its rows");
        }
    }

    // Whether the popup shows anything but its back and the controls that close it: a word, a picture or a
    // control of its own.
    bool HasContent(const Item& back) const {
        for (const Item& item : walked_.items) {
            // The first thing drawn is the popup's back unless it is words (a notice drawn with no back).
            const bool isBack = &item == &back && !dynamic_cast<const Text*>(item.graphic);
            if (isBack || !IsUnder(item.object, top_) || UnderCloseControl(item.object)) continue;
            if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
                if (!Trimmed(text->visibleText()).empty()) return true;
            } else if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
                if (image->activeSprite() || ControlOf(item.object)) return true;
            }
        }
        return false;
    }

    // Whether the object lies in a control that closes the popup ("Close", "Exit Button").
    bool UnderCloseControl(const GameObject* go) const {
        for (const Transform* t = go->transform(); t && t->gameObject() != top_; t = t->parent()) {
            if (!ControlOf(t->gameObject()) || ControlOf(t->gameObject())->gameObject() != t->gameObject())
                continue;
            std::string name = BareName(t->gameObject()->name);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (name.find("close") != std::string::npos || name.find("exit") != std::string::npos)
                return true;
        }
        return false;
    }

    void CheckPopup() {
        const auto found = walked_.objects.find(top_);
        if (found == walked_.objects.end() || !found->second.visible.HasArea()) {
            Add(top_, "the popup on top of the stack is not seen");
            return;
        }
        const Placed& popup = found->second;
        const Box& box = popup.box;
        if (box.x0 < -2.0f || box.y0 < -2.0f || box.x1 > kScreen.x1 + 2.0f || box.y1 > kScreen.y1 + 2.0f) {
            Add(top_, "the popup reaches outside the screen");
        }
        // The first graphic of the popup is its back; anything seen over it from outside the popup lies on
        // top of it.
        const Item* first = nullptr;
        for (const Item& item : walked_.items) {
            if (IsUnder(item.object, top_) && (!first || DrawnBefore(item.placed, first->placed)))
                first = &item;
        }
        if (!first) return;
        const Item* over = nullptr;
        for (const Item& item : walked_.items) {
            if (IsUnder(item.object, top_) || !DrawnBefore(first->placed, item.placed)) continue;
            if (!item.placed.visible.Intersect(popup.visible).HasArea()) continue;
            if (!over || DrawnBefore(over->placed, item.placed)) over = &item;
        }
        if (over) Add(top_, "the popup is drawn under " + ScreenCheck::PathOf(over->object));
        if (!HasContent(*first)) Add(top_, "a popup that shows nothing besides its back and its close");
        if (const EventSystem* events = EventSystem::current()) {
            const GameObject* hit = events->RaycastTop(popup.visible.centre());
            if (hit && !IsUnder(hit, top_))
                Add(top_, "a tap at the popup's centre reaches " + ScreenCheck::PathOf(hit));
        }
    }

    Walked walked_;
    const GameObject* top_;
    const ScreenCheck::TableText& fromTable_;
    const ScreenCheck::Caption& captionOf_;
    std::vector<ScreenCheck::Fault>& faults_;
};

}  // namespace

std::vector<ScreenCheck::Fault> ScreenCheck::Check(const GameObject* topPopup, const TableText& fromTable,
                                                   const Caption& captionOf) {
    std::vector<Fault> faults;
    Checker(topPopup, fromTable, captionOf, faults).Run();
    return faults;
}

uint64_t ScreenCheck::Look() {
    uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    const auto round = [](float value) {
        return static_cast<uint64_t>(static_cast<int64_t>(std::lround(value)));
    };
    for (const Item& item : WalkScreen().items) {
        mix(reinterpret_cast<uintptr_t>(item.graphic));
        mix(round(item.placed.visible.x0));
        mix(round(item.placed.visible.y0));
        mix(round(item.placed.visible.x1));
        mix(round(item.placed.visible.y1));
        const Color c = item.graphic->color;
        mix(round((c.r + c.g * 7.0f + c.b * 49.0f) * 100.0f));
        mix(round(c.a * item.placed.alpha * 100.0f));
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            mix(reinterpret_cast<uintptr_t>(image->activeSprite().get()));
            mix(round(image->fillAmount() * 100.0f));
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            for (const char ch : text->text) {
                if (!std::isdigit(static_cast<unsigned char>(ch))) mix(static_cast<uint8_t>(ch));
            }
        }
    }
    return hash;
}

bool ScreenCheck::Shows(const GameObject& root) {
    const Walked walked = WalkScreen();
    return std::any_of(walked.items.begin(), walked.items.end(),
                       [&root](const Item& item) { return IsUnder(item.object, &root); });
}

bool ScreenCheck::LooksLikeKey(std::string_view raw) {
    const std::string text = Trimmed(raw);
    if (text.find("ERROR KEY") != std::string::npos) return true;
    static constexpr std::string_view kDefaults[] = {"Text",   "New Text", "Button",
                                                     "Toggle", "Label",    "Placeholder"};
    for (const std::string_view d : kDefaults) {
        if (text == d) return true;
    }
    // A key: letters, digits, '_' and ',' with no space, starting with a letter, its parts joined by '_'.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return false;
    bool joined = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '_') {
            if (i + 1 == text.size()) return false;
            joined = true;
        } else if (!std::isalnum(c) && c != ',') {
            return false;
        }
    }
    return joined;
}

std::string ScreenCheck::PathOf(const GameObject* go) {
    if (!go) return "";
    std::string path = go->name;
    for (const Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

}  // namespace engine
