/*
 * Owns a scene's navigation mesh and the crowd created on it, and is registered as a scene service
 * while it lives.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/core/Scene.h"

NavigationSystem::NavigationSystem(Scene& scene) : scene_(scene) {
    scene_.Provide<NavigationSystem>(this);
}

NavigationSystem::~NavigationSystem() {
    // A system that registered later keeps its place.
    if (scene_.Service<NavigationSystem>() == this) scene_.Provide<NavigationSystem>(nullptr);
}

bool NavigationSystem::Build(const NavMeshInput& input, const std::filesystem::path& cacheDir,
                             std::string* error) {
    // The crowd was created from the old mesh, so it goes before that mesh is replaced.
    crowd_.reset();
    mesh_ = cacheDir.empty() ? NavMesh::Build(input, error) : NavMesh::BuildCached(input, cacheDir, error);
    if (!mesh_) return false;
    crowd_ = NavCrowd::Create(*mesh_);
    return crowd_ != nullptr;
}

void NavigationSystem::UpdateForFrame(long long frame, float dt) {
    if (!crowd_ || frame == updatedFrame_) return;
    updatedFrame_ = frame;
    crowd_->Update(dt);
}
