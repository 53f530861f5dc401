#pragma once
// The services the lesson asks of the operating system, behind small
// interfaces so that tests plug in scripted ones and the program real ones.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace setor {

// Buttons a message box reports, with the values of the classic toolkit.
enum MsgButton { MsgOk = 1, MsgCancel = 2, MsgYes = 6, MsgNo = 7 };

// Style flags, added together as the classic toolkit does.
enum MsgStyle {
    MsgStyleOkOnly = 0,
    MsgStyleYesNo = 4,
    MsgStyleCritical = 16,
    MsgStyleExclamation = 48,
    MsgStyleInformation = 64,
    MsgStyleDefaultButton2 = 256,
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Modal: returns the button that closed the box (MsgButton).
    virtual int show(const QString& text, const QString& title, int style) = 0;
};

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    // Empties the clipboard and, where the system has one, the selection.
    virtual void clear() = 0;
};

class FontService {
public:
    virtual ~FontService() = default;
    // Names of the installed screen fonts, in the order the system reports them.
    virtual QStringList screenFonts() = 0;
};

// Drive type codes: 0 undetermined, 1 removable, 2 fixed, 3 network, 4 CD-ROM, 5 RAM disk.
enum DriveType { DriveUnknown = 0, DriveRemovable = 1, DriveFixed = 2, DriveNetwork = 3, DriveCdRom = 4, DriveRam = 5 };

class DriveService {
public:
    virtual ~DriveService() = default;
    // Type of the drive that holds the current directory.
    virtual int currentDriveType() = 0;
};

// Why a file could not be written, in the kinds a user can act on.
enum class FileErrorKind { None, NoPermission, DiskFull, ReadOnlyMedium, FolderMissing, Other };

struct FileError {
    FileErrorKind kind = FileErrorKind::None;
    int code = 0;  // the system's own error number (errno, GetLastError); 0 when it gave none
    QString path;  // the file as the user finds it: absolute, in the system's notation
};

class FileService {
public:
    virtual ~FileService() = default;
    // Paths are relative to the current directory unless absolute.
    virtual bool exists(const QString& path) = 0;
    virtual qint64 size(const QString& path) = 0;  // -1 when unknown
    // Clears read-only, hidden and system where the system has them.
    virtual void setArchiveOnly(const QString& path) = 0;
    virtual std::optional<QByteArray> readAll(const QString& path) = 0;
    // Replaces the file whole or leaves the old one untouched. On failure
    // returns false and says why in error.
    virtual bool writeAtomic(const QString& path, const QByteArray& bytes, FileError* error) = 0;
    virtual QString absolutePath(const QString& path) = 0;
    // The user's own folder where a pupil's work is kept when the lesson
    // folder refuses it: the first that takes files, else the first there is
    // (so that a failed attempt names it); empty when the user has none.
    virtual QString fallbackFolder() { return QString(); }
};

// How one run of a checked program ended.
enum class RunEnd {
    Exited,       // it ended by itself, with exitCode
    TimedOut,     // it used up its processor time or its wall-clock time
    Crashed,      // a signal or an abnormal end: a fault, an abort, no memory left
    OutputLimit,  // it wrote more than the output limit and was stopped
};

struct ProgramRun {
    RunEnd end = RunEnd::Exited;
    int exitCode = 0;
    QByteArray output;  // its standard output, cut at the output limit
};

enum class BuildEnd {
    Built,
    Failed,        // the compiler refused the program: compilerOutput says why
    TimedOut,      // the compiler was stopped at its time limit
    NoCompiler,    // the compiler could not be started
    NoWorkFolder,  // no private temporary folder could be made or written
    CannotRun,     // the built program could not be started
    NoSandbox,     // the sandbox could not be made: nothing was compiled or run
};

// The name the compiler knows the pupil's program by, in its messages.
inline QString checkedSourceName() { return QStringLiteral("reshenie.cpp"); }

struct ProgramCheckResult {
    BuildEnd build = BuildEnd::Built;
    // The compiler's messages: g++'s as JSON, one array on a line of its
    // own; clang++'s and the linker's as plain lines.
    QString compilerOutput;
    std::vector<ProgramRun> runs;  // one per input, in order, when built
};

// Whether a pupil's program can be contained on this machine.
enum class SandboxState {
    Ready,
    NoBubblewrap,  // bwrap is not installed
    NoHelper,      // setor-sandbox is not beside the program
    Refused,       // the system does not let an ordinary user make a sandbox
    Unsupported,   // not on this operating system
};

// Compiles a pupil's C++ program and runs it on test inputs, away from the
// user-interface thread, in a sandbox.
class ProgramCheckService {
public:
    virtual ~ProgramCheckService() = default;
    // The compiler a check uses; empty when there is none.
    virtual QString compiler() = 0;
    // Whether a check can be run: never without a sandbox.
    virtual SandboxState sandbox() = 0;
    // Starts a check. finished runs once, later, on the user-interface thread
    // (a scripted service may run it before check returns).
    virtual void check(const QString& source, const std::vector<QByteArray>& inputs,
                       std::function<void(const ProgramCheckResult&)> finished) = 0;
};

// Where the pupil's results file goes: the lesson folder and, when one is
// set, the class folder (src/services/ResultsRecorder).
class ResultsService {
public:
    virtual ~ResultsService() = default;
    virtual QString machineName() = 0;
    virtual QString userName() = 0;
    // Milliseconds of a steady clock, for how long a problem was open.
    virtual qint64 steadyMs() = 0;
    // The wall-clock time, ISO 8601 with the offset from UTC.
    virtual QString nowText() = 0;
    // The time as part of a file name: yyyyMMdd-HHmmss.
    virtual QString nowStamp() = 0;
    virtual qint64 processId() = 0;
    // Takes the whole new file and returns at once; it is written later,
    // away from the user-interface thread. A newer file replaces one not
    // yet written.
    virtual void publish(const QString& fileName, const QByteArray& bytes) = 0;
    // At the end: waits a moment for the last file, never for a folder
    // that does not answer.
    virtual void finish() = 0;
};

// The services a program run uses. The program sets all of them; a test
// leaves out those it does not need (no programCheck: no compiler).
struct Services {
    MessageBoxService* messageBox = nullptr;
    ClipboardService* clipboard = nullptr;
    FontService* fonts = nullptr;
    DriveService* drive = nullptr;
    FileService* files = nullptr;
    ProgramCheckService* programCheck = nullptr;
    ResultsService* results = nullptr;
};

}  // namespace setor
