#include "engine/measurement/FilledSheet.h"

#include <filesystem>
#include <optional>

#include "engine/core/FileText.h"
#include "engine/road/RoadClasses.h"

namespace veltaro {

Result<MeasuredSheet> ReadMeasuredSheetFile(const std::string& path, const SiteSheet& design) {
  const FileText read = ReadFileText(path, kMaxMeasuredSheetBytes);
  if (read.trouble != FileTrouble::None)
    return Message::Error("The measurement sheet cannot be read")
        .WithDetail(path + ": " +
                    (read.trouble == FileTrouble::Missing
                         ? std::string("the file does not exist")
                         : FileTroubleCause(read, kMaxMeasuredSheetBytes)));
  return ReadMeasuredSheet(read.text, std::filesystem::path(path).filename().string(), design);
}

Result<MeasurementComparison> CompareWithDesign(const SiteSheet& design,
                                                const MeasuredSheet& sheet) {
  std::optional<RoadClassTable> classes;
  if (design.road && !design.lightingClass.empty()) {
    Result<RoadClassTable> table = ReadRoadClasses();
    if (!table) return table.message();
    classes = std::move(table.value());
  }
  return CompareMeasurements(design, sheet, classes ? &*classes : nullptr);
}

}  // namespace veltaro
