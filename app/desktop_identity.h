#pragma once

// Tells the desktop which entry and icon the program's windows belong to: the pictures built
// into the program.
void setDesktopIdentity();

// The installed theme's icon of the program instead, where there is one. Reading the theme takes
// longer than the main window's start, so this comes once the window is on the screen.
void useThemeWindowIcon();
