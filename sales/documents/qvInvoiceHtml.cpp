// The invoice document as the HTML page the sale screen mails: the seller (the logo inline, or the name and
// address), the title, date, number and account, the bill-to and ship-to boxes, every line, the note and
// four totals. The markup is fixed; every text taken from the document is escaped, so a name, address,
// description or note typed or imported with markup reaches the customer as text. Captions are not
// translated: the page goes to the customer, not to the station's user.
// The layout, the encoding and the escaping are in docs/formats/invoice-html.md.
#include "sales/documents/qvInvoice.h"

#include "core/juxApplication.h"
#include "core/juxBase64.h"
#include "core/juxFile.h"
#include "core/juxResolvePicturePath.h"

namespace {

constexpr const char16_t* kSmallFont = u"<font family=\"verdana\" size=\"3\" color=\"#555555\"><b>";
constexpr const char16_t* kLargeFont = u"<font family=\"verdana\" size=\"6\" color=\"#555555\"><b>";
// The pieces close the bold with "<b>", as the page has always done; browsers and mail programs show it
// the same.
constexpr const char16_t* kFontEnd = u"<b></font>";
constexpr const char16_t* kRightCell = u"<td width=\"15%\" align=\"right\">";
// UTF-8 readers that take no charset from the attachment (it goes as plain "text/html") see the mark.
constexpr char16_t kByteOrderMark = 0xFEFF;

juxString Escaped(const juxString& text) {
    std::u16string out;
    for (const char16_t c : text.View()) {
        switch (c) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        case u'\'':
            out += u"&#39;";
            break;
        default:
            out += c;
        }
    }
    return juxString(out);
}

} // namespace

juxString qvInvoice::GetHtmlInvoice() const {
    if (m_lines.empty()) {
        return juxString();
    }
    juxString html;
    const auto add = [&html](std::initializer_list<const char16_t*> pieces) {
        for (const char16_t* piece : pieces) {
            html += piece;
        }
    };
    const auto text = [&html](const juxString& value) { html += Escaped(value); };

    add({u"<html><head><title></title></head><body>", u"<center>", u"<table width=\"90%\">",
         u"<tr><td width=\"100%\">", u"<table width=\"100%\">", u"<tr>", u"<td align=\"left\">"});

    juxString logo;
    const juxString logoPath = juxResolvePicturePath(g_theApp().GetImagesFolder(), juxString(u"logo.gif"));
    if (BuildInlineImageHtml(logoPath, logo)) {
        // The core's own element: no text of the document is in it.
        html += logo;
    } else {
        add({u"<p>", kLargeFont});
        text(m_seller.companyName);
        add({kFontEnd, u"<br/>"});
        for (const juxString* line : {&m_seller.addressLine, &m_seller.cityLine}) {
            add({kSmallFont});
            text(*line);
            add({kFontEnd, u"<br/>"});
        }
        add({kSmallFont});
        text(m_seller.telephone);
        add({kFontEnd, u"</p>"});
    }

    add({u"</td>", u"<td align=\"right\">", u"<p>", kLargeFont, m_quote ? u"QUOTE" : u"INVOICE", kFontEnd,
         u"<br/>"});
    add({kSmallFont, u"DATE:     "});
    text(m_header.invoiceDate);
    add({kFontEnd, u"<br/>", kSmallFont, m_quote ? u"QUOTE# " : u"INVOICE# "});
    text(m_header.invoiceNumber);
    add({kFontEnd, u"<br/>", kSmallFont, u"ACCOUNT#: "});
    text(m_accountNumber);
    add({kFontEnd, u"</p>", u"</td>", u"</tr>"});

    add({u"<tr>", u"<td align=\"left\" height=\"20px\"></td>", u"<td align=\"right\" height=\"20px\"></td>",
         u"</tr>", u"<tr>", u"<td colspan=\"100%\"><hr></td>", u"</tr>"});

    const struct {
        const char16_t* opening;
        const Address& address;
    } boxes[] = {{u"<tr>", m_billTo}, {u"", m_shipTo}};
    const char16_t* legends[] = {u"<legend><b>BILL TO:</b></legend>", u"<legend><b>SHIP TO:</b></legend>"};
    for (int box = 0; box < 2; ++box) {
        add({boxes[box].opening, u"<td align=\"center\">", u"<fieldset>", legends[box], u"<b>"});
        text(boxes[box].address.name);
        add({u"</b><br/>"});
        text(boxes[box].address.line1);
        add({u"<br/>"});
        text(boxes[box].address.line2);
        add({u"<br/>"});
        text(boxes[box].address.line3);
        add({u"</fieldset>", u"</td>"});
    }
    add({u"</tr>", u"</table>", u"</td></tr>"});

    add({u"<tr>", u"<td colspan=\"100%\"><hr></td>", u"</tr>", u"<tr><td width=\"100%\">",
         u"<table width=\"100%\" border=\"0\">", u"<tr style=\"background-color:#555555;color:#FFFFFF;\">",
         u"<td width=\"20%\" align=\"center\"><b>SKU</b>", u"</td>",
         u"<td width=\"35%\" align=\"center\"><b>DESCRIPTION</b>", u"</td>",
         u"<td width=\"15%\" align=\"center\"><b>QTY</b>", u"</td>",
         u"<td width=\"15%\" align=\"center\"><b>PRICE</b>", u"</td>",
         u"<td width=\"15%\" align=\"center\"><b>TOTAL</b>", u"</td>", u"</tr>"});

    // Every line, blank and voided ones included.
    for (const std::unique_ptr<Line>& line : m_lines) {
        add({u"<tr>", u"<td width=\"20%\" align=\"left\">"});
        text(line->sku);
        add({u"</td>", u"<td width=\"35%\" align=\"left\">"});
        text(line->description);
        if (!line->partNumber.IsEmpty()) {
            html += u"-P#";
            text(line->partNumber);
        }
        add({u"</td>", kRightCell});
        text(line->quantity);
        add({u"</td>", kRightCell});
        text(line->unitPrice);
        add({u"</td>", kRightCell});
        text(line->lineTotal);
        add({u"</td>", u"</tr>"});
    }

    add({u"</table>", u"</td></tr>", u"<tr>", u"<td colspan=\"100%\"><hr></td>", u"</tr>",
         u"<tr><td width=\"100%\">", u"<table width=\"100%\">", u"<tr>", u"<td valign=\"top\" width=\"50%\">",
         u"<p>"});
    text(m_header.note);
    add({u"</p>", u"</td>", u"<td width=\"50%\">", u"<table width=\"100%\">"});

    const struct {
        const char16_t* label;
        const juxString& value;
    } totals[] = {{u"<td width=\"30%\" align=\"right\"><b>Subtotal:</b>", m_footer.subtotal},
                  {u"<td width=\"30%\" align=\"right\"><b>Tax Amount:</b>", m_footer.tax},
                  {u"<td width=\"30%\" align=\"right\"><b>Discount Amount:</b>", m_footer.discount},
                  {u"<td width=\"30%\" align=\"right\"><b>Total:</b>", m_footer.total}};
    for (const auto& total : totals) {
        add({u"<tr>", u"<td width=\"40%\" align=\"left\">", u"</td>", total.label, u"</td>",
             u"<td width=\"30%\" align=\"right\">"});
        text(total.value);
        add({u"</td>", u"</tr>"});
    }
    add({u"</table>", u"</td>", u"</tr>", u"</table>", u"</td></tr>", u"</table>", u"</center>", u"</body>",
         u"</html>"});
    return html;
}

int qvInvoice::BuildHtmlInvoice(const juxString& path) {
    if (m_lines.empty()) {
        return 0;
    }
    // The line totals and the footer as the screen shows them, even before a first paint.
    RecalculateTotals();
    juxString file(std::u16string(1, kByteOrderMark));
    file += GetHtmlInvoice();
    return juxFile::WriteTextFile(path, file) ? 1 : 0;
}
