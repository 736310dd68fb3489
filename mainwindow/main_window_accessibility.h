#pragma once

class TfrmMain;

// Gives the main window's controls the names and descriptions that screen readers announce:
// each input and group its caption, each its hint; the grid's description follows its hint.
void describeForAssistiveTools(TfrmMain &window);
