#include "app/help/HelpTopics.h"

#include <array>

// The three placement editors' Show Light, one item of their lists.
#define VELTARO_SHOW_LIGHT_ITEM                                                               \
  "<li><b>Show Light</b> draws the iso-lux lines of the luminaires as placed and puts the "   \
  "average, the minimum and Uo in the status bar, following every change; while a luminaire " \
  "is dragged a coarse grid keeps up, and its figures say (coarse) until the full grid has "  \
  "run.</li>"

// The point-by-point and the outdoor editor's camera and facing, one item of their lists.
#define VELTARO_CAMERA_FACING_ITEM                                                            \
  "<li>Where the calculation's quantity (chosen in <b>Configure</b>) faces a camera or a "    \
  "direction, the row under the plan shows it. With <b>Place Camera</b> down a click on the " \
  "plan places the camera and a drag moves it, onto the <b>Snap to</b> grid (Shift: "         \
  "along one axis); type its "                                                                \
  "<b>x</b>, <b>y</b> (m) and height <b>z</b> (m) there too. With <b>Set Facing</b> down a "  \
  "drag turns the facing arrow toward the pointer (degrees, 0 facing +x, 90 facing +y, "      \
  "counter-clockwise seen from above; whole degrees, steps of 15 with Shift); type it in "    \
  "<b>Facing</b>. Undo takes them back with the luminaires; <b>Abort</b> puts them back as "  \
  "they were.</li>"

namespace veltaro::app {

namespace {

struct Topic {
  const char* title;
  const char* body;  // HTML
};

// Context numbers 1 to 16, as the dialogs' Help buttons ask for them, then the topics of the
// result windows and of the keys.
constexpr std::array<Topic, kHelpTopicCount> kTopics{{
    {"About Veltaro",
     "<p>Veltaro calculates the illuminance that luminaires give in a room or on an outdoor "
     "area, from the manufacturers' photometric files (IES files in the IESNA LM-63 format).</p>"
     "<p>This box shows the program's name and version; <i>About</i> in the menu opens it. Press "
     "<b>OK</b> to close it.</p>"
     "<p>Units throughout the program: lengths in metres (m), angles in degrees, luminous flux in "
     "lumens (lm), intensities in candelas (cd) and illuminance in lux (lx).</p>"},
    {"New Project",
     "<p>Choose how to begin. The program starts into an empty project; this box and the next "
     "one appear at start only while <b>Ask at every start</b> is ticked, as it was left the "
     "last time.</p><ul>"
     "<li><b>Create a New Project</b> starts with the room, grid and display settings you used "
     "last time and no luminaires.</li>"
     "<li><b>Load an Existing Project</b> opens a project file (<i>.KRV</i>) that you choose in "
     "a file dialog.</li>"
     "<li>Under <b>History</b> the four projects you saved or opened most recently are offered "
     "by file name; point at a button to see the full path. If the file has been moved or "
     "deleted, a message says so and the box stays open.</li>"
     "<li><b>Abort</b> (or Esc) leaves you at the empty main window, where every command is "
     "available from the menu.</li></ul>"},
    {"Indoor or Outdoor",
     "<p>Choose the kind of calculation to perform first:</p><ul>"
     "<li><b>Perform INDOOR Calculations</b>: a rectangular room, either a quick layout of one "
     "luminaire type in rows and columns, or luminaires placed freely (point-by-point).</li>"
     "<li><b>Perform OUTDOOR Calculations</b>: sports fields, a roadway, a custom horizontal "
     "area or the wall of a building.</li>"
     "<li><b>Abort</b> (or Esc) closes the box; both calculations remain in the main menu as "
     "<i>Indoor Calculation</i> and <i>Outdoor Calculation</i>.</li></ul>"},
    {"Room Dimensions",
     "<p>Enter the room and choose the type of indoor calculation.</p><ul>"
     "<li><b>Length</b> (m): the room's extent from the top wall to the bottom wall of the "
     "plan.</li>"
     "<li><b>Width</b> (m): its extent from the left wall to the right wall.</li>"
     "<li><b>Ceiling Height</b> (m): floor to ceiling.</li>"
     "<li><b>Workplane Height</b> (m): floor to the horizontal plane on which the illuminance is "
     "calculated, typically 0.7 to 0.85 m for desks.</li></ul>"
     "<p><b>Quick Layout Calculation</b> estimates how many luminaires of one type a required "
     "average illuminance needs. <b>Point-by-point Calculation</b> lets you place up to 100 "
     "luminaires of up to four types. <b>Abort</b> (or Esc) ends the calculation without "
     "changes.</p>"},
    {"Quick Layout",
     "<p>The quick layout estimates by the zonal cavity method how many luminaires of one type "
     "give a required average illuminance, or which average illuminance a given number "
     "gives, and arranges them in equal rows and columns.</p><ul>"
     "<li><b>Luminaire</b>: <b>Select</b> an IES file. <b>Lumens / lamp</b> (lm) is the lamp "
     "flux to calculate with; it starts at the value in the file. <b>Mounting Height</b> (m) "
     "is the height of the luminaires above the floor. <b>Luminaire Data...</b> shows the file's "
     "data sheet: polar curves, figures, zonal "
     "lumens and BUG rating, to zoom, copy or save as PNG or PDF.</li>"
     "<li><b>Required Lux Level</b> (lx): type the illuminance you need; the number of "
     "luminaires is the smallest whose estimated average reaches it.</li>"
     "<li><b># Luminaires</b>: type a number (0 to 100) and the illuminance it gives is "
     "estimated instead.</li>"
     "<li>The luminaires stand in full rows and columns whose spacings follow the room's "
     "proportions, so a number that fills no such array (17 in a 10 x 8 m room) is placed as "
     "the next one that does (5 x 4 = 20). The line under the number says how they stand and, "
     "when the array holds more than asked, the estimate for all of them.</li>"
     "<li><b>Direct Calcs Only</b>: leave out the light reflected by the ceiling and walls.</li>"
     "</ul><p>The file's vertical angles must comply with IESNA LM-57 (5&deg; steps over the "
     "zones); other files cannot be used here. <b>OK</b> calculates the full point-by-point "
     "grid of the layout; <b>Abort</b> ends without calculating.</p>"},
    {"Point-by-point Calculations",
     "<p>Place the luminaires of the room on its plan.</p><ul>"
     "<li>For each of the four <b>Luminaire</b> types: <b>Select</b> its IES file and enter "
     "its <b>Lumens / lamp</b> (lm). Click the colour square to change the colour the type is "
     "drawn in. <b>Luminaire Data...</b> shows the file's data sheet: polar curves, figures, zonal "
     "lumens and BUG rating, to zoom, copy or save as PNG or PDF.</li>"
     "<li>Tick <b>Selected</b> on a type, then click on the plan to place a luminaire of that "
     "type there. Up to 100 luminaires can be placed.</li>"
     "<li>The table lists every luminaire: <b>X</b> and <b>Y</b> (m) from the top-left corner "
     "of the room, <b>H</b> the mounting height above the floor (m), <b>R</b> the rotation in "
     "plan (degrees, 0 pointing to the top of the screen, clockwise positive), <b>T</b> the "
     "type (click it to change the type). <b>Arr</b> creates an array of copies of the "
     "luminaire; <b>Del</b> removes it.</li>"
     "<li>The row marked <b>+</b> under the table adds a luminaire by its position: type its "
     "<b>X</b> and <b>Y</b> (m) and press Return. It takes the selected type, hangs at the "
     "ceiling and points to the top of the plan; edit them in its new row. A position outside "
     "the room is refused with a message.</li>"
     "<li><b>Direct Calcs Only</b>: leave out the inter-reflected light.</li>"
     "<li><b>Observers...</b>: place observers for the glare rating. Every room is rated for a "
     "seated observer (eye 1.2 m above the floor) at the middle of each wall looking across the "
     "room; add others by their eye's <b>X</b> and <b>Y</b> (m), give each its viewing "
     "direction <b>D</b> (degrees, 0 toward the top of the plan, clockwise positive) and click "
     "its eye height <b>E</b> to change between seated (1.2 m) and standing (1.7 "
     "m).</li>" VELTARO_CAMERA_FACING_ITEM VELTARO_SHOW_LIGHT_ITEM "</ul>"
     "<p><b>OK</b> starts the calculation; <b>Abort</b> ends without it and puts back the "
     "luminaires as they were when the editor opened. The results give each "
     "observer's Unified Glare Rating, UGR = 8 log10(0.25 / Lb &times; &sum; L&sup2; &omega; / "
     "p&sup2;), and the largest: L is the luminance of a luminaire's opening seen from the eye "
     "(cd/m&sup2;), &omega; its solid angle (sr), p its Guth position index, Lb the background "
     "luminance (cd/m&sup2;), the indirect illuminance at the eye over &pi;. Luminaires outside "
     "the position index table do not count; a luminaire whose file gives no luminous area "
     "leaves the room without a rating.</p>"},
    {"Outdoor Type",
     "<p>Choose the outdoor calculation:</p><ul>"
     "<li><b>Sports Field</b>: tennis, volleyball, basketball, football, or football with a "
     "running track.</li>"
     "<li><b>Roadway</b>: a road lit by poles in one of five arrangements.</li>"
     "<li><b>Custom Horizontal Area</b>: any rectangle at ground level.</li>"
     "<li><b>Building Exterior</b>: the illuminance on the vertical wall of a building lit by "
     "floodlights.</li></ul><p><b>OK</b> continues with the dialogs of that type; "
     "<b>Abort</b> (or Esc) ends the calculation.</p>"},
    {"Sports Field",
     "<p>Choose the sport and, for tennis (1 to 4), volleyball (1 to 3) and basketball (1 to "
     "3), the <b>Number of Courts</b> laid side by side. The calculation area is the whole "
     "field area including its run-off; the placement editor that follows can restrict it to "
     "one court's boundary area.</p><p><b>OK</b> continues with the placement of the "
     "luminaires; <b>Abort</b> (or Esc) ends the calculation.</p>"},
    {"Outdoor Luminaire Placement",
     "<p>Place and aim the floodlights of a sports field or custom area.</p><ul>"
     "<li>Select an IES file and the <b>Lumens / lamp</b> (lm) for up to four luminaire types, "
     "and tick <b>Selected</b> on the type to place.</li>"
     "<li>Click once on the plan to fix the luminaire's position, then click again on the point "
     "it is to be aimed at. A right-click or Esc cancels the aiming. The status bar shows the "
     "pointer's position in metres and, while aiming, the orientation and tilt.</li>"
     "<li>The table lists <b>X</b> and <b>Y</b> (m, from the lower-left corner of the area), "
     "<b>H</b> the mounting height (m), <b>O</b> the orientation (degrees, 0 towards the top of "
     "the screen, clockwise positive, -180 to 180), <b>T</b> the tilt from vertically downwards "
     "(0 to 90 degrees; only for Type B photometry, otherwise N/A) and <b>L</b> the type. "
     "<b>Aim</b> re-aims a luminaire; <b>Del</b> removes it. Click the numbers of rows (with "
     "Ctrl or Shift for several) and press Delete to remove them all.</li>"
     "<li>The row marked <b>+</b> under the table adds a floodlight by its position: type its "
     "<b>X</b> and <b>Y</b> (m) and press Return. It takes the selected type and the mounting "
     "height last entered; aim it with <b>Aim</b> in its new row.</li>"
     "<li><b>Zoom In</b>, <b>Zoom Out</b> and <b>Refresh</b> change and redraw the view.</li>"
     "<li><b>Calculate to Court Boundary Area Only</b> (sports fields) limits the grid to one "
     "court's boundary area.</li>"
     "<li>With no type selected, drag a floodlight to move it (it stays aimed at its point) or "
     "the tip of its arrow to aim it elsewhere from where it stands; <b>Snap to</b> sets the "
     "grid they land on and Shift keeps to one axis.</li>" VELTARO_CAMERA_FACING_ITEM
         VELTARO_SHOW_LIGHT_ITEM
     "</ul><p><b>OK</b> starts the calculation; <b>Abort</b> ends without it and puts back "
     "the floodlights as they were when the editor opened.</p>"},
    {"Roadway",
     "<p>Lay out the poles of a roadway; the plan shows the result as you type.</p><ul>"
     "<li><b>Luminaire</b>: <b>Select</b> the IES file; <b>Lumens / lamp</b> (lm). <b>Luminaire "
     "Data...</b> shows the file's data sheet: polar curves, figures, zonal "
     "lumens and BUG rating, to zoom, copy or save as PNG or PDF.</li>"
     "<li><b>Arrangement</b>: Single Side, Opposite, Stagger, Double Arm or Cross Road.</li>"
     "<li><b>Mounting Height</b> (m, above 0), <b>Arm Length</b> (m), <b>Luminaire Tilt</b> "
     "(degrees, -90 to 90), <b>Spacing</b> between poles (m), <b>Lane Width</b> (m), "
     "<b>Roadway Length</b> (m) and <b>Distance to First Lum.</b> (m).</li>"
     "<li><b>Arrangement Extents</b>: whether the poles continue beyond the left and right ends "
     "of the calculated length, so that light from outside reaches its ends.</li>"
     "<li><b>Road Lighting</b>: the number of <b>Lanes</b> the carriageway is split into, the "
     "<b>Road Surface</b> (R1 to R4, C1, C2, or a <b>Table File</b> of a measured surface with "
     "its <b>Q0</b>), the <b>Observer Age</b> (years), the <b>Lighting Class</b> to check and the "
     "<b>C0 Rotation</b> (degrees) of the luminaires' photometry; the plan shows the lanes and, "
     "in red, where each luminaire points its C0 plane.</li></ul>"
     "<p><b>OK</b> generates the luminaires and calculates; <b>Abort</b> ends the "
     "calculation. The <b>Road Lighting</b> window then shows the luminance each lane's "
     "observer sees, its uniformities, the threshold increment TI, the edge illuminance ratio "
     "REI, the illuminances and the class check.</p>"},
    {"Custom Horizontal Area",
     "<p>Enter the dimensions of the rectangle to calculate, at ground level.</p><ul>"
     "<li><b>Length</b> (m): its extent up the screen.</li>"
     "<li><b>Width</b> (m): its extent across the screen.</li></ul>"
     "<p>Both must be greater than zero. <b>OK</b> continues with the placement of the "
     "luminaires; <b>Abort</b> (or Esc) ends the calculation.</p>"},
    {"Building Exterior Wall",
     "<p>Enter the dimensions of the wall whose illuminance is to be calculated.</p><ul>"
     "<li><b>Height</b> (m): from the ground to the top of the wall.</li>"
     "<li><b>Width</b> (m): along the wall.</li></ul>"
     "<p>Both must be greater than zero. <b>OK</b> continues with the placement of the "
     "floodlights; <b>Abort</b> (or Esc) ends the calculation.</p>"},
    {"Building Luminaire Placement",
     "<p>Place and aim the floodlights in front of the wall.</p><ul>"
     "<li>Select an IES file and the <b>Lumens / lamp</b> (lm) for up to four types and tick "
     "<b>Selected</b> on the type to place.</li>"
     "<li>In the <b>Top View</b>, click once to fix a floodlight's position in front of the "
     "wall and again on the point of the wall it is to be aimed at. The <b>Side View</b> shows "
     "the heights; either view can be hidden with its check box. A right-click or Esc cancels "
     "the aiming.</li>"
     "<li>The table lists <b>X</b> (m, along the wall from its left end), <b>Y</b> (m, the "
     "distance in front of the wall), <b>H</b> the mounting height (m), <b>O</b> the "
     "orientation (degrees, 0 towards the wall), <b>T</b> the tilt from vertically upwards "
     "(0 to 90 degrees) and <b>L</b> the type. <b>Erase</b> removes a floodlight. Click the "
     "numbers of rows "
     "(with Ctrl or Shift for several) and press Delete to remove them "
     "all.</li>" VELTARO_SHOW_LIGHT_ITEM
     "<li>With <b>Show Light</b> the wall's face is laid down in the <b>Top View</b>: a height "
     "on the wall lies as far in front of the wall line.</li>"
     "</ul><p><b>OK</b> starts the calculation; <b>Abort</b> ends without it and leaves the "
     "floodlights as they were.</p>"},
    {"Project Description",
     "<p>Describe the project; the texts head every printed page and the name appears in the "
     "main window's title.</p><ul>"
     "<li><b>Project Name</b> and <b>Project Model</b>: one line each.</li>"
     "<li><b>Misc.</b>: any further lines, such as the client, the address or notes.</li>"
     "<li><b>Designer</b>: who designed the lighting, for the report's cover.</li>"
     "<li><b>Clear</b> empties the fields; <b>Undo Changes</b> puts back what the project "
     "holds. Nothing is stored until you press <b>OK</b>; <b>Cancel</b> (or Esc) leaves the "
     "project unchanged.</li></ul>"},
    {"Configure",
     "<p>Settings used by every calculation and diagram. They are saved with the project and "
     "remembered for the next start.</p><ul>"
     "<li><b>Calculations</b>: the number of grid points across (<b>Points across</b>) and "
     "along (<b>Points along</b>) the area, 10 to 500 in steps of 10. More points give finer "
     "diagrams and "
     "take longer.</li>"
     "<li><b>Reflectances</b>: the fraction of light reflected by the <b>Wall</b>, "
     "<b>Ceiling</b> and <b>Floor</b>, from 0 (black) to 1 (white); used for the "
     "inter-reflected light of indoor calculations.</li>"
     "<li><b>Maintenance Factor</b>: the fraction of the new installation's light that "
     "remains after ageing and dirt, above 0 and at most 1. Every calculated illuminance is "
     "multiplied by it. A first start plans with 0.8, the common planning value; a project "
     "saved without one keeps 1.0. <b>Build from its parts</b> makes it the product of the "
     "lamp lumen maintenance, the lamp survival, the luminaire maintenance and the room "
     "surface maintenance, each typed below it; the factor then shows their product.</li>"
     "<li><b>Inter-reflections</b>: how indoor calculations add the light reflected by the "
     "room: by the <b>Zonal cavity</b> method, or by <b>Radiosity</b> over patches of the room "
     "(the ceiling, the walls and the floor, each reflecting what reaches it), which also gives "
     "the average illuminance of the ceiling, the walls and the floor. <b>Patch Size</b> is the "
     "edge of a patch in metres; left empty, the patches follow the size of the room. <b>Work "
     "plane reflects in place of the floor</b> lets the work plane, with the floor's "
     "reflectance, stand for the floor and the walls below it.</li>"
     "<li><b>Show Iso-Lux Contours as</b> Lines, Shading or Grey Scale.</li>"
     "<li><b>Iso-Lux Levels</b>: where the contours stand, on screen and in print: at 90 % to "
     "40 % of the maximum, at <b>Round values</b> spread over the range from the minimum to the "
     "maximum (such as 800, 600, 400, 200 lx), or at up to six values of your own in lux, "
     "separated by spaces. Below the lowest level the diagram is black. The choice is saved "
     "with the project.</li>"
     "<li><b>Draw dimensions on Sports Arenas</b>: label the courts' dimensions in the "
     "placement editor.</li>"
     "<li><b>CIE Convention for Aiming in Type C IES Files</b>: aim Type C photometry by the "
     "CIE convention instead of the IESNA one.</li>"
     "<li><b>Quantity Calculated</b>: for each <b>Calculation</b>, the illuminance its grid "
     "gives: Horizontal, Vertical (a wall facing the <b>Facing azimuth</b>, in degrees on the "
     "plan, 0 facing +x and 90 facing +y; only light from in front counts), Cylindrical (exact), "
     "the mean of four vertical planes from the azimuth, Semi-cylindrical toward the azimuth, "
     "Hemispherical, or the plane facing a camera at <b>Camera x, y, z</b> (metres). The "
     "<b>Grid height</b> is above the floor or the ground; left empty it is the work plane or the "
     "ground for the horizontal illuminance, 1.2 m indoors and 1.5 m outdoors for the others. "
     "The roadway and the building exterior give their own illuminance only. "
     "<b>Requirements...</b> sets what the calculation is required to reach: a task of the "
     "indoor task table, a class of the sports or road class table (as the table file reads "
     "now; a user may replace it), or values typed in (Em, Uo, the UGR limit, Ez, the walls' "
     "and the ceiling's illuminance). The values are kept with the project, so that its checks "
     "stay the same whatever later happens to the table. Each result window then shows, for "
     "every criterion, the value reached, the value required, pass or fail, and what it was "
     "checked on; a value the result does not give is listed as not checked, with the "
     "reason.</li></ul>"},
    {"Print Details",
     "<p>Print a report: each chosen diagram of each chosen calculation is printed on a page of "
     "its own, with the project description at its head.</p><ul>"
     "<li><b>Diagrams to Print</b>: 3D Lux Web, Iso-Lux Diagram, Illuminance Tabulation.</li>"
     "<li><b>Design Pages</b>: before everything a <b>Cover</b> (the project, its description, "
     "the designer and the date), the <b>Contents</b> with the page numbers every page's footer "
     "prints, and the <b>Luminaire Schedule</b> (each type with its file, manufacturer and "
     "catalogue number, count, lamp lumens, light output ratio, watts and mounting height); "
     "before each calculation's diagrams its <b>Summary</b> (the requirements checked, the "
     "statistics, the installed power and power density where the files give watts) and its "
     "<b>Plan</b> (the area and each luminaire with its number and where it aims).</li>"
     "<li><b>Print Options</b>: <b>Calculate to CBA</b> limits sports fields to a court's "
     "boundary area; <b>Don't draw border</b> leaves out the page frame; <b>Luminaire data "
     "sheets</b> adds after each page the data sheet of every luminaire type it uses.</li>"
     "<li><b>Iso-Lux Options</b>: contours as Lines, Shading or Grey Scale; whether to draw the "
     "sports arenas and the luminaire positions (indoor and roadway), and the symbol for the "
     "luminaires.</li>"
     "<li><b>Pages to Print</b>: the calculations to print, at first every one that has "
     "luminaires. Each is calculated afresh from its own luminaires and area.</li>"
     "<li>Where a court's boundary area is printed, <b>Which Court?</b> is asked once; the "
     "answer is kept with the project and used again until the courts change.</li>"
     "<li><b>Setup</b> chooses the printer and paper.</li></ul>"},
    {"Result Windows",
     "<p>Every calculation opens its results in windows inside the main window: the 3D lux "
     "web, the iso-lux diagram and the illuminance tabulation, as <i>Config</i> asks. Each "
     "shows the calculation it was opened for, whatever is calculated later; its caption "
     "names the calculation, numbered when the same calculation is open more than once.</p><ul>"
     "<li>Resize or maximise a window and the diagram is drawn again at the new size.</li>"
     "<li><b>Save Picture as PNG...</b> writes the diagram as an image, <b>Save Grid as "
     "CSV...</b> the calculated illuminances (metres and lux), <b>Copy Picture</b> (Ctrl+C) "
     "puts the diagram on the clipboard. They are in the <i>Window</i> menu and in the "
     "window's own menu (right-click), with the two commands for measuring on site.</li>"
     "<li><b>Measurement Sheet...</b> writes the sheet to take to the site: a plan (PDF) with "
     "numbered measuring points and the illuminance the design gives at each, and a table "
     "(CSV: id, x, y, designed and an empty measured column to fill in). Both files take the "
     "name asked for.</li>"
     "<li><b>Compare With Measurements...</b> opens a filled sheet and shows measured against "
     "designed at every point, the statistics of both, the lighting class checked on the "
     "measured values where the roadway has one, one line for each line of the sheet at fault "
     "(the rest is used) and the iso-lux diagram of the measured field.</li>"
     "<li><b>Close Window</b> (Ctrl+W) closes the active window; the <i>Window</i> menu lists "
     "them all.</li></ul>"},
    {"Keys",
     "<p>The program takes the desktop's keys for the commands every program has:</p><ul>"
     "<li>Ctrl+N New, Ctrl+O Load (Ctrl+L as well), Ctrl+S Save, Ctrl+Shift+S Save As, "
     "Ctrl+D Description, Ctrl+1 to Ctrl+4 the recent projects, Ctrl+P Print, Ctrl+Q "
     "Exit.</li>"
     "<li>In the result windows: Ctrl+W Close Window, Ctrl+C Copy Picture.</li>"
     "<li>F1 opens the help of the window in front.</li></ul>"
     "<p>Earlier versions used other keys, which now do what the desktop does everywhere: "
     "Ctrl+C closed the result window (it now copies its picture), Ctrl+X ended the program "
     "(use Ctrl+Q), and Save (Ctrl+S) always asked for a file name (Save As does that now; "
     "Save writes the project's own file).</p>"},
}};

}  // namespace

QString HelpTopicTitle(int context) {
  if (context < 1 || context > kHelpTopicCount) return QStringLiteral("Veltaro Help");
  return QString::fromUtf8(kTopics[static_cast<size_t>(context - 1)].title);
}

QString HelpTopicHtml(int context) {
  QString html;
  if (context >= 1 && context <= kHelpTopicCount) {
    const Topic& t = kTopics[static_cast<size_t>(context - 1)];
    html =
        QStringLiteral("<h2>%1</h2>").arg(QString::fromUtf8(t.title)) + QString::fromUtf8(t.body);
  } else {
    html = QStringLiteral("<h2>Veltaro Help</h2>");
  }
  html += QStringLiteral("<hr><p><b>Contents</b></p><ul>");
  for (int k = 1; k <= kHelpTopicCount; ++k)
    html += QStringLiteral("<li><a href=\"help:%1\">%2</a></li>").arg(k).arg(HelpTopicTitle(k));
  html += QStringLiteral("</ul>");
  return html;
}

}  // namespace veltaro::app
