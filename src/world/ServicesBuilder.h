#pragma once
// Places the outside services' start-up components and the social stand-in in the scene.
class Scene;

void BuildServices(Scene& scene);
