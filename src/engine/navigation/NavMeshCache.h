#pragma once
// Reads and writes built navigation tiles as cache files named after the input's content hash
// (`<dir>/navmesh-<hash>.bin`). Internal to engine/navigation; NavMesh::BuildCached uses it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

[[nodiscard]] std::filesystem::path NavMeshCachePath(const std::filesystem::path& dir,
                                                     std::uint64_t contentHash);

// False with a reason in `error` (may be null) when the file is missing, damaged or made for
// another hash; `outTile` is then empty.
[[nodiscard]] bool ReadNavMeshCache(const std::filesystem::path& file, std::uint64_t contentHash,
                                    std::vector<std::uint8_t>& outTile, std::string* error);

// Writes to a temporary name in the same folder and renames it over `file`, so that a reader
// never sees half a file. Creates the folder when missing. False with a reason on failure.
[[nodiscard]] bool WriteNavMeshCache(const std::filesystem::path& file, std::uint64_t contentHash,
                                     const std::vector<std::uint8_t>& tile, std::string* error);
