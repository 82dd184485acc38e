#pragma once

// Qt's own file dialog shows its folder in a field that cuts a long path in the middle, and
// no width holds every path: once installed, the field of every file dialog the program
// opens carries the whole path as its tool tip. Installing again does nothing.
void installFileDialogTips();
