#pragma once
// Qt lets no click uncheck the last checked radio of an exclusive group; the
// dialogs sometimes must show none checked.
#include <initializer_list>

class QRadioButton;

// Checks none of the radios, whether they are exclusive by a button group or by their parent.
void UncheckAll(std::initializer_list<QRadioButton*> radios);
