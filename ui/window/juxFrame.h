// The main application window: the program has exactly one, the shell's main window, built after the
// database is open. The constructor creates its native window (hidden); Run builds the contents,
// places and shows the window and runs the application's event loop until the loop is told to quit
// (the frame's window destroyed, or a quit from elsewhere), then answers.
//
// Placement: on screens up to 1280 pixels wide the maximized frame covers the screen; on wider ones it
// opens as a centred window of at most 1280 x 730 (outer size). Screens under 1024 x 768 get the
// "Low resolution warning!" box before the window is created, and the program goes on.
//
// The frame owns its drawing surfaces (the back buffer every component paints into) and a caption bar
// that it neither places nor shows.
#pragma once

#include "ui/window/juxWindow.h"

#include <memory>

class juxCaptionBar;
class juxWindowSurfaces;

class juxFrame : public juxWindow {
  public:
    // Registers itself as the main frame, sets the maximized option and creates the native window
    // (without title or icon: those of a derived main window are applied when it is shown).
    juxFrame();
    ~juxFrame() override;

    // Builds, places, shows and runs the loop; 1 after the loop ended, 0 without a native window.
    int Run();
    // 1 when the native window exists (already, or created now); 0 when the window layer refuses.
    int CreateNativeWindow(const juxString& title);
    // The loop of Run with the title shown on the window.
    int MessageLoop(const juxString& title);

    juxDrawable* GetDrawingSurface(juxComponent* component) override;
    // Asks to close (CloseRequested) and answers 1.
    int Close() override;
    juxWindow* GetWindow() override { return this; }
    juxWindow* GetNativeWindow() override { return this; }
    void Paint(juxDrawable* surface, juxRect rect) override;
    // Ends the loop.
    void Destroyed() override;
    // CanClose 0 keeps the frame; otherwise the native window is destroyed and the loop ends.
    void CloseRequested() override;
    void FlushRect(int x, int y, int width, int height) override;
    void HandleAction(ActionEvent* event) override;

    juxCaptionBar& GetCaptionBar() { return *m_captionBar; }

  private:
    void ApplyIcon();

    std::unique_ptr<juxWindowSurfaces> m_surfaces;
    std::unique_ptr<juxCaptionBar> m_captionBar;
};
