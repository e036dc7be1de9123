#pragma once
// The pictures the renderer can draw for Sprite::iconId, by number, as MeshRenderer names the
// meshes it can build. The game picks from this list and never draws; the renderer keeps the
// shapes (render/IconTable.cpp). The first numbers are the foods', so that a food's picture is
// its food number; 0 draws the plain rect.
enum class UiIcon : int {
    None = 0,
    HotDog = 1,
    IceCream = 2,
    Coffee = 3,
    Tace = 4,
    Burger = 5,
    Pizza = 6,
    Ramen = 7,
    Cash = 8,
    Tip = 9,
    Map = 10,
    Hub = 11,
    Settings = 12,
    Lock = 13,
    Close = 14,
    Check = 15,
    VideoAd = 16,
    Star = 17,
    Box = 18,
    Staff = 19,
    Speed = 20,
    Vehicle = 21,
    Circle = 22,
    Panel = 23,    // a rounded rect that fills the whole widget (buttons, cards)
    ArrowUp = 24,  // an upgrade
    // The courier's vehicles, one picture each, seen from the side.
    Skateboard = 25,
    Motorcycle = 26,
    Scooter = 27,
    Bicycle = 28,
    Car = 29,
    Van = 30,
    // The special customers' bubbles: a party's balloons, an investor's briefcase.
    Party = 31,
    Investor = 32,
    Refused = 33,  // a red ring and bar, laid over what a customer was refused
};

inline constexpr int kUiIconCount = 34;  // None included

[[nodiscard]] constexpr int IconId(UiIcon icon) noexcept {
    return static_cast<int>(icon);
}
