#include "engine/persistence/SharedSections.h"

namespace veltaro {

void WriteDiagramOptions(const ProjectModel& m, ProfileFile& f) {
  f.WriteBool("General", "IsoLShade", m.IsoLShade);
  f.WriteBool("General", "IsoLGrey", m.IsoLGrey);
  f.WriteBool("General", "3DLuxWebPlot", m.LuxWebPlot3D);
  f.WriteBool("General", "IsoLuxPlot", m.IsoLuxPlot);
  f.WriteBool("General", "LuxGridPlot", m.LuxGridPlot);
  f.WriteBool("General", "DrawSportsDims", m.DrawSportsDims);
  f.WriteBool("General", "CIEOrient", m.CIEOrient);
}

void ReadDiagramOptions(KeyReader& read, ProjectModel& m) {
  read.Bool("General", "IsoLShade", false, m.IsoLShade);
  read.Bool("General", "IsoLGrey", false, m.IsoLGrey);
  read.Bool("General", "IsoLuxPlot", true, m.IsoLuxPlot);
  read.Bool("General", "3DLuxWebPlot", true, m.LuxWebPlot3D);
  read.Bool("General", "LuxGridPlot", true, m.LuxGridPlot);
  read.Bool("General", "DrawSportsDims", false, m.DrawSportsDims);
  read.Bool("General", "CIEOrient", false, m.CIEOrient);
}

void WritePrintAndReflectances(const ProjectModel& m, ProfileFile& f) {
  f.WriteBool("Print", "3DLuxWebPrint", m.LuxWebPrint3D);
  f.WriteBool("Print", "IsoLuxPrint", m.IsoLuxPrint);
  f.WriteBool("Print", "LuxGridPrint", m.LuxGridPrint);
  f.WriteBool("Print", "IsoLShowLum", m.IsoLShowLum);
  f.WriteBool("Print", "IsoLDrawSports", m.IsoLDrawSports);
  f.WriteInteger("Print", "IsoLLumType", Code(m.IsoLLumType));

  f.WriteFloat("Reflectances", "Ceiling", m.CeilingReflectance);
  f.WriteFloat("Reflectances", "Floor", m.FloorReflectance);
  f.WriteFloat("Reflectances", "Walls", m.WallsReflectance);
}

void ReadPrintAndReflectances(KeyReader& read, ProjectModel& m) {
  read.Bool("Print", "3DLuxWebPrint", true, m.LuxWebPrint3D);
  read.Bool("Print", "IsoLuxPrint", true, m.IsoLuxPrint);
  read.Bool("Print", "LuxGridPrint", true, m.LuxGridPrint);
  read.Bool("Print", "IsoLShowLum", true, m.IsoLShowLum);
  read.Bool("Print", "IsoLDrawSports", true, m.IsoLDrawSports);
  read.Coded8("Print", "IsoLLumType", LuminaireMarker::HorizontalRectangles, m.IsoLLumType);

  read.Real("Reflectances", "Ceiling", "0.8", m.CeilingReflectance);
  read.Real("Reflectances", "Floor", "0.2", m.FloorReflectance);
  read.Real("Reflectances", "Walls", "0.5", m.WallsReflectance);
}

}  // namespace veltaro
