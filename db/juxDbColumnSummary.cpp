/*
 * Keeps one column as parallel arrays, a file offset and a value number per row, with the number
 * picking a slice of one shared character pool. Add fills them in chain order and belongs before
 * Finish, which drops the value lookup. Select replays the rows in that order, so its result needs
 * no sorting.
 */
#include "db/juxDbColumnSummary.h"

#include <utility>

juxDbColumnSummary::juxDbColumnSummary(juxString column, int width) : m_column(std::move(column)), m_width(width) {}

bool juxDbColumnSummary::Describes(const juxString& column, int width) const {
    return width == m_width && column.EqualsNoCase(m_column);
}

void juxDbColumnSummary::Add(int64_t offset, const juxString& value) {
    const std::u16string_view chars = value.View();
    // Neighbouring rows of a chain often share a value (one day's lines): the last one is tried first.
    if (!m_valueNumbers.empty()) {
        const uint32_t last = m_valueNumbers.back();
        if (std::u16string_view(m_pool).substr(m_starts[last], m_starts[last + 1] - m_starts[last]) == chars) {
            m_offsets.push_back(offset);
            m_valueNumbers.push_back(last);
            return;
        }
    }
    // m_starts opens with a 0, so its size less one is the next free number; a known value keeps
    // its own. Adding "ab", "c", "ab" gives numbers 0, 1, 0 and m_starts 0, 2, 3.
    const auto [place, added] = m_lookup.try_emplace(std::u16string(chars), static_cast<uint32_t>(m_starts.size() - 1));
    const uint32_t number = place->second;
    if (added) {
        m_pool.append(chars);
        m_starts.push_back(static_cast<uint32_t>(m_pool.size()));
    }
    m_offsets.push_back(offset);
    m_valueNumbers.push_back(number);
}

void juxDbColumnSummary::Finish() {
    // Swapping with an empty map releases the buckets too, which clear() need not do.
    std::unordered_map<std::u16string, uint32_t>().swap(m_lookup);
    m_offsets.shrink_to_fit();
    m_valueNumbers.shrink_to_fit();
    m_pool.shrink_to_fit();
    m_starts.shrink_to_fit();
}

void juxDbColumnSummary::Select(const std::function<bool(const juxString& value)>& accept,
                                std::vector<int64_t>& offsets) const {
    offsets.clear();
    // Per value: -1 not asked yet, else the answer.
    std::vector<signed char> answers(GetValueCount(), -1);
    juxString value;
    for (size_t row = 0; row < m_offsets.size(); ++row) {
        const uint32_t number = m_valueNumbers[row];
        signed char& answer = answers[number];
        // Later rows reuse the first answer, so accept must depend on the value alone.
        if (answer < 0) {
            value = juxString(std::u16string_view(m_pool).substr(m_starts[number], m_starts[number + 1] - m_starts[number]));
            answer = accept(value) ? 1 : 0;
        }
        if (answer == 1) {
            offsets.push_back(m_offsets[row]);
        }
    }
}

size_t juxDbColumnSummary::GetMemoryBytes() const {
    // The lookup is not counted, so the figure suits a finished summary.
    return m_offsets.capacity() * sizeof(int64_t) + m_valueNumbers.capacity() * sizeof(uint32_t) +
           m_pool.capacity() * sizeof(char16_t) + m_starts.capacity() * sizeof(uint32_t);
}
