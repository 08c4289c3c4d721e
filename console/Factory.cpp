/*
 * Builds a console model and initializes it before handing it out.
 */
#include "console/Factory.h"

#include "console/ConsoleModel.h"

IUnknown *MemAPI_Factory()
{
    auto *model = new Console::ConsoleModel;
    model->initialize();
    return model;
}
