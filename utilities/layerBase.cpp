/*
 * Gives the abstract class its one compiled function, the destructor.
 */
#include "utilities/layerBase.h"

layerBase::~layerBase() = default;
