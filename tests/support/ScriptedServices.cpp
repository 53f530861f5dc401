/*
 * The scripted services' behaviour. The message box records each call, runs onShow, then answers
 * from its queue or with its default button. The memory files count reads and refuse listed paths.
 * The program check holds one pending callback until finish passes it a result.
 */
#include "support/ScriptedServices.h"

namespace setor::test {

int ScriptedMessageBox::show(const QString& text, const QString& title, int style) {
    shown.push_back({text, title, style});
    if (onShow) onShow();
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    // The low three style bits choose the buttons; with no queued answer, a yes/no box answers No
    // when its second button is the default, and Yes otherwise.
    if ((style & 7) == MsgStyleYesNo) return (style & MsgStyleDefaultButton2) ? MsgNo : MsgYes;
    return MsgOk;
}

std::optional<QByteArray> MemoryFiles::readAll(const QString& path) {
    ++reads;
    if (!files.contains(path)) return std::nullopt;
    return files[path];
}

bool MemoryFiles::writeAtomic(const QString& path, const QByteArray& bytes, FileError* error) {
    if (failWrites.contains(path)) {
        if (error) {
            *error = failWrites[path];
            // The recorded error carries the absolute form of the refused path.
            error->path = absolutePath(path);
        }
        return false;
    }
    files[path] = bytes;
    return true;
}

void ScriptedProgramCheck::check(const QString& source, const std::vector<QByteArray>& in,
                                 std::function<void(const ProgramCheckResult&)> finished) {
    sources << source;
    inputs.push_back(in);
    m_finished = std::move(finished);
    if (answer) finish(*answer);
}

void ScriptedProgramCheck::finish(const ProgramCheckResult& result) {
    // The callback is taken out before it runs, so waiting() is false during the call, and a new
    // check started from it keeps its own callback.
    auto finished = std::move(m_finished);
    m_finished = nullptr;
    if (finished) finished(result);
}

}  // namespace setor::test
