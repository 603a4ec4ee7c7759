#pragma once

#include "UserRecords.h"

#include <QtGlobal>

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

/// The six numbers of one column (or, in the matrix, its six positions), in ascending order.
using ColumnNumbers = std::array<std::uint8_t, 6>;

/// A list of columns as a stage of the builder makes them: six bytes per column, the column's
/// identifier implied by its position (the first column has `firstId()`, the next one more)
/// unless the list is given identifiers of its own (a loaded saved system's).
///
/// One thread appends; any thread may read size() at any time and sees only whole columns
/// (the size is published after each column is written). The columns themselves are read by
/// other threads only after the appending thread has been joined. The storage grows in blocks,
/// each new one as large as all the earlier ones together, so an append never moves the columns
/// already stored and the memory follows the count (the large blocks are offered huge pages,
/// since touching new memory page by page is much of the cost of a long list).
class ColumnList final
{
public:
    /// Six bytes per column, whatever the list's length.
    static constexpr std::size_t kBytesPerColumn = sizeof(ColumnNumbers);

    explicit ColumnList(qint64 firstId)
        : m_firstId(firstId)
    { }
    Q_DISABLE_COPY_MOVE(ColumnList)

    /// The identifier of the column at index 0.
    qint64 firstId() const { return m_firstId; }

    /// Prepares the block table for `count` columns; the blocks themselves come as columns do.
    void reserve(std::size_t count);

    /// Adds a column at the end and then publishes the new size.
    void append(const ColumnNumbers& numbers)
    {
        const std::size_t index = m_size.load(std::memory_order_relaxed);
        if (index == m_capacity)
            addBlock();
        *slot(index) = numbers;
        m_size.store(index + 1, std::memory_order_release);
    }

    /// The number of whole columns appended so far; safe from any thread.
    std::size_t size() const { return m_size.load(std::memory_order_acquire); }
    bool empty() const { return size() == 0; }

    const ColumnNumbers& operator[](std::size_t index) const
    {
        Q_ASSERT(index < m_size.load(std::memory_order_relaxed));
        return *slot(index);
    }

    /// The identifier of the column at `index`: its own when the list was given identifiers,
    /// else the implied one.
    qint64 id(std::size_t index) const
    {
        return index < m_ids.size() ? m_ids[index] : m_firstId + static_cast<qint64>(index);
    }
    /// Gives the columns their own identifiers, one per column in order (a saved system's
    /// column numbers need not run 1, 2, 3 …). Only while nothing appends.
    void setIds(std::vector<qint64> ids) { m_ids = std::move(ids); }

    /// The column at `index` as a record, with its identifier.
    ClsColonna column(std::size_t index) const;

    /// Removes every column and its own identifiers and frees the storage. Only while nothing
    /// appends.
    void clear();

private:
    /// Block 0 and block 1 hold 2^kFirstBits columns each, every later block twice the one before.
    static constexpr unsigned kFirstBits = 16;

    struct FreeBlock
    {
        void operator()(ColumnNumbers* block) const;
    };

    /// Block b starts at 2^(kFirstBits - 1 + b) (block 0 at 0), so the block is the bit width of
    /// index >> kFirstBits and the offset the index's bits below the block's start.
    ColumnNumbers* slot(std::size_t index) const
    {
        const auto block = static_cast<unsigned>(std::bit_width(index >> kFirstBits));
        const unsigned offsetBits = kFirstBits - 1 + block + (block == 0 ? 1 : 0);
        return m_blocks[block].get() + (index & ((std::size_t { 1 } << offsetBits) - 1));
    }

    void addBlock();

    qint64 m_firstId;
    /// Empty unless the columns have identifiers of their own.
    std::vector<qint64> m_ids;
    std::vector<std::unique_ptr<ColumnNumbers[], FreeBlock>> m_blocks;
    std::size_t m_capacity = 0;
    std::atomic<std::size_t> m_size { 0 };
};
