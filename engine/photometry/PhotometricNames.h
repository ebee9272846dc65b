#pragma once

namespace veltaro {

// The names the data sheet, the check and the command line give a file's photometric type
// (1 Type C, 2 Type B, 3 Type A) and its horizontal symmetry code.
const char* PhotometricTypeName(int photometricType);
const char* SymmetryName(int symmetryCode);
// The name of a EULUMDAT file's symmetry indicator Isym (0 to 4).
const char* EulumdatSymmetryName(int isym);

}  // namespace veltaro
