#pragma once

#include "WorkerJob.h"
#include "mDB_Stats.h"

#include <QString>

/// One frequency query of a frequency window on a thread of its own. The worker opens its own
/// read-only connection to the draw-database file (`mDB::StatsFrequency`), stores the whole
/// result and only then raises the job's finished flag; the window's timer reads the flag and
/// takes the result, which joins the worker first. The worker touches no widget; it is joined,
/// never terminated, also when the search is destroyed.
class FrequencySearch final
{
public:
    explicit FrequencySearch(mDB::FrequencyKind kind);
    ~FrequencySearch();
    FrequencySearch(const FrequencySearch&) = delete;
    FrequencySearch& operator=(const FrequencySearch&) = delete;

    mDB::FrequencyKind kind() const { return m_kind; }

    /// Starts the query on the draw database `databaseFile`. A worker still running from an
    /// earlier start is joined first and its result dropped, so only the last start is ever
    /// taken.
    void start(const QString& databaseFile);
    /// True from start() until the result is taken or dropped.
    bool isRunning() const { return m_job.isRunning(); }
    /// True once the worker has stored its result (acquire).
    bool isFinished() const { return m_job.isFinished(); }
    /// Joins the worker and hands over what it stored: rows, no rows or a failure. Meant for
    /// a finished search; an idle one gives a failure.
    mDB::FrequencyResult take();
    /// Joins a running worker and drops its result.
    void cancel();

private:
    mDB::FrequencyKind m_kind;
    WorkerJob m_job;
    /// Written by the worker only; read on the GUI thread only after the join.
    mDB::FrequencyResult m_result;
};
