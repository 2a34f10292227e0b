// The sale-time options dialog's OK and Cancel on the headless backend: the events its buttons send and
// the result and closing each gives, one table of cases.
#include "sales/options/Shared_ProductOptionsDialog.h"

#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Source { Ok, Cancel, Other };

struct ChoiceCase {
    const char* name;
    const char16_t* product;
    std::vector<Source> events;
    bool open;
    int result;
};

const ChoiceCase kCases[] = {
    {"OkForAProductClosesWith1", u"102", {Source::Ok}, false, 1},
    {"OkWithoutAProductDoesNothing", u"0", {Source::Ok}, true, 0},
    {"OkForANumberThatIsNoneDoesNothing", u"abc", {Source::Ok}, true, 0},
    {"CancelClosesWith0", u"102", {Source::Cancel}, false, 0},
    {"CancelAfterARefusedOkClosesWith0", u"0", {Source::Ok, Source::Cancel}, false, 0},
    {"AnotherSourceIsIgnored", u"102", {Source::Other}, true, 0},
};

TEST(ProductOptionsDialogTest, OkConfirmsOnlyForAProductAndCancelAlwaysCloses) {
    WindowPlatformScope scope;
    platform::HeadlessPlatform& p = scope.Platform();
    for (const ChoiceCase& entry : kCases) {
        SCOPED_TRACE(entry.name);
        Shared_ProductOptionsDialog dialog;
        dialog.SetProductNumber(entry.product);
        const bool open = RunDialogOverFrame(p, dialog, [&] {
            p.Then([&] {
                for (const Source source : entry.events) {
                    ActionEvent event;
                    if (source == Source::Other) {
                        event.SetId(1);
                        event.SetSourceId(dialog.GetId());
                    } else {
                        juxButton& button =
                            source == Source::Ok ? dialog.GetOkButton() : dialog.GetCancelButton();
                        event.SetId(button.GetCommandId());
                        event.SetText(button.GetText());
                        event.SetSourceId(button.GetId());
                    }
                    dialog.HandleAction(&event);
                }
            });
        });
        EXPECT_EQ(open, entry.open);
        EXPECT_EQ(dialog.GetResult(), entry.result);
    }
    EXPECT_EQ(scope.BoxLines(), std::vector<std::string>());
}

} // namespace
