// The barcode label maker driven as a user would on the headless backend: sheets of QR Code labels
// printed by pages and by labels, the count checked before the text, the switch between the two
// counts, and a cancelled print dialog that prints nothing but previews again.
#include "output/labels/Shared_BarcodeLabelMaker.h"

#include "LabelMakerFixture.h"
#include "output/labels/juxDrawBarcode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test builds its own maker and hands RunDialog a list of steps, which only queues clicks,
// typing and print dialog answers. The dialog then opens, plays the queue in order and is closed,
// and most checks read the maker, the recorded boxes and the printed document afterwards. A check
// that has to see the open dialog is queued as well. The fixture's boxes and its count of print
// dialogs live for a whole test, so a test that loops over cases clears or adds up what earlier
// rounds left.
class Shared_BarcodeLabelMakerTest : public LabelMakerFixture {};

TEST_F(Shared_BarcodeLabelMakerTest, PrintsSheetsOfThirtyByPagesOrByLabels) {
    struct Case {
        bool byLabels;
        std::u16string count;
        std::vector<int> perPage;
    };
    // Two pages give two full sheets of 30, while 45 labels fill one sheet and leave 45 - 30 = 15
    // on the second.
    for (const Case& c : {Case{false, u"2", {30, 30}}, Case{true, u"45", {30, 15}}}) {
        // PicturesPerPage reads the first document in the output folder, so the document of the
        // round before has to go first.
        std::filesystem::remove_all(OutputFolder());
        Shared_BarcodeLabelMaker maker;
        RunDialog(maker, [&] {
            TypeInto(maker, maker.GetBarcodeText(), u"Pump 4 Regular");
            if (c.byLabels) {
                ClickOn(maker, maker.GetByLabels());
                // Queued, because the lambda itself runs before the dialog is shown; a direct
                // check here would see the state before the click.
                P().Then([&] {
                    EXPECT_EQ(maker.GetNumberOfLabels().IsEnabled(), 1);
                    EXPECT_EQ(maker.GetNumberOfPages().IsEnabled(), 0);
                });
            }
            TypeInto(maker, c.byLabels ? maker.GetNumberOfLabels() : maker.GetNumberOfPages(), c.count);
            ClickOn(maker, maker.GetPrintButton());
            AnswerPrint(true);
        });
        EXPECT_TRUE(BoxTexts().empty());
        EXPECT_EQ(PicturesPerPage(), c.perPage) << WideToUtf8(c.count);
        // Printed, then previewed again: one sheet of the text.
        ASSERT_EQ(maker.GetPreview().GetLabels().size(), 30u);
        EXPECT_EQ(maker.GetPreview().GetLabels()[0].symbology, kBarcodeQrCode);
        EXPECT_EQ(maker.GetPreview().GetLabels()[0].line1, juxString(u"Pump 4 Regular"));
        EXPECT_EQ(maker.GetPreview().IsPaintEnabled(), 1);
    }
    // One showing a round; the counter is not reset between the two cases.
    EXPECT_EQ(m_dialogShown, 2);
}

TEST_F(Shared_BarcodeLabelMakerTest, TheCountIsCheckedBeforeTheText) {
    struct Case {
        std::u16string pages;
        std::u16string text;
    };
    // The first case has neither a valid count nor a text, and its single box about the pages
    // proves the order. An empty string here means that the field is left untouched.
    for (const Case& c : {Case{u"0", u""}, Case{u"abc", u"Diesel"}, Case{u"", u"Diesel"}}) {
        Boxes().clear();
        Shared_BarcodeLabelMaker maker;
        RunDialog(maker, [&] {
            if (!c.text.empty()) {
                TypeInto(maker, maker.GetBarcodeText(), c.text);
            }
            if (!c.pages.empty()) {
                TypeInto(maker, maker.GetNumberOfPages(), c.pages);
            }
            ClickOn(maker, maker.GetPrintButton());
        });
        ASSERT_EQ(Boxes().size(), 1u) << WideToUtf8(c.pages);
        EXPECT_EQ(Boxes()[0].text, juxString(u"Please enter the number of pages you wish to print"));
        EXPECT_EQ(Boxes()[0].title, juxString());
        EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Warning);
    }
    // By labels, and a good count with no text.
    Boxes().clear();
    Shared_BarcodeLabelMaker maker;
    RunDialog(maker, [&] {
        // Three refused clicks give three boxes in this order: Print without a count, Print with
        // the count 5 but no text, and Preview without a text.
        ClickOn(maker, maker.GetByLabels());
        ClickOn(maker, maker.GetPrintButton());
        TypeInto(maker, maker.GetNumberOfLabels(), u"5");
        ClickOn(maker, maker.GetPrintButton());
        ClickOn(maker, maker.GetPreviewButton());
    });
    const std::vector<juxString> expected = {u"Please enter the number of labels you wish to print",
                                             u"Please enter the barcode text.",
                                             u"Please enter the barcode text."};
    EXPECT_EQ(BoxTexts(), expected);
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[1].title, juxString(u"Missing Information"));
    // No refused click got as far as the print dialog, which would have counted its showing.
    EXPECT_EQ(m_dialogShown, 0);
    EXPECT_TRUE(Printed().empty());
}

TEST_F(Shared_BarcodeLabelMakerTest, ACancelledPrintDialogPrintsNothingAndPreviewsAgain) {
    Shared_BarcodeLabelMaker maker;
    RunDialog(maker, [&] {
        TypeInto(maker, maker.GetBarcodeText(), u"Car wash");
        TypeInto(maker, maker.GetNumberOfPages(), u"3");
        ClickOn(maker, maker.GetPrintButton());
        AnswerPrint(false);
    });
    // A cancelled dialog counts as shown, so this proves that Print did reach it.
    EXPECT_EQ(m_dialogShown, 1);
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
    // One sheet, although 3 pages were asked for: the preview does not grow to 90 labels.
    EXPECT_EQ(maker.GetPreview().GetLabels().size(), 30u);
    EXPECT_EQ(maker.GetPreview().IsPaintEnabled(), 1);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(Shared_BarcodeLabelMakerTest, ThePreviewButtonShowsASheetOfTheText) {
    Shared_BarcodeLabelMaker maker;
    RunDialog(maker, [&] {
        TypeInto(maker, maker.GetBarcodeText(), u"Pump 2");
        ClickOn(maker, maker.GetPreviewButton());
        P().Then([&] {
            EXPECT_EQ(maker.GetPreview().GetLabels().size(), 30u);
            EXPECT_TRUE(maker.GetPreview().WasPaintedOnce());
        });
        // The field's Enter is no command of the dialog, whatever its component id.
        ClickOn(maker, maker.GetNumberOfPages());
        // The page count is still empty, so an Enter that set off Print would leave a warning in
        // the boxes checked below.
        P().Then([&] { P().Key(13); });
    });
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(m_dialogShown, 0);
}

} // namespace
