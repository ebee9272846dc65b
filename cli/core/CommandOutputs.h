#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/ProjectModel.h"
#include "engine/persistence/OutputFiles.h"

namespace veltaro::cli {

// The files one command writes, all or none (OutputFiles): a FILE of "-" is the standard output.
// A failure is printed as the command's message, and the command then ends with kExitWrite.
class CommandOutputs {
 public:
  explicit CommandOutputs(std::string_view command) : command_(command) {}

  // A file no output may replace, and what it is ("the project file").
  void Protect(const std::string& path, std::string what) { files_.Protect(path, std::move(what)); }
  // The project file and every photometric file it reads.
  void ProtectProject(const std::string& path, const ProjectModel& model);

  // False once the failure is printed.
  bool Add(const std::string& path, std::string contents);
  bool Commit();

  // Where the command's own report goes once the files are written: standard error when an
  // output is the standard output, so that the two never mix.
  std::FILE* ReportStream() const { return files_.WritesStandardOutput() ? stderr : stdout; }

 private:
  std::string_view command_;
  OutputFiles files_;
};

}  // namespace veltaro::cli
