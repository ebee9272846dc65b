#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProjectReadHooks.h"

namespace veltaro {

// What became of the photometric files while a project was read with nobody to ask: the files
// that were not found (each request given up), and those that were found but could not be read.
struct PhotometryTrouble {
  std::vector<LocateFileRequest> missing;
  std::vector<std::pair<std::string, Message>> unreadable;  // the path and the reader's message
  // What the read left out or took otherwise than the file says (ProjectReadHooks::warn), for
  // the command to print.
  std::vector<Message> warnings;
};

// Opens the project at `path` as the application would, except that a missing photometric file
// is recorded in `trouble` instead of being asked for. Fails as OpenProject does.
Status OpenProjectUnattended(ProjectModel& model, const std::string& path,
                             PhotometryTrouble& trouble);

// Why slot `slot`, to which the project gave the file `stored`, holds no file after an unattended
// read: the message names the file and the kind's label.
std::string WhyNoPhotometry(int slot, const std::string& stored, const PhotometryTrouble& trouble,
                            std::string_view label);

}  // namespace veltaro
