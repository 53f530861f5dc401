#pragma once
// The forty feature switches: row n of a switch list holds switch n, and
// only the row's first character counts.
#include "platform/RowList.h"

namespace setor {

class App;
class ListBox;

// Value of switch n in a list: the first character's digit, else 0.
int switchValueIn(const RowList& rows, int n);

// Switch n of the lesson's switch list, read afresh at every call.
int Switch_Value(App& app, int n);

// Applies the switches once at start-up: enables, disables, shows and hides
// the views and menus they govern. Never enables an information item.
void Apply_Switches(App& app);

}  // namespace setor
