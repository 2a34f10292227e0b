// A recordset of the recordset cache filled the way report screens fill one: text columns of a fixed
// width, one row per record, every value set by column name.
#pragma once

#include "core/juxString.h"
#include "db/juxDbCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class ReportCache {
  public:
    explicit ReportCache(const std::vector<juxString>& columns, int width = 40) {
        EXPECT_EQ(cache.CreateRecordset(id), 1);
        for (const juxString& column : columns) {
            EXPECT_EQ(cache.RecordsetAddColumn(id, column, width), 1);
        }
        EXPECT_EQ(cache.RecordsetOpen(id, juxString()), 1);
    }
    ~ReportCache() { cache.RecordsetClose(id); }
    ReportCache(const ReportCache&) = delete;
    ReportCache& operator=(const ReportCache&) = delete;

    // Appends a record of values in column order.
    void Add(const std::vector<std::pair<juxString, juxString>>& values) {
        ASSERT_EQ(cache.RecordsetAddRow(id, -1), 1);
        for (const auto& [column, value] : values) {
            ASSERT_EQ(cache.RecordsetSetFieldValue(id, column, value, -1), 1);
        }
    }
    void Set(int64_t row, const juxString& column, const juxString& value) {
        ASSERT_EQ(cache.RecordsetSetBookmark(id, row), 1);
        ASSERT_EQ(cache.RecordsetSetFieldValue(id, column, value, -1), 1);
    }

    juxDbCache cache;
    uint32_t id = 0;
};
