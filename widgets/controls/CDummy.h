#pragma once

#include "widgets/Export.h"

/// Does nothing. Making one ties a program to this library, so that it is loaded with the program
/// and not with the first add-on. Any thread.
class CORVEX2_WIDGETS_EXPORT CDummy
{
public:
    CDummy();

    int value;
};
