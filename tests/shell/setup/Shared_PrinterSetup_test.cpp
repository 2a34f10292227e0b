// The printer setup screen driven as a user would, over the real printers file and the printing
// layer's printer list: what opening shows, how stored records fill the cards, what Save writes (three
// records in a fixed order, the hidden kitchen card and the hidden flags included), the font chooser,
// Cancel, and a save that fails.
#include "shell/setup/Shared_PrinterSetup.h"

#include "MailPrinterSetupFixture.h"
#include "output/print/FixedRecordFields.h"
#include "output/print/juxListPrinters.h"
#include "platform/files/Win32File.h"
#include "platform/print/PrintDestination.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const juxString kFilePrinter = Utf8ToWide(PrintDestination::kFilePrinterName);

PrinterRecord Record(int32_t type, const juxString& name, const juxString& port = juxString()) {
    PrinterRecord record;
    record.printerType = type;
    record.printerName = name;
    record.port = port;
    return record;
}

// The fields of a record in one line, for comparisons that name what differs.
std::string Describe(const PrinterRecord& r) {
    return std::to_string(r.printerType) + " [" + r.printerName.ToUtf8() + "] port [" + r.port.ToUtf8() +
           "] receipt " + std::to_string(r.receiptPrinter) + " active " + std::to_string(r.active) +
           " report " + std::to_string(r.reservedFlag) + " font [" + r.fontName.ToUtf8() + "] " +
           juxString::FromDouble(r.fontSize, 1).ToUtf8() + " margins " +
           juxString::FromDouble(r.leftMargin, 0).ToUtf8() + "," +
           juxString::FromDouble(r.topMargin, 0).ToUtf8() + "," +
           juxString::FromDouble(r.rightMargin, 0).ToUtf8() + "," +
           juxString::FromDouble(r.bottomMargin, 0).ToUtf8();
}

// What a card shows, in one line.
std::string Shown(Shared_PrinterSetupCard& card) {
    std::string text = "[" + card.GetPrinterList().GetSelectedText().ToUtf8() + "]";
    if (card.HasPort()) {
        text += " port [" + card.GetPortList().GetSelectedText().ToUtf8() + "] receipt " +
                std::to_string(card.GetReceiptPrinterBox().IsChecked());
    }
    text += " hidden " + std::to_string(card.GetHiddenFlagBox().IsChecked()) + " font [" +
            card.GetFontNameField().GetText().ToUtf8() + "] [" + card.GetFontSizeField().GetText().ToUtf8() +
            "] margins";
    for (int i = 0; i < 4; ++i) {
        text += " [" + card.GetMarginSpinner(i).GetValue().ToUtf8() + "]";
    }
    return text;
}

std::vector<juxString> Items(juxComboBox& list) {
    std::vector<juxString> items;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        juxString text;
        juxString value;
        list.GetItem(i, text, value);
        items.push_back(text);
    }
    return items;
}

class PrinterSetupTest : public MailPrinterSetupTest {
  protected:
    std::string FilePath() const { return AppFile("juxPrinters.dat"); }
    std::string FileBytes() const { return juxTestFolder::ReadAll(FilePath()); }
    void StoreRecords(const std::vector<PrinterRecord>& records) {
        juxPrinterRecordManager manager;
        ASSERT_EQ(manager.GetPath(), Utf8ToWide(FilePath()));
        ASSERT_TRUE(manager.savePrinters(records));
    }
    std::vector<std::string> StoredRecords() {
        juxPrinterRecordManager manager;
        std::vector<PrinterRecord> records;
        EXPECT_TRUE(manager.loadPrinters(records));
        std::vector<std::string> lines;
        for (const PrinterRecord& record : records) {
            lines.push_back(Describe(record));
        }
        return lines;
    }
    // Shows the card through the type list, as a choice of the user does.
    void ChooseType(Shared_PrinterSetup& dialog, const juxString& type) {
        P().Then([&dialog, type] { ASSERT_EQ(dialog.GetTypeList().SelectByText(type), 1); });
    }
};

TEST_F(PrinterSetupTest, OpeningShowsTheEmptyCardAndTheListsOfTheSystem) {
    std::vector<juxString> printers;
    juxListPrinters(printers);
    ASSERT_FALSE(printers.empty()) << "the file printer is always there";
    Shared_PrinterSetup dialog;
    EXPECT_TRUE(RunDialog(dialog, [&] {
        P().Then([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(juxString(info.title), u"Printer Setup");
            // 480 x 460 less the nominal frame.
            EXPECT_EQ(info.bounds.width, 480 - 16);
            EXPECT_EQ(info.bounds.height, 460 - 39);
            EXPECT_EQ(dialog.GetCardPanel().GetCurrentCard(), u"BLANK");
            EXPECT_EQ(Items(dialog.GetTypeList()),
                      (std::vector<juxString>{u"Report Printer", u"Station Printer"}));
            EXPECT_EQ(dialog.GetTypeList().GetSelectedIndex(), -1);
            std::vector<juxString> expected = {u"No Selection"};
            expected.insert(expected.end(), printers.begin(), printers.end());
            for (Shared_PrinterSetupCard* card :
                 {&dialog.GetReportCard(), &dialog.GetStationCard(), &dialog.GetKitchenCard()}) {
                EXPECT_EQ(Items(card->GetPrinterList()), expected) << card->GetName().ToUtf8();
            }
            const std::vector<juxString> ports = {u"COM1", u"COM2", u"COM3", u"COM4",
                                                  u"LPT1", u"LPT2", u"LPT3", u"LPT4"};
            EXPECT_EQ(Items(dialog.GetStationCard().GetPortList()), ports);
            EXPECT_EQ(Items(dialog.GetKitchenCard().GetPortList()), ports);
            // No file: the defaults.
            EXPECT_EQ(Shown(dialog.GetStationCard()),
                      "[] port [] receipt 0 hidden 0 font [Arial] [9] margins [] [] [] []");
            EXPECT_FALSE(dialog.GetStationCard().IsShowing());
        });
        ChooseType(dialog, u"Station Printer");
        P().Then([&] {
            EXPECT_EQ(dialog.GetCardPanel().GetCurrentCard(), u"Station Printer");
            EXPECT_TRUE(dialog.GetStationCard().IsShowing());
            EXPECT_FALSE(dialog.GetReportCard().IsShowing());
        });
        ChooseType(dialog, u"Report Printer");
        P().Then([&] {
            EXPECT_EQ(dialog.GetCardPanel().GetCurrentCard(), u"Report Printer");
            EXPECT_TRUE(dialog.GetReportCard().IsShowing());
            EXPECT_FALSE(dialog.GetStationCard().IsShowing());
        });
    }));
    EXPECT_TRUE(BoxLines().empty());
}

TEST_F(PrinterSetupTest, StoredRecordsFillTheCardsTheLastOfEachTypeWinning) {
    PrinterRecord firstStation = Record(PrinterRecord::kStationPrinter, kFilePrinter, u"COM2");
    firstStation.fontName = u"Courier New";
    PrinterRecord station = Record(PrinterRecord::kStationPrinter, kFilePrinter, u"LPT3");
    station.receiptPrinter = 1;
    station.active = 1;
    station.fontSize = 12.4;
    station.leftMargin = 7;
    station.topMargin = 8;
    station.rightMargin = 9;
    station.bottomMargin = 10;
    PrinterRecord report = Record(PrinterRecord::kReportPrinter, u"Printer Gone Away");
    report.reservedFlag = 1;
    report.active = 1;
    report.receiptPrinter = 1;
    PrinterRecord kitchen = Record(PrinterRecord::kKitchenPrinter, kFilePrinter, u"COM9");
    kitchen.active = 1;
    struct Case {
        const char* name;
        std::vector<PrinterRecord> records;
        std::string station;
        std::string report;
        std::string kitchen;
    };
    const std::string defaults = " hidden 0 font [Arial] [9] margins [] [] [] []";
    const Case cases[] = {
        {"any order, a repeated type",
         {report, firstStation, kitchen, Record(99, u"Other"), station},
         "[File Printer] port [LPT3] receipt 1 hidden 1 font [Arial] [12] margins [7] [8] [9] [10]",
         // The printer is no longer installed: no selection.
         "[] hidden 1 font [Arial] [9] margins [5] [5] [5] [5]",
         // COM9 is not offered: no port.
         "[File Printer] port [] receipt 0 hidden 1 font [Arial] [9] margins [5] [5] [5] [5]"},
        {"only a kitchen record",
         {kitchen},
         "[] port [] receipt 0" + defaults,
         "[]" + defaults,
         "[File Printer] port [] receipt 0 hidden 1 font [Arial] [9] margins [5] [5] [5] [5]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRecords(c.records);
        const std::string before = FileBytes();
        Shared_PrinterSetup dialog;
        EXPECT_TRUE(RunDialog(dialog, [&] {
            P().Then([&] {
                EXPECT_EQ(Shown(dialog.GetStationCard()), c.station);
                EXPECT_EQ(Shown(dialog.GetReportCard()), c.report);
                EXPECT_EQ(Shown(dialog.GetKitchenCard()), c.kitchen);
            });
        }));
        EXPECT_EQ(FileBytes(), before) << "closing the window saves nothing";
        std::filesystem::remove(FilePath());
    }
}

TEST_F(PrinterSetupTest, SaveWritesStationKitchenAndReportWithTheHiddenValues) {
    PrinterRecord station = Record(PrinterRecord::kStationPrinter, kFilePrinter, u"COM1");
    station.active = 1;
    PrinterRecord report = Record(PrinterRecord::kReportPrinter, kFilePrinter);
    report.reservedFlag = 1;
    report.fontName = u"Courier New";
    PrinterRecord kitchen = Record(PrinterRecord::kKitchenPrinter, kFilePrinter, u"LPT2");
    kitchen.receiptPrinter = 1;
    kitchen.fontSize = 20;
    StoreRecords({report, kitchen, station, report});
    Shared_PrinterSetup dialog;
    EXPECT_FALSE(RunDialog(dialog, [&] {
        ChooseType(dialog, u"Station Printer");
        P().Then([&] {
            Shared_PrinterSetupCard& card = dialog.GetStationCard();
            ASSERT_EQ(card.GetPrinterList().SelectByText(u"No Selection"), 1);
            ASSERT_EQ(card.GetPortList().SelectByText(u"LPT4"), 1);
            card.GetMarginSpinner(0).SetValue(u"3");
        });
        ClickOn(dialog, dialog.GetStationCard().GetReceiptPrinterBox());
        TypeInto(dialog, dialog.GetStationCard().GetFontSizeField(), u"abc");
        ChooseType(dialog, u"Report Printer");
        TypeInto(dialog, dialog.GetReportCard().GetFontSizeField(), u"11");
        ClickOn(dialog, dialog.GetSaveButton());
    }));
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_TRUE(BoxLines().empty());
    const std::string bytes = FileBytes();
    ASSERT_EQ(GetUint32(reinterpret_cast<const uint8_t*>(bytes.data())), 3u) << "exactly three records";
    double savedSize = -1;
    std::memcpy(&savedSize, bytes.data() + 4 + 1200, 8);
    EXPECT_EQ(savedSize, 0.0) << "a font size that is no number is saved as 0";
    EXPECT_EQ(
        StoredRecords(),
        (std::vector<std::string>{
            // Read back, the stored size 0 becomes 9.
            "11 [] port [LPT4] receipt 1 active 1 report 0 font [Arial] 9.0 margins 3,5,5,5",
            "12 [File Printer] port [LPT2] receipt 1 active 0 report 0 font [Arial] 20.0 margins 5,5,5,5",
            "10 [File Printer] port [] receipt 0 active 0 report 1 font [Courier New] 11.0 margins 5,5,5,5",
        }));
}

TEST_F(PrinterSetupTest, WithoutAFileSaveWritesTheDefaultsOfEveryCard) {
    Shared_PrinterSetup dialog;
    EXPECT_FALSE(RunDialog(dialog, [&] { ClickOn(dialog, dialog.GetSaveButton()); }));
    // Empty margins are saved as 0, which the record manager reads back as 5.
    EXPECT_EQ(StoredRecords(),
              (std::vector<std::string>{
                  "11 [] port [] receipt 0 active 0 report 0 font [Arial] 9.0 margins 5,5,5,5",
                  "12 [] port [] receipt 0 active 0 report 0 font [Arial] 9.0 margins 5,5,5,5",
                  "10 [] port [] receipt 0 active 0 report 0 font [Arial] 9.0 margins 5,5,5,5",
              }));
}

TEST_F(PrinterSetupTest, SelectFontFillsItsCardAndACancelledChooserChangesNothing) {
    Shared_PrinterSetup dialog;
    EXPECT_TRUE(RunDialog(dialog, [&] {
        ChooseType(dialog, u"Station Printer");
        ClickOn(dialog, dialog.GetStationCard().GetSelectFontButton());
        ScriptFontChooserAnswer(P(), {u"Liberation Mono", u"Bold", u"14"});
        P().Then([&] {
            EXPECT_EQ(dialog.GetStationCard().GetFontNameField().GetText(), u"Liberation Mono");
            EXPECT_EQ(dialog.GetStationCard().GetFontSizeField().GetText(), u"14");
            EXPECT_EQ(dialog.GetReportCard().GetFontNameField().GetText(), u"Arial") << "only its own card";
        });
        ChooseType(dialog, u"Report Printer");
        ClickOn(dialog, dialog.GetReportCard().GetSelectFontButton());
        ScriptFontChooserAnswer(P(), {u"Liberation Serif", {}, u"20", DialogExit::Cancel});
        P().Then([&] {
            EXPECT_EQ(dialog.GetReportCard().GetFontNameField().GetText(), u"Arial");
            EXPECT_EQ(dialog.GetReportCard().GetFontSizeField().GetText(), u"9");
        });
    }));
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

TEST_F(PrinterSetupTest, CancelLeavesTheFileAsItWas) {
    StoreRecords({Record(PrinterRecord::kStationPrinter, kFilePrinter, u"COM3")});
    const std::string before = FileBytes();
    Shared_PrinterSetup dialog;
    EXPECT_FALSE(RunDialog(dialog, [&] {
        ChooseType(dialog, u"Station Printer");
        P().Then([&] { dialog.GetStationCard().GetPortList().SelectByText(u"COM4"); });
        TypeInto(dialog, dialog.GetStationCard().GetFontSizeField(), u"30");
        ClickOn(dialog, dialog.GetCancelButton());
    }));
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(PrinterSetupTest, AFailedSaveShowsBothBoxesAndKeepsTheEntries) {
    StoreRecords({Record(PrinterRecord::kStationPrinter, kFilePrinter, u"COM3")});
    const std::string before = FileBytes();
    // Another opener holds the file exclusively, so the record manager cannot open it.
    Win32File holder;
    ASSERT_TRUE(holder.OpenExclusive(FilePath(), false));
    Shared_PrinterSetup dialog;
    EXPECT_TRUE(RunDialog(dialog, [&] {
        ChooseType(dialog, u"Station Printer");
        P().Then([&] { dialog.GetStationCard().GetPortList().SelectByText(u"COM4"); });
        ClickOn(dialog, dialog.GetSaveButton());
        P().Then([&] {
            EXPECT_EQ(dialog.GetStationCard().GetPortList().GetSelectedText(), u"COM4") << "the entries stay";
        });
    }));
    EXPECT_EQ(dialog.GetResult(), 0);
    const std::vector<std::string> boxes = BoxLines();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].rfind("juxPrinter.savePrinters: ", 0), 0u) << boxes[0];
    EXPECT_EQ(boxes[1], "Unknown error: Error saving printer settings");
    holder.Close();
    EXPECT_EQ(FileBytes(), before);
}

} // namespace
