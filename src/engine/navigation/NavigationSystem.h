#pragma once
// The scene's navigation: the mesh built from the city when the scene loads and the crowd
// that moves every NavMeshAgent. The app provides one per scene as a service.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"

class Scene;

class NavigationSystem {
public:
    explicit NavigationSystem(Scene& scene);
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // Builds the mesh (through the cache in `cacheDir` when one is given). False with a
    // message in *error when the input gives no mesh; agents then stay where they are.
    bool Build(const NavMeshInput& input, const std::filesystem::path& cacheDir, std::string* error);

    [[nodiscard]] const NavMesh* mesh() const noexcept { return mesh_.get(); }
    [[nodiscard]] NavCrowd* crowd() noexcept { return crowd_.get(); }
    // Advances the crowd once per frame, whichever agent asks first.
    void UpdateForFrame(long long frame, float dt);

private:
    Scene& scene_;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    long long updatedFrame_ = -1;
};
