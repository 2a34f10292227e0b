// The dashboard's construction and layout, its change of day and the reload of its lists; its commands
// are in App_GasStationMainCommands.cpp.
#include "station/daily/App_GasStationMain.h"

#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "ui/window/SelectionEvent.h"

namespace {

constexpr int kRight = 2;
constexpr int kCentred = 4;

// One column of a list: title, width weight, alignment, totalled.
struct ListColumn {
    const char16_t* title;
    // The weights of each list below add up to 100, as 60 and 40 or 40, 30 and 30.
    int weight;
    int alignment;
    int totals;
};

// The first column keeps the list's own colours, the others are black on white.
void AddListColumns(juxSeries& list, std::initializer_list<ListColumn> columns) {
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    bool first = true;
    for (const ListColumn& column : columns) {
        const juxColor background = first ? list.GetBackgroundColor() : white;
        const juxColor text = first ? list.GetForegroundColor() : black;
        list.AddColumn(juxString(column.title), column.weight, column.alignment, background, text,
                       column.totals);
        first = false;
    }
}

} // namespace

App_GasStationMain::App_GasStationMain() {
    SetInsets(0, 0, 0, 0);

    SetUpButton(m_fuelPrices, u"Fuel Prices", 1, u"price.gif");
    SetUpButton(m_shortOver, u"Short/Over Report", 2, u"plusminus.gif");
    SetUpButton(m_profit, u"Profit and Pool Margins", 3, u"profit.gif");
    SetUpButton(m_customerActivity, u"Customer Activity", 4, u"history.gif");

    // Three equal columns with gaps of 2 between them, so controls go only into columns 0, 2 and
    // 4.
    for (const int size : {Fill, 2, Fill, 2, Fill}) {
        AddColumn(size);
    }
    // Rows 1 and 5 are the narrow gaps. The rows of 25 let the middle column stack its four
    // buttons in rows 7 to 10 while the lists beside them span the same height.
    for (const int size : {230, 2, 25, 25, Fill, 2, Fill, 25, 25, 25, 25}) {
        AddRow(size);
    }
    // After the control come column, row, columns spanned and rows spanned. The fuel purchases
    // list, at row 6 with a span of 5, thus reaches the last row, 10.
    Add(&m_calendar, 0, 0, 1, 1, -1);
    Add(&m_fuelSales, 0, 2, 1, 3, -1);
    Add(&m_fuelPurchases, 0, 6, 1, 5, -1);
    Add(&m_storeSales, 2, 0, 1, 1, -1);
    // Spans rows 2 to 6, across the gap in row 5, and so ends right above the first button in row
    // 7.
    Add(&m_storePurchases, 2, 2, 1, 5, -1);
    Add(&m_customerActivity, 2, 7, 1, 1, -1);
    Add(&m_fuelPrices, 2, 8, 1, 1, -1);
    Add(&m_shortOver, 2, 9, 1, 1, -1);
    Add(&m_profit, 2, 10, 1, 1, -1);
    Add(&m_priceAdjustments, 4, 0, 1, 1, -1);
    Add(&m_paidouts, 4, 2, 1, 3, -1);
    Add(&m_assets, 4, 6, 1, 5, -1);

    // The columns have to be in place before ReloadLists at the end of the constructor fills the
    // lists.
    SetUpLists();

    m_calendar.SetSelectionHandler(this);
    for (juxSeries* list : {&m_fuelSales, &m_fuelPurchases, &m_storeSales, &m_storePurchases,
                            &m_priceAdjustments, &m_paidouts, &m_assets}) {
        list->SetActionHandler(this);
    }

    // The first load is called directly, so the lists do not have to wait for a change of day in
    // the calendar.
    ReloadLists(GetChosenDate());
}

App_GasStationMain::~App_GasStationMain() = default;

// Shared set-up for the four buttons; each sends its action to this dashboard. The picture is
// optional, while text, command number and handler are set in any case.
void App_GasStationMain::SetUpButton(juxButton& button, const char16_t* text, int commandId,
                                     const char16_t* image) {
    button.SetText(juxString(text));
    button.SetCommandId(commandId);
    button.SetActionHandler(this);
    // Without an images folder there is no picture: the name alone must not become a path from the root.
    const juxString folder = g_theApp().GetImagesFolder();
    if (!folder.IsEmpty()) {
        // With the folder "images" and the file "price.gif" the path becomes "images/price.gif".
        button.SetImage(folder + u"/" + image, 0);
    }
}

void App_GasStationMain::SetUpLists() {
    const struct {
        // A reference, so the loop below sets the title and editing on the member lists themselves
        // and not on copies.
        juxSeries& list;
        const char16_t* title;
    } titles[] = {
        {m_fuelSales, u"Fuel Sales"},
        {m_fuelPurchases, u"Fuel Purchases"},
        {m_storeSales, u"Store Sales"},
        {m_storePurchases, u"Store Purchases"},
        {m_priceAdjustments, u"Price Adjustments"},
        {m_paidouts, u"Paidouts"},
        {m_assets, u"Assets"},
    };
    for (const auto& entry : titles) {
        entry.list.SetTitle(juxString(entry.title));
        entry.list.SetEditable(1);
    }
    AddListColumns(m_fuelSales, {{u"Type", 60, kRight, 0}, {u"Amount", 40, kRight, 1}});
    // Volume is totalled along with Amount here, whereas the store lists below total Amount but
    // not Quantity.
    AddListColumns(m_fuelPurchases,
                   {{u"Grade", 40, kRight, 0}, {u"Volume", 30, kRight, 1}, {u"Amount", 30, kRight, 1}});
    AddListColumns(m_storeSales,
                   {{u"Item", 40, kCentred, 0}, {u"Quantity", 30, kRight, 0}, {u"Amount", 30, kRight, 1}});
    AddListColumns(m_storePurchases,
                   {{u"Item", 40, kCentred, 0}, {u"Quantity", 30, kRight, 0}, {u"Amount", 30, kRight, 1}});
    AddListColumns(m_priceAdjustments, {{u"Item", 60, kCentred, 0}, {u"Amount", 40, kRight, 1}});
    AddListColumns(m_paidouts, {{u"Paid-To", 60, kCentred, 0}, {u"Amount", 40, kRight, 1}});
    AddListColumns(m_assets, {{u"Type", 60, kCentred, 0}, {u"Amount", 40, kRight, 1}});
}

void App_GasStationMain::HandleSelection(SelectionEvent* event) {
    SelectionChanged(event);
}

void App_GasStationMain::SelectionChanged(SelectionEvent* event) {
    // A null event leaves the lists as they are. Otherwise the event's text is handed to the
    // loaders unchanged, so it must already be a day in the form "YYYYMMDD".
    if (event != nullptr) {
        ReloadLists(event->GetNewText());
    }
}

// The date is passed on and not kept: the calendar remains the one holder of the chosen day. A
// caller that passes another date gets lists that no longer agree with GetChosenDate.
void App_GasStationMain::ReloadLists(const juxString& date) {
    LoadFuelSales(date);
    LoadFuelPurchases(date);
    LoadStoreSales(date);
    LoadStorePurchases(date);
    LoadAssets(date);
    LoadPaidouts(date);
    LoadPriceAdjustments(date);
}

juxString App_GasStationMain::GetChosenDate() const {
    juxString date;
    // The calendar writes the day into the string passed to it, so nothing is cached here and each
    // call gives the day chosen at that moment.
    m_calendar.GetDateTo(date);
    return date;
}
