/*
 * Drives the list from scroll callbacks, drag ends, clicks, buttons and a restored index, which
 * all lead to SetAndStickItem. That selects the item and calls StickToSelectItem, which measures
 * the way to the centre and either shifts the content at once, leaves it, or starts StickMotion to
 * glide it over several frames. isSticking is the gate between them: while it is set, new
 * selections through SetAndStickItem are dropped and OnScroll starts no snap. The items list has
 * to be filled before LoadCurrentItem can find the stored index in it.
 */
#include "game/foundation/snap_scroll/qv_scroll_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/storage/player_prefs.h"
#include "game/foundation/services/qv_extension.h"

namespace QvTool {

namespace {
// Items this far from the centre or further are never picked by Stick.
constexpr float kStickSearchDistance = 1000.0f;
}  // namespace

// ---- properties ----

QvScroll* QvScrollCtrl::scroll() {
    // The watcher is looked up once and then cached; one already on the view is reused, so no
    // second one is added.
    if (!mScroll && scrollRect) {
        engine::GameObject* view = scrollRect->gameObject();
        QvScroll* watcher = view->GetComponent<QvScroll>();
        mScroll = watcher ? watcher : view->AddComponent<QvScroll>();
    }
    return mScroll.get();
}

engine::RectTransform* QvScrollCtrl::parentContent() const {
    if (scrollRect) return scrollRect->content.get();
    return GetComponent<engine::RectTransform>();
}

// Selecting the same item again does nothing, so repeated snaps to it raise no event. The field
// changes before the event, and listeners that read curShowItem get the new item.
void QvScrollCtrl::SetCurShowItem(QvScrollItem* item) {
    if (mSelectItem.get() == item) return;
    if (QvScrollItem* old = mSelectItem.get()) old->SetToUnselect();
    mSelectItem = item;
    if (item) item->SetToSelect();
    onSelectItemChange.Invoke(item);
}

void QvScrollCtrl::SetCurrentItem(QvScrollItem* item) {
    if (mCurrentItem.get() == item) return;
    if (QvScrollItem* old = mCurrentItem.get()) old->SetToNonCurrent();
    mCurrentItem = item;
    if (item) item->SetToCurrent();
    // A null item is stored as -1, which LoadCurrentItem rejects, so clearing the current item
    // also clears what is restored later.
    if (recordCurrentItem) SetIndexOfLast(IndexOf(item));
    onCurrentItemChange.Invoke(item);
}

int32_t QvScrollCtrl::IndexOfLast() const {
    return engine::PlayerPrefs::GetInt(recordKey, 0);
}

void QvScrollCtrl::SetIndexOfLast(int32_t index) {
    engine::PlayerPrefs::SetInt(recordKey, index);
}

bool QvScrollCtrl::IsHorizontal() const {
    return scrollRect && scrollRect->horizontal;
}

bool QvScrollCtrl::IsVertical() const {
    return scrollRect && scrollRect->vertical;
}

engine::Vector3 QvScrollCtrl::centerWorldPos() const {
    if (transCenter) return transCenter->position();
    if (scrollRect) return scrollRect->transform()->position();
    return engine::Vector3::zero;
}

engine::Vector3 QvScrollCtrl::centerRelativePos() const {
    // Measured in this object's local space, as in GetRelativePos, so that the two results can be
    // subtracted in RefreshMovePos.
    return transform()->InverseTransformPoint(centerWorldPos());
}

engine::Vector3 QvScrollCtrl::GetRelativePos(const engine::Transform& t) const {
    return transform()->InverseTransformPoint(t.position());
}

bool QvScrollCtrl::isRebounding() const {
    // Uses the position last passed to OnScroll, where 0 to 1 on each axis is within bounds; 1.02
    // means the content is pulled past its end.
    return curScrollPos.x < 0.0f || curScrollPos.x > 1.0f || curScrollPos.y < 0.0f || curScrollPos.y > 1.0f;
}

bool QvScrollCtrl::IsChosenWithSelectItem() const {
    return mCurrentItem.get() == mSelectItem.get();
}

int32_t QvScrollCtrl::IndexOf(const QvScrollItem* item) const {
    if (!item) return -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].get() == item) return static_cast<int32_t>(i);
    }
    return -1;
}

// ---- items ----

void QvScrollCtrl::Listen(QvScrollItem& item) {
    // The handler holds a Ref instead of a bare this and checks it on each click, since an item
    // may outlive the controller. It replaces any handler the item had.
    engine::Ref<QvScrollCtrl> self(this);
    item.eventOnClick = [self](QvScrollItem* clicked) {
        if (QvScrollCtrl* ctrl = self.get()) ctrl->OnClickItem(clicked);
    };
}

const std::vector<QvScrollCtrl::ItemRef>& QvScrollCtrl::LoadItems() {
    engine::RectTransform* content = parentContent();
    if (!content) return items;
    // Children may be added while items are fitted, so walk a copy of the list.
    const std::vector<engine::Transform*> children = content->children();
    for (engine::Transform* child : children) {
        QvScrollItem* item = child->gameObject()->GetComponent<QvScrollItem>();
        if (!item) item = child->gameObject()->AddComponent<QvScrollItem>();
        Listen(*item);
        items.emplace_back(item);
    }
    // Has to follow the loop, as the stored index is looked up in items.
    LoadCurrentItem();
    return items;
}

const std::vector<QvScrollCtrl::ItemRef>& QvScrollCtrl::CreateItems(int32_t count) {
    static const std::vector<ItemRef> kNone;
    QvScrollItem* first = item01.get();
    // Without a usable template the shared empty list is returned and items stays untouched. A
    // count of 1 needs no prefab, because the template itself is the first item.
    if (count < 1 || !first || (count > 1 && !item01Prefab)) return kNone;
    Listen(*first);
    items.emplace_back(first);
    for (int32_t i = 1; i < count; ++i) {
        QvScrollItem* copy = QvExtension::Clone(*first, *item01Prefab);
        // A failed copy is skipped, so the list can end up shorter than count but holds no empty
        // entry for it.
        if (!copy) continue;
        Listen(*copy);
        items.emplace_back(copy);
    }
    LoadCurrentItem();
    return items;
}

void QvScrollCtrl::LoadCurrentItem() {
    if (!recordCurrentItem) return;
    const int32_t index = IndexOfLast();
    // The stored index may come from a longer list, or items may still be empty when OnEnable
    // calls this; in both cases nothing is restored.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
    QvScrollItem* item = items[static_cast<size_t>(index)].get();
    if (!item) return;
    // Restored directly: neither SetToCurrent nor the event, as nothing was chosen.
    mCurrentItem = item;
    if (isActiveAndEnabled()) StartCoroutine(StickAfterFrame(ItemRef(item)));
}

// Waits one frame before measuring positions. The item is held as a Ref and checked again
// afterwards, as it may be gone by then.
engine::Routine QvScrollCtrl::StickAfterFrame(ItemRef item) {
    co_await engine::NextFrame{};
    if (QvScrollItem* it = item.get()) SetAndStickItem(it);
}

// ---- lifecycle ----

void QvScrollCtrl::Start() {
    QvScroll* watcher = scroll();
    // No watcher means no scroll view, so the component turns itself off; past this point
    // scrollRect can be used unchecked.
    if (!watcher) {
        SetEnabled(false);
        return;
    }
    watcher->ctrl = this;
    engine::Ref<QvScrollCtrl> self(this);
    scrollListener_ = scrollRect->onValueChanged.AddListener([self](engine::Vector2 pos) {
        if (QvScrollCtrl* ctrl = self.get()) ctrl->OnScroll(pos);
    });
    if (loadOnStart) LoadItems();
}

void QvScrollCtrl::OnEnable() {
    if (isStickCurrentOnEnable) LoadCurrentItem();
}

void QvScrollCtrl::OnDisable() {
    // The snap's sequence stops with the object; a snap left marked as running would block every later
    // snap of the list.
    isSticking = false;
}

void QvScrollCtrl::OnDestroy() {
    // A handle of 0 stands for no listener, as when Start never got as far as adding one.
    if (scrollListener_ != 0 && scrollRect) scrollRect->onValueChanged.RemoveListener(scrollListener_);
    scrollListener_ = 0;
}

// ---- motion ----

void QvScrollCtrl::OnScroll(engine::Vector2 pos) {
    if (!isActiveAndEnabled()) return;
    if (isCenterScaleEffect) {
        const engine::Vector3 centre = centerWorldPos();
        const bool horizontal = IsHorizontal();
        const bool vertical = IsVertical();
        for (const ItemRef& ref : items) {
            QvScrollItem* item = ref.get();
            if (!item) continue;
            const engine::Vector3 p = item->worldPos();
            float d = 0.0f;
            if (horizontal && vertical) {
                d = engine::Vector2(p.x - centre.x, p.y - centre.y).magnitude();
            } else if (horizontal) {
                d = p.x - centre.x;
            } else {
                d = p.y - centre.y;
            }
            // A range of 0 or less leaves only the item exactly on the centre enlarged.
            const float t = scaleRange > 0.0f ? engine::Mathf::Clamp01(1.0f - std::fabs(d) / scaleRange)
                                              : (d == 0.0f ? 1.0f : 0.0f);
            // With scaleRange 200 and itemEffectSize 1.4, an item 50 from the centre gets t = 0.75
            // and scale 0.75 * 0.4 + 1 = 1.3; from 200 on it stays at 1.
            item->SetScale(t * (itemEffectSize - 1.0f) + 1.0f);
        }
    }
    curScrollPos = pos;
    // Scaling above still runs during a snap or drag, but preScrollPos is left alone, so the first
    // free callback measures its step from the last free one.
    if (isSticking || (mScroll && mScroll->isDraging)) return;
    moveDelta = (pos - preScrollPos).magnitude();
    preScrollPos = pos;
    // A small step means the list has slowed down: 0.500 to 0.501 is below the default 0.002 and
    // snaps, 0.500 to 0.510 keeps rolling.
    if (moveDelta < minMoveDelta) Stick();
}

void QvScrollCtrl::StickWithDragEnd() {
    lastEndDragSpeed = scrollRect ? scrollRect->velocity().magnitude() : 0.0f;
    // A slow release snaps here at once; after a faster one the list rolls on until OnScroll sees
    // it slow down.
    if (lastEndDragSpeed < stickOnEndDragSpeed && !isSticking) Stick();
}

void QvScrollCtrl::Stick() {
    const engine::Vector3 centre = centerWorldPos();
    float best = kStickSearchDistance;
    QvScrollItem* nearest = nullptr;
    for (const ItemRef& ref : items) {
        QvScrollItem* item = ref.get();
        if (!item) continue;
        const float d = engine::Vector3::Distance(item->worldPos(), centre);
        // The strict comparison keeps the earlier item when two are equally near.
        if (d < best) {
            best = d;
            nearest = item;
        }
    }
    if (nearest) SetAndStickItem(nearest);
}

void QvScrollCtrl::SetAndStickItem(QvScrollItem* item) {
    // Dropped before the selection changes, because a running glide has already fixed its target
    // and would end on a different item than the selected one.
    if (isSticking) return;
    SetCurShowItem(item);
    StickToSelectItem();
}

void QvScrollCtrl::OnClickItem(QvScrollItem* item) {
    SetAndStickItem(item);
}

void QvScrollCtrl::StickToSelectItem() {
    engine::RectTransform* content = parentContent();
    if (!content || !mSelectItem) return;
    // StickMotion continues from keyParam, so it has to be back at 0 before each new glide.
    keyParam = 0.0f;
    RefreshMovePos();
    // An axis the view does not scroll adds nothing, so an offset across the list neither counts
    // as distance nor starts a glide.
    const engine::Vector3 move(IsHorizontal() ? toPos.x - fromPos.x : 0.0f,
                               IsVertical() ? toPos.y - fromPos.y : 0.0f, 0.0f);
    const float length = move.magnitude();
    // minStickSpeed is compared with a distance here. Below it the content is shifted in one step
    // and no routine starts.
    if (length < minStickSpeed) {
        content->Translate(move, engine::Space::Self);
        if (scrollRect) scrollRect->StopMovement();
        return;
    }
    // While the content is past its end, a gap under minStickDistance is left as it is, for
    // example 0.5 with the default of 1.
    if (isRebounding() && length < minStickDistance) return;
    // Two routines at once would both advance keyParam and move the content, so the older one is
    // stopped first.
    if (stickRoutine_) StopCoroutine(stickRoutine_);
    stickRoutine_ = StartCoroutine(StickMotion());
}

void QvScrollCtrl::RefreshMovePos() {
    engine::RectTransform* content = parentContent();
    if (!content) return;
    fromPos = content->position();
    QvScrollItem* item = mSelectItem.get();
    if (!item) {
        toPos = fromPos;
        return;
    }
    // The content moves by the gap between item and centre, and the item rides along. With the
    // content at -100, the item at 80 and the centre at 0, the target is -100 + (0 - 80) = -180.
    const engine::Vector3 local =
        GetRelativePos(*content) + (centerRelativePos() - GetRelativePos(*item->transform()));
    toPos = transform()->TransformPoint(local);
}

void QvScrollCtrl::SetContentPos(const engine::Vector3& worldPos) {
    engine::RectTransform* content = parentContent();
    if (!content) return;
    // The world position is applied first and the locked axes are then put back in local space,
    // where the scroll directions are defined even if the list is rotated.
    const engine::Vector3 before = content->localPosition();
    content->SetPosition(worldPos);
    engine::Vector3 after = content->localPosition();
    const bool horizontal = IsHorizontal();
    const bool vertical = IsVertical();
    // Only the scroll direction moves; a list that scrolls both ways moves along both.
    if (!vertical) after.y = before.y;
    if (!horizontal) after.x = before.x;
    after.z = before.z;
    content->SetLocalPosition(after);
}

engine::Routine QvScrollCtrl::StickMotion() {
    if (scrollRect) scrollRect->StopMovement();
    // Set before the first wait, so that scroll callbacks in the meantime cannot start another
    // snap.
    isSticking = true;
    co_await engine::WaitForEndOfFrame{};
    const float duration = stickAnimCurve.lastKeyTime();
    // Measured again after the wait, as the layout may have moved since StickToSelectItem.
    RefreshMovePos();
    while (keyParam < duration) {
        // Real time, so a paused game still snaps.
        keyParam = std::min(keyParam + engine::Time::unscaledDeltaTime(), duration);
        const float value = engine::Mathf::Clamp01(stickAnimCurve.Evaluate(keyParam));
        SetContentPos(fromPos + (toPos - fromPos) * value);
        co_await engine::WaitForEndOfFrame{};
    }
    // Lands exactly on the target even if the curve does not end at 1 or has no duration, in which
    // case the loop never runs.
    SetContentPos(toPos);
    if (scrollRect) scrollRect->StopMovement();
    // isSticking stays set for one more frame, so a scroll callback caused by the final placement
    // does not start a new snap.
    co_await engine::WaitForEndOfFrame{};
    isSticking = false;
}

// ---- current item and buttons ----

void QvScrollCtrl::SetCurrentItemToSelectItem() {
    SetCurrentItem(mSelectItem.get());
}

void QvScrollCtrl::SetSelectItemToCurrentItem() {
    if (!mCurrentItem) return;
    SetCurrentItem(mSelectItem.get());
}

void QvScrollCtrl::BtnNextItem() {
    const int32_t i = IndexOf(mSelectItem.get());
    // With nothing selected IndexOf gives -1, so next picks item 0; on the last item it does
    // nothing.
    if (i + 1 >= 0 && static_cast<size_t>(i + 1) < items.size())
        SetAndStickItem(items[static_cast<size_t>(i + 1)].get());
}

void QvScrollCtrl::BtnPrevItem() {
    const int32_t i = IndexOf(mSelectItem.get());
    // Does nothing on the first item or without a selection; the list does not wrap round.
    if (i > 0) SetAndStickItem(items[static_cast<size_t>(i - 1)].get());
}

}  // namespace QvTool
