// The layout container every screen derives from and every window's content pane is: it places its
// children on a grid of columns and rows, each of a fixed size in pixels or of the fill size, sharing
// the pixels the fixed ones leave over among the fill ones; with the border flag it draws a grey frame
// with an optional title strip. It lays its children out at every paint (there is no separate layout
// pass): the children's bounds are those of its last Paint, which hit tests and later paints use.
//
// Children are not owned (they are members of the screen that built the panel). Columns, rows and
// children are added while the screen builds and never removed; a card or tab is hidden instead.
#pragma once

#include "ui/window/juxContainer.h"

#include <vector>

class juxListFormControllerPanel;

class juxTablePanel : public juxContainer {
  public:
    // The size that marks a fill column or row; any negative size given is stored as this.
    static constexpr int Fill = 2258;

    // One column or row: its requested size, and its position and size after the last layout.
    class juxTablePanelColumn {
      public:
        virtual ~juxTablePanelColumn() = default;
        int position = 0;
        int size = 0;
        int requestedSize = 0;
    };
    class juxTablePanelRow {
      public:
        virtual ~juxTablePanelRow() = default;
        int position = 0;
        int size = 0;
        int requestedSize = 0;
    };

    // Class name "juxTablePanel", not focusable, border off, gaps 1, insets 0.
    juxTablePanel();
    ~juxTablePanel() override;

    void AddColumn(int size);
    void AddRow(int size);
    // Adds the component in the cell (spans below 1 become 1 at layout); null is ignored. The last
    // argument is accepted and ignored.
    void Add(juxComponent* component, int column, int row, int columnSpan, int rowSpan, int ignored);
    // A component already in the panel keeps its first cell.
    void AddWithSpan(juxComponent* component, int column, int row, int columnSpan, int rowSpan, int ignored);
    // Stores the margins; no repaint.
    void SetInsets(int left, int top, int right, int bottom);
    // The frame with a title strip (none for an empty title); repaints.
    void SetTitledBorder(const juxString& title);
    void SetLayoutOwner(juxListFormControllerPanel* owner) { m_layoutOwner = owner; }
    juxListFormControllerPanel* GetLayoutOwner() const { return m_layoutOwner; }

    // Places columns, rows and children inside the rectangle; called by Paint.
    void Layout(int x, int y, int width, int height);
    // Paints the showing children over their cells in the panel's background colour; called by Paint.
    void PaintChildren(juxDrawable* surface);

    // Passes the request to the parent; 0 without one.
    int Close() override;
    void Paint(juxDrawable* surface, juxRect rect) override;
    // On the title strip of a titled panel: the label-translation menu for the title.
    void RightMousePressed(MouseEvent* event) override;
    // Sets this panel's shown-by-parent flag and passes it on: nested table panels and tabbed panes
    // pass it to all their descendants, card panels only to their current card.
    void SetShownRecursive(int shown) override;
    virtual int Validate() { return 1; }
    virtual int IsTabbedPane() { return 0; }
    virtual int Reserved81() { return 0; }

    const std::vector<juxTablePanelColumn>& GetColumns() const { return m_columns; }
    const std::vector<juxTablePanelRow>& GetRows() const { return m_rows; }
    const juxRect& GetTitleRect() const { return m_titleRect; }
    const juxString& GetTitle() const { return m_title; }

  private:
    juxListFormControllerPanel* m_layoutOwner = nullptr;
    std::vector<juxTablePanelColumn> m_columns;
    std::vector<juxTablePanelRow> m_rows;
    int m_gapX = 1;
    int m_gapY = 1;
    int m_insetLeft = 0;
    int m_insetRight = 0;
    int m_insetTop = 0;
    int m_insetBottom = 0;
    juxRect m_titleRect;
    juxString m_title;
};
