/*
 * Paints the button strip and the two-frame movie that the Generator tests read back.
 */
#include "artwork/Artwork.h"

void paintPictures(Art::Pictures &pictures)
{
    pictures.add("mute.png", Art::buttonStrip({35, 11}, {.text = "MUTE", .tint = Theme::kMute}));
    pictures.addMovie("artwork_test.mng",
                      {Art::picture({8, 4}, Qt::red), Art::picture({8, 4}, Qt::blue)}, 100);
}
