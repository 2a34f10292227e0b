// The language commands' fixture: the menu fixture with a real dictionary table of one label ("Save",
// German "Speichern") and the open-file dialog answered with the file a test chooses (or cancelled),
// its requests recorded.
#pragma once

#include "platform/files/Win32File.h"
#include "schema/CounterLookupLanguageTables.h"
#include "shell/language/juxLanguageSettings.h"
#include "tests/shell/menus/MenuCommandFixture.h"

#include <optional>
#include <string>
#include <vector>

class LanguageCommandTest : public MenuCommandTest {
  protected:
    void SetUp() override {
        MenuCommandTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        CreateSchemaTables(*m_tables.Get(), CounterLookupLanguageTables());
        AddRow(*m_tables.Get(), kLanguageDictionaryTable,
               {{u"label", u"Save"}, {u"english", u"Save"}, {u"german", u"Speichern"}});
        Win32File::SetOpenDialogProvider(
            [this](const Win32File::OpenDialogRequest& request, std::string& path) {
                requests.push_back(request);
                if (!chosen) {
                    return false;
                }
                path = *chosen;
                return true;
            });
    }
    void TearDown() override {
        Win32File::SetOpenDialogProvider({});
        MenuCommandTest::TearDown();
    }

    std::string German() {
        const std::vector<std::string> rows =
            ReadRows(*m_tables.Get(), kLanguageDictionaryTable, {u"german"});
        return rows.empty() ? std::string() : rows.front();
    }
    void SetGerman(const juxString& text) {
        juxDatabase& db = *m_tables.Get();
        uint32_t id = 0;
        ASSERT_EQ(db.CreateRecordset(id), 1);
        ASSERT_EQ(db.RecordsetOpen(id, kLanguageDictionaryTable), 1);
        ASSERT_EQ(db.RecordsetMoveFirst(id), 1);
        ASSERT_EQ(db.RecordsetSetFieldValue(id, u"german", text, -1), 1);
        ASSERT_EQ(db.RecordsetUpdate(id, -1), 1);
        db.RecordsetClose(id);
    }

    // The one box shown: the refusal of a file without the extension, an error box of no owner.
    void ExpectTheExtensionRefusal() {
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Error);
        EXPECT_EQ(Boxes()[0].text, juxString(u"Selected file must have the extension (.jlg)."));
        EXPECT_EQ(Boxes()[0].title, juxString(u"Invalid file extension"));
        EXPECT_EQ(Boxes()[0].owner, 0u) << "a box without an owner";
    }

    std::vector<Win32File::OpenDialogRequest> requests;
    std::optional<std::string> chosen;
};
