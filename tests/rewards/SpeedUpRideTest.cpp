// The speed-up bicycle is a boost on every vehicle: never slower than the vehicle left for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "delivery/CourierFixture.h"

namespace {

TEST(SpeedUpRide, RidesAQuarterFasterThanTheVehicleLeftAndNeverUnderTheBicyclesOwnSpeed) {
    for (int vehicle = 0; vehicle <= 6; ++vehicle) {
        CourierLayout layout = CourierFixture::BareLayout();
        layout.maxSpeedUpTime = 5.0f;
        CourierFixture game("{\"CurrentVehicle\":" + std::to_string(vehicle) + "}", layout);
        const float own = game.player().moveSpeed;
        game.player().SpeedUpAdShowSuccess();
        const float ride = game.player().moveSpeed;
        EXPECT_FLOAT_EQ(ride, std::max(0.19f, 1.25f * own)) << "vehicle " << vehicle;
        EXPECT_GT(ride, own) << "vehicle " << vehicle;
        game.Stick(0, 1, 10);
        EXPECT_NEAR(game.position().x, 10 * ride, 1e-4f) << "vehicle " << vehicle;
        game.player().SpeedUpAdShowSuccess();  // a second grant during the ride
        EXPECT_FLOAT_EQ(game.player().moveSpeed, ride) << "still measured on the vehicle left";
    }
}

}  // namespace
