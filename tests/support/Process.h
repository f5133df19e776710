#pragma once
// Runs a program as a player runs it, for the tests of the executable: its
// exit code or the signal that ended it, and what it printed on stderr.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bhtest {

struct ProcessResult {
    bool exited = false;  // ended by itself (code is valid)
    int code = -1;
    int signal = 0;         // the signal that ended it, 0 when it exited
    bool timedOut = false;  // killed by the runner after the time limit
    std::string err;        // stderr
};

// The environment of a child: this process's, with "KEY=VALUE" entries set
// and bare "KEY" entries removed.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes);

// Starts argv[0] (a path) with stderr into errPath and stdout discarded.
pid_t StartProcess(const std::vector<std::string>& argv, const std::vector<std::string>& envChanges,
                   const std::filesystem::path& errPath);
// Waits for it (killing it after timeoutSeconds); stopped children are
// reported as stopped when stopped is not null, else waited for further.
ProcessResult WaitProcess(pid_t pid, double timeoutSeconds, bool* stopped = nullptr);
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& envChanges = {},
                         double timeoutSeconds = 120.0);

// The lines of a text, without empty ones.
std::vector<std::string> Lines(const std::string& text);
std::string ReadText(const std::filesystem::path& path);

}  // namespace bhtest
