#pragma once
// Precompiled headers for a check's compile: <bits/stdc++.h>, which many
// pupils write out of habit and which takes most of a compile, and
// <iostream>. The lesson builds them itself, once for each compiler version,
// in a sandbox call of their own, into the user's cache; a pupil's compile
// then sees them read-only, and a pupil's program never sees them. Where
// they are missing or cannot be used the compile goes on without them, with
// the same result. Only g++ finds them by itself (a ".gch" beside a header
// in the search path); clang++ compiles without.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

#include "platform/Sandbox.h"

namespace setor {

// Where a compile sees the headers, read-only.
extern const QString kPrecompiledInside;

// Runs one sandbox call to its end within ms; true when its command exited 0.
using SandboxRunner = std::function<bool(const SandboxCall& call, int ms)>;

class PrecompiledHeaders {
public:
    // root: the folder that keeps the headers of each compiler version.
    explicit PrecompiledHeaders(QString root = defaultRoot());
    static QString defaultRoot();

    // The folder of this compiler's headers when they are built; empty
    // otherwise. Cheap: the compiler is asked for its version once.
    QString folder(const QString& compiler);
    // Builds them unless built, blocking; false when they could not be.
    bool build(const QString& compiler, const SandboxRunner& run, const std::atomic<bool>* cancelled = nullptr);

    // A compile with them: the folder bound read-only and searched first.
    void use(SandboxCall& call, const QString& folder) const;
    // Whether a failed compile failed on the headers rather than the program.
    static bool failedOnThem(const QString& compilerOutput);

private:
    QString keyOf(const QString& compiler);
    QString m_root;
    QString m_compiler;
    QString m_key;
};

}  // namespace setor
