/*
 * Adds only construction; behaviour comes from the base class.
 */
#include "controls/num_edit.h"

TNumEdit::TNumEdit(QWidget *parent)
    : TCustomNumEdit(parent)
{
}
