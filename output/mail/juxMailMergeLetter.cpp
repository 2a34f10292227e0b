// The letter text of the mail-merge component: choosing the file, reading and wrapping it into lines,
// and drawing the lines into a part of a page.
#include "output/mail/juxMailMerge.h"

#include "output/import/ImportTextLines.h"
#include "platform/files/Win32File.h"
#include "ui/window/juxDrawable.h"

#include <string_view>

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

// The tag that starts at index of text, or -1.
template <typename Tags> int TagAt(std::u16string_view text, size_t index, const Tags& tags) {
    for (size_t tag = 0; tag < tags.size(); ++tag) {
        if (text.substr(index).starts_with(tags[tag])) {
            return static_cast<int>(tag);
        }
    }
    return -1;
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
    const std::u16string_view chars = text.View();
    for (size_t index = 0; index < chars.size(); ++index) {
        const char16_t ch = chars[index];
        // A tag is one word, so that its blank never splits it over two lines.
        if (const int tag = ch == u'<' ? TagAt(chars, index, kTags) : -1; tag >= 0) {
            word += kTags[static_cast<size_t>(tag)];
            index += std::u16string_view(kTags[static_cast<size_t>(tag)]).size() - 1;
        } else if (ch == u'\n') {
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
                                     const Values& values, size_t firstLine) {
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
        surface.DrawText(MergeTags(m_letterLines[line], values), rect, 0, 1, 1);
        // Each line starts on the last row of the one above.
        top = rect.GetBottom();
    }
    return line;
}

juxString juxMailMerge::MergeTags(const juxString& line, const Values& values) {
    // One pass: a value that reads like a tag stays as it is.
    const std::u16string_view chars = line.View();
    juxString merged;
    for (size_t index = 0; index < chars.size(); ++index) {
        if (const int tag = chars[index] == u'<' ? TagAt(chars, index, kTags) : -1; tag >= 0) {
            merged += values[static_cast<size_t>(tag)];
            index += std::u16string_view(kTags[static_cast<size_t>(tag)]).size() - 1;
        } else {
            merged += chars[index];
        }
    }
    return merged;
}
