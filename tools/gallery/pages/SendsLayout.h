#pragma once

#include <QSize>

/// The geometry that the send displays share with their pictures.
namespace SendsLayout {

inline constexpr int kSends = 8;
inline constexpr int kLayers = 2;
inline constexpr int kHeader = 18;
inline constexpr int kLayerHeader = 6;
inline constexpr int kSeparation = 12;
inline constexpr int kLayerHeight = kLayerHeader + kSends / kLayers * kSeparation;
inline constexpr int kMargin = 18;
inline constexpr QSize kBar{110, 8};
inline constexpr QSize kCap{3, kBar.height()};
inline constexpr QSize kSize{kMargin + kBar.width() + 8, kHeader + (kLayerHeight * kLayers)};

} // namespace SendsLayout
