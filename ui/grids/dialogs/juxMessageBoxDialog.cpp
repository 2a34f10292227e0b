// The message box: its size from the wrapped text, the icon and text it paints, its buttons and keys.
#include "ui/grids/dialogs/juxMessageBoxDialog.h"

#include "platform/canvas/CanvasDevice.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxWindowSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Sizes a modal box around its message, paints it, and turns a click or a key into an answer code.
// The constructor creates the buttons and sets the default answer; Build then wraps the text into
// m_lines and derives the window size and the grid from it. The body paints those same lines
// through a reference to the box, so no text appears until Build has run. A button's command id is
// its answer, which HandleAction stores before closing, and Run returns whatever m_answer holds
// when the show call comes back.
constexpr int kInset = 20;
constexpr int kBottomInset = 14;
constexpr int kButtonGap = 8;
constexpr int kBodyToButtons = 18;
constexpr int kMinimumClientWidth = 240;
// Room right of the measured text: a line is drawn clipped before its box's last column, and a glyph's
// ink may reach a pixel past its advance.
constexpr int kTextSlack = 4;

// Shared by Build, which measures, and Paint, which draws. A font changed in only one of them
// would make the wrapped lines miss the box's size.
void SetBoxFont(juxDrawable& surface) {
    surface.SetFont(juxString(kDefaultComponentFontName), kDefaultComponentFontSize, 0, 0, 0);
}

// Lines of at most maxWidth pixels: the text's own line breaks, then breaks between words, and inside a
// word that alone is wider.
std::vector<juxString> WrapText(juxDrawable& surface, const std::u16string& text, int maxWidth) {
    std::vector<juxString> lines;
    auto fits = [&](const std::u16string& line) { return surface.GetTextWidth(juxString(line)) <= maxWidth; };
    size_t start = 0;
    // The start may equal the length, so an empty text still gives one empty line, and "a\n" gives
    // "a" followed by an empty line.
    while (start <= text.size()) {
        size_t end = text.find_first_of(u"\r\n", start);
        const std::u16string paragraph =
            text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
        std::u16string line;
        size_t position = 0;
        while (position < paragraph.size()) {
            const size_t blank = paragraph.find(u' ', position);
            const std::u16string word = paragraph.substr(
                position, blank == std::u16string::npos ? std::u16string::npos : blank - position);
            // Two blanks in a row yield an empty word between them, which puts its blank back: "a
            // b" keeps both blanks while it fits on the line.
            const std::u16string joined = line.empty() ? word : line + u" " + word;
            if (fits(joined)) {
                line = joined;
            } else {
                if (!line.empty()) {
                    lines.emplace_back(line);
                }
                line.clear();
                // The word starts a new line and is added unit by unit. If three letters fit,
                // "abcdefg" gives "abc" and "def", and "g" stays open for the next word. A word
                // that fits by itself is simply copied whole. Without the test for an empty line,
                // a glyph wider than the limit would first push out an empty line.
                for (const char16_t unit : word) {
                    if (!line.empty() && !fits(line + unit)) {
                        lines.emplace_back(line);
                        line.clear();
                    }
                    line += unit;
                }
            }
            position = blank == std::u16string::npos ? paragraph.size() : blank + 1;
        }
        // Added even when empty, so a blank line in the message keeps its height in the box.
        lines.emplace_back(line);
        if (end == std::u16string::npos) {
            break;
        }
        // "\r\n" is one break.
        if (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

// Draws one horizontal line per row, its half width taken from the circle equation. With the
// icon's radius of 15, dy = 0 gives 15 and dy = 9 gives sqrt(225 - 81) = 12.
void FillDisc(juxDrawable& surface, int centreX, int centreY, int radius, const juxColor& color) {
    for (int dy = -radius; dy <= radius; ++dy) {
        const int half = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
        surface.DrawLineColor(centreX - half, centreY + dy, centreX + half + 1, centreY + dy, color);
    }
}

void FillTriangle(juxDrawable& surface, const juxRect& box, const juxColor& color) {
    for (int row = 0; row < box.height; ++row) {
        // The half width grows from 0 at the tip. In the 32 x 32 icon, row 31 gives 31 * 32 / 64 =
        // 15 after integer division. Dividing before multiplying would lose the slope.
        const int half = row * box.width / (2 * box.height);
        const int centre = box.x + box.width / 2;
        surface.DrawLineColor(centre - half, box.y + row, centre + half + 1, box.y + row, color);
    }
}

} // namespace

// The icon and the wrapped text of the box, painted as one part.
class juxMessageBoxDialog::Body : public juxComponent {
  public:
    Body(const juxMessageBoxDialog& box) : m_box(box) {
        m_className = juxString(u"juxMessageBoxBody");
        // Keeps the focus on the buttons, among which OnOK looks for the focused one.
        SetFocusable(0);
    }

    void Paint(juxDrawable* surface, juxRect rect) override {
        if (surface == nullptr) {
            return;
        }
        surface->FillSchemeBackground(rect);
        const juxRect icon(rect.x, rect.y, kIconSize, kIconSize);
        PaintIcon(*surface, icon);
        // Has to follow PaintIcon, which leaves its own font and text colour set on the surface.
        SetBoxFont(*surface);
        surface->SetTextColor(juxSchemeTextColor());
        // The height of an empty string serves as the line height, just as in Build, so the lines
        // fill exactly the body height computed there.
        const int lineHeight = surface->GetTextHeight(juxString());
        const int left = rect.x + kIconSize + kIconGap;
        int top = rect.y;
        if (static_cast<int>(m_box.m_lines.size()) * lineHeight < kIconSize) {
            top += (kIconSize - static_cast<int>(m_box.m_lines.size()) * lineHeight) / 2;
        }
        for (const juxString& line : m_box.m_lines) {
            surface->DrawText(line, juxRect(left, top, rect.x + rect.width - left, lineHeight), 0, 1, 1);
            top += lineHeight;
        }
    }

  private:
    void PaintIcon(juxDrawable& surface, const juxRect& icon) {
        const int centreX = icon.x + icon.width / 2;
        const int centreY = icon.y + icon.height / 2;
        const int radius = icon.width / 2 - 1;
        juxString glyph;
        juxColor glyphColor(255, 255, 255);
        switch (m_box.m_kind) {
        case juxMessageBoxKind::Information:
            FillDisc(surface, centreX, centreY, radius, juxColor(30, 90, 200));
            glyph = juxString(u"i");
            break;
        case juxMessageBoxKind::Question:
            FillDisc(surface, centreX, centreY, radius, juxColor(30, 90, 200));
            glyph = juxString(u"?");
            break;
        case juxMessageBoxKind::Error:
            FillDisc(surface, centreX, centreY, radius, juxColor(200, 30, 30));
            glyph = juxString(u"X");
            break;
        case juxMessageBoxKind::Warning:
            FillTriangle(surface, icon, juxColor(240, 190, 20));
            glyph = juxString(u"!");
            glyphColor = juxColor(0, 0, 0);
            break;
        }
        surface.SetFont(juxString(kDefaultComponentFontName), 16, 1, 0, 0);
        surface.SetTextColor(glyphColor);
        juxRect glyphBox = icon;
        if (m_box.m_kind == juxMessageBoxKind::Warning) {
            // Moving the top down and shortening the box by the same 4 pixels keeps its bottom
            // edge in place and lowers its middle by 2, towards the wider part of the triangle.
            glyphBox.y += 4;
            glyphBox.height -= 4;
        }
        surface.DrawText(glyph, glyphBox, 4, 1, 1);
    }

    // The box owns this body through m_body, so the reference stays valid for the body's whole
    // life.
    const juxMessageBoxDialog& m_box;
};

// The single table behind both ends of an answer: the constructor makes the buttons from it, and
// HandleAction accepts only ids found in it. The order is the order on screen, and the first entry
// is also what OnOK falls back to. A new entry needs a look at OnCancel, which chooses its answer
// from the set of buttons.
std::vector<juxMessageBoxDialog::ButtonSpec> juxMessageBoxDialog::ButtonsOf(juxMessageBoxKind kind,
                                                                            int questionKind) {
    if (kind != juxMessageBoxKind::Question) {
        return {{u"OK", kAnswerOk}};
    }
    switch (questionKind) {
    case kQuestionYesNoCancel:
        return {{u"Yes", kAnswerYes}, {u"No", kAnswerNo}, {u"Cancel", kAnswerOther}};
    case kQuestionOkCancel:
        return {{u"OK", kAnswerOk}, {u"Cancel", kAnswerOther}};
    default:
        return {{u"Yes", kAnswerYes}, {u"No", kAnswerNo}};
    }
}

// The answer starts as that of a box closed without a button, so Run has a valid result even if
// nothing opens. The body receives a box still under construction, which works because its
// constructor only stores the reference and reads nothing through it.
juxMessageBoxDialog::juxMessageBoxDialog(juxMessageBoxKind kind, const juxString& text,
                                         const juxString& title, int questionKind)
    : m_kind(kind), m_text(text), m_questionKind(questionKind),
      m_answer(kind == juxMessageBoxKind::Question ? kAnswerOther : kAnswerOk),
      m_body(std::make_unique<Body>(*this)) {
    m_className = juxString(u"juxMessageBoxDialog");
    // The caption is the caller's text exactly, never a translation of it.
    GetNativeWindowObject().SetShowsTranslatedTitle(false);
    SetTitle(title);
    SetEnterAccepts(1);
    SetEscapeCancels(1);
    for (const ButtonSpec& spec : ButtonsOf(kind, questionKind)) {
        auto button = std::make_unique<juxButton>();
        button->SetText(juxString(spec.caption));
        button->SetCommandId(spec.answer);
        button->SetActionHandler(this);
        // An answer of kAnswerOther marks a Cancel button. OnCancel decides from this flag and
        // m_okOnly.
        m_hasCancel = m_hasCancel || spec.answer == kAnswerOther;
        m_buttons.push_back(std::move(button));
    }
    m_okOnly = m_buttons.size() == 1;
}

juxMessageBoxDialog::~juxMessageBoxDialog() = default;

// The pointers are borrowed: the box keeps ownership, and they end with it.
std::vector<juxButton*> juxMessageBoxDialog::GetButtons() {
    std::vector<juxButton*> buttons;
    for (const auto& button : m_buttons) {
        buttons.push_back(button.get());
    }
    return buttons;
}

int juxMessageBoxDialog::Run(juxNativeWindow owner) {
    juxWindow* window = owner != 0 ? dynamic_cast<juxWindow*>(juxFindWindowProcedure(owner)) : nullptr;
    if (window != nullptr) {
        juxDialog::RunModal(this, window, GetTitle(), 0);
    } else {
        ShowUnowned(GetTitle());
    }
    return m_answer;
}

int juxMessageBoxDialog::WrapWidth() {
    // The box, its frame included, stays inside the screen however long the text's lines are.
    int width = kTextWidth;
    if (platform::Platform* platform = juxGetPlatform()) {
        const int screen = platform->GetScreenSize().width;
        // Everything beside the text is taken off: the frame, two insets of 20, the icon's 32, the
        // gap of 14 and the slack of 4, so 90 plus the frame. The limit of 400 shrinks only on a
        // screen narrower than 490 plus the frame.
        const int room =
            screen - Win32Window::kNominalFrameWidth - 2 * kInset - kIconSize - kIconGap - kTextSlack;
        // A screen width too small to leave any room, zero included, keeps kTextWidth, so the wrap
        // width never becomes zero or negative.
        if (room > 0) {
            width = std::min(width, room);
        }
    }
    return width;
}

void juxMessageBoxDialog::Build(WindowEvent*) {
    // Measured with the font the body paints in.
    int textWidth = 0;
    int lineHeight = 22;
    // One pixel is enough, as the surface is only used to measure text. It is declared inside the
    // block, so it is destroyed before the device attached to it.
    if (std::unique_ptr<CanvasDevice> device = CanvasDevice::CreateImage(1, 1)) {
        juxDrawable surface;
        surface.GetGraphic()->AttachDC(device.get());
        SetBoxFont(surface);
        m_lines = WrapText(surface, m_text.Str(), WrapWidth());
        for (const juxString& line : m_lines) {
            textWidth = std::max(textWidth, surface.GetTextWidth(line));
        }
        lineHeight = surface.GetTextHeight(juxString());
    } else {
        // With nothing to measure on, the text stays one unwrapped line and textWidth stays 0. The
        // width then comes from the buttons or the minimum, and the height from the preset line
        // height.
        m_lines = {m_text};
    }
    const int count = static_cast<int>(m_buttons.size());
    const int bodyWidth = kIconSize + kIconGap + textWidth + kTextSlack;
    const int bodyHeight = std::max(kIconSize, static_cast<int>(m_lines.size()) * lineHeight);
    const int buttonsWidth = count * kButtonWidth + (count - 1) * kButtonGap;
    // Three buttons take 3 * 80 + 2 * 8 = 256, or 296 with both insets. A single OK takes 120,
    // which the minimum of 240 raises below, unless the text is wider.
    const int clientWidth = std::max({bodyWidth, buttonsWidth}) + 2 * kInset;
    // For a single line no taller than the icon this is 20 + 32 + 18 + 25 + 14 = 109.
    const int clientHeight = kInset + bodyHeight + kBodyToButtons + kButtonHeight + kBottomInset;
    SetSize(std::max(clientWidth, kMinimumClientWidth) + Win32Window::kNominalFrameWidth,
            clientHeight + Win32Window::kNominalFrameHeight);
    SetCentered(1);

    // Columns: fill, the buttons with gaps between them, fill: the buttons sit centred under the text.
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(kInset, kInset, kInset, kBottomInset);
    pane->AddColumn(juxTablePanel::Fill);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            pane->AddColumn(kButtonGap);
        }
        pane->AddColumn(kButtonWidth);
    }
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddRow(bodyHeight);
    // The space between body and buttons. The client height leaves kBodyToButtons for it, and as
    // the only fill row it takes up any difference, while the rows around it keep their heights.
    pane->AddRow(juxTablePanel::Fill);
    pane->AddRow(kButtonHeight);
    // The buttons, the gaps between them and the two fill columns: count + (count - 1) + 2. Three
    // buttons make 7 columns and stand in 1, 3 and 5, so a change to the columns above must also
    // change the index 1 + 2 * i below.
    const int columns = 2 * count + 1;
    pane->Add(m_body.get(), 0, 0, columns, 1, -1);
    for (int i = 0; i < count; ++i) {
        pane->Add(m_buttons[static_cast<size_t>(i)].get(), 1 + 2 * i, 2, 1, 1, -1);
    }
}

// Sets no answer itself. Firing the button sends its own id to HandleAction, so Enter on a focused
// No answers No.
void juxMessageBoxDialog::OnOK() {
    // Enter presses the focused button, as on the platform's boxes.
    for (const auto& button : m_buttons) {
        if (button->IsFocused() != 0) {
            button->FireAction();
            return;
        }
    }
    // ButtonsOf returns at least one entry for every kind, so there is always a first button.
    m_buttons.front()->FireAction();
}

// A Cancel button decides first, then a lone OK; what remains is the Yes/No question. The answer
// is stored before Close, because Run returns m_answer once the box is gone.
void juxMessageBoxDialog::OnCancel() {
    if (m_hasCancel) {
        m_answer = kAnswerOther;
        Close();
    } else if (m_okOnly) {
        m_answer = kAnswerOk;
        Close();
    } else if (m_kind == juxMessageBoxKind::Question) {
        // A Yes/No question: Escape answers No, as the desktop's boxes do.
        m_answer = kAnswerNo;
        Close();
    }
}

void juxMessageBoxDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // An id that is not among this box's own answers leaves it open with its answer unchanged.
    for (const ButtonSpec& spec : ButtonsOf(m_kind, m_questionKind)) {
        if (event->GetId() == spec.answer) {
            m_answer = spec.answer;
            Close();
            return;
        }
    }
}
