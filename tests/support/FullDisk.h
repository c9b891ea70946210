#pragma once
#include <filesystem>
#include <string>

namespace parlor::testing {

// A small tmpfs mounted on a folder, which the test can fill to the last byte: the really
// full disk a player's phone has. Mounting needs root; when it cannot be had, mounted() is
// false and why() says so, for the test's skip message. Unmounted when destroyed.
class FullDisk {
public:
    explicit FullDisk(std::filesystem::path dir, std::size_t bytes = 4u << 20);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::filesystem::path& dir() const { return dir_; }
    // Writes a filler file until no byte is left.
    void Fill();
    // Removes the filler: space is back.
    void Free();
    // Remounts the disk read-only, or writable again.
    bool ReadOnly(bool on);

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace parlor::testing
