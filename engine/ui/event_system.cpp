/*
 * Turns pointer input into calls on UI handlers. Each press, move, release and scroll casts its
 * screen point through Walk, which collects hits from the canvas trees, and RaycastAll sorts them
 * so that the first is the object under the pointer. PointerDown records who took the press and
 * who would receive a drag, ProcessDrag advances the gesture, and PointerUp or PointerCancel
 * closes it. Handlers run between these steps and may destroy objects, so ProcessDrag and
 * PointerUp read their targets again after such calls.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// What a subtree inherits from the objects above it. Walk takes it by value, so a change made for
// one object reaches its descendants but not its siblings.
struct WalkState {
    bool raycaster = false;
    bool blocks = true;
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    int32_t rootIndex = 0;
    std::vector<const RectTransform*> clips;
};

// Visits parents before children and numbers the objects it does not skip through the shared
// depth, so what is drawn later gets a higher number. With a root at 0, its child A at 1, A's
// child at 2 and a second child B at 3, B is on top.
void Walk(const Transform* t, WalkState state, Vector2 point, int32_t& depth,
          std::vector<RaycastResult>& hits) {
    GameObject* go = t->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    const std::vector<Canvas*> canvases = go->GetComponents<Canvas>();
    for (const Canvas* c : canvases) {
        if (!c->enabled()) return;  // a disabled canvas hides its subtree
    }
    if (!canvases.empty()) {
        const Canvas* canvas = canvases.front();
        bool raycaster = false;
        for (const GraphicRaycaster* r : go->GetComponents<GraphicRaycaster>())
            raycaster = raycaster || r->enabled();
        // Replaced, not combined: a nested canvas needs an enabled raycaster of its own, or
        // nothing below it is hit until another canvas brings one.
        state.raycaster = raycaster;
        const Canvas* sorting = canvas->sortingCanvas();
        state.sortingLayer = sorting->sortingLayerValue();
        state.sortingOrder = sorting->sortingOrder;
        // A nested canvas that sorts on its own is hit as a layer of its own, unclipped by the masks
        // above it, as it is drawn.
        if (sorting == canvas && !canvas->isRootCanvas()) state.clips.clear();
    }
    for (const CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // With ignoreParentGroups the inherited value is dropped, so a group can make its subtree
        // hittable again under a parent whose blocksRaycasts is false.
        state.blocks = g->ignoreParentGroups ? g->blocksRaycasts : (state.blocks && g->blocksRaycasts);
    }
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    const int32_t myDepth = depth++;
    if (rt && state.raycaster && state.blocks) {
        bool target = false;
        for (const Graphic* g : go->GetComponents<Graphic>())
            target = target || (g->enabled() && g->raycastTarget);
        if (target && RectTransformUtility::RectangleContainsScreenPoint(rt, point)) {
            const bool clipped =
                std::any_of(state.clips.begin(), state.clips.end(), [&](const RectTransform* clip) {
                    return !RectTransformUtility::RectangleContainsScreenPoint(clip, point);
                });
            if (!clipped) {
                RaycastResult hit;
                hit.gameObject = go;
                hit.depth = myDepth;
                hit.sortingLayer = state.sortingLayer;
                hit.sortingOrder = state.sortingOrder;
                hit.rootIndex = state.rootIndex;
                hit.screenPosition = point;
                hits.push_back(std::move(hit));
            }
        }
    }
    if (rt) {
        bool masks = false;
        for (const Mask* m : go->GetComponents<Mask>()) masks = masks || m->enabled();
        for (const RectMask2D* m : go->GetComponents<RectMask2D>()) masks = masks || m->enabled();
        // Added after the object's own test, so a mask limits its descendants only. The point must
        // lie in each rectangle of the list, so nested masks intersect.
        if (masks) state.clips.push_back(rt);
    }
    const std::vector<Transform*> children = t->children();
    for (const Transform* child : children) Walk(child, state, point, depth, hits);
}

// The release sets the target to null, which moves the pressed object into lastPress, where the
// next PointerDown looks for it to count a double click.
void SetPress(PointerEventData& data, GameObject* pressed) {
    if (data.pointerPress.get() == pressed) return;
    data.lastPress = data.pointerPress;
    data.pointerPress = pressed;
}

}  // namespace

EventSystem* EventSystem::current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->System<EventSystem>() : nullptr;
}

// During OnDeselect currentSelectedGameObject() still returns the old object; during OnSelect it
// already returns the new one. An old object that was destroyed gets no deselect call.
void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (selecting_) return;  // a select or deselect handler may not change the selection again
    if (selected == selected_.get()) return;
    selecting_ = true;
    BaseEventData data;
    if (GameObject* old = selected_.get()) {
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    selected_ = selected;
    if (selected)
        ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
    // Answered from a flag, not from a record in pointers_. After a release over the UI the two
    // differ: PointerUp has cleared pointerEnter, so the pointer's own id gives false while -1
    // gives true.
    if (pointerId == -1) return mouseOverUi_;
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pointerEnter.get() != nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<RaycastResult> hits;
    const UISystem* ui = UISystem::Find();
    if (!ui) return hits;
    int32_t rootIndex = 0;
    for (Canvas* canvas : ui->canvases()) {
        if (!canvas->isRootCanvas() || !canvas->isActiveAndEnabled()) continue;
        if (canvas->renderMode == RenderMode::WorldSpace) continue;  // needs a camera to be hit
        WalkState state;
        // Only canvases that are walked take an index. depth restarts at 0 in each, so it can be
        // compared only between hits of equal rootIndex, which is why the sort looks at rootIndex
        // first.
        state.rootIndex = rootIndex++;
        int32_t depth = 0;
        Walk(canvas->transform(), state, screenPosition, depth, hits);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // Within one layer, a hit with order 5 and depth 2 comes before one with order 0 and depth
        // 40.
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.rootIndex != b.rootIndex) return a.rootIndex < b.rootIndex;
        return a.depth > b.depth;
    });
    return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPosition) const {
    const std::vector<RaycastResult> hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

EventSystem::Pointer& EventSystem::PointerFor(int32_t pointerId) {
    // Creates the record on first use. Records are not removed, and std::map keeps references
    // valid on insertion, so callers can hold a Pointer& while handlers feed events for other ids.
    auto [it, inserted] = pointers_.try_emplace(pointerId);
    if (inserted) it->second.data.pointerId = pointerId;
    return it->second;
}

bool EventSystem::IsPointerDown(int32_t pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.down;
}

const PointerEventData* EventSystem::pointerData(int32_t pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::UpdateRaycast(PointerEventData& data) const {
    const std::vector<RaycastResult> hits = RaycastAll(data.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::HandleEnterAndExit(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter.get()) {
        // The pointer left the UI, or the object it was over is gone: all that is still hovered
        // gets its exit call. The list is moved out first, so a handler that touches data.hovered
        // cannot disturb the loop.
        std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& h : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                h.get(), [&](IPointerExitHandler& e) { e.OnPointerExit(data); });
        }
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;
    // Objects above both the old and the new object stay entered.
    GameObject* commonRoot = nullptr;
    if (GameObject* old = data.pointerEnter.get()) {
        // Moving from Button/Text to Button/Icon makes Button the common root, so Text exits and
        // Icon enters while Button hears nothing.
        for (Transform* a = old->transform(); a && !commonRoot; a = a->parent()) {
            if (newEnter->transform()->IsChildOf(a)) commonRoot = a->gameObject();
        }
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (commonRoot && t == commonRoot->transform()) break;
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(
                go, [&](IPointerExitHandler& e) { e.OnPointerExit(data); });
            std::erase_if(data.hovered, [&](const Ref<GameObject>& r) { return r.get() == go || !r.get(); });
        }
    }
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
        GameObject* go = t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(
            go, [&](IPointerEnterHandler& e) { e.OnPointerEnter(data); });
        data.hovered.emplace_back(go);
    }
}

void EventSystem::PointerDown(int32_t pointerId, Vector2 position, PointerButton button) {
    if (!enabled) return;
    // A second press without a release first ends the earlier one at its last position, as an
    // ordinary release that can click.
    if (IsPointerDown(pointerId)) PointerUp(pointerId, PointerFor(pointerId).data.position);
    Pointer& pointer = PointerFor(pointerId);
    PointerEventData& d = pointer.data;
    d.Reset();
    d.position = position;
    d.delta = Vector2::zero;
    d.button = button;
    UpdateRaycast(d);
    d.eligibleForClick = true;
    d.dragging = false;
    // OnInitializePotentialDrag below may set this to false, and ProcessDrag then starts the drag
    // on the first movement.
    d.useDragThreshold = true;
    d.pressPosition = position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    pointer.down = true;

    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    mouseOverUi_ = over != nullptr;
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get())
        SetSelectedGameObject(nullptr);
    if (d.pointerEnter.get() != over) HandleEnterAndExit(d, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Lets an object with only a click handler own the press. PointerUp clicks only if the owner
    // is also the nearest click handler at the release, so a child that handles just the down
    // event keeps the click from its parent.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime();
    if (pressed && pressed == d.lastPress.get()) {
        // Time runs from press to press: presses of one object at 1.0, 1.2 and 1.6 seconds count
        // 1, 2 and 1. This must come before SetPress, which overwrites lastPress.
        d.clickCount = (now - d.clickTime < kDoubleClickTime) ? d.clickCount + 1 : 1;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    SetPress(d, pressed);
    d.rawPointerPress = over;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = d.pointerDrag.get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.get();
    if (!d.IsPointerMoving() || !drag) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to spare the root: with a threshold of 10, a move of (6, 8) gives 100
        // and starts the drag, while (6, 7) gives 85 and does not.
        if (!d.useDragThreshold || (d.pressPosition - d.position).sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    // An object that is both pressed and dragged keeps its press and may still click at the
    // release. Otherwise pointerPress is null on later moves, and this block has no further
    // effect.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        SetPress(d, nullptr);
        d.rawPointerPress = nullptr;
    }
    if (GameObject* still = d.pointerDrag.get()) {
        ExecuteEvents::Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void EventSystem::PointerMove(int32_t pointerId, Vector2 position) {
    if (!enabled) return;
    Pointer& pointer = PointerFor(pointerId);
    PointerEventData& d = pointer.data;
    d.Reset();
    d.delta = position - d.position;
    d.position = position;
    UpdateRaycast(d);
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    mouseOverUi_ = over != nullptr;
    HandleEnterAndExit(d, over);
    if (pointer.down) ProcessDrag(d);
}

void EventSystem::PointerUp(int32_t pointerId, Vector2 position) {
    if (!enabled) return;
    Pointer& pointer = PointerFor(pointerId);
    if (!pointer.down) return;
    PointerEventData& d = pointer.data;
    d.Reset();
    d.delta = position - d.position;
    d.position = position;
    UpdateRaycast(d);
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    mouseOverUi_ = over != nullptr;
    // A quick stroke may end where no move was reported since the press: its last stretch is a drag
    // too, so that a drag past the threshold scrolls (and is not taken as a tap) however fast it was. It
    // begins where the stroke passed the threshold, as a drag reported move by move would.
    if (d.pointerDrag.get() && !d.dragging && d.useDragThreshold && d.IsPointerMoving()) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        const Vector2 stroke = d.position - d.pressPosition;
        const float length = stroke.magnitude();
        // With a threshold of 10, a stroke from (0, 0) to (30, 40) has length 50, so the
        // begin-drag event reports (6, 8) and ProcessDrag then sends the drag event at (30, 40).
        // The second test keeps a threshold of 0 from dividing by zero.
        if (length >= threshold && length > 0.0f) {
            const Vector2 released = d.position;
            d.position = d.pressPosition + stroke * (threshold / length);
            ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.get(),
                                                      [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            d.dragging = true;
            d.position = released;
        }
    }
    ProcessDrag(d);
    // Cleared before the up, click and drop handlers, so a PointerCancel or CancelAllPointers
    // called from one of them returns without ending this press twice.
    pointer.down = false;

    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* pressed = d.pointerPress.get();
    // A click and a drop exclude each other, and the click wins. The drop comes before OnEndDrag,
    // while pointerDrag still names the dragged object.
    if (pressed && pressed == upHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (d.pointerDrag.get() && d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    d.eligibleForClick = false;
    SetPress(d, nullptr);
    d.rawPointerPress = nullptr;
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    d.pointerDrag = nullptr;
    // The finger has left the screen.
    HandleEnterAndExit(d, nullptr);
}

// Unlike PointerUp it does not check enabled, so a press can be ended after input was switched
// off. It casts no new ray, and position stays the last one reported.
void EventSystem::PointerCancel(int32_t pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.down) return;
    Pointer& pointer = it->second;
    PointerEventData& d = pointer.data;
    d.Reset();
    d.delta = Vector2::zero;
    pointer.down = false;
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    SetPress(d, nullptr);
    d.rawPointerPress = nullptr;
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    d.pointerDrag = nullptr;
    HandleEnterAndExit(d, nullptr);
    mouseOverUi_ = false;
}

void EventSystem::CancelAllPointers() {
    // The ids are gathered before any handler runs, so a press that a handler begins under another
    // id is left alone, and PointerCancel skips one that was released meanwhile.
    std::vector<int32_t> down;
    for (const auto& [id, pointer] : pointers_) {
        if (pointer.down) down.push_back(id);
    }
    for (int32_t id : down) PointerCancel(id);
}

void EventSystem::Scroll(Vector2 position, Vector2 scrollDelta) {
    if (!enabled) return;
    // A temporary event, so scrolling leaves the hover, press and mouseOverUi_ state as it was.
    PointerEventData d;
    d.pointerId = -1;
    d.position = position;
    d.scrollDelta = scrollDelta;
    UpdateRaycast(d);
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(d); });
}

}  // namespace engine
