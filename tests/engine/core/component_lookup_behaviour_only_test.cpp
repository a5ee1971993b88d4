// The lookups of component_lookup_probe.h, in a file that includes behaviour.h only (no GameObject
// definition); component_lookup_test.cpp holds the tests that call them.
#include "engine/core/behaviour.h"
#include "tests/engine/core/component_lookup_probe.h"

namespace component_lookup_test {

Marker* Asker::Own() const {
    return GetComponent<Marker>();
}
Marker* Asker::InChildren(bool includeInactive) const {
    return GetComponentInChildren<Marker>(includeInactive);
}
std::vector<Marker*> Asker::AllInChildren(bool includeInactive) const {
    return GetComponentsInChildren<Marker>(includeInactive);
}
Marker* Asker::InParent() const {
    return GetComponentInParent<Marker>();
}
Other* Asker::OwnOther() const {
    return GetComponent<Other>();
}

}  // namespace component_lookup_test
