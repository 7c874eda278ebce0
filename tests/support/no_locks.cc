// Loaded with LD_PRELOAD into a program under test (and the programs it starts): every flock fails
// with ENOLCK, as on a drive whose file system keeps no locks (an NFS mount without its lock
// service).
#include <sys/file.h>

#include <cerrno>

extern "C" int flock(int, int) {
  errno = ENOLCK;
  return -1;
}
