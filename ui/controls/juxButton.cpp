// The button: press, release and Space, its action event and its paint.
#include "ui/controls/juxButton.h"

#include "core/juxPoint.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

// The last left press on any button, in client and screen coordinates; every button's event carries it.
struct LastPress {
    int x = 0;
    int y = 0;
    int screenX = 0;
    int screenY = 0;
};

// The record is created on the first call and shared by every button, so MousePressed on one
// button overwrites what another stored.
LastPress& g_lastPress() {
    static LastPress press;
    return press;
}

bool IsUsable(const juxComponent& component) {
    return component.IsEnabled() != 0 && component.IsShowing();
}

} // namespace

juxButton::juxButton() {
    // The id is copied once, here; SetCommandId later replaces the copy and leaves the component
    // id alone, which FireAction still sends as the source id.
    m_className = GetClassName();
    m_commandId = GetId();
}

juxButton::~juxButton() = default;

void juxButton::SetText(const juxString& caption) {
    m_caption = caption;
    Repaint();
}

void juxButton::SetImage(const juxString& path, int option) {
    m_imageFile = path;
    m_imageOption = option;
    Repaint();
}

void juxButton::FireAction() {
    if (!IsUsable(*this)) {
        return;
    }
    // Space has no position of its own, so its event repeats the last left press, or zeros if
    // there has been none.
    const LastPress& press = g_lastPress();
    ActionEvent event;
    event.SetId(static_cast<int64_t>(m_commandId));
    event.SetText(m_caption);
    event.SetPosition(press.x, press.y);
    event.SetScreenPosition(press.screenX, press.screenY);
    event.SetSourceId(GetId());
    Repaint();
    FireActionEvent(&event);
}

void juxButton::MousePressed(MouseEvent* event) {
    if (event == nullptr || !IsUsable(*this)) {
        return;
    }
    RequestFocus();
    g_lastPress() = LastPress{event->GetX(), event->GetY(), event->GetScreenX(), event->GetScreenY()};
    m_pressed = 1;
    Repaint();
}

void juxButton::MouseReleased(MouseEvent* event) {
    // A release counts only after a press on this same button; FocusLost may have cancelled that
    // press in the meantime.
    if (event == nullptr || m_pressed != 1) {
        return;
    }
    // Cleared before firing, so the handler already reads IsPressed() as 0 and a nested release
    // finds nothing to act on.
    m_pressed = 0;
    Repaint();
    if (Contains(event->GetX(), event->GetY()) != 0) {
        FireAction();
    }
}

void juxButton::MouseDoubleClicked(MouseEvent* event) {
    // In the sequence press, release, double click, release, the first release fires once and this
    // pair fires again; the last release finds m_pressed at 0 and is ignored.
    MousePressed(event);
    MouseReleased(event);
}

void juxButton::KeyTyped(KeyEvent* event) {
    if (event == nullptr || !IsUsable(*this) || IsFocused() == 0 || event->GetKeyCode() != u' ') {
        return;
    }
    m_pressed = 1;
    Repaint();
    FireAction();
    // The Space press has been acted on: a later release over the button is no second click.
    m_pressed = 0;
    Repaint();
}

void juxButton::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (EditLabelTranslation(this, juxPoint(event->GetScreenX(), event->GetScreenY()), m_caption, 1) != 0) {
        Repaint();
    }
}

void juxButton::FocusGained(FocusEvent*) {
    if (IsUsable(*this)) {
        Repaint();
    }
}

void juxButton::FocusLost(FocusEvent*) {
    if (IsUsable(*this)) {
        // Without this, a release arriving after the focus has moved away would still fire the
        // action.
        m_pressed = 0;
        Repaint();
    }
}

void juxButton::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    surface->SetFont(juxString(kDefaultComponentFontName), kDefaultComponentFontSize, 0, 0, 0);
    int mouseX = 0;
    int mouseY = 0;
    GetMousePosition(mouseX, mouseY);
    // Dragging the pointer off the button draws it raised while m_pressed stays 1, so dragging
    // back shows it pressed again.
    const int pressedLook = m_pressed != 0 && rect.Contains(mouseX, mouseY) ? 1 : 0;
    surface->SetTextColor(juxDefaultTextColor());
    const juxColor black(0, 0, 0);
    const juxColor white(255, 255, 255);
    // A picture without a caption is drawn over the finished face, inset by 2 pixels on each side:
    // an 80 x 24 button leaves it 76 x 20.
    if (m_caption.IsEmpty() && !m_imageFile.IsEmpty()) {
        surface->DrawButton(rect, juxString(), IsEnabled(), pressedLook, IsFocused(), 1, juxString(), 0,
                            black, white, 0);
        juxRect drawn;
        surface->DrawImage(m_imageFile, juxRect(rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4), 0,
                           drawn, 4);
        return;
    }
    // Translation happens only at paint time; m_caption stays as it was set, and that is the text
    // the event carries.
    surface->DrawButton(rect, TranslateLabel(m_caption), IsEnabled(), pressedLook, IsFocused(), 1,
                        m_imageFile, 0, black, white, 0);
}

void juxSetUpImageButton(juxButton& button, const juxString& caption, int commandId, const juxString& image,
                         juxActionHandler* handler) {
    button.SetText(caption);
    button.SetCommandId(commandId);
    button.SetImage(juxGetImagePath(image), 0);
    button.SetActionHandler(handler);
}
