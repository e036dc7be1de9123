/*
 * Stores a built navigation tile on disk and gives it back only if it is intact and belongs to the
 * requested input. Writing puts a fixed header and the tile into a temporary file, then renames
 * that into place. Reading checks the header fields in order, then the length, then the checksum,
 * and hands the tile over last. Both sides share the byte helpers and header offsets, so a layout
 * change has to be made in both and should raise the format number.
 */
#include "engine/navigation/NavMeshCache.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

// File layout, all numbers little-endian:
//   8 bytes magic, u32 format, u64 content hash, u64 tile size, u64 tile checksum, tile bytes.
// The tile loader trusts the counts inside a tile, so a damaged tile must never reach it: the
// checksum and the exact file size catch truncation and flipped bytes first.

namespace {

constexpr std::array<char, 8> kMagic{'C', 'C', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr std::uint32_t kFormat = 1;
// The sum is 36 bytes, which puts the fields at offsets 0, 8, 12, 20 and 28; ReadNavMeshCache uses
// these offsets as plain numbers.
constexpr std::size_t kHeaderSize = 8 + 4 + 8 + 8 + 8;
// A city tile is a few megabytes; anything far larger is a damaged size field.
constexpr std::uint64_t kMaxTileSize = 1ULL << 30;

// An FNV-1a hash: each byte is mixed in before the multiply, so the order of bytes counts as well
// as their values. It detects accidental damage.
std::uint64_t Checksum(const std::vector<std::uint8_t>& bytes) noexcept {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001b3ULL;
    }
    return h;
}

// Emits the lowest byte first whatever the machine's own byte order; with `bytes` = 4 the value 1
// becomes 01 00 00 00.
void PutU64(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes = 8) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint64_t GetU64(const std::uint8_t* in, int bytes = 8) noexcept {
    std::uint64_t v = 0;
    // The cast must come before the shift: a bare byte is promoted to int, and shifting that by 32
    // or more is undefined.
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return v;
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

std::filesystem::path TempName(const std::filesystem::path& file) {
    const auto stamp =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Mixing the thread into the clock value makes it unlikely that two threads writing the same
    // cache file at the same moment pick one temporary name.
    const std::uint64_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(stamp ^ (thread << 1));
    return temp;
}

}  // namespace

std::filesystem::path NavMeshCachePath(const std::filesystem::path& dir, std::uint64_t contentHash) {
    // Sixteen hex digits and the terminating zero. Padding keeps names equally long: hash 0xff
    // gives navmesh-00000000000000ff.bin.
    std::array<char, 17> hex{};
    std::snprintf(hex.data(), hex.size(), "%016llx", static_cast<unsigned long long>(contentHash));
    return dir / ("navmesh-" + std::string(hex.data()) + ".bin");
}

bool ReadNavMeshCache(const std::filesystem::path& file, std::uint64_t contentHash,
                      std::vector<std::uint8_t>& outTile, std::string* error) {
    outTile.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(error, "no cache file " + file.string());
    std::array<std::uint8_t, kHeaderSize> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()))
        return Fail(error, "cache file is too short");
    if (!std::equal(kMagic.begin(), kMagic.end(), header.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
        return Fail(error, "cache file has no navmesh header");
    }
    if (GetU64(&header[8], 4) != kFormat) return Fail(error, "cache file has another format");
    if (GetU64(&header[12]) != contentHash) return Fail(error, "cache file belongs to other input");
    const std::uint64_t size = GetU64(&header[20]);
    // Checked before the allocation below, so a damaged size field cannot request a huge buffer.
    if (size == 0 || size > kMaxTileSize) return Fail(error, "cache file has a bad tile size");
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(size));
    // The read fails if the file is shorter than promised, and peek finds a further byte if it is
    // longer; only an exact length passes.
    if (!in.read(reinterpret_cast<char*>(tile.data()), static_cast<std::streamsize>(size)) ||
        in.peek() != EOF) {
        return Fail(error, "cache file length does not match its header");
    }
    if (Checksum(tile) != GetU64(&header[28])) return Fail(error, "cache file checksum does not match");
    outTile = std::move(tile);
    return true;
}

bool WriteNavMeshCache(const std::filesystem::path& file, std::uint64_t contentHash,
                       const std::vector<std::uint8_t>& tile, std::string* error) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return Fail(error, "cannot create cache folder: " + ec.message());

    std::vector<std::uint8_t> header(kMagic.begin(), kMagic.end());
    PutU64(header, kFormat, 4);
    PutU64(header, contentHash);
    PutU64(header, tile.size());
    PutU64(header, Checksum(tile));

    const std::filesystem::path temp = TempName(file);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
        out.write(reinterpret_cast<const char*>(tile.data()), static_cast<std::streamsize>(tile.size()));
        // Closing flushes the buffered bytes, so a late failure such as a full disk shows up in
        // the test below. The file must also be closed before the rename, which Windows can refuse
        // for an open file.
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            return Fail(error, "cannot write " + temp.string());
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // A second error code keeps the reason for the failed rename in `ec` for the message.
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Fail(error, "cannot rename cache file into place: " + ec.message());
    }
    return true;
}
