#pragma once
// Builds the local ad network's pictures: the full-screen advert card a rewarded ad plays on,
// with its countdown and close button, and the banner strip at the bottom centre; both are
// hidden until the network shows them.
class GameObject;
class LocalAdNetwork;
class Scene;

LocalAdNetwork& BuildAdvertCard(Scene& scene, GameObject& canvas);
