/*
 * Clears group and other permission bits on an open descriptor: 0644 becomes 0600.
 */
#include "engine/core/OwnerOnly.h"

#include <sys/stat.h>

bool MakeOwnerOnly(int fd) noexcept {
    struct stat info {};
    if (fstat(fd, &info) != 0) return false;
    if ((info.st_mode & 077) == 0) return true;
    return fchmod(fd, info.st_mode & 0700) == 0;
}
