// The compact in-memory row entries: every entry the engine makes comes back the same to the byte,
// whatever fields it sets, over any earlier entry of the same number, copied out or where the store
// keeps it; and each change gives a new mark.
#include "db/juxDbEntryStore.h"

#include "db/juxRowFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace juxDbFormat;
using Flag = juxDbRowEntry::Flag;

bool Same(const juxDbRowEntry& a, const juxDbRowEntry& b) {
    return std::equal(a.Bytes(), a.Bytes() + RowEntrySize, b.Bytes());
}

// Entry n made again from its compact form: another entry is asked first, so that the store's whole
// copy of the entry asked last does not answer.
juxDbRowEntry Fetch(const juxDbEntryStore& store, int64_t number) {
    juxDbRowEntry entry{juxDbRowEntry::Unset{}};
    EXPECT_TRUE(store.Get(number == 0 ? 1 : 0, entry));
    EXPECT_TRUE(store.Get(number, entry));
    return entry;
}

TEST(juxDbEntryStore, EntriesComeBackToTheByte) {
    struct Case {
        const char* name;
        std::function<void(juxDbRowEntry&)> make;
    };
    const Case cases[] = {
        {"loaded row", [](juxDbRowEntry& e) { e.InitLoaded(u"saleslines", 21360); }},
        {"added row with a tag", [](juxDbRowEntry& e) { e.InitAdded(u"saleslines", 77); }},
        {"changed, with an image",
         [](juxDbRowEntry& e) {
             e.InitLoaded(u"saleslines", 9'000'000'000LL);
             e.MarkChanged(-5);
             e.SetImageOffset(4'000'000'000LL);
         }},
        {"deleted, deletion waiting",
         [](juxDbRowEntry& e) {
             e.InitAdded(u"saleslines", 1);
             e.SetFlag(Flag::Deleted, true);
             e.SetFlag(Flag::DeletionWritten, false);
             e.SetFlag(Flag::InFilter, false);
             e.SetFlag(Flag::Selected, true);
         }},
        {"the caller's flags and id",
         [](juxDbRowEntry& e) {
             e.InitLoaded(u"saleslines", 500);
             e.SetFlag(Flag::CustomChanged, true);
             e.SetFlag(Flag::CustomChanged2, false);
             e.SetFlag(Flag::CustomDeleted, true);
             e.SetCustomId(u"\u00d6lund-30-characters-and-more-than-that");
         }},
        {"locked",
         [](juxDbRowEntry& e) {
             e.InitLoaded(u"saleslines", 500);
             e.SetFlag(Flag::Lock, true);
             e.SetLockedLength(309);
         }},
        {"a flag in lower case", [](juxDbRowEntry& e) {
             e.InitLoaded(u"saleslines", 500);
             e.Bytes()[EntryChangedOffset] = 'y';
         }},
        {"another table's name", [](juxDbRowEntry& e) { e.InitLoaded(u"customers", 500); }},
        {"a row offset that is not a number", [](juxDbRowEntry& e) {
             e.InitLoaded(u"saleslines", 500);
             PutText(e.Bytes(), EntryRowOffsetOffset, EntryRowOffsetBytes, u"12ab");
         }},
    };
    juxDbEntryStore store;
    store.Reset(u"saleslines");
    // Each case is appended, then put over every earlier case's entry, so that each kind of entry
    // replaces each other kind.
    std::vector<juxDbRowEntry> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxDbRowEntry entry;
        c.make(entry);
        int64_t number = -1;
        store.Append(entry, number);
        EXPECT_EQ(number, static_cast<int64_t>(expected.size()));
        expected.push_back(entry);
        for (size_t earlier = 0; earlier + 1 < expected.size(); ++earlier) {
            ASSERT_TRUE(store.Put(static_cast<int64_t>(earlier), entry));
            EXPECT_TRUE(Same(Fetch(store, static_cast<int64_t>(earlier)), entry)) << "over entry " << earlier;
            ASSERT_TRUE(store.Put(static_cast<int64_t>(earlier), expected[earlier]));
        }
    }
    for (size_t number = 0; number < expected.size(); ++number) {
        SCOPED_TRACE(cases[number].name);
        EXPECT_TRUE(Same(Fetch(store, static_cast<int64_t>(number)), expected[number]));
        // Where the store keeps it, made again from the compact form after another one was asked.
        ASSERT_NE(store.Peek(number == 0 ? 1 : 0), nullptr);
        const juxDbRowEntry* kept = store.Peek(static_cast<int64_t>(number));
        ASSERT_NE(kept, nullptr);
        EXPECT_TRUE(Same(*kept, expected[number]));
    }
}

// The update's shortcuts on the compact form give what the buffer's setters give: an added row's entry
// made at once, what it tells the update, and what being written leaves in it.
TEST(juxDbEntryStore, AddedEntriesAndTheirWriteMatchTheBuffersSetters) {
    juxDbEntryStore store;
    store.Reset(u"saleslines");
    int64_t first = -1;
    store.AppendAdded(41, first);
    int64_t second = -1;
    store.AppendAdded(4'000'000'000LL, second);
    juxDbRowEntry added;
    added.InitAdded(u"saleslines", 9);
    added.MarkChanged(-1);
    added.SetImageOffset(41);
    // Copied out at once (the entry kept whole) and made again from the compact form.
    const juxDbRowEntry* kept = store.Peek(first);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(Same(*kept, added));
    EXPECT_TRUE(Same(Fetch(store, first), added));
    added.SetImageOffset(4'000'000'000LL);
    EXPECT_TRUE(Same(Fetch(store, second), added));

    juxDbEntryStore::Pending pending;
    ASSERT_TRUE(store.PeekPending(second, pending));
    EXPECT_EQ(pending.rowOffset, NoOffset);
    EXPECT_EQ(pending.image, 4'000'000'000LL);
    EXPECT_TRUE(pending.changed && pending.isNew);
    EXPECT_FALSE(pending.deleted);

    ASSERT_NE(store.Peek(second), nullptr);
    const uint64_t before = juxRowFile::NextChangeMark();
    ASSERT_TRUE(store.MarkWritten(second, 21360));
    EXPECT_GT(store.GetChangeMark(), before);
    added.SetFlag(Flag::Changed, false);
    added.SetFlag(Flag::New, false);
    added.SetFlag(Flag::DeletionWritten, true);
    added.SetTag(-1);
    added.SetRowOffset(21360);
    // The whole copy asked last is not given out stale.
    kept = store.Peek(second);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(Same(*kept, added));
    ASSERT_TRUE(store.PeekPending(second, pending));
    EXPECT_FALSE(pending.changed || pending.isNew || pending.deleted);
    EXPECT_EQ(pending.rowOffset, 21360);

    // An entry the store keeps whole, and numbers never given, are left to Get and Put.
    juxDbRowEntry lower;
    lower.InitLoaded(u"saleslines", 500);
    lower.Bytes()[EntryChangedOffset] = 'y';
    int64_t raw = -1;
    store.Append(lower, raw);
    EXPECT_FALSE(store.PeekPending(raw, pending));
    EXPECT_FALSE(store.MarkWritten(raw, 1));
    EXPECT_TRUE(Same(Fetch(store, raw), lower));
    EXPECT_FALSE(store.PeekPending(raw + 1, pending));
    EXPECT_FALSE(store.MarkWritten(-1, 1));
}

TEST(juxDbEntryStore, UnknownNumbersFailAndChangesMoveTheMark) {
    juxDbEntryStore store;
    store.Reset(u"notes");
    juxDbRowEntry entry;
    entry.InitLoaded(u"notes", 1000);
    EXPECT_FALSE(store.Get(0, entry));
    EXPECT_FALSE(store.Put(0, entry));
    const uint64_t reset = store.GetChangeMark();
    int64_t number = 0;
    store.Append(entry, number);
    const uint64_t appended = store.GetChangeMark();
    EXPECT_GT(appended, reset);
    const uint64_t before = juxRowFile::NextChangeMark();
    EXPECT_GT(before, appended);
    ASSERT_TRUE(store.Put(number, entry));
    EXPECT_GT(store.GetChangeMark(), before);
    EXPECT_FALSE(store.Get(-1, entry));
    EXPECT_FALSE(store.Get(1, entry));
    EXPECT_EQ(store.Peek(-1), nullptr);
    EXPECT_EQ(store.Peek(1), nullptr);
    store.Reset(u"notes");
    EXPECT_EQ(store.Peek(0), nullptr);
    EXPECT_EQ(store.GetCount(), 0);
    EXPECT_FALSE(store.Get(0, entry));
}

} // namespace
