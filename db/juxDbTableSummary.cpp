/*
 * Keeps column values of a table's rows in memory, storing each distinct text once per column and
 * giving each row the number of its text. A Walk collects them: its columns are added before the
 * first row, so that entry i of a column's numbers belongs to entry i of the shared offsets. Merge
 * then moves the result into the summary, where FindColumn and GetValue read it.
 */
#include "db/juxDbTableSummary.h"

#include <utility>

// The width must match too, so a column whose width has changed counts as a different one.
int juxDbTableSummary::FindColumn(const juxString& name, int width) const {
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].width == width && m_columns[i].name.EqualsNoCase(name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Takes a text's number, not a row's: with pool "abcd" and starts 0, 2, 4, number 1 gives "cd".
// The view points into the pool, so it must not be kept across a Merge.
std::u16string_view juxDbTableSummary::GetValue(int column, uint32_t number) const {
    const Column& kept = m_columns[static_cast<size_t>(column)];
    return std::u16string_view(kept.pool).substr(kept.starts[number],
                                                 kept.starts[number + 1] - kept.starts[number]);
}

void juxDbTableSummary::Walk::AddColumn(const juxString& name, int width) {
    Building& column = m_columns.emplace_back();
    column.name = name;
    column.width = width;
}

void juxDbTableSummary::Walk::Add(int64_t offset, const std::vector<juxString>& values) {
    m_offsets.push_back(offset);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        Building& column = m_columns[i];
        // A missing value counts as empty text, keeping the numbers in step with the offsets.
        const std::u16string_view chars = i < values.size() ? values[i].View() : std::u16string_view();
        // Neighbouring rows of a chain often share a value (one day's lines): the last one is tried first.
        if (!column.numbers.empty()) {
            const uint32_t last = column.numbers.back();
            if (std::u16string_view(column.pool)
                    .substr(column.starts[last], column.starts[last + 1] - column.starts[last]) == chars) {
                column.numbers.push_back(last);
                continue;
            }
        }
        // The next free number is starts.size() - 1: rows "a", "b", "a" give numbers 0, 1, 0, pool
        // "ab" and starts 0, 1, 2.
        const auto [place, added] =
            column.lookup.try_emplace(std::u16string(chars), static_cast<uint32_t>(column.starts.size() - 1));
        if (added) {
            column.pool.append(chars);
            column.starts.push_back(static_cast<uint32_t>(column.pool.size()));
        }
        column.numbers.push_back(place->second);
    }
}

void juxDbTableSummary::Merge(Walk&& walk) {
    // Other offsets mean other rows, so the numbers of the columns held so far no longer fit.
    if (walk.m_offsets != m_offsets) {
        m_columns.clear();
        m_offsets = std::move(walk.m_offsets);
        m_offsets.shrink_to_fit();
    }
    for (Walk::Building& building : walk.m_columns) {
        if (FindColumn(building.name, building.width) >= 0) {
            continue;
        }
        Column& column = m_columns.emplace_back();
        column.name = std::move(building.name);
        column.width = building.width;
        column.numbers = std::move(building.numbers);
        column.pool = std::move(building.pool);
        column.starts = std::move(building.starts);
        column.numbers.shrink_to_fit();
        column.pool.shrink_to_fit();
        column.starts.shrink_to_fit();
    }
}

size_t juxDbTableSummary::GetMemoryBytes() const {
    size_t bytes = m_offsets.capacity() * sizeof(int64_t);
    for (const Column& column : m_columns) {
        bytes += column.numbers.capacity() * sizeof(uint32_t) + column.pool.capacity() * sizeof(char16_t) +
                 column.starts.capacity() * sizeof(uint32_t);
    }
    return bytes;
}
