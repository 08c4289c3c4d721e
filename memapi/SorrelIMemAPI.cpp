/*
 * Defines the model base's destructor out of line, in the library.
 */
#include "memapi/SorrelIMemAPI.h"

SorrelIMemAPI::~SorrelIMemAPI() = default;
