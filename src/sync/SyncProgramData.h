#pragma once

#include "TB01_GIOCAONLINE.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

/// The program-data document of the program's data server: the betting sites and, in the entry
/// with identifier 0, the newest program version.
namespace syncpages {

/// The data server's path of the document.
inline constexpr const char* kProgramDataPath = "/get-program-data/";

/// A date of the document: a text "yyyy-MM-dd", optionally followed by a blank or "T" and a time
/// "HH:mm" or "HH:mm:ss", read as local time (midnight without a time); none (stored as NULL) for
/// JSON null and for any text of another form or naming no real date or time.
std::optional<QDateTime> programDataDate(const QJsonValue& value);

/// The entries of a document read before the first fault, and that fault.
struct ProgramData
{
    /// In document order; two entries with the same site code are both kept, so storing them in
    /// order leaves the second one's values.
    std::vector<TB01_GIOCAONLINE> entries;
    /// Empty for a whole document; otherwise, for the log, what is wrong with the first faulty
    /// entry or with the document. The entries before a faulty one are still to be stored.
    QString problem;
};

/// Reads the document, a JSON array of objects that each carry the fifteen TB01_ keys (others are
/// ignored). Integer keys need a JSON number (a fraction dropped), the site code and address a
/// JSON string, the dates a string or null (programDataDate); the six flags are true only
/// for 1. A text that is not JSON, a document that is not an array, an element that is not an
/// object, a missing key or a value of another JSON type is a fault.
ProgramData parseProgramData(const QString& document);

/// A version text as a number: blanks around it removed, every "." removed, then the whole value
/// of the leading number ("2.48" is 248, "2.5" is 25; a text without a leading digit is 0).
qint64 versionNumber(const QString& versionText);

/// The version the new-version notification names for an entry: the version entry's (identifier
/// 0) address trimmed, when its versionNumber exceeds the running build; none otherwise.
std::optional<QString> announcedVersion(const TB01_GIOCAONLINE& entry, qint64 runningBuild);

} // namespace syncpages
