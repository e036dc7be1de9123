/*
 * Four parallel tables turn a district's index into a GameManager member, so one index means the
 * same district in all of them. They hold pointers to members, not objects: an entry is applied to
 * a manager as `gm.*kPads[i]`, and only after a test for null, since applying a null one is
 * undefined.
 */
#pragma once
// GameManager's per-district fields in buying order (1, 1.1, 2 ... 6), so that the city is
// filled and read district by district. Null where a district has no such object.
#include <array>

#include "core/GameManager.h"

namespace GameManagerFields {
using ObjectField = Ref<GameObject> GameManager::*;

// District 1.1 takes index 1, so from index 2 on the index equals the district's number. No entry
// is null here.
inline constexpr std::array<ObjectField, 7> kRoots{
    &GameManager::city1Obj, &GameManager::city1_1Obj, &GameManager::city2Obj, &GameManager::city3Obj,
    &GameManager::city4Obj, &GameManager::city5Obj,   &GameManager::city6Obj};
inline constexpr std::array<ObjectField, 7> kPads{nullptr,
                                                  &GameManager::unlockCity1Obj_1,
                                                  &GameManager::unlockCity2Obj,
                                                  &GameManager::unlockCity3Obj,
                                                  &GameManager::unlockCity4Obj,
                                                  &GameManager::unlockCity5Obj,
                                                  &GameManager::unlockCity6Obj};
// The member names run one behind: index 2 holds city1Colliders and index 6 holds city5Colliders.
// The shift belongs to the table, so don't line the numbers up with kRoots.
inline constexpr std::array<ObjectField, 7> kBarriers{nullptr,
                                                      nullptr,
                                                      &GameManager::city1Colliders,
                                                      &GameManager::city2Colliders,
                                                      &GameManager::city3Colliders,
                                                      &GameManager::city4Colliders,
                                                      &GameManager::city5Colliders};
// Null at the same two places as kBarriers, but here the names carry the district's own number:
// index 2 holds city2UnlockParticle.
inline constexpr std::array<ObjectField, 7> kEffects{nullptr,
                                                     nullptr,
                                                     &GameManager::city2UnlockParticle,
                                                     &GameManager::city3UnlockParticle,
                                                     &GameManager::city4UnlockParticle,
                                                     &GameManager::city5UnlockParticle,
                                                     &GameManager::city6UnlockParticle};
}  // namespace GameManagerFields
