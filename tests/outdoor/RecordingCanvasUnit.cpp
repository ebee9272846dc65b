// The diagrams' recording canvas, built into this test program too, for the drawings of courts.
#include "tests/diagrams/RecordingCanvas.cpp"
