/*
 * Starts a child program with a chosen environment, polls it until it ends or its time runs out,
 * and hands back how it ended. RunProcess does the whole trip with stderr going through a
 * temporary file; StartProcess and WaitProcess can be used apart when a test must act on the child
 * while it runs.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace bhtest {

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    for (const std::string& change : changes) {
        const auto eq = change.find('=');
        const std::string key = change.substr(0, eq);
        // The "=" is part of the comparison, so changing HOME leaves HOMEDIR alone. A bare key has
        // no "=", so substr takes all of it and nothing is added back.
        std::erase_if(env, [&](const std::string& v) { return v.compare(0, key.size() + 1, key + "=") == 0; });
        if (eq != std::string::npos) env.push_back(change);
    }
    return env;
}

pid_t StartProcess(const std::vector<std::string>& argv, const std::vector<std::string>& envChanges,
                   const std::filesystem::path& errPath) {
    // All strings and pointer arrays are built before the fork, leaving the child only system
    // calls to make. args and envp point into argv and env, which must outlive them.
    const std::vector<std::string> env = ChildEnvironment(envChanges);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = ::open("/dev/null", O_RDWR);
    // If exec fails, the child leaves with code 127, which WaitProcess reports as an ordinary
    // exit.
    if (err >= 0) ::dup2(err, 2);
    if (null >= 0) {
        ::dup2(null, 1);
        ::dup2(null, 0);
    }
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
}

ProcessResult WaitProcess(pid_t pid, double timeoutSeconds, bool* stopped) {
    ProcessResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    int status = 0;
    for (;;) {
        // WNOHANG makes this a poll, repeated every 2 ms, so the deadline can be checked in
        // between.
        const pid_t r = ::waitpid(pid, &status, WNOHANG | (stopped != nullptr ? WUNTRACED : 0));
        if (r == pid) break;
        if (r < 0) return result;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            result.timedOut = true;
            result.signal = SIGKILL;
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A stopped child has not been reaped: the result keeps its defaults and the caller must wait
    // for the pid again.
    if (stopped != nullptr) *stopped = WIFSTOPPED(status);
    if (WIFEXITED(status)) {
        result.exited = true;
        result.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return result;
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& envChanges,
                         double timeoutSeconds) {
    char name[] = "/tmp/bh-stderr-XXXXXX";
    // mkstemp creates the file and fills in its name; the descriptor is closed because the child
    // opens the file by name.
    const int fd = ::mkstemp(name);
    if (fd >= 0) ::close(fd);
    const pid_t pid = StartProcess(argv, envChanges, name);
    ProcessResult result = WaitProcess(pid, timeoutSeconds);
    result.err = ReadText(name);
    ::unlink(name);
    return result;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace bhtest
