/*
 * Hands the parent to QLabel and sets the object name.
 */
#include "widgets/controls/CTransLabel.h"

CTransLabel::CTransLabel(QWidget *parent, const char *name) : QLabel(parent)
{
    setObjectName(name);
}
