#pragma once

#include <string_view>

#include "engine/editors/AimingFormulas.h"
#include "engine/editors/PlacementCellEdit.h"

namespace veltaro {

// The editable cells of a row in the outdoor and building editors.
enum class AimedCell { X, Y, Height, Orientation, Tilt };

inline constexpr std::string_view kRealNumbersPlease = "Real numbers, please!";
inline constexpr std::string_view kHeightNotAboveGround = "Mounting Height must be above ground!";
inline constexpr std::string_view kOrientationOutOfRange =
    "Orientation Rotation Angle must be between -180\u00b0 and 180\u00b0!";
inline constexpr std::string_view kTiltOutOfRange =
    "Tilt Rotation Angle must be between 0\u00b0 and 90\u00b0!";
inline constexpr std::string_view kNotApplicable = "N/A";
inline constexpr std::string_view kTypeACannotTilt =
    "Luminaires with Type A Photometry cannot be tilted.  Only Type B luminaires such as "
    "floodlights may be tilted.";

// What the editor does with a cell's new text: Accept stores the value, Restore puts the cell's
// last valid text back (after `message`, when there is one), Ignore waits for more typing.
// x and y take any number; a text that is no number is "Real numbers, please!", in the other
// cells it is put back silently. The mounting height must be above 0 on the ground (Wall rules:
// 0 or more), the orientation within -180 to 180, the tilt within 0 to 90. The tilt cell of a
// luminaire that cannot tilt shows "N/A", which is ignored.
//
// While the user is still typing (`finished` false), an empty text, a lone sign or point and a
// height of 0 on the ground wait: "0" is how "0.5" begins. Once the cell is left they are put
// back, the height with its message.
PlacementCellEdit EvaluateAimedCellEdit(AimedCell cell, std::string_view text, AimingRules rules,
                                        bool finished = false);

}  // namespace veltaro
