#pragma once

class CDial;

namespace Gallery {

/// A new dial that wears the sample knob, lit from its middle if it is \a centred. GUI thread only.
CDial *sampleDial(bool centred = false);

} // namespace Gallery
