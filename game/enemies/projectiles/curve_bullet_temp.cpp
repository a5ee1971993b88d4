/*
 * Builds a wave from cubic segments as it flies: Start lays the first, and FixedUpdate appends
 * another when the current one is done. The control points follow the forward directions that the
 * two markers have in Start, so turning the markers later does not bend the wave.
 */
#include "game/enemies/projectiles/curve_bullet_temp.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "game/enemies/projectiles/bezier.h"

void CurveBullet_Temp::AppendSegment(const engine::Vector3& from) {
    engine::Vector3 p1 = from + dir1 * dis;
    engine::Vector3 p2 = from + dir2 * dis;
    p1.y = 1.0f;
    p2.y = 1.0f;
    posArr.push_back(p1);
    posArr.push_back(p2);
    // x is half a segment's advance: at angle 45 it is 5 * 0.707, about 3.54, so the end lies
    // about 7.07 units on.
    posArr.push_back(from + dir * 2.0f * x);
}

void CurveBullet_Temp::Start() {
    const engine::Vector3 pos = transform()->position();
    calcVec = engine::Vector3(pos.x, 0.0f, pos.z);
    dir = (targetPos - calcVec).normalized();
    if (pivot && dir.sqrMagnitude() > 0.0f) pivot->SetRotation(engine::Quaternion::LookRotation(dir));
    // A marker that is not set is replaced by the aim direction.
    dir1 = DIR[0] ? DIR[0]->forward() : dir;
    dir2 = DIR[1] ? DIR[1]->forward() : dir;
    dis = 5.0f;
    x = 5.0f * std::cos(angle * engine::Mathf::Deg2Rad);
    posArr.assign(1, pos);
    count = 0;
    AppendSegment(pos);
}

void CurveBullet_Temp::FixedUpdate() {
    if (limits_.Passed(transform()->position(), engine::Time::fixedDeltaTime())) {
        engine::Destroy(gameObject());
        return;
    }
    // The four points of the current segment must exist; before Start has run there are none.
    if (isStop || posArr.size() < static_cast<size_t>(count) + 4) return;
    const size_t k = static_cast<size_t>(count);
    // A segment also ends once its parameter has passed 1: the 0.007 steps can jump over the small window
    // around the end point, and the bullet would then run off along the extended curve.
    if (engine::Vector3::Distance(transform()->position(), posArr[k + 3]) < 0.03f || t > 1.0f) {
        t = 0.0f;
        count += 3;
        // Continues from the stored end point, not from the bullet's position, so a small miss
        // does not add up over the segments.
        AppendSegment(posArr[k + 3]);
        return;
    }
    transform()->SetPosition(CubicBezier(posArr[k], posArr[k + 1], posArr[k + 2], posArr[k + 3], t));
    // A fixed amount per physics step, about 143 steps for a whole segment.
    t += 0.007f;
}
