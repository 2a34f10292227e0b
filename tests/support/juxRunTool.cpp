/*
 * Starts the tool with its redirections, waits for it to end and turns its wait status into one
 * number. The child's files are opened by the spawn actions, not in the test process, whose own
 * streams stay untouched.
 */
#include "support/juxRunTool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

int juxRunTool(const std::vector<std::string>& arguments, const juxToolRun& run) {
    if (arguments.empty()) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, run.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the open of descriptor 1, because actions run in order and 2 becomes a copy of
    // what 1 is then.
    if (run.withErrors) {
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // The run's own entries come first, so a lookup that takes the first match, as getenv does,
    // finds them before inherited ones of the same name.
    std::vector<std::string> environment(run.environment);
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    std::vector<char*> envp;
    // Pointers are taken only once the list is complete, since adding entries could move the
    // strings.
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    // A tool killed by a signal has no exit status and also gives -1.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}
