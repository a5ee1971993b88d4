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
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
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

class Checker {
public:
    Checker(const GameObject* topPopup, const ScreenCheck::TableText& fromTable,
            std::vector<ScreenCheck::Fault>& faults)
        : walked_(WalkScreen()), top_(topPopup), fromTable_(fromTable), faults_(faults) {}

    void Run() {
        for (const Item& item : walked_.items) {
            if (!InScope(item.object)) continue;
            if (const auto* text = dynamic_cast<const Text*>(item.graphic)) CheckText(item, *text);
        }
        CheckControls();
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
            std::string word;
            const std::string visible = text.visibleText() + " ";
            for (const char c : visible) {
                if (c != ' ' && c != '\n') {
                    word.push_back(c);
                    continue;
                }
                if (!word.empty() &&
                    TextMetrics::Measure(word, size, 1.0f, false).width > rect.width + 0.5f) {
                    Add(go, "the word \"" + word + "\" is broken across lines");
                    break;
                }
                word.clear();
            }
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
        CheckAlikeSiblings(controls, reads);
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
        if (const EventSystem* events = EventSystem::current()) {
            const GameObject* hit = events->RaycastTop(popup.visible.centre());
            if (hit && !IsUnder(hit, top_))
                Add(top_, "a tap at the popup's centre reaches " + ScreenCheck::PathOf(hit));
        }
    }

    Walked walked_;
    const GameObject* top_;
    const ScreenCheck::TableText& fromTable_;
    std::vector<ScreenCheck::Fault>& faults_;
};

}  // namespace

std::vector<ScreenCheck::Fault> ScreenCheck::Check(const GameObject* topPopup, const TableText& fromTable) {
    std::vector<Fault> faults;
    Checker(topPopup, fromTable, faults).Run();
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
