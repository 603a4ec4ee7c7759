/*
 * Runs one frequency query on a WorkerJob and keeps its result until it is taken. take, cancel and
 * each restart join the worker before touching m_result, so the GUI thread never reads it while
 * the worker writes it.
 */
#include "FrequencySearch.h"

#include <utility>

FrequencySearch::FrequencySearch(mDB::FrequencyKind kind)
    : m_kind(kind)
{ }

FrequencySearch::~FrequencySearch()
{
    // The worker writes m_result, which goes before m_job does.
    m_job.join();
}

void FrequencySearch::start(const QString& databaseFile)
{
    cancel();
    m_job.start(
        [this, databaseFile, kind = m_kind](WorkerJob&) { m_result = mDB::StatsFrequency(databaseFile, kind); });
}

mDB::FrequencyResult FrequencySearch::take()
{
    m_job.join();
    return std::exchange(m_result, {});
}

void FrequencySearch::cancel()
{
    m_job.join();
    m_result = {};
}
