/*
 * Splits compiler output into CompilerMessage records, one line at a time, skipping blank lines. A
 * line that starts with [ and parses as a JSON array is read as g++ diagnostics, each followed by
 * its nested children. Every other line is matched against the FILE:LINE:COLUMN: KIND: TEXT form.
 * A message is placed in the program only when its file name equals sourceName exactly. Every text
 * passes through shownLine, cut at kMessageLength.
 */
#include "problems/CompilerMessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include "problems/Checking.h"

namespace setor {

namespace {

constexpr int kMessageLength = 300;

// "fatal error" counts as Error, so it can be explained like any other error.
CompilerMessage::Kind kindOf(QStringView word) {
    if (word == u"error" || word == u"fatal error") return CompilerMessage::Error;
    if (word == u"warning") return CompilerMessage::Warning;
    if (word == u"note") return CompilerMessage::Note;
    return CompilerMessage::Other;
}

// One diagnostic of g++'s JSON and its notes after it.
void addJson(const QJsonObject& d, const QString& sourceName, std::vector<CompilerMessage>& out) {
    CompilerMessage m;
    m.kind = kindOf(d.value(QLatin1String("kind")).toString());
    m.text = shownLine(d.value(QLatin1String("message")).toString(), kMessageLength);
    // Only the caret of the first location counts. Negative line or column values are raised to 0.
    const QJsonObject caret =
        d.value(QLatin1String("locations")).toArray().first().toObject().value(QLatin1String("caret")).toObject();
    if (caret.value(QLatin1String("file")).toString() == sourceName) {
        m.inSource = true;
        m.line = std::max(0, caret.value(QLatin1String("line")).toInt());
        m.column = std::max(0, caret.value(QLatin1String("column")).toInt());
    }
    out.push_back(m);
    // Children are added right after their parent, recursively, so notes keep their place after
    // the error they follow.
    for (const QJsonValue child : d.value(QLatin1String("children")).toArray())
        if (child.isObject()) addJson(child.toObject(), sourceName, out);
}

// A plain line: "FILE:LINE:COLUMN: KIND: TEXT" placed in the program, or
// anything else, which is kept whole.
CompilerMessage plainLine(const QString& line, const QString& sourceName) {
    static const QRegularExpression placed(
        QStringLiteral("^(.*):(\\d+):(\\d+): (fatal error|error|warning|note): (.*)$"));
    CompilerMessage m;
    const QRegularExpressionMatch match = placed.match(line);
    // A placed line that names another file keeps its kind but not its place, and its text is the
    // whole line.
    if (match.hasMatch() && match.captured(1) == sourceName) {
        m.kind = kindOf(match.capturedView(4));
        m.inSource = true;
        m.line = match.capturedView(2).toInt();
        m.column = match.capturedView(3).toInt();
        m.text = shownLine(match.captured(5), kMessageLength);
    } else {
        if (match.hasMatch()) m.kind = kindOf(match.capturedView(4));
        m.text = shownLine(line, kMessageLength);
    }
    return m;
}

}  // namespace

std::vector<CompilerMessage> compilerMessages(const QString& output, const QString& sourceName) {
    std::vector<CompilerMessage> messages;
    for (const QString& line : output.split(u'\n')) {
        if (line.trimmed().isEmpty()) continue;
        // A line starting with [ that is not a valid JSON array falls through to plain parsing.
        if (line.startsWith(u'[')) {
            QJsonParseError error;
            const QJsonDocument json = QJsonDocument::fromJson(line.toUtf8(), &error);
            if (error.error == QJsonParseError::NoError && json.isArray()) {
                for (const QJsonValue d : json.array())
                    if (d.isObject()) addJson(d.toObject(), sourceName, messages);
                continue;
            }
        }
        messages.push_back(plainLine(line, sourceName));
    }
    return messages;
}

}  // namespace setor
