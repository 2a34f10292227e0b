// The builder's table records against the expected schema, declaration by declaration (what no
// database stores: the fourth argument, the key flag, the columns this system adds), the order of the
// tables with each table once, and the facts that tie some tables to others, checked on the records.
#include "schema/CreateDatabaseTables.h"

#include "ExpectedSchema.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// One AddColumn call as text: "name integer [80] key", "name text 25 added".
std::string Declaration(const juxString& name, bool integer, int size, int attribute, bool key, bool added) {
    std::string text = name.ToUtf8() + (integer ? " integer" : " text " + std::to_string(size));
    if (attribute != 100) {
        text += " [" + std::to_string(attribute) + "]";
    }
    return text + (key ? " key" : "") + (added ? " added" : "");
}

std::vector<std::string> Declarations(const juxSchemaTable& table) {
    std::vector<std::string> declarations;
    for (const juxSchemaColumn& column : table.columns) {
        declarations.push_back(Declaration(column.name, column.type == juxDatabase::ColumnInteger,
                                           column.size, column.attribute, column.key != 0, column.added));
    }
    for (const juxSchemaIndex& index : table.indexes) {
        declarations.push_back("index " + juxString(index.column).ToUtf8() + (index.unique ? " unique" : ""));
    }
    return declarations;
}

std::vector<std::string> Declarations(const ExpectedTable& table) {
    std::vector<std::string> declarations;
    for (const ExpectedColumn& column : table.columns) {
        declarations.push_back(Declaration(column.name, column.integer, column.size, column.attribute,
                                           column.key, column.added));
    }
    for (const ExpectedIndex& index : table.indexes) {
        declarations.push_back("index " + index.column.ToUtf8() + (index.unique ? " unique" : ""));
    }
    return declarations;
}

const juxSchemaTable* BuiltTable(const std::vector<juxSchemaTable>& tables, const char16_t* name) {
    const auto found = std::find_if(tables.begin(), tables.end(), [&](const juxSchemaTable& table) {
        return juxString(table.name) == name;
    });
    return found == tables.end() ? nullptr : &*found;
}

// (name, integer or text, size) of each column: what two tables said to share columns compare.
struct Shape {
    std::string name;
    int type;
    int size;
    auto operator<=>(const Shape&) const = default;
};

std::vector<Shape> Shapes(const juxSchemaTable& table) {
    std::vector<Shape> shapes;
    for (const juxSchemaColumn& column : table.columns) {
        shapes.push_back({juxString(column.name).ToUtf8(), column.type, column.size});
    }
    return shapes;
}

void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.name << "(" << shape.type << "," << shape.size << ")";
}

TEST(SchemaDataTest, TablesComeInTheExpectedOrderEachOnce) {
    std::vector<juxString> expected;
    std::set<std::string> seen;
    for (const ExpectedTable& table : ExpectedSchema()) {
        EXPECT_TRUE(seen.insert(table.name.ToUtf8()).second) << table.name.ToUtf8() << " is expected twice";
        expected.push_back(table.name);
    }
    std::vector<juxString> built;
    for (const juxSchemaTable& table : DatabaseTables()) {
        built.emplace_back(table.name);
    }
    EXPECT_EQ(built, expected);
}

TEST(SchemaDataTest, EveryTableDeclaresTheExpectedColumnsAndIndexes) {
    const std::vector<juxSchemaTable> built = DatabaseTables();
    for (const ExpectedTable& table : ExpectedSchema()) {
        SCOPED_TRACE(table.name.ToUtf8());
        const juxSchemaTable* made = BuiltTable(built, table.name.CStr());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(Declarations(*made), Declarations(table));
    }
}

TEST(SchemaDataTest, TablesSaidToShareColumnsShareThem) {
    const std::vector<juxSchemaTable> built = DatabaseTables();
    const auto table = [&](const char16_t* name) {
        const juxSchemaTable* found = BuiltTable(built, name);
        EXPECT_NE(found, nullptr) << juxString(name).ToUtf8();
        return found ? Shapes(*found) : std::vector<Shape>{};
    };

    // The garage tables hold only columns of the tables they copy (currentinventory aside).
    struct Copy {
        const char16_t* copy;
        const char16_t* original;
    };
    for (const Copy& c :
         {Copy{u"garageinventory", u"inventory"}, Copy{u"garage_invoice_header", u"invoice_header"},
          Copy{u"garage_invoice_detail", u"invoice_detail"}}) {
        SCOPED_TRACE(juxString(c.copy).ToUtf8());
        const std::vector<Shape> original = table(c.original);
        for (const Shape& shape : table(c.copy)) {
            if (shape.name == "currentinventory") {
                continue;
            }
            EXPECT_NE(std::find(original.begin(), original.end(), shape), original.end()) << shape.name;
        }
    }

    // cashiered_in: end_of_shift up to inAmountOther, isCashieredOut (text 1) for cashieredOutDateTime.
    std::vector<Shape> shift = table(u"end_of_shift");
    const auto last =
        std::find_if(shift.begin(), shift.end(), [](const Shape& s) { return s.name == "inAmountOther"; });
    ASSERT_NE(last, shift.end());
    shift.erase(last + 1, shift.end());
    const auto out = std::find_if(shift.begin(), shift.end(),
                                  [](const Shape& s) { return s.name == "cashieredOutDateTime"; });
    ASSERT_NE(out, shift.end());
    *out = {"isCashieredOut", juxDatabase::ColumnText, 1};
    EXPECT_EQ(table(u"cashiered_in"), shift);

    // shippings: the columns of returns with taxrate and taxamount the other way round.
    std::vector<Shape> returns = table(u"returns");
    const auto amount =
        std::find_if(returns.begin(), returns.end(), [](const Shape& s) { return s.name == "taxamount"; });
    ASSERT_TRUE(amount != returns.end() && amount + 1 != returns.end() && (amount + 1)->name == "taxrate");
    std::iter_swap(amount, amount + 1);
    EXPECT_EQ(table(u"shippings"), returns);
}

} // namespace
