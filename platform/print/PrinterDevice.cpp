// PrinterDevice over cairo PDF surfaces. A PDF surface holds one document, so each document gets a
// surface of its own that writes into a private temporary file, and between documents the device draws
// on a surface that writes nowhere (text can still be measured and fonts selected). Swapping surfaces
// moves a new device into the same CanvasDevice object, so a drawing surface that holds its address
// never sees it change.
#include "platform/print/PrinterDevice.h"

#include "platform/canvas/CanvasCairo.h"
#include "platform/files/Win32File.h"
#include "platform/print/PrintDialog.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace {

// What the PDF writer of a document writes into.
struct JobFile {
    int fd = -1;
    bool writeFailed = false;
};

cairo_status_t WriteToJobFile(void* closure, const unsigned char* data, unsigned int length) {
    auto* file = static_cast<JobFile*>(closure);
    while (length > 0) {
        const ssize_t written = ::write(file->fd, data, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            file->writeFailed = true;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        data += written;
        length -= static_cast<unsigned int>(written);
    }
    return CAIRO_STATUS_SUCCESS;
}

double DotsToPoints(int dots) {
    return dots * 72.0 / PrintDestination::kDotsPerInch;
}

// A PDF surface of the page size; a null write function makes one that writes nowhere.
CairoSurfacePtr MakePageSurface(cairo_write_func_t write, void* closure, int widthDots, int heightDots) {
    CairoSurfacePtr surface(cairo_pdf_surface_create_for_stream(write, closure, DotsToPoints(widthDots),
                                                                DotsToPoints(heightDots)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    return surface;
}

std::unique_ptr<CanvasDevice> DeviceOver(cairo_surface_t* surface, int widthDots, int heightDots) {
    return CanvasDeviceOverSurface(surface, widthDots, heightDots, PrintDestination::kDotsPerInch,
                                   PrintDestination::kDotsPerInch);
}

std::unique_ptr<CanvasDevice> MakeIdleDevice(int widthDots, int heightDots) {
    CairoSurfacePtr surface = MakePageSurface(nullptr, nullptr, widthDots, heightDots);
    return surface ? DeviceOver(surface.get(), widthDots, heightDots) : nullptr;
}

// A new file of mode 0600 in the private temporary folder.
int CreateTempPdf(std::string& path) {
    static unsigned counter = 0;
    const std::string folder = Win32File::GetTempFolderPath();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        path = folder + "print_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) + ".pdf";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

struct PrinterDevice::Job {
    JobFile file;
    std::string path;
    std::string title;
    bool inPage = false;
    CairoSurfacePtr surface;

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    // The surface goes first: destroying it flushes into the file.
    ~Job() {
        surface.reset();
        if (file.fd >= 0) {
            ::close(file.fd);
        }
        if (!path.empty()) {
            ::unlink(path.c_str());
        }
    }
};

PrinterDevice::PrinterDevice(PrintDestination destination) : m_destination(std::move(destination)) {}

PrinterDevice::~PrinterDevice() {
    if (m_job) {
        AbortDoc();
    }
}

std::unique_ptr<PrinterDevice> PrinterDevice::Open(const PrintDestination& destination, std::string* error) {
    std::unique_ptr<PrinterDevice> device(new PrinterDevice(destination));
    device->m_canvas = MakeIdleDevice(destination.GetPageWidthDots(), destination.GetPageHeightDots());
    if (!device->m_canvas) {
        if (error != nullptr) {
            *error = "Open: " + destination.GetName() + ": the page cannot be made";
        }
        return nullptr;
    }
    return device;
}

void PrinterDevice::SetCopies(int copies) {
    m_copies = std::clamp(copies, 1, PrintDialog::kMostCopies);
}

bool PrinterDevice::Fail(const std::string& operation, const std::string& reason) {
    m_lastError = operation + ": " + reason;
    return false;
}

bool PrinterDevice::ReplaceCanvas(std::unique_ptr<CanvasDevice> next) {
    if (!next) {
        return false;
    }
    const CanvasFont font = m_canvas->GetFont();
    next->SetBackgroundColor(m_canvas->GetBackgroundColor());
    next->SetTextColor(m_canvas->GetTextColor());
    next->SetTransparentText(m_canvas->IsTransparentText());
    next->SelectFont(font);
    *m_canvas = std::move(*next);
    return true;
}

bool PrinterDevice::SetPageHeight(int heightDots) {
    if (m_job) {
        return Fail("SetPageHeight", "a document is running");
    }
    if (heightDots <= 0) {
        return Fail("SetPageHeight", "no page of that height");
    }
    m_destination.SetPageHeightDots(heightDots);
    ReplaceCanvas(MakeIdleDevice(GetPhysicalWidth(), GetPhysicalHeight()));
    return true;
}

bool PrinterDevice::IsInDoc() const {
    return m_job != nullptr;
}

bool PrinterDevice::IsInPage() const {
    return m_job != nullptr && m_job->inPage;
}

bool PrinterDevice::StartDoc(const std::string& title) {
    if (m_job) {
        return Fail("StartDoc", "a document is running");
    }
    auto job = std::make_unique<Job>();
    job->title = title;
    job->file.fd = CreateTempPdf(job->path);
    if (job->file.fd < 0) {
        const std::string reason = std::strerror(errno);
        job->path.clear();
        return Fail("StartDoc", "temporary file: " + reason);
    }
    const int width = GetPhysicalWidth();
    const int height = GetPhysicalHeight();
    job->surface = MakePageSurface(WriteToJobFile, &job->file, width, height);
    if (!job->surface) {
        return Fail("StartDoc", "the document cannot be made");
    }
    cairo_pdf_surface_set_metadata(job->surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(job->surface.get(), CAIRO_PDF_METADATA_CREATOR, "juxGas");
    if (!ReplaceCanvas(DeviceOver(job->surface.get(), width, height))) {
        return Fail("StartDoc", "the page cannot be made");
    }
    m_job = std::move(job);
    m_pageCount = 0;
    return true;
}

bool PrinterDevice::StartPage() {
    if (!m_job) {
        return Fail("StartPage", "no document");
    }
    if (m_job->inPage) {
        return Fail("StartPage", "a page is open");
    }
    m_job->inPage = true;
    return true;
}

bool PrinterDevice::EndPage() {
    if (!m_job || !m_job->inPage) {
        return Fail("EndPage", "no page is open");
    }
    cairo_show_page(m_canvas->GetImpl().cr.get());
    m_job->inPage = false;
    ++m_pageCount;
    if (m_job->file.writeFailed || cairo_surface_status(m_job->surface.get()) != CAIRO_STATUS_SUCCESS) {
        return Fail("EndPage", "the document cannot be written");
    }
    return true;
}

void PrinterDevice::EndJobFile() {
    // Back to the surface that writes nowhere before the job's surface is finished, so no drawing
    // context of the caller is left on a finished surface. Should that fail, drawing on the finished
    // surface is refused by cairo and harmless.
    ReplaceCanvas(MakeIdleDevice(GetPhysicalWidth(), GetPhysicalHeight()));
}

bool PrinterDevice::EndDoc() {
    if (!m_job) {
        return Fail("EndDoc", "no document");
    }
    if (m_job->inPage) {
        EndPage();
    }
    std::unique_ptr<Job> job = std::move(m_job);
    EndJobFile();
    if (m_pageCount == 0) {
        return true;
    }
    cairo_surface_finish(job->surface.get());
    const bool written =
        !job->file.writeFailed && cairo_surface_status(job->surface.get()) == CAIRO_STATUS_SUCCESS;
    job->surface.reset();
    const int fd = std::exchange(job->file.fd, -1);
    if (::close(fd) != 0 || !written) {
        return Fail("EndDoc", "the document cannot be written");
    }
    std::string error;
    if (!m_destination.Submit(job->path, job->title, error, m_copies)) {
        m_lastError = "EndDoc: " + error;
        return false;
    }
    return true;
}

bool PrinterDevice::AbortDoc() {
    if (!m_job) {
        return Fail("AbortDoc", "no document");
    }
    std::unique_ptr<Job> job = std::move(m_job);
    EndJobFile();
    return true;
}
