/*
 * Builds one run's map from a layout grid and keeps the minimap around the current node filled.
 * Build works in passes: first the widgets, then the doors and kinds the codes give, then the
 * doors of codes 0 to 2, which are read from neighbours that must already have theirs. Later,
 * UpdateMiniMap copies the current node and the neighbours that may be shown into the slots.
 * Touches on nodes and slots come back through RequestMove to the owner's callback.
 */
#include "game/story/dungeon/dungeon_map.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

// A node widget made in code: its picture, its kind icon and its button.
engine::GameObject* PlainNodeWidget(const char* name, engine::Transform* parent) {
    engine::GameObject* widget = engine::GameObject::Create<engine::RectTransform>(name, parent);
    widget->AddComponent<engine::Image>();
    widget->AddComponent<engine::Button>();
    // WireImages looks the child up by the name "Icon", so the two must stay the same. It starts
    // hidden, and SetIcon switches it on.
    engine::GameObject* icon = engine::GameObject::Create<engine::RectTransform>("Icon", widget->transform());
    icon->AddComponent<engine::Image>();
    icon->SetActive(false);
    return widget;
}

// Serves template and plain widgets alike. Without an "Icon" child nodeIconImage is not set here.
void WireImages(DungeonNode& node) {
    node.nodeImage = node.gameObject()->GetComponent<engine::Image>();
    if (engine::Transform* icon = node.transform()->Find("Icon"))
        node.nodeIconImage = icon->gameObject()->GetComponent<engine::Image>();
}

}  // namespace

DungeonNode* DungeonMap::MakeNode(engine::Transform* parent, int32_t t, int32_t c) {
    engine::GameObject* widget =
        nodeTemplate ? engine::Instantiate(*nodeTemplate, parent) : PlainNodeWidget("DungeonNode", parent);
    // A template may already carry the component; adding one only when it is absent avoids two on
    // one widget.
    DungeonNode* node = widget->GetComponent<DungeonNode>();
    if (!node) node = widget->AddComponent<DungeonNode>();
    WireImages(*node);
    // The atlas function is copied, so it must be set on the map before Build; a later change does
    // not reach nodes already made.
    node->atlas = atlas;
    // A plain pointer: the map has to stay at its address for as long as its nodes can be touched.
    node->map = this;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(widget->transform()))
        rect->SetAnchoredPosition(
            engine::Vector2(75.0f + 145.0f * static_cast<float>(c), -84.0f - 145.0f * static_cast<float>(t)));
    if (engine::Button* button = widget->GetComponent<engine::Button>()) {
        engine::Ref<DungeonNode> self(node);
        button->onClick.AddListener([self] {
            if (self) self->TouchNode();
        });
    }
    // Stays hidden until UpdateNode finds a reason to show it.
    widget->SetActive(false);
    return node;
}

DungeonMiniMapNode* DungeonMap::MakeSlot(engine::Transform* parent, int32_t i) {
    engine::GameObject* widget = PlainNodeWidget(i == 0 ? "MiniMapCenter" : "MiniMapSlot", parent);
    auto* slot = widget->AddComponent<DungeonMiniMapNode>();
    WireImages(*slot);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(widget->transform())) {
        engine::Vector2 at(0.0f, 0.0f);
        // Keeps i - 1 within the eight direction rows; slot 0 stays at the centre. Slot 5 takes
        // row 4, {-1, 1}, and lies at (-100, 100), up and to the left.
        if (i >= 1 && i <= 8) {
            const auto& delta = DungeonLayouts::kDeltaDir[static_cast<size_t>(i - 1)];
            at = engine::Vector2(kMiniMapCell * static_cast<float>(delta[0]),
                                 kMiniMapCell * static_cast<float>(delta[1]));
        }
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(engine::Vector2(kMiniMapSlotSize, kMiniMapSlotSize));
    }
    // A touch on a slot asks for the move there, as a touch on the map panel's node does.
    if (engine::Button* button = widget->GetComponent<engine::Button>()) {
        engine::Ref<DungeonMiniMapNode> self(slot);
        button->onClick.AddListener([self] {
            if (self) self->TouchNode();
        });
    }
    widget->SetActive(false);
    return slot;
}

void DungeonMap::InitPath(const DungeonLayouts& layouts, engine::Transform* mapParent,
                          engine::Transform* miniMapParent) {
    if (layouts.layouts.empty()) return;
    // The upper bound is the size itself and the result is used as an index, so the draw relies on
    // Range leaving its upper bound out.
    layoutIdx = engine::Random::Range(0, static_cast<int32_t>(layouts.layouts.size()));
    Build(layouts.layouts[static_cast<size_t>(layoutIdx)], mapParent, miniMapParent);
}

void DungeonMap::Build(const DungeonLayouts::Cells& cells, engine::Transform* mapParent,
                       engine::Transform* miniMapParent) {
    constexpr int32_t n = DUNGEONSIZE;
    tempMapInfo = cells;
    for (int32_t t = 0; t < n; ++t) {
        for (int32_t c = 0; c < n; ++c) {
            const int32_t code = cells[static_cast<size_t>(c)][static_cast<size_t>(n - 1 - t)];
            if (code == -1) continue;
            DungeonNode* node = MakeNode(mapParent, t, c);
            // The raw code stands in as the type until the next pass sets the kind. The position
            // already matters, because Neighbour works from it.
            node->SetNodeType(code, c, n - 1 - t);
            dungeonNodes[static_cast<size_t>(c)][static_cast<size_t>(n - 1 - t)] = node;
        }
    }
    // Doors and kinds, x outer and y inner.
    for (int32_t x = 0; x < n; ++x) {
        // Random draws are taken in this visiting order, so another order would give the rooms
        // other kinds from the same random sequence.
        for (int32_t y = 0; y < n; ++y) {
            DungeonNode* node = NodeAt(x, y);
            if (!node) continue;
            const int32_t code = cells[static_cast<size_t>(x)][static_cast<size_t>(y)];
            const std::array<bool, 4> doors = DungeonLayouts::DoorsOfCode(code);
            for (int32_t d = 0; d < 4; ++d) {
                if (doors[static_cast<size_t>(d)]) node->OnPath(d);
            }
            // Code 2 matches no branch below and so keeps kind 3.
            int32_t kind = 3;
            if (code == 1) {
                kind = 1;
            } else if (code == 0) {
                kind = 0;
                currentNode = node;
            } else if (code >= 3) {
                // Two separate statements fix which draw is a and which is b; as arguments of a
                // single call their order would be unspecified.
                const int32_t a = engine::Random::Range(0, 100);
                const int32_t b = engine::Random::Range(0, 100);
                kind = DungeonLayouts::RollKind(a, b);
            }
            node->SetNodeType(kind, x, y);
            node->UpdateNode();
        }
    }
    // The cells without door codes take their doors from their neighbours.
    for (int32_t x = 0; x < n; ++x) {
        for (int32_t y = 0; y < n; ++y) {
            DungeonNode* node = NodeAt(x, y);
            const int32_t code = cells[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (!node || code > 2) continue;
            for (int32_t d = 0; d < 4; ++d) {
                const DungeonNode* other = Neighbour(*node, d);
                // (d + 2) % 4 is the opposite direction: for d 3, up, the neighbour above is asked
                // for its door 1, down. Two adjoining cells of codes 0 to 2 never get a door
                // between them, since each would need the other's door first.
                if (other && other->GetHasPath((d + 2) % 4)) node->OnPath(d);
            }
            node->UpdateNode();
        }
    }
    if (miniMapParent) {
        for (int32_t i = 0; i < 9; ++i) miniMapNodes[static_cast<size_t>(i)] = MakeSlot(miniMapParent, i);
    }
    // Runs without a minimap parent too, so slots put into miniMapNodes beforehand also get the
    // atlas and the map.
    for (const auto& slot : miniMapNodes) {
        if (!slot) continue;
        slot->atlas = atlas;
        slot->map = this;
    }
}

DungeonNode* DungeonMap::NodeAt(int32_t x, int32_t y) const {
    // Answering null off the grid lets callers step over an edge without a bounds test of their
    // own.
    if (x < 0 || x >= DUNGEONSIZE || y < 0 || y >= DUNGEONSIZE) return nullptr;
    return dungeonNodes[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
}

DungeonNode* DungeonMap::Neighbour(const DungeonNode& node, int32_t dir) const {
    if (dir < 0 || dir >= 8) return nullptr;
    const auto& delta = DungeonLayouts::kDeltaDir[static_cast<size_t>(dir)];
    return NodeAt(node.myIdxX + delta[0], node.myIdxY + delta[1]);
}

// Shows a neighbour if it is cleared or if a door of the current node leads to it. Those shown are
// marked as seen on the map node itself, and that mark outlasts the slot.
void DungeonMap::UpdateMiniMap() {
    DungeonNode* current = currentNode.get();
    if (!current) return;
    if (DungeonMiniMapNode* centre = miniMapNodes[0].get()) {
        // Needed before each copy: CopyNode only adds doors, so those of the room shown before
        // would remain.
        centre->ResetNode();
        current->SetIsOn();
        centre->CopyNode(*current, true);
    }
    for (int32_t i = 1; i < 9; ++i) {
        DungeonMiniMapNode* slot = miniMapNodes[static_cast<size_t>(i)].get();
        if (slot) slot->ResetNode();
        DungeonNode* other = Neighbour(*current, i - 1);
        if (!other || other->nodeType == -1) continue;
        // Slots 1 to 4 are the door directions. The diagonals, 5 to 8, have no doors and appear
        // only once cleared.
        const bool door = i <= 4 && current->GetHasPath(i - 1);
        if (!other->isClear && !door) continue;
        other->SetIsOn();
        if (slot) slot->CopyNode(*other, false);
    }
    // Comes after the slots are filled, because copying into a slot stops its blink.
    if (current->isClear) StartMiniMapBlink();
}

void DungeonMap::StartMiniMapBlink() {
    DungeonNode* current = currentNode.get();
    if (!current) return;
    for (int32_t d = 0; d < 4; ++d) {
        const DungeonNode* other = Neighbour(*current, d);
        if (!other || other->nodeType == -1 || !current->GetHasPath(d)) continue;
        if (DungeonMiniMapNode* slot = miniMapNodes[static_cast<size_t>(d + 1)].get()) slot->StartBlink();
    }
}

void DungeonMap::RedrawAll() {
    for (const auto& column : dungeonNodes) {
        for (const auto& node : column) {
            // Marks such as seen or cleared only set flags; the widgets show them after this call.
            if (node) node->UpdateNode();
        }
    }
}

void DungeonMap::RequestMove(int32_t x, int32_t y) {
    if (onMoveRequest) onMoveRequest(x, y);
}
