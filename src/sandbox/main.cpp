// setor-sandbox: the first process inside the sandbox "Проверка" runs a
// pupil's program in. bwrap starts it as PID 1 of a PID namespace of its
// own, so nothing inside can signal it and everything inside ends with it.
// It starts the compiler or the program under per-process limits, a
// process limit counted inside the sandbox's user namespace, and a system
// call filter; watches the memory of everything inside together; and ends
// with one line on standard error that tells how the program ended:
//
//   setor-sandbox: exited N     setor-sandbox: signal N
//   setor-sandbox: memory       setor-sandbox: failed REASON
//   setor-sandbox: ready        (after --probe)
//
// Usage:
//   setor-sandbox --probe
//   setor-sandbox [OPTION...] -- PROGRAM [ARGUMENT...]
// Options (a value of 0 leaves the limit off):
//   --cpu SECONDS           processor time of each process; killed a second later
//   --memory BYTES          address space of each process
//   --file-size BYTES       largest file a process may write
//   --files N               open files of each process
//   --processes N           processes inside the sandbox at once
//   --total-memory BYTES    resident memory of all of them together
//   --discard-errors        the program's standard error goes nowhere
//   --output-to-errors      its standard output goes to standard error
//   --send FILE             after a clean exit, FILE is copied to standard output
//   --no-environment        the program starts with no environment at all
#include <seccomp.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Signals a process may queue for itself and its siblings; the default is
// counted for the whole of the pupil's user.
constexpr long long kSignalsQueued = 64;

struct Options {
    long long cpuSeconds = 0;
    long long memoryBytes = 0;
    long long fileBytes = 0;
    long long files = 0;
    long long processes = 0;
    long long totalMemoryBytes = 0;
    bool discardErrors = false;
    bool outputToErrors = false;
    bool noEnvironment = false;
    const char* send = nullptr;
    char** program = nullptr;
};

void say(const std::string& status) {
    const std::string line = "\nsetor-sandbox: " + status + "\n";
    ssize_t ignored = write(STDERR_FILENO, line.data(), line.size());
    (void)ignored;
}

[[noreturn]] void fail(const std::string& reason) {
    say("failed " + reason);
    _exit(0);
}

bool parseNumber(const char* text, long long* value) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno || end == text || *end || v < 0) return false;
    *value = v;
    return true;
}

bool parse(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            if (i + 1 >= argc) return false;
            o->program = argv + i + 1;
            return true;
        }
        if (a == "--discard-errors") o->discardErrors = true;
        else if (a == "--output-to-errors") o->outputToErrors = true;
        else if (a == "--no-environment") o->noEnvironment = true;
        else if (i + 1 >= argc) return false;
        else if (a == "--send") o->send = argv[++i];
        else {
            long long* target = a == "--cpu"            ? &o->cpuSeconds
                                : a == "--memory"       ? &o->memoryBytes
                                : a == "--file-size"    ? &o->fileBytes
                                : a == "--files"        ? &o->files
                                : a == "--processes"    ? &o->processes
                                : a == "--total-memory" ? &o->totalMemoryBytes
                                                        : nullptr;
            if (!target || !parseNumber(argv[++i], target)) return false;
        }
    }
    return false;
}

bool limit(int resource, long long soft, long long hard) {
    const rlimit l{rlim_t(soft), rlim_t(hard)};
    return setrlimit(resource, &l) == 0;
}

// The calls no lesson program needs and that reach past the sandbox's
// walls or the kernel's less travelled paths. Everything else is allowed.
scmp_filter_ctx buildFilter() {
    scmp_filter_ctx ctx = seccomp_init(SCMP_ACT_ALLOW);
    if (!ctx) return nullptr;
    bool ok = true;
    auto deny = [&](const char* name, int error = EPERM) {
        const int nr = seccomp_syscall_resolve_name(name);
        if (nr == __NR_SCMP_ERROR) return;  // not on this architecture
        ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ERRNO(error), nr, 0) == 0;
    };
    for (const char* name :
         {"ptrace", "process_vm_readv", "process_vm_writev", "process_madvise", "pidfd_getfd", "kcmp", "bpf",
          "perf_event_open", "keyctl", "add_key", "request_key", "io_uring_setup", "io_uring_enter",
          "io_uring_register", "userfaultfd", "mount", "umount2", "move_mount", "open_tree", "fsopen", "fsconfig",
          "fsmount", "fspick", "mount_setattr", "pivot_root", "chroot", "unshare", "setns", "name_to_handle_at",
          "open_by_handle_at", "memfd_create", "memfd_secret", "shmget", "msgget", "semget", "mq_open", "kexec_load",
          "kexec_file_load", "init_module", "finit_module", "delete_module", "acct", "swapon", "swapoff", "reboot",
          "syslog", "quotactl", "lookup_dcookie", "fanotify_init", "vmsplice",
          // Kernel objects counted against limits the whole machine, or the
          // pupil's other programs, share: inotify instances, AIO contexts,
          // epoll watches.
          "inotify_init", "inotify_init1", "io_setup", "io_destroy", "io_submit", "io_cancel", "io_getevents",
          "io_pgetevents", "epoll_create", "epoll_create1"})
        deny(name);
    // clone3 passes its flags in memory, out of a filter's sight: without it
    // the C library falls back to clone, whose flags can be seen.
    deny("clone3", ENOSYS);
    for (const unsigned long flag : {CLONE_NEWNS, CLONE_NEWUSER, CLONE_NEWPID, CLONE_NEWNET, CLONE_NEWIPC,
                                     CLONE_NEWUTS, CLONE_NEWCGROUP})
        ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(clone), 1,
                                    SCMP_A0(SCMP_CMP_MASKED_EQ, flag, flag)) == 0;
    // No sockets at all: no network, not even loopback, and no socket
    // buffers, which the kernel keeps apart from any process's memory.
    deny("socket", EAFNOSUPPORT);
    deny("socketpair", EAFNOSUPPORT);
    // Memory the kernel holds for a process outside its own: bigger pipe
    // buffers, and record locks, of which one file can have any number.
    for (const char* name : {"fcntl", "fcntl64"}) {
        const int nr = seccomp_syscall_resolve_name(name);
        if (nr == __NR_SCMP_ERROR) continue;
        for (const int command : {F_SETPIPE_SZ, F_SETLK, F_SETLKW, F_OFD_SETLK, F_OFD_SETLKW})
            ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ERRNO(EPERM), nr, 1, SCMP_A1(SCMP_CMP_EQ, scmp_datum_t(command))) == 0;
    }
    if (!ok) {
        seccomp_release(ctx);
        return nullptr;
    }
    return ctx;
}

// A child that cannot become the program tells why through report.
[[noreturn]] void childFails(int report, const char* what) {
    const std::string line = std::string(what) + ": " + std::strerror(errno);
    ssize_t ignored = write(report, line.data(), line.size());
    (void)ignored;
    _exit(127);
}

// Between fork and exec: the limits, the descriptors, the filter.
[[noreturn]] void becomeProgram(const Options& o, scmp_filter_ctx filter, int report) {
    auto die = [report](const char* what) { childFails(report, what); };
    setpriority(PRIO_PROCESS, 0, 10);  // the rest of the machine comes first
    if (!limit(RLIMIT_CORE, 0, 0)) die("core limit");
    if (o.cpuSeconds && !limit(RLIMIT_CPU, o.cpuSeconds, o.cpuSeconds + 1)) die("processor limit");
    if (o.memoryBytes && !limit(RLIMIT_AS, o.memoryBytes, o.memoryBytes)) die("memory limit");
    if (o.fileBytes && !limit(RLIMIT_FSIZE, o.fileBytes, o.fileBytes)) die("file size limit");
    if (o.files && !limit(RLIMIT_NOFILE, o.files, o.files)) die("open files limit");
    // Counted for the pupil's user on the whole machine, not the process:
    // locked memory and queued signals stay small here.
    if (!limit(RLIMIT_MEMLOCK, 0, 0)) die("locked memory limit");
    if (!limit(RLIMIT_SIGPENDING, kSignalsQueued, kSignalsQueued)) die("queued signals limit");
    if (!limit(RLIMIT_MSGQUEUE, 0, 0)) die("message queue limit");
    if (o.outputToErrors && dup2(STDERR_FILENO, STDOUT_FILENO) < 0) die("output");
    if (o.discardErrors) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, STDERR_FILENO) < 0) die("/dev/null");
        close(null);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) die("no new privileges");
    if (const int e = seccomp_load(filter); e != 0) {
        errno = -e;
        die("system call filter");
    }
    // bwrap leaves PWD even after --clearenv.
    static char* const empty[] = {nullptr};
    execve(o.program[0], o.program, o.noEnvironment ? empty : environ);
    childFails(report, o.program[0]);
}

// Resident pages of one task's memory; 0 for a task that has none left.
long long taskResident(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[128] = {};
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    long long size = 0, resident = 0;
    return n > 0 && std::sscanf(text, "%lld %lld", &size, &resident) == 2 ? resident : 0;
}

// Resident memory of a process, from any of its threads: a process whose
// first thread has exited shows none in its own statm while its other
// threads keep all of it.
long long processResident(long pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/task", pid);
    DIR* tasks = opendir(path);
    if (!tasks) return 0;
    long long most = 0;
    while (const dirent* t = readdir(tasks)) {
        if (t->d_name[0] < '0' || t->d_name[0] > '9') continue;
        char statm[96];
        std::snprintf(statm, sizeof statm, "/proc/%ld/task/%.20s/statm", pid, t->d_name);
        most = std::max(most, taskResident(statm));
    }
    closedir(tasks);
    return most;
}

// Resident memory of every process in the sandbox but this one, in bytes.
long long residentTotal() {
    static const long long page = sysconf(_SC_PAGESIZE);
    long long total = 0;
    DIR* proc = opendir("/proc");
    if (!proc) return 0;
    while (const dirent* e = readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        if (*end || pid <= 1) continue;
        total += processResident(pid) * page;
    }
    closedir(proc);
    return total;
}

// Ends everything else in the sandbox. A process may fork while it is
// being killed, so this goes round until none is left; whatever would
// still be left ends with this process, as the kernel ends a PID namespace
// with its first process.
void endTheRest() {
    const timespec pause{0, 2 * 1000 * 1000};
    for (int round = 0; round < 50; ++round) {
        kill(-1, SIGKILL);
        pid_t done;
        while ((done = waitpid(-1, nullptr, WNOHANG)) > 0) {
        }
        if (done < 0 && errno == ECHILD) return;
        nanosleep(&pause, nullptr);
    }
}

bool sendFile(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[65536];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = write(STDOUT_FILENO, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                close(fd);
                return false;
            }
            done += w;
        }
    }
    close(fd);
    return n == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // bwrap's own --die-with-parent does not outlive its change of user, so
    // the sandbox ends with bwrap from here.
    prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
    // Nothing in the sandbox may read this process's memory or descriptors.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const bool probe = argc == 2 && std::string(argv[1]) == "--probe";
    Options o;
    static char* const probeProgram[] = {const_cast<char*>("/usr/bin/true"), nullptr};
    if (probe) {
        o.processes = 8;
        o.program = const_cast<char**>(probeProgram);
    } else if (!parse(argc, argv, &o)) {
        std::fputs("usage: setor-sandbox --probe | [OPTION...] -- PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    if (getpid() != 1) fail("not the first process of its own PID namespace");
    // Counted inside the sandbox's user namespace: the pupil's other
    // processes on the machine do not count, and nothing here can pass it.
    if (o.processes && !limit(RLIMIT_NPROC, o.processes, o.processes)) fail("process limit");
    scmp_filter_ctx filter = buildFilter();
    if (!filter) fail("system call filter");

    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    sigprocmask(SIG_BLOCK, &child, nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) fail("pipe");
    const pid_t pid = fork();
    if (pid < 0) fail("fork");
    if (pid == 0) {
        close(report[0]);
        becomeProgram(o, filter, report[1]);
    }
    close(report[1]);
    seccomp_release(filter);
    // The program's standard streams are its own now.
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) dup2(null, STDIN_FILENO);
    if (!o.send && null >= 0) dup2(null, STDOUT_FILENO);

    const timespec tick{0, 10 * 1000 * 1000};
    int status = 0;
    bool ended = false, overMemory = false;
    while (!ended) {
        sigtimedwait(&child, nullptr, &tick);
        pid_t done;
        int s = 0;
        while ((done = waitpid(-1, &s, WNOHANG)) > 0)
            if (done == pid) {
                status = s;
                ended = true;
            }
        if (!ended && o.totalMemoryBytes && residentTotal() > o.totalMemoryBytes) {
            overMemory = true;
            break;
        }
    }
    endTheRest();

    char why[512] = {};
    const ssize_t n = read(report[0], why, sizeof why - 1);
    if (n > 0) fail(why);
    if (overMemory) say("memory");
    else if (WIFSIGNALED(status)) say("signal " + std::to_string(WTERMSIG(status)));
    else {
        const int code = WEXITSTATUS(status);
        if (code == 0 && o.send && !sendFile(o.send)) fail(std::string("cannot send ") + o.send);
        say(probe ? "ready" : "exited " + std::to_string(code));
    }
    return 0;
}
