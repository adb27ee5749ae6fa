/*
 * Forks, applies the limits in the child only, runs the body there and sends the result back
 * through a pipe. The report is one letter, R for a normal return or E for an exception followed
 * by its text. The parent reads to the end of the pipe, collects the child and turns the report
 * into a ChildOutcome.
 */
#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <exception>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

void writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

// Leaves through _exit, so the child does not run the exit handlers or flush the stdio buffers it
// inherited from the test program.
[[noreturn]] void runChild(int fd, const ChildLimits& limits, const std::function<void()>& body)
{
    // The group goes first: after setuid the process no longer has the right to change it.
    if (limits.ordinaryUser && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
        writeAll(fd, "Ecould not drop root rights");
        ::_exit(0);
    }
    if (limits.fileSizeLimit >= 0) {
        std::signal(SIGXFSZ, limits.ignoreSizeSignal ? SIG_IGN : SIG_DFL);
        const rlimit limit{static_cast<rlim_t>(limits.fileSizeLimit),
                           static_cast<rlim_t>(limits.fileSizeLimit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    try {
        body();
        writeAll(fd, "R");
    } catch (const std::exception& e) {
        writeAll(fd, std::string("E") + e.what());
    } catch (...) {
        writeAll(fd, "Eunknown exception");
    }
    ::close(fd);
    ::_exit(0);
}

} // namespace

ChildOutcome RunInChild(const ChildLimits& limits, const std::function<void()>& body)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (pid == 0) {
        ::close(fds[0]);
        runChild(fds[1], limits, body);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[512];
    // Reading comes before waitpid, because a child with a report larger than the pipe holds would
    // block until someone reads.
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n > 0)
            report.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ChildOutcome outcome;
    if (report.empty() || !WIFEXITED(status))
        return outcome;
    outcome.ran = true;
    // "Edisk full" gives threw true and what "disk full"; "R" gives false and an empty text.
    outcome.threw = report[0] == 'E';
    outcome.what = report.substr(1);
    return outcome;
}
