#pragma once

#include <vector>

#include "platform/scene/Object.h"

// Of the components that `accept` takes, the one nearest to `position` and at a squared distance below
// `sqrBound`; of two equally near, the earlier. Null when there is none.
template <class T, class Accept>
T* FindNearest(const std::vector<T*>& candidates, Vec3 position, float sqrBound, Accept&& accept) {
    T* nearest = nullptr;
    for (T* candidate : candidates) {
        const float sqrDistance = SqrDistance(candidate->Owner().Position(), position);
        if (sqrDistance < sqrBound && accept(*candidate)) {
            sqrBound = sqrDistance;
            nearest = candidate;
        }
    }
    return nearest;
}
