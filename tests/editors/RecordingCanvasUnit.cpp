// The diagrams' recording canvas, built into this test program too, for the editors' plans.
#include "tests/diagrams/RecordingCanvas.cpp"
