#pragma once

#include <string>

#include "engine/core/Message.h"
#include "engine/diagrams/Canvas.h"

namespace veltaro {

// Where the report's pages go: a printer, one print job per page, or a file of all of them.
class PageOutput {
 public:
  virtual ~PageOutput() = default;
  // Starts the job of one page titled `title` and hands out the page's canvas, whose size is the
  // page in printer dots; or says why the job cannot start. The canvas lives until the page ends.
  virtual Result<Canvas*> BeginPage(const std::string& title) = 0;
  // Ends the job, which sends the page on; or says why it did not go.
  virtual Status EndPage() = 0;
  // Throws the job in progress away.
  virtual void AbortPage() = 0;
};

}  // namespace veltaro
