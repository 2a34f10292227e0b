// The printers this station can print on: the destinations CUPS knows and the file printer, which
// writes each job as a PDF file into a folder. A destination is found by its name, tells the size of
// its paper in printer dots and takes a finished PDF document.
//
// Contract for every backend of this interface:
// - Every page is addressed in a fixed device space of DotsPerInch dots per inch; the paper is the
//   destination's default media in portrait, else Letter (5100 x 6600 dots).
// - Without a print server every CUPS call fails at once: the list then holds the file printer alone
//   and only the file printer can be found. Nothing here waits for a server that does not answer
//   beyond the server's own connection attempt.
// - Names are UTF-8. The file printer's name is matched without regard to ASCII case.
// The settings (the file printer's folder, the print server) are set by the application from its
// settings at start-up; they hold for the whole process and are used on the one user-interface thread.
//
// It does not: draw pages (PrinterDevice does), show the print dialog (PrintDialog), or watch a job
// after CUPS has queued it.
#pragma once

#include <optional>
#include <utility>
#include <string>
#include <vector>

class PrintDestination {
  public:
    enum class Kind { Cups, File };

    static constexpr const char* kFilePrinterName = "File Printer";
    static constexpr int kDotsPerInch = 600;
    static constexpr int kLetterWidthDots = 5100;
    static constexpr int kLetterHeightDots = 6600;

    // Every destination name: the CUPS destinations in the order CUPS gives them ("queue" or
    // "queue/instance"), each name once, then the file printer. Never fails.
    static std::vector<std::string> ListNames();
    // The name of the system's default destination ("queue" or "queue/instance"); empty when CUPS
    // names none or cannot be reached.
    static std::string DefaultName();
    // The destination of that name; nullopt for an empty or unknown name (an error text says why).
    static std::optional<PrintDestination> Find(const std::string& name, std::string* error = nullptr);
    // A destination that writes each job as a PDF file to exactly that path, replacing a file there
    // (print to file): the file printer's paper, its name kFilePrinterName.
    static PrintDestination ToFile(const std::string& path);

    // The folder the file printer writes into; empty restores the default, the station root +
    // "juxGas/printouts/". The folder is created when the first job arrives.
    static void SetFilePrinterFolder(const std::string& folder);
    static std::string GetFilePrinterFolder();
    // The CUPS server ("host", "host:port" or a local socket path); empty means CUPS's own default
    // (its client configuration and environment).
    static void SetPrintServer(const std::string& server);
    static std::string GetPrintServer();

    // Stand-ins for the system's destinations, for tests, as the print dialog takes a provider: while
    // set, CUPS is not asked; ListNames gives their names in order (then the file printer), DefaultName
    // the default given, and Find each of them with its paper, taking its jobs as the file printer does
    // (into the file printer's folder). nullopt gives CUPS back.
    struct StandIn {
        std::string name;
        int pageWidthDots = kLetterWidthDots;
        int pageHeightDots = kLetterHeightDots;
    };
    struct StandIns {
        std::vector<StandIn> destinations;
        std::string defaultName;
    };
    static void SetStandIns(std::optional<StandIns> standIns);

    const std::string& GetName() const { return m_name; }
    Kind GetKind() const { return m_kind; }
    int GetPageWidthDots() const { return m_pageWidthDots; }
    int GetPageHeightDots() const { return m_pageHeightDots; }
    // A page of that height (dots, above 0) for the jobs submitted from now on, the width kept: a PDF
    // page of that height, and a CUPS job asks for it as a custom media size. A roll printer's strip
    // of any length prints so.
    void SetPageHeightDots(int heightDots);

    // Hands a finished PDF file to the destination: CUPS queues a copy under the title as job name,
    // with more than one copy as collated copies; the file printer moves the file into its folder as
    // "<title>_<n>.pdf", n the first free number from 1 (characters of the title other than letters,
    // digits, "-" and "_" become "_"), and a print-to-file destination to its path; both write one
    // file whatever the copies. The caller deletes pdfPath afterwards if it still exists. False, with
    // "Submit: reason" in error, on failure.
    bool Submit(const std::string& pdfPath, const std::string& title, std::string& error,
                int copies = 1) const;
    // For the file printer and print to file: the path of the file the last successful Submit wrote;
    // empty otherwise.
    const std::string& GetLastOutputPath() const { return m_lastOutputPath; }

  private:
    PrintDestination(std::string name, Kind kind, int widthDots, int heightDots)
        : m_name(std::move(name)), m_kind(kind), m_pageWidthDots(widthDots), m_pageHeightDots(heightDots) {}

    bool SubmitToFolder(const std::string& pdfPath, const std::string& title, std::string& error) const;
    bool SubmitToPath(const std::string& pdfPath, std::string& error) const;
    bool SubmitToCups(const std::string& pdfPath, const std::string& title, std::string& error,
                      int copies) const;

    std::string m_name;
    Kind m_kind = Kind::File;
    int m_pageWidthDots = kLetterWidthDots;
    int m_pageHeightDots = kLetterHeightDots;
    // The paper's own height when SetPageHeightDots changed it; 0 otherwise.
    int m_mediaHeightDots = 0;
    // Print to file: the one file every job writes; empty for the file printer's numbered files.
    std::string m_outputPath;
    mutable std::string m_lastOutputPath;
};
