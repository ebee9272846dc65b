#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/core/Message.h"

namespace veltaro {

// Whether `path` names the process's standard output (/dev/stdout, /proc/self/fd/1, or the file or
// terminal it goes to).
bool IsStandardOutput(const std::string& path);

// How long Commit() waits for a reader of a FIFO output.
inline constexpr int kFifoReaderWaitSeconds = 5;

// The files one save or export writes, none replaced before every one is complete, so that a run
// that fails on any of them leaves every older file as it was.
//
// Add() looks at the place and prepares what goes there. A regular file (or a link to one) or a
// place where nothing is yet gets a complete temporary file beside it, created with the old
// file's permissions and given its owner and group where the process may; a dangling link gets
// its target created. A FIFO or character device, and standard output or error by any name, are
// written directly, at Commit(). Refused: a directory, any other special file, a read-only file and
// the files given to Protect(). Commit() writes the direct outputs, then renames every temporary
// file over its place. Until then nothing is replaced; dropped without Commit(), the temporary
// files go too.
//
// Temporary files have short names (a name near the system's length limit still gets one) and
// stay locked while they are written; one left by a save that was killed is removed by the next
// save to the same place. Failures are "Unable to write to %s" and the cause.
//
// Two outputs that name one file (by links, hard links or other spellings of its path) are
// refused at the second Add(): otherwise the later would silently replace the earlier. A FIFO
// is opened without blocking; when no reader comes within kFifoReaderWaitSeconds, Commit() refuses
// it instead of waiting forever before the other outputs.
//
// Commit() holds an advisory lock on every folder it renames into, so that concurrent runs that
// write the same names commit one after the other, never interleaved. What it cannot promise:
// the renames are one file at a time, so a process killed between two of them leaves each file
// complete (either the old or the new one) but the set may mix files of two runs.
class OutputFiles {
 public:
  OutputFiles() = default;
  ~OutputFiles();
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;

  // A file that no output may replace, and what it is ("the project file").
  void Protect(const std::string& path, std::string what);

  Status Add(const std::string& path, std::string contents);
  Status AddStandardOutput(std::string contents);
  Status Commit();

  // Whether an output goes to the standard output (given as such, or by a name of it such as
  // /dev/stdout).
  bool WritesStandardOutput() const;

 private:
  struct Output {
    std::string path;       // as given, for messages
    std::string target;     // the file that is replaced: the end of any links
    std::string temporary;  // empty for direct outputs
    int fd = -1;            // the temporary file, open and locked until it is renamed
    int stream = -1;        // a standard stream the output goes to directly
    std::string contents;   // direct outputs only: written at Commit
    // The file's identity, to refuse a second output to it: its device and inode where it
    // exists, else the absolute path it will be created at.
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string createdAt;
  };
  struct ProtectedFile {
    dev_t device;
    ino_t inode;
    std::string what;
  };

  Status Prepare(Output& out, std::string contents);
  const Output* SameFileAs(const Output& out) const;
  void Discard();

  std::vector<Output> outputs_;
  std::vector<ProtectedFile> protected_;
  bool committed_ = false;
};

}  // namespace veltaro
