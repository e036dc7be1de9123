#pragma once
// Builds the two overlays over the game screen: the splash with its loading bar, which covers
// everything while the game starts, and the rating prompt under it.
struct CityTuning;
class Scene;

void BuildSplashAndRating(Scene& scene, const CityTuning& tuning);
