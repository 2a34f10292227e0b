// The touch item chooser of the point of sale: a cashier picks store items by touch or mouse and hands
// them to the sale in one go. One rectangle shows two pages: the category page, a grid of category
// buttons (paged when they do not fit), and the item page, a table of the chosen category's items in
// which each row is checked and given a quantity, a price and a discount percent, with a search by
// barcode or by description. "Add To Invoice" hands every checked item to the listener and returns to
// the category page.
//
// The chooser knows no database: its categories and items come from the two loaders a subclass
// implements (Shared_ItemSelector reads the tables). Painting (juxPOSItemChooserPaint.cpp) lays out both
// pages and stores every rectangle it draws; the mouse (juxPOSItemChooser.cpp) tests only those, so a
// press always refers to what was last drawn, and before the first paint a press hits nothing. Keys
// (juxPOSItemChooserKeys.cpp) page the grid, move the selection and edit the active cell.
//
// A figure typed after a press replaces the old one: a press on a quantity, price or discount cell (the
// active one included), Tab onto one, and the keys that move the selection to another row while such a
// column stays active enter the cell, which then shows its text in the selection colours until the next
// accepted key replaces it (a refused key leaves it entered). Backspace or Delete on an entered cell
// empties it; keys typed without a further press append. The price keeps at most two decimals.
//
// It answers 1 to IsScrollable with no rows, so the component base keeps an empty scroll bar strip at
// its right edge and paints the chooser twice each time, the second time in the bounds less the strip;
// the second paint's rectangles are the ones kept.
#pragma once

#include "core/juxColor.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/window/juxComponent.h"

#include <vector>

class juxPOSItemChooserListener;

class juxPOSItemChooser : public juxComponent {
  public:
    // A category button; its rectangle is where it was last painted (empty until then).
    struct CategoryButton : juxRect {
        // The key handed to LoadItems.
        juxString categoryNumber;
        juxString name;
        // The full path of the picture shown above the caption; empty for none.
        juxString picture;
        juxColor backgroundColor{0, 0, 200};
        juxColor foregroundColor{255, 255, 255};
    };

    // An item row; its rectangle is the row where it was last painted.
    struct ChooserItem : juxRect {
        int checked = 0;
        // The item's key for the listener.
        juxString itemNumber;
        juxString description;
        // The barcode.
        juxString sku;
        // Digits typed by the cashier.
        juxString quantity;
        // A whole percent from 0 to 100.
        juxString discount;
        // The unit price as text: digits and at most one "." with at most two decimals when typed.
        juxString price;
        // Carried for the listener.
        juxString iconBackgroundColor;
        juxString iconForegroundColor;
        // The discount cell can be edited only while at least one of them is not 0.
        int firstDiscountSwitch = 0;
        int secondDiscountSwitch = 0;
        // Carried for the listener.
        double taxPercent = 0;

        bool AllowsDiscount() const { return firstDiscountSwitch != 0 || secondDiscountSwitch != 0; }
    };

    // The rectangles of the item page's last paint, in window client coordinates.
    struct ItemPageLayout {
        juxRect headerRow;
        juxRect searchRow;
        juxRect listArea;
        juxRect addButton;
        juxRect cancelButton;
        juxRect barcodeSearchBox;
        juxRect descriptionSearchBox;
        juxRect checkColumn;
        juxRect barcodeColumn;
        juxRect quantityColumn;
        juxRect priceColumn;
        juxRect discountColumn;
        juxRect descriptionColumn;
    };

    // The category grid of the last paint.
    struct CategoryGrid {
        int firstVisible = 0;
        int lastVisible = -1;
        int columns = 0;
        int rows = 0;
        int buttonWidth = 0;
        int buttonHeight = 0;
        int leftMargin = 0;
        int topMargin = 0;
    };

    // The active column's keys.
    static constexpr const char16_t* kCheckColumn = u"itemCheck";
    static constexpr const char16_t* kQuantityColumn = u"itemQuantity";
    static constexpr const char16_t* kPriceColumn = u"itemPrice";
    static constexpr const char16_t* kDiscountColumn = u"itemDiscount";

    // The category page, categories not loaded, no listener.
    juxPOSItemChooser();
    ~juxPOSItemChooser() override;

    static juxString GetClassName() { return juxString(u"juxPOSItemChooser"); }

    // Not owned; null allowed.
    void SetListener(juxPOSItemChooserListener* listener) { m_listener = listener; }

    // The loaders. Each replaces the list's contents, in display order (items with the checked flag 0
    // and an empty quantity and discount), and answers 1 on success, 0 on failure; the chooser looks only
    // at the lists.
    virtual int LoadCategories(std::vector<CategoryButton>& buttons) = 0;
    virtual int LoadItems(juxString categoryNumber, std::vector<ChooserItem>& items) = 0;

    // Component operations.
    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    void KeyEnter(KeyEvent* event) override;
    // 1 when it moved the active cell (or kept it on the last item's price), 0 to let the window move
    // the focus.
    int KeyTab(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;
    // 1 with no rows: the base keeps an empty scroll bar strip.
    int IsScrollable() override { return 1; }

    // State, as the pages and the last paint left it.
    // 1 the category page, 2 the item page.
    int GetPage() const { return m_page; }
    int AreCategoriesLoaded() const { return m_categoriesLoaded; }
    const std::vector<CategoryButton>& GetCategoryButtons() const { return m_categoryButtons; }
    const std::vector<ChooserItem>& GetItems() const { return m_items; }
    const CategoryGrid& GetCategoryGrid() const { return m_grid; }
    const juxRect& GetCategoryCancelButton() const { return m_categoryCancelButton; }
    const ItemPageLayout& GetItemPageLayout() const { return m_layout; }
    int GetFirstVisibleItem() const { return m_firstVisibleItem; }
    int GetLastVisibleItem() const { return m_lastVisibleItem; }
    int GetRowsPerPage() const { return m_rowsPerPage; }
    int IsBarcodeSearchOn() const { return m_barcodeSearch; }
    int IsDescriptionSearchOn() const { return m_descriptionSearch; }
    const juxString& GetBarcodeSearchText() const { return m_barcodeSearchText; }
    const juxString& GetDescriptionSearchText() const { return m_descriptionSearchText; }
    // One of the column keys, or empty when no cell is active.
    const juxString& GetActiveColumn() const { return m_activeColumn; }
    // -1 for none.
    int GetSelectedItem() const { return m_selectedItem; }
    // Whether the active cell is a quantity, price or editable discount of the selection in view that
    // was entered since its last accepted key: the next accepted key replaces its text.
    bool IsActiveCellEntered() const { return m_cellEntered && ActiveCellTakesFigures(); }

  protected:
    // Only Paint calls them.
    void PaintCategoryPage(juxDrawable* surface, juxRect area);
    void PaintItemPage(juxDrawable* surface, juxRect area);

  private:
    void PressOnCategoryPage(int x, int y);
    void PressOnItemPage(int x, int y);
    void AddToInvoice();
    // 0 <= selected < count and first visible <= selected <= last visible.
    bool HasSelectionInView() const;
    bool IsLastItem(int index) const { return index == static_cast<int>(m_items.size()) - 1; }
    // Selects the item with the check cell active and shows it at the bottom when it is below the view.
    void SelectNextForTab(int index);
    // Shows the selection at the bottom when it passed the last visible row.
    void FollowSelectionDown();
    void ShowLastPage();
    // Whether the active cell of a selection in view is its quantity, its price or its editable discount.
    bool ActiveCellTakesFigures() const;
    // After a press, Tab or a key that moved the selection: the active cell is entered when it takes
    // figures.
    void EnterActiveCell() { m_cellEntered = ActiveCellTakesFigures(); }
    // The text of the active cell that takes figures; null for none.
    juxString* ActiveCellText();
    // The text Backspace and Delete act on: the search text of the search on, else ActiveCellText.
    juxString* ClearableText();
    // The active cell's text with ch typed (after an entered cell's text is dropped), or false when its
    // column's rule refuses it.
    bool TypedCellText(char16_t ch, juxString& typed) const;
    enum class GridMove { RowUp, PageUp, RowDown, PageDown };
    void MoveCategoryGrid(GridMove move);
    void FitCategoryGrid(const juxRect& area, int count);
    void PaintItemRows(juxDrawable& surface, int rowHeight);

    int m_page = 1;
    int m_categoriesLoaded = 0;
    juxPOSItemChooserListener* m_listener = nullptr;
    std::vector<CategoryButton> m_categoryButtons;
    std::vector<ChooserItem> m_items;
    juxColor m_highlightColor{200, 200, 110};
    CategoryGrid m_grid;
    juxRect m_categoryCancelButton;
    int m_firstVisibleItem = 0;
    int m_lastVisibleItem = -1;
    int m_rowsPerPage = 0;
    int m_barcodeSearch = 0;
    int m_descriptionSearch = 0;
    juxString m_descriptionSearchText;
    juxString m_barcodeSearchText;
    juxString m_activeColumn;
    int m_selectedItem = -1;
    // See IsActiveCellEntered; it only counts while the active cell takes figures.
    bool m_cellEntered = false;
    ItemPageLayout m_layout;
};
