#pragma once

// Tells the desktop which entry the program's windows belong to.
void setDesktopIdentity();

// Gives the program's windows its icon: the installed theme's where there is one, else the
// pictures built into the program. Reading the theme and handing the pictures to the window
// system take longer than the main window's start, so this comes once the window is drawn.
void setWindowIcon();
