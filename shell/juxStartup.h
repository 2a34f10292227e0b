// The program's start and its way out: the paths of the station root, the first start of a new
// installation, the start-up steps up to the main window, the shutdown after it, and ExitApplication.
//
// Every path comes from the station root (juxFile::GetProgramsDrive: $JUXGAS_ROOT, else $XDG_DATA_HOME,
// else ~/.local/share), read when the paths are made. The design's settings folder "juxgas" and
// application folder "juxGas" are one folder here.
//
// The main window is not made here: the entry point builds it between juxStartUp and juxShutDown, so
// the tests run the whole start-up against a private root without a window.
#pragma once

#include "core/juxString.h"

struct juxStationPaths {
    // Ends in "/".
    juxString root;
    // root + "juxGas"
    juxString applicationFolder;
    // applicationFolder + "/images"
    juxString imagesFolder;
    // applicationFolder + "/juxGas.ini"
    juxString settingsPath;
    // applicationFolder + "/juxGas.jdb": the record-file database of an empty ConnectionString.
    juxString defaultDatabasePath;

    // The paths of the station root as it is now.
    static juxStationPaths OfStationRoot();
};

// The product type handed to the application object.
inline constexpr const char16_t* kProductType = u"GASSTATION";
// The help page shipped with the program, kept in the application folder.
inline constexpr const char16_t* kHelpFileName = u"juxgas.html";

// What the program ships (the assets folder of the source tree, copied beside the executable and
// installed under the data folder): shippedFolder + "/images/*" (the pictures) and
// shippedFolder + "/help/juxgas.html". Copies each file that is missing into the images folder (the help
// page into the application folder); a file that is there is never replaced. An empty or missing
// shipped folder copies nothing. Failures are written to the application log once it is set.
void juxCopyShippedFiles(const juxString& shippedFolder, const juxStationPaths& paths);

// The folders and the settings file of a new installation: the station root with every missing folder
// above it, the application folder and its images folder (each of mode 0700) when missing, and the settings file with its defaults when missing
// (juxWriteMissingSettingsFile). Nothing that is there is changed.
void juxPrepareStationFolders(const juxStationPaths& paths);

// The record-file database of a new installation: when the settings choose the record-file database
// (SqlDb not "Y") at its default place (an empty ConnectionString, or one that names
// paths.defaultDatabasePath once translated) and that file is missing, a database object of its own
// creates it, builds the whole schema, adds the default rows, stores the program version and closes
// it. A database file anywhere else is never created (it may sit on a share that is not mounted, and
// a new empty one there would take the day's entries). False after the "Connection Error" box
// (ShowConnectionError) when the file could not be made; true otherwise.
bool juxCreateMissingLocalDatabase(const juxStationPaths& paths);

// Start-up up to the main window, in this order: the station folders and settings file, the
// application object's database object and Init (log, field key, colour scheme), the shell's paint
// environment (translated captions, the images folder), the shipped files,
// the local database of a new installation, the one-time schema upgrade of an SQL database that the
// settings ask for (RebuildDatabase "Y", then written back "N"), the connection of the application
// database, the general setup and the language settings. True when the main window may open; false
// after the "Connection Error" box, with no window shown.
bool juxStartUp(const juxStationPaths& paths, const juxString& shippedFolder);

// After the main window is gone: closes the application database (the object stays with the
// application object until the process ends).
void juxShutDown();

// Ends the program from anywhere in the shell: every other top-level window is asked to close, then
// the main window (juxApplication::CloseAllWindows); the entry point then runs its shutdown.
void ExitApplication();
