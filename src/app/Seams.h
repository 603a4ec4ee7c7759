#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>

/// Services that would block a test or reach outside the program. main() installs the real
/// implementations; the tests install recording fakes. Nothing here needs a widget.
namespace seams {

/// Message dialogs, questions and the save-file dialog.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    /// A plain message box with one OK button.
    virtual void messageBox(const QString& text) = 0;
    /// A message dialog with title, message and explanation. With yesNoStyle it carries the
    /// question icon and the yes button's caption.
    virtual void showMessage(const QString& title, const QString& message, const QString& explanation, bool yesNoStyle)
        = 0;
    /// A yes/no question; true when the yes button closed it.
    virtual bool askYesNo(const QString& title, const QString& message, const QString& explanation) = 0;
    /// The save-file dialog; the chosen path, or an empty text when cancelled.
    virtual QString saveFileName(const QString& caption, const QString& suggestedName, const QString& filter) = 0;
    /// The open-file dialog; the chosen path, or an empty text when cancelled. `filter` lists the
    /// file types as Qt writes them ("CSV File (*.csv);;TXT File (*.txt)").
    virtual QString openFileName(const QString& caption, const QString& filter) = 0;
};

/// Opens an address in the default browser.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const QUrl& url) = 0;
};

/// A uniform source of random numbers.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    /// A value in [min, max]; the caller guarantees min <= max.
    virtual std::int64_t bounded(std::int64_t min, std::int64_t max) = 0;
};

/// The program's speech voice.
class Speech
{
public:
    virtual ~Speech() = default;
    /// Speaks a short text in the background, after any text still being spoken.
    virtual void say(const QString& text) = 0;
};

/// The installed services. Each accessor returns the installed object; the defaults are
/// safe stand-ins that log what they were asked and answer "no" (so nothing ever blocks).
Dialogs& dialogs();
UrlOpener& urlOpener();
RandomSource& random();
/// The default speaks nothing and logs the text.
Speech& speech();

/// Install a service; nullptr restores the default. The caller keeps ownership.
void setDialogs(Dialogs* dialogs);
void setUrlOpener(UrlOpener* opener);
void setRandom(RandomSource* source);
void setSpeech(Speech* speech);

} // namespace seams
