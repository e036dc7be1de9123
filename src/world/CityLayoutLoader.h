#pragma once
// Reads the city's layout file into plain records and checks what the game relies on: seven
// districts in buying order, every spot with its facing point, the first district's tutorial
// spots, customer templates for every restaurant's food, at least 15 stack slots.
//
// Format (positions [x, z] on the ground or [x, y, z]; colours "#rrggbb"):
//   start, ground {at, size}, roads [{at, size}], fences [{at, size}],
//   foodColors {HotDog: colour, ...every food}, customerTemplates [{food, quantities}],
//   staffCustomerColors [colour], emotes {happy [colour], sad [colour]},
//   carWheelSpeed [x, y, z degrees per frame], staffAgent {speed, radius},
//   courier {stackSlots, slotHeight, swayFactors [one per slot], wheelSpeed [x, y, z],
//            bodyRadius, cameraOffset, focusOffset, cameraAim,
//            cameraFieldOfView, cameraMinAcross, cameraMaxFieldOfView},
//   restaurantShape {building, pickupSize, creationArea, customerSpot, bicycle, bar, introPanel},
//   districts [{name, origin, maxCustomerCount, customers [food], restaurants, customerSpots,
//               staffSpots, vipSpot, introSpots, restaurantArrow, foodBin (in any district, required in
//               the first), buildings, props, bicycles,
//               cars, pedestrians, pad {at, price, gate}, barrier [box], unlockEffect}]
// A district's contents, pad, barrier and effect are placed relative to its origin.
#include "world/CityJson.h"
#include "world/CityLayout.h"

[[nodiscard]] CityLayout ReadCityLayout(const CityJson& root);
