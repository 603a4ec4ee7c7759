#pragma once

#include "ProgramVersion.h"

#include <QDateTime>
#include <QString>

/// The program's version data and the fixed texts of the application object. Widget-free so
/// that the database code can stamp versions without an application object.
namespace AppVersion {

// The numbers of the project version in the top-level CMakeLists.txt.
inline constexpr int kMajor = TIRVANA_VERSION_MAJOR;
inline constexpr int kMinor = TIRVANA_VERSION_MINOR;
inline constexpr int kPatch = TIRVANA_VERSION_PATCH;
inline constexpr int kBuild = TIRVANA_VERSION_BUILD;

/// The release date of this version, set in CMake beside the version number
/// (TIRVANA_RELEASE_DATE); not the day the program was compiled.
QDate BuildDate();

/// "Tirvana".
QString TitoloApp();

/// The version text of a major and minor number: the major number, a point and the last two
/// digits of the minor number with a leading zero (2, 47 -> "2.47"; 2, 5 -> "2.05").
QString VersioneMaxjMin(int major = kMajor, int minor = kMinor);

/// The end of the lira: 10 December 2000 at 00:00:00 local time, a new value at every call.
QDateTime DataFineLire();

/// The caption of a yes button for a language code; "Yes" for every language.
QString kYes(const QString& language = {});

} // namespace AppVersion
