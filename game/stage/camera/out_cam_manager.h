#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/rendering/camera.h"
#include "engine/ui/rect_transform.h"

// Edge markers of the in-stage interface: while a room is being fought, each living enemy outside the
// view gets a marker at the nearest point inside the view's border, in the room's enemy order, as many
// as there are markers.
class OutCamManager : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> mainCam;
    engine::Vector3 calcVec;
    std::vector<engine::Ref<engine::RectTransform>> marks;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void HideFrom(size_t idx);
};
