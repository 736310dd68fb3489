#pragma once

// Tells the desktop which entry and icon the program's windows belong to: the installed theme
// icon where there is one, else the same pictures built into the program.
void setDesktopIdentity();
