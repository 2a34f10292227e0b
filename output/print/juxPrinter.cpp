// The printing surface over the platform's printer device.
#include "output/print/juxPrinter.h"

#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/PrinterDevice.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The page arithmetic in 64 bits, saturated to the 32-bit result, so that absurd margins give a
// clamped rectangle rather than an overflow.
int Saturate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// A margin truncated toward zero, always within what an int takes.
int WholePercent(double value) {
    // Tested first because fmin and fmax pass over a NaN and return their other argument: without
    // this, NaN would come out as 1e9 instead of 0.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kLimit = 1e9;
    // Converting a double outside int's range is undefined, so the value is clamped before the
    // cast. 5.9 becomes 5, -2.7 becomes -2 and 1e12 becomes 1000000000.
    return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, value)));
}

int PercentOf(int total, int percent) {
    // The cast widens the product before it can overflow: 5100 dots times a percentage of
    // 1000000000 does not fit in 32 bits. An ordinary 5 % of 5100 gives 255.
    return Saturate(static_cast<int64_t>(total) * percent / 100);
}

// The device of the named destination; null (with the reason in error) when there is none.
std::unique_ptr<PrinterDevice> OpenDevice(const std::string& name, std::string& error) {
    // Both steps write to the same error text, so the caller learns the reason whichever of them
    // fails.
    const std::optional<PrintDestination> destination = PrintDestination::Find(name, &error);
    return destination ? PrinterDevice::Open(*destination, &error) : nullptr;
}

} // namespace

juxPrinter::juxPrinter() = default;

juxPrinter::~juxPrinter() {
    // Needed although m_device would free itself: members are destroyed before the base class, so
    // the surface would outlive the canvas it still points at.
    Close();
}

void juxPrinter::Close() {
    // Detach first: the surface must never point at a device that is gone.
    GetGraphic()->ReleaseBuffer();
    m_device.reset();
    m_open = 0;
}

bool juxPrinter::Closed(const char16_t* operation) {
    // Guards the operations that need a device. It returns false so that a caller can record the
    // failure and leave in one statement.
    m_lastError = juxString(operation) + u": no printer is open";
    return false;
}

bool juxPrinter::Result(bool done, const char16_t* operation) {
    if (!done) {
        // Reads the device's reason, so callers must have checked m_open first. Success leaves an
        // older text in m_lastError, which therefore means something only after a call that
        // answered false.
        m_lastError = juxString(operation) + u": " + Utf8ToWide(m_device->GetLastError());
    }
    return done;
}

bool juxPrinter::Open(const juxString& printerName) {
    if (m_device) {
        // The old printer goes before the new one is looked for, so a cancelled dialog or a failed
        // open leaves the surface closed and not on the previous printer.
        Close();
    }
    std::string error;
    std::unique_ptr<PrinterDevice> device;
    if (!printerName.IsEmpty()) {
        device = OpenDevice(printerName.ToUtf8(), error);
    }
    // Reached with an empty name, an unknown one, or a printer that was found but did not open.
    // The reason the named printer failed is not reported, as the dialog gives the user another
    // choice.
    if (!device) {
        // Every page prints and nothing goes to a file of the user's choosing.
        PrintDialog::Request request;
        request.destinations = PrintDestination::ListNames();
        request.defaultDestination = PrintDestination::DefaultName();
        request.printToFile = PrintDialog::PrintToFile::Hidden;
        request.jobName = juxString(kJobName).ToUtf8();
        PrintDialog::Answer answer;
        if (!PrintDialog::Show(request, answer)) {
            m_lastError = u"juxPrinter::Open: no printer was chosen";
            return false;
        }
        device = PrintDialog::OpenAnswer(answer, error);
        if (!device) {
            m_lastError = u"juxPrinter::Open: " + Utf8ToWide(error);
            return false;
        }
    }
    // The member takes ownership before the surface is attached, because the canvas belongs to the
    // device and must live as long as the attachment. m_open is set last, so the other operations
    // pass their check only once both are in place.
    m_device = std::move(device);
    GetGraphic()->AttachDC(&m_device->GetCanvas());
    m_open = 1;
    return true;
}

bool juxPrinter::SetPageHeight(int heightDots) {
    if (!m_open) {
        return Closed(u"juxPrinter::SetPageHeight");
    }
    return Result(m_device->SetPageHeight(heightDots), u"juxPrinter::SetPageHeight");
}

bool juxPrinter::StartJob() {
    if (!m_open) {
        return Closed(u"juxPrinter::StartJob");
    }
    return Result(m_device->StartDoc(juxString(kJobName).ToUtf8()), u"juxPrinter::StartJob");
}

bool juxPrinter::StartPage() {
    if (!m_open) {
        return Closed(u"juxPrinter::StartPage");
    }
    return Result(m_device->StartPage(), u"juxPrinter::StartPage");
}

bool juxPrinter::EndPage() {
    if (!m_open) {
        return Closed(u"juxPrinter::EndPage");
    }
    return Result(m_device->EndPage(), u"juxPrinter::EndPage");
}

bool juxPrinter::EndJob() {
    if (!m_open) {
        return Closed(u"juxPrinter::EndJob");
    }
    // Ending or aborting a job leaves the printer open; it is let go by the next Open or by the
    // destructor.
    return Result(m_device->EndDoc(), u"juxPrinter::EndJob");
}

bool juxPrinter::AbortJob() {
    if (!m_open) {
        return Closed(u"juxPrinter::AbortJob");
    }
    return Result(m_device->AbortDoc(), u"juxPrinter::AbortJob");
}

bool juxPrinter::GetPageRect(juxRect& rect, int left, int top, int right, int bottom) {
    if (!m_open) {
        return Closed(u"juxPrinter::GetPageRect");
    }
    const int width = m_device->GetPhysicalWidth();
    const int height = m_device->GetPhysicalHeight();
    // Callers may pass any int as a margin, so the sums are formed in 64 bits.
    const int64_t horizontal = static_cast<int64_t>(left) + right;
    const int64_t vertical = static_cast<int64_t>(top) + bottom;
    // Opposite margins are added before the percentage is taken, so the size is truncated once,
    // not per side. With a width of 5100, left 5 and right 10, x is 255 and the width is 5100 -
    // 765 = 4335.
    rect.SetBounds(PercentOf(width, left), PercentOf(height, top),
                   Saturate(width - static_cast<int64_t>(width) * horizontal / 100),
                   Saturate(height - static_cast<int64_t>(height) * vertical / 100));
    return true;
}

bool juxPrinter::GetPageRect(juxRect& rect, const PrinterRecord& record) {
    // Fractions are dropped before the page arithmetic: a left margin of 5.9 counts as 5 and gives
    // x = 255 on a page 5100 dots wide.
    return GetPageRect(rect, WholePercent(record.leftMargin), WholePercent(record.topMargin),
                       WholePercent(record.rightMargin), WholePercent(record.bottomMargin));
}

bool juxPrinter::GetPhysicalPageRect(juxRect& rect) {
    if (!m_open) {
        return Closed(u"juxPrinter::GetPhysicalPageRect");
    }
    rect.SetBounds(0, 0, m_device->GetPhysicalWidth(), m_device->GetPhysicalHeight());
    return true;
}
