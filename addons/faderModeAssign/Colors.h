#pragma once

#include <QColor>

/// The colours by which the fader mode window tells one kind of assignment from another.
namespace Colors {

inline constexpr QColor kPlain{255, 255, 255};
inline constexpr QColor kStay{0, 255, 0};
inline constexpr QColor kInput{167, 207, 211};
inline constexpr QColor kBus{255, 150, 0};

inline constexpr QColor kInputName{0, 255, 0};
inline constexpr QColor kBusName{255, 165, 165};
inline constexpr QColor kDcaName{255, 255, 0};

} // namespace Colors
