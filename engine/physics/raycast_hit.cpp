/*
 * Wraps the hit's raw collider pointer in a Ref on request.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/physics/collider.h"

namespace engine {

Ref<Collider> RaycastHit::colliderRef() const {
    return Ref<Collider>(collider);
}

}  // namespace engine
