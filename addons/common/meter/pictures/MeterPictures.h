#pragma once

#include "artwork/paint/Pictures.h"

#include <initializer_list>

/// The pictures of the meter windows. Several add-ons carry some of them under one name, so all are
/// drawn here. GUI thread only.
namespace MeterPictures {

void add(Art::Pictures &pictures, std::initializer_list<const char *> names);
void addAll(Art::Pictures &pictures);

} // namespace MeterPictures
