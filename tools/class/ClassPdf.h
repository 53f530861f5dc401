#pragma once
// The class's printable summary: a PDF drawn with QPdfWriter, which needs
// no printing support (the Windows build's Qt has none).
#include <QString>
#include <vector>

#include "ClassRows.h"

namespace setor {

bool writeClassPdf(const QString& path, const std::vector<PupilRow>& rows, const QString& folder);

}  // namespace setor
