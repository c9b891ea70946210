#include "tests/support/FullDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace parlor::testing {
namespace {
const char* kFiller = ".filler";
}

FullDisk::FullDisk(std::filesystem::path dir, std::size_t bytes) : dir_(std::move(dir)) {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (::geteuid() != 0) {
        why_ = "a really full disk needs a tmpfs mount, which needs root; this run is not root";
        return;
    }
    std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", dir_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        why_ = std::string("cannot mount a tmpfs for the full disk: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

FullDisk::~FullDisk() {
    if (!mounted_) return;
    // Detached, so a file the app still holds open cannot keep the mount alive past the test.
    ::umount2(dir_.c_str(), MNT_DETACH);
}

void FullDisk::Fill() {
    int fd = ::open((dir_ / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    std::vector<char> block(4096, 'x');
    for (std::size_t size = block.size(); size > 0;) {
        ssize_t n = ::write(fd, block.data(), size);
        if (n < 0 && errno != EINTR) size /= 2;  // the last pages: smaller writes take the final bytes
    }
    ::close(fd);
}

bool FullDisk::ReadOnly(bool on) {
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (on ? MS_RDONLY : 0);
    return ::mount("tmpfs", dir_.c_str(), "tmpfs", flags, nullptr) == 0;
}

void FullDisk::Free() {
    std::error_code ec;
    std::filesystem::remove(dir_ / kFiller, ec);
}

}  // namespace parlor::testing
