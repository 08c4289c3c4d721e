#pragma once

#include "platform/ComPtr.h"
#include "platform/Export.h"

#include <memory>

class QIODevice;

/// An IStream that reads and writes an open device at its current position, on one thread at a
/// time. The device must outlive the last reference.
CORVEX2_PLATFORM_EXPORT ComPtr<IStream> createDeviceStream(QIODevice *device);

/// The same, for a stream that its receiver may keep: the device goes with the last reference.
CORVEX2_PLATFORM_EXPORT ComPtr<IStream> createDeviceStream(std::unique_ptr<QIODevice> device);
