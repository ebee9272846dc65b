#pragma once

#include <string>

namespace veltaro {

// An advisory lock, exclusive, on the lock file at `path` (created when missing), held while the
// object lives, so that processes that read, merge and rewrite one file take turns. The lock file
// itself is never replaced: a lock on a file that a save renames over would guard the old copy.
// Where the lock file cannot be made (a read-only folder), the holder goes on unlocked: the save
// that follows says what is wrong.
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace veltaro
