#include "engine/persistence/OutputFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/FileText.h"
#include "engine/core/Utf8.h"
#include "engine/persistence/AtomicFileWrite.h"

namespace veltaro {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40;  // as the system counts them before it gives ELOOP
constexpr size_t kRandomLength = 6;
constexpr std::string_view kTemporaryEnd = ".tmp";

Status Refuse(const std::string& path, const std::string& cause) {
  return Status::Fail(Message::Error(UnableToWriteMessage(path)).WithDetail(cause));
}

// Errno after a failed call, worded by the system.
std::string Cause(int error) {
  return SystemErrorText(error);
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// Where a chain of links that ends nowhere wants its file; the path itself when it is no link.
bool EndOfLinks(const std::string& path, std::string& end) {
  end = path;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat st {};
    if (::lstat(end.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::error_code ec;
    const fs::path next = fs::read_symlink(end, ec);
    if (ec) return true;
    end = next.is_absolute() ? next.string() : (fs::path(end).parent_path() / next).string();
  }
  errno = ELOOP;
  return false;
}

// "." + up to 16 bytes of the name + "." + a hash of the whole name + "."; the random part and
// ".tmp" follow. Never more than 37 bytes, and the same for every save to one place.
std::string TemporaryPrefix(std::string_view name) {
  size_t cut = 0;
  while (cut < name.size()) {
    const size_t length = std::max<size_t>(1, Utf8SequenceLength(name, cut));
    if (cut + length > 16) break;
    cut += length;
  }
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash));
  return "." + std::string(name.substr(0, cut)) + "." + hex + ".";
}

std::string RandomPart() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[kRandomLength] = {};
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    // Uniqueness comes from O_EXCL; the bytes only make collisions unlikely.
    static unsigned counter = 0;
    unsigned seed = static_cast<unsigned>(::getpid()) * 2654435761u + ++counter;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(seed >>= 3);
  }
  std::string part;
  for (const unsigned char b : bytes) part += kAlphabet[b % (sizeof kAlphabet - 1)];
  return part;
}

// Temporary files of earlier saves to `target` whose writer is gone: no one holds their lock.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string prefix = TemporaryPrefix(fs::path(target).filename().string());
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + kRandomLength + kTemporaryEnd.size() ||
        !name.starts_with(prefix) || !name.ends_with(kTemporaryEnd))
      continue;
    const std::string path = (fs::path(folder) / name).string();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
        named.st_dev == held.st_dev)
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

// A new temporary file beside `target`, open for writing and locked; -1 with errno set when the
// folder refuses one.
int CreateTemporary(const std::string& target, mode_t mode, std::string& temporary) {
  const fs::path folder = FolderOf(target);
  const std::string prefix = TemporaryPrefix(fs::path(target).filename().string());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = (folder / (prefix + RandomPart() + std::string(kTemporaryEnd))).string();
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // Between the open and the lock another save may have taken the file for a stale one; it
    // then removes it, and this save takes another name.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      continue;
    }
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) != 0 || ::lstat(temporary.c_str(), &named) != 0 ||
        held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
      ::close(fd);
      continue;
    }
    return fd;
  }
  errno = EEXIST;
  return -1;
}

// The standard stream that is the file `st` describes, or -1.
int StreamOf(const struct stat& st) {
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat held {};
    if (::fstat(stream, &held) == 0 && held.st_dev == st.st_dev && held.st_ino == st.st_ino)
      return stream;
  }
  return -1;
}

// A FIFO without a reader would block the open for ever, and with it every output after it: the
// open does not block, and a reader gets a few seconds to come. A device opens as it is.
int OpenDirectOutput(const std::string& path, std::string& cause) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(kFifoReaderWaitSeconds);
  for (;;) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
      const int flags = ::fcntl(fd, F_GETFL);
      if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
      return fd;
    }
    if (errno != ENXIO) {
      cause = Cause(errno);
      return -1;
    }
    if (Clock::now() >= giveUp) {
      cause = "no reader opened it within " + std::to_string(kFifoReaderWaitSeconds) + " seconds";
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// An advisory lock on a folder while a run renames its files into it; released when it goes.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0)
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  FolderLock& operator=(FolderLock&&) = delete;

 private:
  int fd_;
};

}  // namespace

bool IsStandardOutput(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && StreamOf(st) == STDOUT_FILENO;
}

OutputFiles::~OutputFiles() {
  if (!committed_) Discard();
}

void OutputFiles::Discard() {
  for (Output& out : outputs_) {
    if (out.fd >= 0) ::close(out.fd);
    out.fd = -1;
    if (!out.temporary.empty()) ::unlink(out.temporary.c_str());
    out.temporary.clear();
  }
}

void OutputFiles::Protect(const std::string& path, std::string what) {
  struct stat st {};
  if (!path.empty() && ::stat(path.c_str(), &st) == 0)
    protected_.push_back({st.st_dev, st.st_ino, std::move(what)});
}

Status OutputFiles::AddStandardOutput(std::string contents) {
  Output out;
  out.path = "standard output";
  out.stream = STDOUT_FILENO;
  out.contents = std::move(contents);
  outputs_.push_back(std::move(out));
  return Status::Ok();
}

Status OutputFiles::Add(const std::string& path, std::string contents) {
  Output out;
  out.path = path;
  Status prepared = Prepare(out, std::move(contents));
  if (!prepared) {
    if (out.fd >= 0) ::close(out.fd);
    if (!out.temporary.empty()) ::unlink(out.temporary.c_str());
    return prepared;
  }
  outputs_.push_back(std::move(out));
  return prepared;
}

Status OutputFiles::Prepare(Output& out, std::string contents) {
  const std::string& path = out.path;
  if (path.empty()) return Refuse(path, "no file name given");

  struct stat old {};
  bool hadOld = false;
  if (::stat(path.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return Refuse(path, "it is a directory");
    // The program's own output by another name: written where the stream is, after what the
    // program has written there already, never by replacing the file the stream goes to.
    if (const int stream = StreamOf(old); stream >= 0) {
      out.stream = stream;
      out.contents = std::move(contents);
      return Status::Ok();
    }
    if (S_ISFIFO(old.st_mode) || S_ISCHR(old.st_mode)) {
      // A reader waits at the other end, or the device takes the data: no file to replace.
      out.contents = std::move(contents);
      return Status::Ok();
    }
    if (!S_ISREG(old.st_mode)) return Refuse(path, "it is not a regular file");
    out.exists = true;
    out.device = old.st_dev;
    out.inode = old.st_ino;
    if (const Output* earlier = SameFileAs(out))
      return Refuse(path, "it is the same file as the output " + earlier->path);
    for (const ProtectedFile& p : protected_)
      if (p.device == old.st_dev && p.inode == old.st_ino) return Refuse(path, "it is " + p.what);
    // Nobody may write it (root could, but a file made read-only is meant to stay as it is).
    if ((old.st_mode & 0222) == 0) return Refuse(path, "it is read-only");
    std::error_code ec;
    const fs::path resolved = fs::canonical(path, ec);
    out.target = ec ? path : resolved.string();
    if (::faccessat(AT_FDCWD, out.target.c_str(), W_OK, AT_EACCESS) != 0) {
      const int error = errno;
      return Refuse(path, error == EACCES || error == EPERM ? "it is read-only" : Cause(error));
    }
    hadOld = true;
  } else if (errno == ENOENT) {
    if (!EndOfLinks(path, out.target)) return Refuse(path, Cause(errno));
    std::error_code ec;
    const fs::path absolute = fs::weakly_canonical(fs::absolute(out.target, ec), ec);
    out.createdAt = ec ? out.target : absolute.string();
    if (const Output* earlier = SameFileAs(out))
      return Refuse(path, "it is the same file as the output " + earlier->path);
  } else {
    return Refuse(path, Cause(errno));
  }

  RemoveStaleTemporaries(out.target);
  // The old file's permissions from the first byte on (a private file never passes through a
  // wider mode); the umask can only narrow them until the fchmod below.
  const mode_t mode = hadOld ? (old.st_mode & 0777) : 0666;
  out.fd = CreateTemporary(out.target, mode, out.temporary);
  if (out.fd < 0) {
    const int error = errno;
    out.temporary.clear();
    // The file itself may be writable: what refuses is its folder, which then has to be named.
    if (error == EACCES || error == EPERM)
      return Refuse(path, "the folder " + FolderOf(out.target) + " takes no new files (" +
                              Cause(error) + ")");
    return Refuse(path, Cause(error));
  }
  if (hadOld) {
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(out.fd, old.st_uid, old.st_gid) != 0)
      (void)::fchown(out.fd, static_cast<uid_t>(-1), old.st_gid);
    // After the owner: a change of owner clears the set-id bits.
    (void)::fchmod(out.fd, old.st_mode & 07777);
  }
  if (!WriteAll(out.fd, contents) || ::fsync(out.fd) != 0) return Refuse(path, Cause(errno));
  return Status::Ok();
}

const OutputFiles::Output* OutputFiles::SameFileAs(const Output& out) const {
  for (const Output& earlier : outputs_) {
    if (out.exists && earlier.exists && earlier.device == out.device && earlier.inode == out.inode)
      return &earlier;
    if (!out.exists && !earlier.exists && !out.createdAt.empty() &&
        earlier.createdAt == out.createdAt)
      return &earlier;
  }
  return nullptr;
}

bool OutputFiles::WritesStandardOutput() const {
  for (const Output& out : outputs_)
    if (out.stream == STDOUT_FILENO) return true;
  return false;
}

Status OutputFiles::Commit() {
  // The direct outputs first: they cannot be taken back, while the temporaries still can.
  for (Output& out : outputs_) {
    if (!out.temporary.empty()) continue;
    if (out.stream >= 0) {
      std::fflush(out.stream == STDOUT_FILENO ? stdout : stderr);
      if (!WriteAll(out.stream, out.contents)) {
        const int error = errno;
        Discard();
        return Refuse(out.path, Cause(error));
      }
      continue;
    }
    std::string cause;
    const int fd = OpenDirectOutput(out.path, cause);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))))
      cause = "it was replaced while the output was made";  // leave the newcomer alone
    else if (fd >= 0 && !WriteAll(fd, out.contents))
      cause = Cause(errno);
    if (fd >= 0) ::close(fd);
    if (!cause.empty()) {
      Discard();
      return Refuse(out.path, cause);
    }
  }

  std::set<std::string> folders;
  for (const Output& out : outputs_)
    if (!out.temporary.empty()) folders.insert(FolderOf(out.target));
  // In the set's order, so that two runs over the same folders cannot wait for each other.
  std::vector<FolderLock> locks;
  for (const std::string& folder : folders) locks.emplace_back(folder);

  for (Output& out : outputs_) {
    if (out.temporary.empty()) continue;
    if (::rename(out.temporary.c_str(), out.target.c_str()) != 0) {
      const int error = errno;
      Discard();
      return Refuse(out.path, Cause(error));
    }
    out.temporary.clear();
    ::close(out.fd);
    out.fd = -1;
  }
  committed_ = true;

  // Make the renames themselves durable; a failure here loses nothing.
  for (const std::string& folder : folders) {
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
      (void)::fsync(dirFd);
      ::close(dirFd);
    }
  }
  return Status::Ok();
}

}  // namespace veltaro
