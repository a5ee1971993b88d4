#pragma once

#include <vector>

#include "engine/core/behaviour.h"

// Behaviours for the component lookup tests. Their lookups are compiled in
// component_lookup_behaviour_only_test.cpp, which includes behaviour.h and nothing that defines
// GameObject: a lookup template that needed GameObject's definition would leave that file unable to
// link.
namespace component_lookup_test {

class Marker : public engine::Behaviour {
public:
    int id = 0;
};

class Other : public engine::Behaviour {};

// Asks its own object (and its hierarchy) for Markers.
class Asker : public engine::Behaviour {
public:
    Marker* Own() const;
    Marker* InChildren(bool includeInactive) const;
    std::vector<Marker*> AllInChildren(bool includeInactive) const;
    Marker* InParent() const;
    Other* OwnOther() const;
};

}  // namespace component_lookup_test
