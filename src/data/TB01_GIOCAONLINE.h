#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// One on-line betting site as the program data describes it, or the version row (identifier 0,
/// whose address holds the newest program version). Mirrors a row of TB01_GIOCAONLINE.
struct TB01_GIOCAONLINE
{
    qint64 TB01_ID = 0;
    bool TB01_HTMLFOCUS_WIN = false;
    bool TB01_HTMLFOCUS_MAC = false;
    qint64 TB01_INITIALTABS_WIN = 0;
    qint64 TB01_INITIALTABS_MAC = 0;
    std::optional<QDateTime> TB01_DATAREG;
    std::optional<QDateTime> TB01_DATAMOD;
    QString TB01_CODICE;
    QString TB01_URL;
    bool TB01_TABAFTERDOUBLENUN_WIN = false;
    bool TB01_TABAFTERDOUBLENUN_MAC = false;
    bool TB01_TABFORSS_WIN = true;
    bool TB01_TABFORSS_MAC = true;
    qint64 TB01_TABAFTERSS_WIN = 1;
    qint64 TB01_TABAFTERSS_MAC = 1;
};

#include <QUrl>

/// The address the on-line play window may open for a site: its https address, or an empty URL
/// for the version row and for anything that is not a well-formed https address.
QUrl playableAddress(const TB01_GIOCAONLINE& site);
