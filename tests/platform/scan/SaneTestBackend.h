// The scanner layer's "test" backend as the only device source of a test: SANE_CONFIG_DIR names a
// folder of the test process whose dll.conf names only "test" (or nothing, for a machine without
// scanners), and whose test.conf gives the backend's defaults for the case. The layer reads these
// files each time it opens, so the scope is made before the layer (or a juxTwain) and outlives it.
//
// One folder serves the whole process: the layer takes its configuration folder from the environment
// once, at its first open, and keeps it until the process ends.
#pragma once

#include "support/juxTestFolder.h"

#include <dlfcn.h>

#include <string>

struct SaneTestOptions {
    // False: an empty dll.conf, no device at all.
    bool backend = true;
    int devices = 2;
    std::string mode = "Gray";
    int depth = 8;
    bool handScanner = false;
    bool threePass = false;
    int resolution = 50;
    // Above 0: each read delivers at most this many bytes.
    int readLimit = 0;
};

class SaneTestBackend {
  public:
    explicit SaneTestBackend(const SaneTestOptions& options = {}) {
        const juxTestFolder& folder = Folder();
        folder.Write("dll.conf", options.backend ? "test\n" : "");
        std::string conf;
        conf += "number_of_devices " + std::to_string(options.devices) + "\n";
        conf += "mode " + options.mode + "\n";
        conf += "depth " + std::to_string(options.depth) + "\n";
        conf += std::string("hand-scanner ") + (options.handScanner ? "true" : "false") + "\n";
        conf += std::string("three-pass ") + (options.threePass ? "true" : "false") + "\n";
        conf += "resolution " + std::to_string(options.resolution) + "\n";
        conf += std::string("read-limit ") + (options.readLimit > 0 ? "true" : "false") + "\n";
        conf += "read-limit-size " + std::to_string(options.readLimit > 0 ? options.readLimit : 1) + "\n";
        conf += "test-picture \"Color pattern\"\n";
        folder.Write("test.conf", conf);
    }
    ~SaneTestBackend() {
        // No device for whatever opens the layer next without a scope of its own.
        Folder().Write("dll.conf", "");
    }
    SaneTestBackend(const SaneTestBackend&) = delete;
    SaneTestBackend& operator=(const SaneTestBackend&) = delete;

  private:
    // The backends lie in the folder "sane" beside the layer's own library.
    static void* KeepBackendLoaded() {
        Dl_info info{};
        void* entry = dlsym(RTLD_DEFAULT, "sane_init");
        if (entry == nullptr || dladdr(entry, &info) == 0 || info.dli_fname == nullptr) {
            return nullptr;
        }
        std::string folder = info.dli_fname;
        folder.erase(folder.rfind('/') + 1);
        return dlopen((folder + "sane/libsane-test.so.1").c_str(), RTLD_LAZY | RTLD_NODELETE);
    }

    static const juxTestFolder& Folder() {
        // The backend stays loaded across the layer's closes: it keeps the buffer of a scan cancelled
        // before its end in its own variables, which unloading would leave unreachable, and the leak
        // checker would report that at exit.
        static void* const backend = KeepBackendLoaded();
        static_cast<void>(backend);
        static const juxTestFolder folder;
        // No ":" at the end: only this folder, never the machine's own configuration.
        static const juxScopedEnv variable("SANE_CONFIG_DIR", folder.Path());
        return folder;
    }
};
