#include "ColumnList.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace {

/// The size of a huge page of the processors the program runs on.
constexpr std::size_t kHugePage = std::size_t { 2 } << 20;

} // namespace

void ColumnList::reserve(std::size_t count)
{
    std::size_t blocks = 1;
    for (std::size_t capacity = std::size_t { 1 } << kFirstBits; capacity < count; capacity *= 2)
        ++blocks;
    m_blocks.reserve(blocks);
}

ClsColonna ColumnList::column(std::size_t index) const
{
    const ColumnNumbers& numbers = (*this)[index];
    ClsColonna column;
    column.ID = id(index);
    column.Num1 = numbers[0];
    column.Num2 = numbers[1];
    column.Num3 = numbers[2];
    column.Num4 = numbers[3];
    column.Num5 = numbers[4];
    column.Num6 = numbers[5];
    return column;
}

void ColumnList::clear()
{
    m_size.store(0, std::memory_order_release);
    m_ids.clear();
    m_ids.shrink_to_fit();
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_capacity = 0;
}

void ColumnList::FreeBlock::operator()(ColumnNumbers* block) const
{
    std::free(block);
}

void ColumnList::addBlock()
{
    const std::size_t columns = m_blocks.empty() ? std::size_t { 1 } << kFirstBits : m_capacity;
    const std::size_t bytes = columns * sizeof(ColumnNumbers);
    void* memory = nullptr;
    if (bytes >= kHugePage) {
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        memory = std::aligned_alloc(kHugePage, rounded);
#ifdef MADV_HUGEPAGE
        // Advice only: without huge pages the block works the same, page by page.
        if (memory)
            madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    } else {
        memory = std::malloc(bytes);
    }
    if (!memory)
        throw std::bad_alloc();
    // Owned before the table grows, so a table that cannot grow frees the block as it throws.
    std::unique_ptr<ColumnNumbers[], FreeBlock> block(static_cast<ColumnNumbers*>(memory));
    m_blocks.push_back(std::move(block));
    m_capacity += columns;
}
