// The clipboard operations over the registered window layer.
#include "core/juxClipboard.h"

#include "core/juxApplication.h"
#include "platform/window/Platform.h"

#include <string>

int CopyTextToClipboard(const juxString& text) {
    // The layer is looked up on each call and not kept here, so a change of the registered layer
    // takes effect at once.
    platform::Platform* platform = g_theApp().GetPlatform();
    if (text.IsEmpty() || !platform) {
        return 0;
    }
    return platform->SetClipboardText(text.View()) ? 1 : 0;
}

int GetTextFromClipboard(juxString& text) {
    platform::Platform* platform = g_theApp().GetPlatform();
    // The layer fills a local text, so the caller's text changes only after success.
    std::u16string content;
    if (!platform || !platform->GetClipboardText(content)) {
        return 0;
    }
    text = juxString(std::u16string_view(content));
    return 1;
}
