/*
 * Turns one compiler error placed in the pupil's program into an explanation and advice.
 * explainCompilerMessage first checks the pointed-at source line for a[i, j] indexing. Then it
 * maps typographic quotes to plain ones and tries an ordered table of regular expressions against
 * the message text. The first pattern that matches picks a Mistake, whose fixed sentences come
 * from explanation(). Undeclared names take their own path through undeclared(), which weighs the
 * compiler's suggestion, the call at the caret, later definitions and the table of standard
 * headers. Warnings, notes, messages outside the program and unmatched errors give an empty list.
 */
#include "problems/CompilerExplanations.h"

#include <QHash>
#include <QRegularExpression>
#include <vector>

#include "platform/CodeSyntax.h"
#include "problems/CheckResults.h"

namespace setor {

namespace {

// What a message says (g++'s words or clang++'s), and when a pattern needs
// more than the message: what the line it points at looks like.
enum class Mistake {
    Semicolon,
    MissingBrace,
    ExtraBrace,
    Undeclared,
    // Chosen from the source line alone: no entry of the pattern table carries it.
    CommaIndex,
    RowAsNumber,
    ReadRow,
    Arguments,
    ParameterColumns,
    MainType,
    SingleQuotes,
};

struct Pattern {
    Mistake mistake;
    const char* regex;
};

// In order: the first that matches explains the message.
const std::vector<Pattern>& patterns() {
    // Order settles overlaps, because ReadRow sits before RowAsNumber and a message matching both
    // is explained as reading a row. Undeclared captures its name in name, name2 or name3, one
    // group for each message form. The comparison alternative of RowAsNumber has no ^, so it
    // matches anywhere in the message.
    static const std::vector<Pattern> table{
        {Mistake::Semicolon, R"(^expected (',' or )?';')"},
        {Mistake::MissingBrace, R"(^expected '\}'( at end of input)?$)"},
        {Mistake::ExtraBrace, R"(^expected declaration before '\}' token|^extraneous closing brace)"},
        {Mistake::Undeclared,
         R"(^'(?<name>[^']+)' was not declared in this scope|^use of undeclared identifier '(?<name2>[^']+)'|)"
         R"(^no template named '(?<name3>[^']+)'$)"},
        {Mistake::ReadRow,
         R"(^no match for 'operator>>' .*and '\w+ ?\[\d*\]'|^invalid operands to binary expression \('std::istream'.*'\w+ ?\[\d*\]'\))"},
        {Mistake::RowAsNumber,
         R"(^invalid conversion from '\w+ ?\*' to '\w+'|^incompatible pointer to integer conversion|)"
         R"(comparison (of|between) pointer (with|and) (integer|zero)|^ISO C\+\+ forbids comparison between pointer and integer|)"
         R"(^incompatible types in assignment of '\w+' to '\w+ ?\[\d*\]'|^array type '\w+ ?\[\d*\]' is not assignable)"},
        {Mistake::Arguments,
         R"(^too (few|many) arguments to function|^no matching function for call to)"},
        {Mistake::ParameterColumns,
         R"(multidimensional array must have bounds for all dimensions except the first|^array has incomplete element type '\w+ ?\[\]')"},
        {Mistake::MainType,
         R"(^'(::)?main' must return 'int'|^C\+\+ requires a type specifier for all declarations)"},
        {Mistake::SingleQuotes,
         R"(^character too large for enclosing character literal type|^conversion from 'int' to non-scalar type 'std::string'|)"
         R"(^no viable conversion from 'int' to 'std::string')"},
    };
    return table;
}

// Names of the standard library a pupil meets, with the header they need.
const QHash<QString, QString>& standardHeaders() {
    // Keys are bare names, as the messages quote them. undeclared() consults this table only after
    // the std:: suggestion and the call-before-definition cases have been ruled out.
    static const QHash<QString, QString> headers{
        {QStringLiteral("cout"), QStringLiteral("<iostream>")},   {QStringLiteral("cin"), QStringLiteral("<iostream>")},
        {QStringLiteral("endl"), QStringLiteral("<iostream>")},   {QStringLiteral("string"), QStringLiteral("<string>")},
        {QStringLiteral("getline"), QStringLiteral("<string>")},  {QStringLiteral("vector"), QStringLiteral("<vector>")},
        {QStringLiteral("sort"), QStringLiteral("<algorithm>")},  {QStringLiteral("swap"), QStringLiteral("<utility>")},
        {QStringLiteral("max"), QStringLiteral("<algorithm>")},   {QStringLiteral("min"), QStringLiteral("<algorithm>")},
        {QStringLiteral("setw"), QStringLiteral("<iomanip>")},    {QStringLiteral("sqrt"), QStringLiteral("<cmath>")},
        {QStringLiteral("abs"), QStringLiteral("<cstdlib>")},     {QStringLiteral("pow"), QStringLiteral("<cmath>")},
    };
    return headers;
}

// The explanation literals are UTF-8 Bulgarian text, so they must be read as UTF-8 and not
// Latin-1.
QString tr8(const char* s) { return QString::fromUtf8(s); }

// The length passed to isolatedPiece for every program name and suggestion put into a sentence.
constexpr int kNameLength = 60;

// a[i, j]: a comma inside one pair of brackets.
bool hasCommaIndex(const QString& line) {
    // A word character, optional blanks, then one pair of brackets with no bracket inside it but
    // with a comma. a[i, j] matches, while a[b[i], j] does not, because the inner bracket breaks
    // the run.
    static const QRegularExpression comma(QStringLiteral(R"(\w\s*\[[^\[\]]*,[^\[\]]*\])"));
    return comma.match(line).hasMatch();
}

// 'abc': more than one character between single quotes.
bool hasQuotedText(const QString& line) {
    // A backslash escape counts as one character, so 'ab' matches while 'a' and '\n' alone do not.
    static const QRegularExpression quoted(QStringLiteral(R"('(?:[^'\\]|\\.){2,}')"));
    return quoted.match(line).hasMatch();
}

// A function defined on a line after the one that calls it.
bool definedLater(const QString& name, const QStringList& lines, int line) {
    // The line shape is a type of word characters, ::, < or >, then blanks, * or &, then the name
    // and an opening parenthesis; for example int f( or std::vector<int> f(. The search starts at
    // index line of the 0-based list, which is the line after the 1-based line of the call. A
    // declaration above the call is therefore never seen.
    const QRegularExpression definition(QStringLiteral(R"(^\s*[\w:<>]+[\s*&]+%1\s*\()")
                                            .arg(QRegularExpression::escape(name)));
    for (int i = std::max(line, 0); i < lines.size(); ++i)
        if (definition.match(lines[i]).hasMatch()) return true;
    return false;
}

bool calledAt(const QString& name, const QString& line, int column) {
    // column is 1-based, so the caret is at index column - 1, and 0 reads from the start. The name
    // must begin exactly there and be followed, after blanks, by an opening parenthesis.
    const QString rest = line.mid(std::max(column - 1, 0));
    return QRegularExpression(QStringLiteral(R"(^%1\s*\()").arg(QRegularExpression::escape(name)))
        .match(rest)
        .hasMatch();
}

QStringList undeclared(const QRegularExpressionMatch& m, const QString& text, int line, const QString& lineText,
                       int column, const QStringList& lines) {
    // Only the group of the message form that matched is non-empty, so the first non-empty one is
    // the name.
    QString name = m.captured(QStringLiteral("name"));
    if (name.isEmpty()) name = m.captured(QStringLiteral("name2"));
    if (name.isEmpty()) name = m.captured(QStringLiteral("name3"));
    static const QRegularExpression suggestion(QStringLiteral(R"(did you mean '([^']+)'\?)"));
    // Empty when the message offers no "did you mean".
    QString suggested = suggestion.match(text).captured(1);
    // clang++ may offer a keyword ("did you mean 'for'?"): no help to a pupil.
    bool inComment = false;
    // The suggestion is dropped when a single token covering all of it is a keyword or a type
    // name.
    for (const CodeToken& t : codeTokens(suggested, inComment))
        if (t.length == suggested.size() && (t.kind == CodeToken::Keyword || t.kind == CodeToken::Type)) suggested.clear();
    // A name is the program's: set apart, as anything else from outside.
    const QString shown = isolatedPiece(name, kNameLength);
    // A suggestion of the same name with std:: in front: the name exists but is written without
    // its namespace.
    if (suggested == QStringLiteral("std::") + name)
        return {tr8("„%1“ е от стандартната библиотека.").arg(shown),
                tr8("Добавете „using namespace std;“ под редовете #include или пишете „std::%1“.").arg(shown)};
    // A call at the caret to a name that has a declaration-shaped line below the call: the advice
    // is to move the function, not to fix the name.
    if (calledAt(name, lineText, column) && definedLater(name, lines, line))
        return {tr8("функцията „%1“ е извикана, преди да е обявена.").arg(shown),
                tr8("Преместете я над мястото, където се извиква (над main), или обявете прототипа ѝ преди main.")};
    // With no std:: suggestion and no later definition, a known standard name is reported as a
    // missing #include, with the header taken from the table.
    if (standardHeaders().contains(name))
        return {tr8("„%1“ е от стандартната библиотека, но липсва „#include %2“ в началото на програмата "
                    "(или „using namespace std;“ след него).")
                    .arg(shown, standardHeaders().value(name))};
    if (!suggested.isEmpty())
        return {tr8("името „%1“ не е обявено.").arg(shown),
                tr8("Може би имате предвид „%1“? Проверете как е написано.").arg(isolatedPiece(suggested, kNameLength))};
    return {tr8("името „%1“ не е обявено.").arg(shown),
            tr8("Проверете дали е написано точно както при обявяването му и дали е обявено преди този ред.")};
}

// Undeclared has no fixed text because its sentences depend on the name. It leaves the switch and
// gives an empty list.
QStringList explanation(Mistake mistake) {
    switch (mistake) {
    case Mistake::Semicolon:
        return {tr8("липсва „;“."),
                tr8("Сложете точка и запетая в края на израза преди посоченото място — често това е краят на "
                    "предишния ред.")};
    case Mistake::MissingBrace:
        return {tr8("липсва затваряща „}“."),
                tr8("Някоя отворена „{“ не е затворена: проверете блоковете на циклите, условията и функциите.")};
    case Mistake::ExtraBrace:
        return {tr8("излишна „}“."),
                tr8("Тя затваря блок, който вече е затворен: изтрийте я или проверете отварящите „{“ преди нея.")};
    case Mistake::CommaIndex:
        return {tr8("индексите са написани като a[i, j]."),
                tr8("Елементът на двумерен масив се пише a[i][j]: всеки индекс в свои квадратни скоби.")};
    case Mistake::RowAsNumber:
        return {tr8("a[i] на двумерен масив е цял ред, а не едно число."), tr8("За един елемент пишете a[i][j].")};
    case Mistake::ReadRow:
        return {tr8("cin >> не може да прочете цял ред на масива наведнъж."),
                tr8("Четете елементите един по един в цикъл: cin >> a[i][j];")};
    case Mistake::Arguments:
        return {tr8("функцията е извикана с друг брой аргументи, отколкото има в обявата ѝ."),
                tr8("Сравнете извикването с реда, където е обявена.")};
    case Mistake::ParameterColumns:
        return {tr8("параметърът двумерен масив трябва да има броя на колоните:"),
                tr8("напишете например int a[][10] вместо int a[][].")};
    case Mistake::MainType: return {tr8("main трябва да връща цяло число: напишете „int main()“.")};
    case Mistake::SingleQuotes:
        return {tr8("текст е написан в единични кавички."),
                tr8("В единични кавички се пише един знак ('a'), а текст — в двойни: \"текст\".")};
    case Mistake::Undeclared: break;
    }
    return {};
}

// Typographic quotes, as a compiler writes them under some locales, read as plain ones.
QString plainQuotes(QString text) {
    // Only U+2018 and U+2019 are mapped; the patterns use ASCII apostrophes, so quotes of these
    // two kinds would otherwise match none of them.
    return text.replace(QChar(0x2018), u'\'').replace(QChar(0x2019), u'\'');
}

}  // namespace

QStringList explainCompilerMessage(const CompilerMessage& message, const QStringList& sourceLines) {
    // Only errors placed in the program are explained; warnings, notes and unplaced lines give an
    // empty list.
    if (message.kind != CompilerMessage::Error || !message.inSource) return {};
    const int line = message.line;
    // A line outside 1..size of the source leaves lineText empty, so the checks that look at the
    // line find nothing.
    const QString lineText = line >= 1 && line <= sourceLines.size() ? sourceLines[line - 1] : QString();
    // The line itself tells some mistakes better than any message about them.
    if (hasCommaIndex(lineText)) return explanation(Mistake::CommaIndex);
    const QString text = plainQuotes(message.text);
    // Built once on the first call, in the same order as patterns(), so index i refers to the same
    // entry in both.
    static const std::vector<QRegularExpression> regexes = [] {
        std::vector<QRegularExpression> r;
        for (const Pattern& p : patterns()) r.emplace_back(QString::fromUtf8(p.regex));
        return r;
    }();
    for (size_t i = 0; i < regexes.size(); ++i) {
        const Pattern& p = patterns()[i];
        const QRegularExpressionMatch m = regexes[i].match(text);
        if (!m.hasMatch()) continue;
        // Undeclared returns whatever undeclared() builds, and no later pattern is tried.
        if (p.mistake == Mistake::Undeclared) return undeclared(m, text, line, lineText, message.column, sourceLines);
        // The conversion-from-int messages count only when the line shows text in single quotes,
        // while "character too large" counts on its own. Otherwise the search ends here and the
        // error stays unexplained.
        if (p.mistake == Mistake::SingleQuotes && !hasQuotedText(lineText) &&
            !text.startsWith(QStringLiteral("character too large")))
            return {};
        return explanation(p.mistake);
    }
    return {};
}

}  // namespace setor
