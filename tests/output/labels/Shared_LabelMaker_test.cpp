// The address label maker driven as a user would on the headless backend: a label type chosen previews
// at once (or warns of the first empty field), return-address sheets print 80 labels of the three
// lines, and the page count is checked first.
#include "output/labels/Shared_LabelMaker.h"

#include "LabelMakerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Shared_LabelMakerTest : public LabelMakerFixture {
  protected:
    void FillAddress(Shared_LabelMaker& maker) {
        TypeInto(maker, maker.GetName(), u"Jane Roe");
        TypeInto(maker, maker.GetAddress(), u"12 Main Street");
        TypeInto(maker, maker.GetCity(), u"Springfield");
        TypeInto(maker, maker.GetState(), u"IL");
        TypeInto(maker, maker.GetZipcode(), u"62701");
    }
    // A click on the label type option of that index, where the dialog's last paint drew it.
    void ChooseLabelType(Shared_LabelMaker& maker, size_t index) {
        P().Then([this, &maker, index] {
            ASSERT_GT(maker.GetLabelType().GetOptions().size(), index);
            ClickAt(maker, maker.GetLabelType().GetOptions()[index].bounds);
        });
    }
};

TEST_F(Shared_LabelMakerTest, ReturnAddressSheetsPrintEightyLabelsOfTheThreeLines) {
    Shared_LabelMaker maker;
    RunDialog(maker, [&] {
        FillAddress(maker);
        ChooseLabelType(maker, 1);
        P().Then([&] {
            EXPECT_EQ(maker.GetAddressLayout(), 0);
            EXPECT_EQ(maker.GetPreview().GetLabels().size(), 80u) << "choosing the type previews at once";
        });
        TypeInto(maker, maker.GetNumberOfPages(), u"1");
        ClickOn(maker, maker.GetPrintButton());
        AnswerPrint(true);
    });
    EXPECT_TRUE(BoxTexts().empty());
    const PdfReadBack pdf = PrintedDocument();
    ASSERT_EQ(pdf.pages.size(), 1u);
    for (const char* word : {"Jane", "Roe", "12", "Main", "Street", "Springfield,", "IL", "62701"}) {
        EXPECT_EQ(CountsPerPage(pdf, word), (std::vector<int>{80})) << word;
    }
    ASSERT_EQ(maker.GetPreview().GetLabels().size(), 80u) << "previewed again";
    const juxMailingLabels::MailingLabel& label = maker.GetPreview().GetLabels()[0];
    EXPECT_EQ(label.line3, juxString(u"Springfield, IL 62701"));
    EXPECT_TRUE(label.line4.IsEmpty());
}

TEST_F(Shared_LabelMakerTest, ChoosingATypeWarnsOfTheFirstEmptyField) {
    struct Case {
        int filled;
        const char16_t* warning;
    };
    const Case cases[] = {
        {0, u"Please enter a name."},  {1, u"Please enter an address."}, {2, u"Please enter a city."},
        {3, u"Please enter a state."}, {4, u"Please enter a zipcode."},
    };
    for (const Case& c : cases) {
        Boxes().clear();
        Shared_LabelMaker maker;
        RunDialog(maker, [&] {
            const std::vector<juxTextField*> fields = {&maker.GetName(), &maker.GetAddress(),
                                                       &maker.GetCity(), &maker.GetState(),
                                                       &maker.GetZipcode()};
            for (int i = 0; i < c.filled; ++i) {
                TypeInto(maker, *fields[static_cast<size_t>(i)], u"x");
            }
            ChooseLabelType(maker, 0);
        });
        ASSERT_EQ(Boxes().size(), 1u) << c.filled;
        EXPECT_EQ(Boxes()[0].text, juxString(c.warning));
        EXPECT_EQ(Boxes()[0].title, juxString(u"Missing Information"));
        EXPECT_TRUE(maker.GetPreview().GetLabels().empty());
    }
}

// With the on-screen keyboard offered, as on a new station, the State field shows both letters of a
// code beside its keyboard button: "ZH" is not shown as "H".
TEST_F(Shared_LabelMakerTest, TheStateFieldShowsBothLettersOfItsCode) {
    g_theApp().SetOnScreenKeyboard(1);
    Shared_LabelMaker maker;
    int firstVisible = -1;
    RunDialog(maker, [&] {
        // Focused without a click, which on the old narrow field landed on the keyboard button.
        P().Then([&] {
            maker.SetFocusTo(&maker.GetState());
            P().TypeText(u"ZH");
        });
        P().Then([&] {
            maker.GetState().Repaint();
            firstVisible = maker.GetState().GetFirstVisible();
        });
    });
    EXPECT_EQ(maker.GetState().GetText(), juxString(u"ZH"));
    EXPECT_EQ(firstVisible, 0);
}

TEST_F(Shared_LabelMakerTest, ThePageCountIsCheckedBeforeTheFields) {
    Shared_LabelMaker maker;
    RunDialog(maker, [&] {
        ClickOn(maker, maker.GetPrintButton());
        TypeInto(maker, maker.GetNumberOfPages(), u"2");
        ClickOn(maker, maker.GetPrintButton());
    });
    const std::vector<juxString> expected = {u"Please choose how many pages you wish to print",
                                             u"Please enter a name."};
    EXPECT_EQ(BoxTexts(), expected);
    EXPECT_EQ(Boxes()[0].title, juxString());
    EXPECT_EQ(m_dialogShown, 0);
}

TEST_F(Shared_LabelMakerTest, ACancelledPrintDialogPrintsNothingAndPreviewsAgain) {
    Shared_LabelMaker maker;
    RunDialog(maker, [&] {
        FillAddress(maker);
        TypeInto(maker, maker.GetNumberOfPages(), u"1");
        ClickOn(maker, maker.GetPrintButton());
        AnswerPrint(false);
    });
    EXPECT_EQ(m_dialogShown, 1);
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(maker.GetPreview().GetLabels().size(), 30u) << "the address layout, previewed again";
}

} // namespace
