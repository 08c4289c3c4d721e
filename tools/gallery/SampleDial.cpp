/*
 * Builds a dial without a parent from a picture of 62 sub-images, of which the last, index 61,
 * serves the disabled state.
 */
#include "tools/gallery/SampleDial.h"

#include "utilities/ImageSource.h"
#include "widgets/controls/CDial.h"

using namespace Qt::StringLiterals;

CDial *Gallery::sampleDial(bool centred)
{
    constexpr int kFrames = 62;
    auto *dial = new CDial;
    dial->setCombinedImage(
        ImageSource::pixmap(centred ? u"sample_knob_centred.png"_s : u"sample_knob.png"_s));
    dial->setnSubImages(kFrames);
    dial->setdisabledImageIndex(kFrames - 1);
    return dial;
}
