// Runs a command-line tool from a test: an argument vector through posix_spawnp (no shell), standard
// input from a file, standard output (and, when asked, standard error) into a file.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct juxToolRun {
    juxToolRun& From(std::string path) {
        input = std::move(path);
        return *this;
    }
    juxToolRun& Into(std::string path) {
        output = std::move(path);
        return *this;
    }
    // Standard error goes into the output too; else it stays the test's own.
    juxToolRun& WithErrors() {
        withErrors = true;
        return *this;
    }
    // A NAME=value entry added to the environment.
    juxToolRun& Setting(std::string entry) {
        environment.push_back(std::move(entry));
        return *this;
    }

    std::string input = "/dev/null";
    std::string output = "/dev/null";
    bool withErrors = false;
    std::vector<std::string> environment;
};

// The tool's exit status; -1 when it could not run or did not exit normally.
int juxRunTool(const std::vector<std::string>& arguments, const juxToolRun& run);
