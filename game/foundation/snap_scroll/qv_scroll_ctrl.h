#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/foundation/snap_scroll/easing_curve.h"
#include "game/foundation/snap_scroll/qv_scroll.h"
#include "game/foundation/snap_scroll/qv_scroll_item.h"

namespace QvTool {

// Turns a scroll view into a list whose items snap onto a centre point. While the list moves, each item
// is scaled by its distance from the centre; when a drag is let go slowly, or a fling has slowed down,
// the item nearest to the centre becomes the selected item and the content glides until it sits on the
// centre. Items can also be chosen by tapping them or with next and previous buttons. One item can be
// made the current (chosen) item; its index can be stored and restored, with a snap to it, whenever the
// list is shown again.
//
// The selected item is the one shown on the centre; the current item is the one chosen and stored.
class QvScrollCtrl : public engine::Behaviour {
public:
    using OnItemChange = engine::Event<QvScrollItem*>;
    using ItemRef = engine::Ref<QvScrollItem>;

    // ---- set in the scene ----
    engine::Ref<engine::ScrollRect> scrollRect;
    // The template item of CreateItems, also the first item.
    ItemRef item01;
    // The template the first item was built from (the engine copies objects only from templates).
    const engine::Prefab* item01Prefab = nullptr;
    // The centre point; the scroll view's position when not set.
    engine::Ref<engine::Transform> transCenter;
    bool loadOnStart = false;
    bool recordCurrentItem = false;
    bool isStickCurrentOnEnable = true;
    std::string recordKey = "Last_Choosed_Index";
    // The snap's motion; the time of its last key is the snap's duration.
    EasingCurve stickAnimCurve = EasingCurve::EaseInOut(0.0f, 0.0f, 0.25f, 1.0f);
    float minMoveDelta = 0.002f;
    float minStickSpeed = 0.01f;
    float minStickDistance = 1.0f;
    bool isCenterScaleEffect = true;
    float itemEffectSize = 1.4f;
    float stickOnEndDragSpeed = 1.5f;
    float scaleRange = 200.0f;
    OnItemChange onSelectItemChange;
    OnItemChange onCurrentItemChange;

    // ---- run-time state ----
    engine::Ref<QvScroll> mScroll;
    bool isSticking = false;
    float moveDelta = 0.0f;
    float lastEndDragSpeed = 0.0f;
    engine::Vector2 curScrollPos = engine::Vector2::zero;
    engine::Vector2 preScrollPos = engine::Vector2::zero;
    ItemRef mSelectItem;
    ItemRef mCurrentItem;
    engine::Vector3 fromPos = engine::Vector3::zero;
    engine::Vector3 toPos = engine::Vector3::zero;
    float keyParam = 0.0f;
    std::vector<ItemRef> items;

    // The scroll view's watcher, added to its object on first use; null without a scroll view.
    QvScroll* scroll();
    // The scroll view's content, else this object's own rectangle.
    engine::RectTransform* parentContent() const;

    QvScrollItem* curShowItem() const { return mSelectItem.get(); }
    void SetCurShowItem(QvScrollItem* item);
    QvScrollItem* currentItem() const { return mCurrentItem.get(); }
    void SetCurrentItem(QvScrollItem* item);

    int32_t IndexOfLast() const;
    void SetIndexOfLast(int32_t index);

    bool IsHorizontal() const;
    bool IsVertical() const;
    float fromPosX() const { return fromPos.x; }
    float toPosX() const { return toPos.x; }
    float fromPosY() const { return fromPos.y; }
    float toPosY() const { return toPos.y; }
    engine::Vector3 centerWorldPos() const;
    engine::Vector3 centerRelativePos() const;
    engine::Vector3 GetRelativePos(const engine::Transform& t) const;
    bool isRebounding() const;
    bool IsChosenWithSelectItem() const;

    // Appends the template and count - 1 copies of it; none with a count below 1 or no template.
    const std::vector<ItemRef>& CreateItems(int32_t count);
    // Appends the items of the content's children (adding an item component where there is none).
    const std::vector<ItemRef>& LoadItems();
    void LoadCurrentItem();
    // Selects the item nearest to the centre (within 1000 units) and snaps to it.
    virtual void Stick();
    virtual void StickWithDragEnd();
    void SetAndStickItem(QvScrollItem* item);
    void StickToSelectItem();
    void RefreshMovePos();
    void SetContentPos(const engine::Vector3& worldPos);
    void OnScroll(engine::Vector2 pos);
    void OnClickItem(QvScrollItem* item);
    const std::vector<ItemRef>& GetItems() const { return items; }
    void SetCurrentItemToSelectItem();
    void SetSelectItemToCurrentItem();
    void BtnNextItem();
    void BtnPrevItem();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine StickMotion();
    engine::Routine StickAfterFrame(ItemRef item);
    int32_t IndexOf(const QvScrollItem* item) const;
    void Listen(QvScrollItem& item);

    engine::CoroutineHandle stickRoutine_;
    int32_t scrollListener_ = 0;
};

}  // namespace QvTool
