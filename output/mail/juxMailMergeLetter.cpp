// The letter text of the mail-merge component: choosing the file, reading and wrapping it into lines,
// and drawing the lines into a part of a page.
#include "output/mail/juxMailMerge.h"

#include "output/import/ImportTextLines.h"
#include "platform/files/Win32File.h"
#include "ui/window/juxDrawable.h"

namespace {

// Blanks, tabs and the printable characters of ASCII other than letters and digits end a word. Other
// characters (letters beyond ASCII included) belong to the word, as every byte above 127 did in the
// single-byte letter files.
bool EndsWord(char16_t ch) {
    if (ch == u' ' || ch == u'\t') {
        return true;
    }
    return ch > u' ' && ch < 0x7F && !juxString::IsAlphaNumeric(ch);
}

// The letter's whole text, decoded; CR LF line ends come as a line feed alone.
bool ReadLetterText(const juxString& path, juxString& text) {
    ImportTextLines lines;
    if (!lines.Open(path)) {
        return false;
    }
    for (juxString line; lines.NextLine(line);) {
        text += line;
    }
    return true;
}

} // namespace

bool juxMailMerge::HasLetterFile() const {
    return !juxString(m_letterFile).Trim().IsEmpty();
}

void juxMailMerge::LoadLetter(const juxString& path) {
    Win32File file;
    if (!file.OpenReadOnly(path.ToUtf8())) {
        ShowWarning(u"Cannot open selected file.", u"Invalid file");
        return;
    }
    file.Close();
    m_letterFile = path;
    m_linesCurrent = 0;
    Repaint();
}

void juxMailMerge::WrapLetter(juxDrawable& surface, int width) {
    m_letterLines.clear();
    // Read-only, so that a letter that is read-only or held open by another program still prints.
    juxString text;
    if (!ReadLetterText(m_letterFile, text)) {
        return;
    }
    const auto fits = [&surface, width](const juxString& candidate) {
        return surface.GetTextWidth(candidate) <= width;
    };
    juxString line;
    juxString word;
    // At a line feed and at the end: the word ends the line when it fits on it, else it is a line of
    // its own; words on either side of a line feed never join.
    // An empty line is never ended for want of room: a word wider than the width stands alone on its
    // line instead of following an empty one.
    const auto endLine = [&] {
        if (line.IsEmpty() || fits(line + word)) {
            m_letterLines.push_back(line + word);
        } else {
            m_letterLines.push_back(line);
            m_letterLines.push_back(word);
        }
        line = juxString();
        word = juxString();
    };
    for (const char16_t ch : text.View()) {
        if (ch == u'\n') {
            endLine();
        } else if (EndsWord(ch)) {
            // The blank or mark that ended a word goes with it, to this line or the next.
            word += ch;
            if (line.IsEmpty() || fits(line + word)) {
                line += word;
            } else {
                m_letterLines.push_back(line);
                line = word;
            }
            word = juxString();
        } else {
            word += ch;
        }
    }
    if (!word.IsEmpty()) {
        endLine();
    } else if (!line.IsEmpty()) {
        m_letterLines.push_back(line);
    }
    m_linesCurrent = 1;
}

size_t juxMailMerge::DrawLetterLines(juxDrawable& surface, int x, int y, int width, int height,
                                     size_t firstLine) {
    if (HasLetterFile() && !m_linesCurrent) {
        WrapLetter(surface, width);
    }
    const int lineHeight = surface.GetTextHeight(u"AAA");
    const int lowestRow = y + height - 1;
    int top = y;
    size_t line = firstLine;
    for (; line < m_letterLines.size(); ++line) {
        const juxRect rect(x, top, width, lineHeight);
        if (rect.GetBottom() > lowestRow) {
            break;
        }
        surface.DrawText(m_letterLines[line], rect, 0, 1, 1);
        // Each line starts on the last row of the one above.
        top = rect.GetBottom();
    }
    return line;
}
