#pragma once

#include <QString>

/// Draws the program's pictures into a folder: every picture at each of its scales, and the
/// 128-pixel notification icon. Returns false when a file could not be written.
bool drawProgramPictures(const QString& resourcesFolder, const QString& iniFolder);
