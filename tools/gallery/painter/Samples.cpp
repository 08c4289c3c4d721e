/*
 * Paints general sample pictures for knobs, buttons, faders, lamps and a ball, which gallery pages
 * load by file name. Frame counts and the order of the looks must agree with what a page tells its
 * widget; the dials page, for example, counts on 61 knob values followed by a disabled frame.
 */
#include "tools/gallery/painter/PictureSet.h"

namespace {

constexpr QSize kKnobSize{41, 41};
constexpr int kKnobFrames = 61;
constexpr QSize kButtonSize{52, 15};
constexpr QSize kFaderSize{21, 140};
constexpr QSize kCapSize{21, 29};

void paintSamples(Art::Pictures &pictures)
{
    using enum Art::Look;

    pictures.add("sample_knob.png",
                 Art::knobStrip(kKnobSize, kKnobFrames, {.disabledFrame = true}));
    // The same knob with its origin at 0.5, the middle of the range, for values that go both ways
    // from a centre.
    pictures.add("sample_knob_centred.png",
                 Art::knobStrip(kKnobSize, kKnobFrames, {.origin = 0.5, .disabledFrame = true}));

    const QList<Art::Look> looks = {On, Off, Pressed, Disabled};
    pictures.add("sample_on.png", Art::buttonStrip(kButtonSize, {.text = "ON", .looks = looks}));
    pictures.add(
        "sample_mute.png",
        Art::buttonStrip(kButtonSize, {.text = "MUTE", .tint = Theme::kMute, .looks = looks}));

    pictures.add("sample_fader.png",
                 Art::picture(kFaderSize, Theme::kSection, [](QPainter &painter) {
                     // The track is given the height of the cap because the cap stays within the
                     // picture: 29 out of 140 pixels leaves 111 of travel.
                     Art::faderTrack(painter, QRect({}, kFaderSize), kCapSize.height());
                 }));
    pictures.add("sample_fader_cap.png", Art::faderCapStrip(kCapSize));

    // Three lamps in one strip: the first is explicitly unlit, the other two keep the default
    // state.
    pictures.add("sample_lamp.png",
                 Art::lampStrip({13, 13}, {{Theme::kSafe, false}, {Theme::kSafe}, {Theme::kMute}}));
    pictures.add("sample_ball.png", Art::ball(Theme::kAccent));
}

const Gallery::PictureSet samples(paintSamples);

} // namespace
