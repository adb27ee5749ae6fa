/*
 * Unchecks radio buttons by lifting both kinds of exclusivity, the button group's and the
 * parent's, just for the change, then restoring each to what it was.
 */
#include "platform/widgets/RadioButtons.h"

#include <QButtonGroup>
#include <QRadioButton>

void UncheckAll(std::initializer_list<QRadioButton*> radios)
{
    for (QRadioButton* r : radios) {
        QButtonGroup* group = r->group();
        const bool exclusive = group && group->exclusive();
        const bool autoExclusive = r->autoExclusive();
        if (exclusive)
            group->setExclusive(false);
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(autoExclusive);
        if (exclusive)
            group->setExclusive(true);
    }
}
