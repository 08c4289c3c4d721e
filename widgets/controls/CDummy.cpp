#include "widgets/controls/CDummy.h"

// Out of line, so that a caller needs a symbol of this library.
CDummy::CDummy() : value(0) {}
