// Grouped SUM, AVG and COUNT of the record-file recordset open.
#include "db/juxDbGroupTotals.h"

#include <utility>

// Collects rows into groups and turns each group into one row of result texts. Add takes the rows
// one at a time, finds the group by its lower-cased column values and adds the amounts as whole
// hundredths, so no binary fractions enter the sums. Rows then formats the shown values followed
// by the aggregates in their given order, and changes nothing.
juxDbGroupTotals::juxDbGroupTotals(std::vector<int> groupColumns, std::vector<Aggregate> aggregates)
    : m_groupColumns(std::move(groupColumns)), m_aggregates(std::move(aggregates)) {}

// function keeps its earlier value when the word is none of the three.
bool juxDbGroupTotals::ParseFunction(const juxString& word, Function& function) {
    if (word.EqualsNoCase(u"SUM")) {
        function = Function::Sum;
    } else if (word.EqualsNoCase(u"AVG")) {
        function = Function::Average;
    } else if (word.EqualsNoCase(u"COUNT")) {
        function = Function::Count;
    } else {
        return false;
    }
    return true;
}

// Rounds half away from zero at the third decimal: "-12.345" gives whole 12, fraction 34 and
// roundUp, so -1235. On false, hundredths is 0, which Add relies on.
bool juxDbGroupTotals::ParseHundredths(const juxString& text, int64_t& hundredths) {
    hundredths = 0;
    const std::u16string_view chars = text.View();
    size_t i = 0;
    bool negative = false;
    if (i < chars.size() && (chars[i] == u'+' || chars[i] == u'-')) {
        negative = chars[i] == u'-';
        ++i;
    }
    int64_t whole = 0;
    int wholeDigits = 0;
    int fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    bool point = false;
    for (; i < chars.size(); ++i) {
        const char16_t ch = chars[i];
        if (ch == u'.' && !point) {
            point = true;
            continue;
        }
        if (ch < u'0' || ch > u'9') {
            return false;
        }
        const int digit = ch - u'0';
        if (!point) {
            // decimal(18,2) holds 16 digits before the point.
            if (++wholeDigits > 16) {
                return false;
            }
            whole = whole * 10 + digit;
        } else if (fractionDigits < 2) {
            fraction = fraction * 10 + digit;
            ++fractionDigits;
        } else if (fractionDigits == 2) {
            // Only the third decimal decides the rounding; later ones must still be digits but
            // have no effect.
            roundUp = digit >= 5;
            ++fractionDigits;
        }
    }
    // Refuses the empty text, a lone sign and a lone point, while ".5" and "5." pass.
    if (wholeDigits == 0 && fractionDigits == 0) {
        return false;
    }
    // Pads short fractions: "1.5" has fraction 5, which becomes 50, for 150 in all.
    for (; fractionDigits < 2; ++fractionDigits) {
        fraction *= 10;
    }
    const int64_t magnitude = whole * 100 + fraction + (roundUp ? 1 : 0);
    hundredths = negative ? -magnitude : magnitude;
    return true;
}

juxString juxDbGroupTotals::FormatHundredths(int64_t hundredths) {
    const bool negative = hundredths < 0;
    // Negating as unsigned also works for the lowest int64_t, whose positive value does not fit
    // the signed type.
    const uint64_t magnitude =
        negative ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
    juxString text = negative ? juxString(u"-") : juxString();
    text += juxString::FromInt64(static_cast<int64_t>(magnitude / 100));
    text += u".";
    const auto cents = static_cast<int>(magnitude % 100);
    // Without the padding zero, -5 would read "-0.5" instead of "-0.05".
    if (cents < 10) {
        text += u"0";
    }
    text += juxString::FromInt(cents);
    return text;
}

void juxDbGroupTotals::Add(const std::vector<juxString>& values) {
    static const juxString empty;
    // Returns a reference, so a column outside the row needs the static empty text to refer to.
    auto valueOf = [&](int column) -> const juxString& {
        return column >= 0 && static_cast<size_t>(column) < values.size()
                   ? values[static_cast<size_t>(column)]
                   : empty;
    };
    // The values stay separate elements: joined into one text, "a", "bc" and "ab", "c" would fall
    // into the same group. Without group columns the key is empty and all rows share one group.
    std::vector<std::u16string> key;
    key.reserve(m_groupColumns.size());
    for (const int column : m_groupColumns) {
        juxString lower(valueOf(column));
        lower.MakeLower();
        key.push_back(lower.Str());
    }
    auto [place, added] = m_groups.try_emplace(std::move(key));
    Group& group = place->second;
    if (added) {
        group.sums.assign(m_aggregates.size(), 0);
    }
    // The open gives the rows newest first, so the last row added is the group's earliest.
    group.shown.clear();
    for (const int column : m_groupColumns) {
        group.shown.push_back(valueOf(column));
    }
    ++group.rows;
    for (size_t i = 0; i < m_aggregates.size(); ++i) {
        if (m_aggregates[i].function == Function::Count) {
            continue;
        }
        int64_t hundredths = 0;
        // The result is not tested: text that is no number leaves 0 and adds nothing to the sum.
        ParseHundredths(valueOf(m_aggregates[i].column), hundredths);
        group.sums[i] += hundredths;
    }
}

std::vector<std::vector<juxString>> juxDbGroupTotals::Rows() const {
    std::vector<std::vector<juxString>> rows;
    auto emit = [&](const Group& group) {
        std::vector<juxString> row = group.shown;
        for (size_t i = 0; i < m_aggregates.size(); ++i) {
            const int64_t sum = i < group.sums.size() ? group.sums[i] : 0;
            // Over no rows SQL gives NULL for a sum and an average, which reads as the empty text.
            if (group.rows == 0 && m_aggregates[i].function != Function::Count) {
                row.emplace_back();
                continue;
            }
            switch (m_aggregates[i].function) {
            case Function::Sum:
                row.push_back(FormatHundredths(sum));
                break;
            case Function::Count:
                row.push_back(juxString::FromInt64(group.rows));
                break;
            case Function::Average: {
                // Rounded half away from zero, as a decimal division is.
                int64_t average = sum / group.rows;
                const int64_t rest = sum % group.rows;
                // Division cuts toward zero and the rest carries the sum's sign. Sum -5 over 2
                // rows gives -2 rest -1; 2 * 1 >= 2, so the average becomes -3.
                if (2 * (rest < 0 ? -rest : rest) >= group.rows) {
                    average += sum < 0 ? -1 : 1;
                }
                row.push_back(FormatHundredths(average));
                break;
            }
            }
        }
        rows.push_back(std::move(row));
    };
    // With group columns and no rows added, the result stays empty instead.
    if (m_groups.empty() && m_groupColumns.empty()) {
        // A query of totals without groups gives one row also when no row matched.
        emit(Group{{}, std::vector<int64_t>(m_aggregates.size(), 0), 0});
    }
    for (const auto& [key, group] : m_groups) {
        emit(group);
    }
    return rows;
}
