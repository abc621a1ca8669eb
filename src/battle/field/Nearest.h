#pragma once

#include <cassert>
#include <vector>

#include "platform/scene/Object.h"

// Of the components that `accept` takes, the one nearest to `position` and at a squared distance below
// `sqrBound`; of two equally near, the earlier. Null when there is none. `standing` may give where each
// candidate stands as it was taken before, in the same order, which saves reading every one's object.
template <class T, class Accept>
T* FindNearest(const std::vector<T*>& candidates, Vec3 position, float sqrBound, Accept&& accept,
               const std::vector<Vec3>* standing = nullptr) {
    T* nearest = nullptr;
    for (size_t i = 0; i < candidates.size(); ++i) {
        T* candidate = candidates[i];
        assert(!standing || (*standing)[i] == candidate->Owner().Position());
        const Vec3 at = standing ? (*standing)[i] : candidate->Owner().Position();
        const float sqrDistance = SqrDistance(at, position);
        if (sqrDistance < sqrBound && accept(*candidate)) {
            sqrBound = sqrDistance;
            nearest = candidate;
        }
    }
    return nearest;
}
