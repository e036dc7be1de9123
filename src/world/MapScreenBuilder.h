#pragma once
// Builds the map screen and its MapHandler; the game screen carries the button that opens it.
// The screen's frame is built with the other screens; the drawing of the city on it comes from
// the city's layout once the city and the courier stand.
class GameObject;
class PlayerHandler;
class Scene;
class UIManager;
struct CityLayout;

void BuildMapScreen(Scene& scene, GameObject& canvas, UIManager& ui);
// Draws the districts, streets and icons of `layout` into the map built by BuildMapScreen and
// hands the map its authored scale and scroll; the bicycle icons follow the courier's list.
void DrawCityMap(Scene& scene, const CityLayout& layout, const PlayerHandler& player);
