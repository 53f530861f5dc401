#pragma once
// Small lessons built in code, so each test shows its edge case plainly.
#include <QStringList>

#include "data/ContentStore.h"
#include "support/Printers.h"

namespace setor::test {

// A lesson with the given plan rows after the topic (e.g. "001 Първа точка"),
// a text for every row, viewing times 10, 12, ..., every switch row "0 - ",
// the delivered appearance record and working rows, and pictures G1 and G2.
ContentStore fixtureLesson(const QStringList& planRows = {"001 Първа точка", "002 Втора точка", "003 Трета точка"});

// Sets switch n to value v in a lesson's switch list.
void setSwitch(ContentStore& store, int n, int v);
// Every switch 1..40 on.
void allSwitchesOn(ContentStore& store);

}  // namespace setor::test
